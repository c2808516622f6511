// Drags the text of a callout, whose new place is kept in the text itself.
#include "core/Text.h"
#include "interaction/Coordinates.h"
#include "interaction/Drag.h"

namespace qg {
namespace {

// Lets the user drag a callout's text by rewriting the place at the front of that text.
// StartAnnotationDrag decides whether the annotation under the pixel can move and, if so, returns
// a drag bound to its index and axis. Each move then turns the pixel into axis values, writes them
// into the text, and applies the settings before the viewer is updated.
constexpr char kLevel = 'H';
constexpr char kUpright = 'V';
constexpr int kPlaceDecimals = 6;

// Whether it reads "|H..." or "|V...".
bool HasPlace(const std::string& text, char delimiter) {
    return text.size() > 1 && text[0] == delimiter && (text[1] == kLevel || text[1] == kUpright);
}

std::string TextPlacedAt(const std::string& text, char delimiter, DataPoint value) {
    const bool placed = HasPlace(text, delimiter);
    // An existing letter is kept and a text without a place gets H. With delimiter |, "Peak" at
    // (2.5, 10) becomes "|H2.500000|10.000000|Peak". On later moves only what follows the last
    // delimiter is carried over, so places do not pile up.
    return std::string{delimiter, placed ? text[1] : kLevel} + FormatFixed(value.x, kPlaceDecimals) +
           delimiter + FormatFixed(value.y, kPlaceDecimals) + delimiter +
           (placed ? text.substr(text.rfind(delimiter) + 1) : text);
}

class AnnotationDrag final : public Drag {
public:
    AnnotationDrag(BaseGrph& chart, int index)
        : Drag(Kind::Annotation),
          m_chart(chart),
          m_index(index),
          m_axis(chart.Xy().annotations.graphAxes.GetAt(index)) {}

    void MoveTo(Point pixel) override {
        ChartState& state = m_chart.State();
        const ClientArea client = ClientArea::Of(m_chart.Handle());
        // The pixel is held near the room first, so that the reading is taken beside the callout's
        // own axis.
        const std::optional<Point> image = client.ToImage(HeldNear(client.ToPixels(Room()), pixel));
        if (!image) {
            return;
        }
        const AxisReading reading = ReadAxes(state, m_chart.Xy(), *image, m_axis, YSide::Left, XSide::Bottom);
        // Without a value the text keeps its last place and the drag goes on.
        if (!reading.value) {
            return;
        }
        CLabelArray& texts = state.annotations.texts;
        texts.SetAt(m_index, TextPlacedAt(texts.GetLabel(m_index), state.text.Delimiter(), *reading.value));
        m_chart.ApplySettings();
        m_chart.Messenger().UpdateViewer();
    }

private:
    // The region of its axis, less what keeps the start of the text inside.
    Rect Room() const {
        const XyState& xy = m_chart.Xy();
        const FontSize font = m_chart.State().layout.baseFont;
        // An axis that is not graphed falls back on the first slot.
        const Rect& region = xy.layout.slots[xy.graphed.SlotOf(m_axis).value_or(0)].region;
        return Rect::FromCorners(region.TopLeft() + Point{font.width, font.height},
                                 region.BottomRight() - Point{2 * font.width, font.height / 8});
    }

    BaseGrph& m_chart;
    const int m_index;
    const int m_axis;
};

}  // namespace

DragPtr StartAnnotationDrag(BaseGrph& chart, Point pixel) {
    const ChartState& state = chart.State();
    // A reference, not a copy: the fields are read as they stand after TestHotSpot has run.
    // `data1` serves as an annotation index only once the kind has matched.
    const HotSpotRecord& hit = state.exchange.lastHotSpot;
    if (!state.allowHotSpots.dragAnnotations || !chart.TestHotSpot(pixel) ||
        hit.kind != QGHS_GRAPHANNOTATION || state.annotations.types.GetAt(hit.data1) != QGAT_CALLOUT) {
        return nullptr;
    }
    // Any other code after the delimiter fixes the text beside its point.
    const std::string text = state.annotations.texts.GetLabel(hit.data1);
    const char delimiter = state.text.Delimiter();
    // Plain text passes and gets its place on the first move; a lone delimiter is refused.
    if (text.starts_with(delimiter) && !HasPlace(text, delimiter)) {
        return nullptr;
    }
    return std::make_shared<AnnotationDrag>(chart, hit.data1);
}

}  // namespace qg
