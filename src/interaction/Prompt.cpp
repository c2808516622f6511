// The line of text in a corner of the window that gives the values at the mouse or at the data cursor.
#include "interaction/Prompt.h"

#include <algorithm>

#include "axes/AxisSteps.h"
#include "axes/NumberedAxis.h"
#include "core/DateText.h"
#include "core/Text.h"

namespace qg {
namespace {

// Builds and draws the prompt for two sources, the mouse and the data cursor. For the mouse,
// DrawTrackingPrompt calls GetPromptText, which tests the hot spots and then words either the data
// point that was hit or the place under the mouse. For the cursor, DrawCursorPrompt reads the
// subset and point already held in the chart, so they must be resolved first. Both paths word
// their values through ValueWriter, where the host's prompt style picks X, Y or both, and take
// their font and colours from PromptLook.
constexpr Point kPromptInset{6, 3};
constexpr double kMenuHeightsPerFont = 1.5;

// Blanks wipe out the end of a longer text before.
constexpr std::size_t kTrackingBlanks = 5;
constexpr std::size_t kCursorBlanks = 8;
constexpr std::size_t kLongestCursorPrompt = 59;

// Words the values of one pair of axes.
class ValueWriter {
public:
    enum Units { AsHeld, AsNumbered };  // the axis numbers may count in a power of ten

    // Keeps references to the chart, its state and two axis settings, so a writer must not outlive
    // them. Dates apply to the bottom X axis alone.
    ValueWriter(const ChartState& chart, const XyState& xy, const AxisPair& axes, Units units)
        : m_chart(chart),
          m_xy(xy),
          m_xAxis(xy.x[axes.xSide]),
          m_yAxis(xy.y[xy.AxisAt(axes.slot)][axes.ySide]),
          m_units(units),
          m_showsDates(xy.dates.mode != 0 && axes.xSide == XSide::Bottom) {}

    bool ShowsDates() const { return m_showsDates; }

    std::string Number(double value) const { return FormatNumber(value, DataValueStyle(m_chart)); }
    // A date is written as it is held; neither the axis's inversion nor its factor applies to it.
    std::string X(double x) const {
        return m_showsDates ? FormatDateTime(x, m_xy.dates, m_chart.intl) : Along(m_xAxis, x);
    }
    std::string Y(double y) const { return Along(m_yAxis, y); }
    // Scales by the Y axis's factor but, unlike Y, ignores inversion.
    std::string Radius(double radius) const { return Number(radius * Factor(m_yAxis)); }

    // Whichever of the two the host's prompt style asks for.
    std::string Join(const std::string& x, const std::string& y) const {
        switch (m_chart.cursor.promptStyle) {
            case QGCP_X:
                return x;
            case QGCP_Y:
                return y;
            case QGCP_XY:
                return x + m_chart.intl.list + y;
            default:
                return {};
        }
    }

private:
    // AsNumbered makes the prompt agree with the numbers along the axis, AsHeld with the data.
    double Factor(const AxisSettings& axis) const {
        return m_units == AsHeld ? 1.0 : ShownUnitOf(m_chart, axis.powerOfTen).factor;
    }
    // Subtracting from zero never gives "-0".
    std::string Along(const AxisSettings& axis, double value) const {
        // On an inverted axis, a held -2500 with a factor of 0.001 is written as 2.5.
        return Number((axis.inverted ? 0.0 - value : value) * Factor(axis));
    }

    const ChartState& m_chart;
    const XyState& m_xy;
    const AxisSettings& m_xAxis;
    const AxisSettings& m_yAxis;
    Units m_units;
    bool m_showsDates;
};

std::string DataPointText(const ChartState& chart, const XyState& xy, int subset, int point) {
    // A subset without axes of its own is worded with the default pair.
    const AxisPair axes = AxesOfSubset(xy, subset).value_or(AxisPair{});
    const ValueWriter write(chart, xy, axes, ValueWriter::AsNumbered);
    std::string x;
    // Real X values are looked up when the data has them or when dates are shown; otherwise the
    // point's index stands in for X.
    if (!xy.data.xByPointNumber || write.ShowsDates()) {
        x = write.X(XValues(chart, xy).At(subset, point));
    } else if (axes.xSide == XSide::Top) {
        x = write.X(point);
    } else {
        x = write.Number(xy.x.bottom.inverted ? 1.0 - point : 1.0 + point);
    }
    return write.Join(x, write.Y(YValues(chart, xy).At(subset, point)));
}

// The first index below `count` that passes the test, else 0.
template <typename Test>
int FirstWhere(int count, Test test) {
    for (int index = 0; index < count; ++index) {
        if (test(index)) {
            return index;
        }
    }
    return 0;
}

// The height at the next node of a contour plot's grid.
double HeightNear(const ChartState& chart, const XyState& xy, DataPoint value) {
    const DataGrid xs = XValues(chart, xy);
    const DataGrid ys = YValues(chart, xy);
    // The row is chosen by the Y value of its first point alone.
    const int subset = FirstWhere(Saturate(xy.roles.size()), [&](int s) { return ys.At(s, 0) >= value.y; });
    const int point = FirstWhere(xs.HeldPoints(subset), [&](int p) { return xs.At(subset, p) >= value.x; });
    return ZValues(chart, xy).At(subset, point);
}

// The axis of a graph counts points, also where it is labelled with their dates.
double DateOfNearestPoint(const ChartState& chart, const XyState& xy, double number) {
    const IndexList& points = xy.graphed.points;
    // Numbers count from one and indexes from zero. With 5 points shown, 3.6 rounds to 4 and takes
    // entry 3, while 9.2 is held at 5 and takes entry 4.
    const int position = std::max(std::min(RoundToInt(number), points.Count()), 1) - 1;
    return XValues(chart, xy).At(0, points.At(position));
}

std::string PlaceText(const ChartState& chart, const XyState& xy, Point image) {
    // The place decides the axes, and their mapping then turns the image position back into data
    // values.
    const AxisPair axes = AxesAt(chart, xy, image);
    const ValueWriter write(chart, xy, axes, ValueWriter::AsNumbered);
    const DataPoint value = ShownMapping(chart, xy, axes).ToData(ToPosition(image));
    // Polar charts leave before the date and contour steps; their first value is a plain number
    // and the second a radius.
    if (chart.objectType == QGO_PGRAPH) {
        return write.Join(write.Number(value.x), write.Radius(value.y));
    }
    // Only this chart type needs the lookup by point; on others the X value itself is worded as
    // the date.
    const bool datedPoint = write.ShowsDates() && chart.objectType == QGO_GRAPH;
    std::string text =
        write.Join(write.X(datedPoint ? DateOfNearestPoint(chart, xy, value.x) : value.x), write.Y(value.y));
    // The first entry of the methods decides for the whole chart whether a height is added.
    const int method = xy.choices.working.method[0];
    if (method == QGPM_CONTOURLINES || method == QGPM_CONTOURCOLORS) {
        text += chart.intl.list + write.Number(HeightNear(chart, xy, value));
    }
    return text;
}

OverlayText PromptLook(const ChartState& chart) {
    constexpr int kTallestPixels = 500;  // far larger glyphs would cost GDI gigabytes
    // A menu 21 pixels high at a scale of 1 asks for a font height of 14.
    const double height = GetSystemMetrics(SM_CYMENU) / kMenuHeightsPerFont * chart.fonts.cursorPromptScale;
    return {.font = {.face = chart.look.working.labelFont.face,
                     .height = std::clamp(ToInt(height), -kTallestPixels, kTallestPixels),
                     .charset = chart.fonts.charset},
            .color = chart.work.colors.deskText,
            .background = chart.work.colors.deskFill};
}

}  // namespace

std::optional<std::string> GetPromptText(BaseGrph& chart, Point pixel) {
    const ChartState& state = chart.State();
    // Must come before the kind is read, because the test leaves its result in
    // exchange.lastHotSpot, to which `hit` refers.
    chart.TestHotSpot(pixel);
    const HotSpotRecord& hit = state.exchange.lastHotSpot;
    const std::optional<Point> image = ClientArea::Of(chart.Handle()).ToImage(pixel);
    // A range test, which counts on the annotation kinds having consecutive codes.
    const bool onAnnotation = hit.kind >= QGHS_GRAPHANNOTATION && hit.kind <= QGHS_HORZLINEANNOTATION;
    if (onAnnotation || !image || !state.layout.graph.Contains(*image)) {
        return std::nullopt;
    }
    // For a data point, data1 holds the subset and data2 the point.
    return hit.kind == QGHS_DATAPOINT ? DataPointText(state, chart.Xy(), hit.data1, hit.data2)
                                      : PlaceText(state, chart.Xy(), *image);
}

void DrawTrackingPrompt(BaseGrph& chart, Point pixel) {
    const ChartState& state = chart.State();
    const XyState& xy = chart.Xy();
    // Leaves before the hot spot test, so an unwanted prompt does not disturb the last hot spot
    // either.
    if (!state.cursor.promptTracking || state.work.graphTableMode == QGGT_TABLE) {
        return;
    }
    const ClientArea client = ClientArea::Of(chart.Handle());
    const bool cartesian = chart.ObjectType() != QGO_PGRAPH;
    // With separated axes the mouse must be within a slot's region; the gaps between them give no
    // prompt.
    if (cartesian && xy.multi.style == QGMA_SEPARATED &&
        !IsInsideSlot(xy, client, &SlotLayout::region, pixel)) {
        return;
    }
    // The text is complete before the Overlay is made, so the hot spot test does not run while a
    // device context is held.
    const std::optional<std::string> text = GetPromptText(chart, pixel);
    if (!text) {
        return;
    }

    // An unfilled desk has no colour of its own to write on, on any kind.
    OverlayText look = PromptLook(state);
    if (look.background == kMarkerColor) {
        look.color = kWhite;
        look.background = kBlack;
    }
    const std::string blanks(kTrackingBlanks, ' ');
    const Overlay overlay(chart.Messenger().Viewer());
    // Right-aligned text grows to the left, so here the blanks that wipe out an older text go in
    // front. In a client area 400 pixels wide, the text ends at 394.
    if (cartesian && xy.promptLocation == QGPL_TOPRIGHT) {
        look.align = TA_RIGHT;
        overlay.Write({client.width - kPromptInset.x, kPromptInset.y}, blanks + *text, look);
    } else {
        overlay.Write(kPromptInset, *text + blanks, look);
    }
}

void DrawCursorPrompt(const Overlay& overlay, const ChartState& chart, const XyState& xy,
                      const AxisPair& axes) {
    const DataCursor& cursor = chart.cursor;
    if (cursor.promptStyle == QGCP_NONE) {
        return;
    }
    const ValueWriter write(chart, xy, axes, ValueWriter::AsHeld);
    // Without dates, this chart type names the point by its number from one: index 0 reads 1.
    const bool numbered = chart.objectType == QGO_GRAPH && xy.dates.mode == 0;
    const std::string x = numbered ? write.Number(cursor.point + 1.0)
                                   : write.X(XValues(chart, xy).At(cursor.subset, cursor.point));
    const std::string text = write.Join(x, write.Y(YValues(chart, xy).At(cursor.subset, cursor.point)));
    // The blanks are added before the cut, so a text of 55 characters keeps 4 of the 8 and the
    // limit still holds.
    overlay.Write(kPromptInset, Cut(text + std::string(kCursorBlanks, ' '), kLongestCursorPrompt),
                  PromptLook(chart));
}

}  // namespace qg
