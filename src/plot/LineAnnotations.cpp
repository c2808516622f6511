// Texts along the bottom and the left edge of the graph, each joined to its value by a leader line.
#include "plot/LineAnnotations.h"

#include <algorithm>
#include <cmath>

#include "chart/image/ColorCycle.h"
#include "chart/text/Fonts.h"
#include "core/Text.h"
#include "plot/AnnotationStyle.h"
#include "xygraph/Mapping.h"

namespace qg {
namespace {

constexpr unsigned kLeastStackLimit = 5;
constexpr unsigned kGreatestStackLimit = 200;

// How a family's texts share the axis. Lengths are image units from the axis's minimum.
struct Spacing {
    double step;    // the font's extent along the axis
    double pitch;   // from one text of a group to the next
    double middle;  // from a text's start to its leader
    double reach;   // how much further each member of a group reaches for the next entry
    double lead;    // a horizontal text hangs below its place, so places start one step in
};

// Entries first..last stand side by side; `counted` of them take room when the group is placed.
struct Group {
    int first = 0;
    int last = 0;
    int counted = 0;
};

class FamilyDrawer {
public:
    FamilyDrawer(const ChartState& chart, const XyState& xy, Canvas& canvas, bool vertical)
        : m_chart(chart),
          m_xy(xy),
          m_canvas(canvas),
          m_vertical(vertical),
          m_list(vertical ? xy.annotations.vertical : xy.annotations.horizontal),
          m_axis(vertical ? MappingFor(chart, xy, {}).x : MappingFor(chart, xy, {}).y),
          m_shift(vertical ? FirstShownPoint(chart, xy) : 0),
          m_area(vertical ? chart.layout.graph : xy.layout.slots[0].region),
          m_font(AnnotationFont(chart, xy.annotations.lineTextSize)) {
        const double step = vertical ? m_font.width : m_font.height;
        m_spacing = vertical ? Spacing{step, 2 * step, step, step, 0}
                             : Spacing{step, step, step / 2, step / 2 * 0.2F, step};
    }

    void Draw() {
        Recorder& out = m_canvas.Layer(Layer::Plot);
        out.SelectFont(m_vertical ? m_font.Turned(kReadingUp) : m_font);
        out.SetBkMode(TRANSPARENT);
        out.SetTextAlign(TA_LEFT | TA_TOP);
        out.SelectPen(Pen::Solid(m_chart.work.colors.graphFore));

        double previousEnd = 0;
        for (int entry = 0; entry < m_list.values.GetSize(); ++entry) {
            if (!IsOnAxis(m_axis, Value(entry)) || m_list.texts.GetLabel(entry).empty()) {
                continue;
            }
            const Group group = GroupFrom(entry);
            const double start = StartOf(group, previousEnd);
            for (int member = group.first; member <= group.last; ++member) {
                const double place = start + (member - group.first) * m_spacing.pitch;
                DrawEntry(out, member, ToInt(place));
                previousEnd = ToInt(place + m_spacing.pitch);
            }
            entry = group.last;
        }
    }

private:
    double Value(int entry) const { return m_list.values.GetAt(entry) - m_shift; }
    double Distance(int entry) const { return m_axis.Offset(Value(entry)) * m_axis.scale; }

    double Middle(int first, int last) const {
        return (m_axis.Offset(Value(first)) + m_axis.Offset(Value(last))) / 2 * m_axis.scale;
    }

    // The stack limit counts joins, so a group can hold one entry more.
    Group GroupFrom(int first) const {
        Group group{first, first};
        for (; group.last - first < m_chart.annotations.lineStackLimit; ++group.last) {
            const int next = group.last + 1;
            const bool more = next < m_list.values.GetSize();
            // The Y null value holds for both families.
            if (more && m_list.values.GetAt(next) == m_xy.data.nullY) {
                continue;
            }
            ++group.counted;
            const double reach = Middle(first, group.last) + group.counted * m_spacing.reach;
            if (!more || m_axis.ToUnits(Value(next)) >= m_axis.max ||
                !(reach >= Distance(next) - m_spacing.step)) {
                break;
            }
        }
        return group;
    }

    // Round the middle of its values, clear of the group before it, and inside the graph above all.
    double StartOf(const Group& group, double previousEnd) const {
        const double centred =
            Middle(group.first, group.last) + m_spacing.lead - group.counted * m_spacing.middle;
        const int length = m_vertical ? m_area.Width() : m_area.Height();
        const double latest = length - (group.counted * m_spacing.pitch - m_spacing.lead);
        return std::min(std::max({previousEnd, m_spacing.lead, centred}), latest);
    }

    COLORREF TextColor(int entry) const {
        if (m_chart.look.working.viewingStyle != QGVS_COLOR) {
            return MonochromeInk(m_chart);
        }
        return m_list.colors.IsEmpty() ? m_chart.work.colors.graphFore : m_list.colors.GetAt(entry);
    }

    void DrawEntry(Recorder& out, int entry, int place) {
        const Point corner{m_area.left, m_area.bottom};
        const int indent = SatAdd(m_xy.layout.left.ticks, 2 * m_font.width);
        const Point at =
            corner + (m_vertical ? Point{place, -m_font.height} : Point{indent, SatSub(0, place)});
        const std::string text = Cut(m_list.texts.GetLabel(entry), kLongestAnnotationText);
        out.SetTextColor(TextColor(entry));
        out.Text(at, text);

        if (m_list.allowHotSpots) {
            const int length = m_canvas.MeasureTextWidth(m_font, text);
            const int upright = Scale(length, m_chart.layout.image.aspect);
            const Rect rect = m_vertical
                                  ? Rect::FromSize(at - Point{0, upright}, {ToInt(m_spacing.pitch), upright})
                                  : Rect::FromSize(at, {length, m_font.height});
            m_canvas.HotSpots().Add(rect, m_vertical ? QGHS_VERTLINEANNOTATION : QGHS_HORZLINEANNOTATION,
                                    entry);
        }

        // Only a group's first entry is known to have a place on the axis.
        if (!std::isnan(Distance(entry))) {
            const int middle = ToInt(m_spacing.middle);
            const int distance = ToInt(Distance(entry));
            out.Line(at + (m_vertical ? Point{middle, 0} : Point{0, middle}),
                     m_vertical ? corner + Point{distance, 0} : corner - Point{0, distance});
        }
    }

    const ChartState& m_chart;
    const XyState& m_xy;
    Canvas& m_canvas;
    const bool m_vertical;
    const LineAnnotations& m_list;
    const AxisMapping m_axis;
    const int m_shift;
    const Rect m_area;
    const Font m_font;
    Spacing m_spacing;
};

bool IsShown(const ChartState& chart, const LineAnnotations& list) {
    return list.show ||
           (chart.look.working.showAnnotations && !list.values.IsEmpty() && !list.texts.IsEmpty());
}

}  // namespace

void DrawLineAnnotations(ChartState& chart, const XyState& xy, Canvas& canvas) {
    const bool vertical = IsShown(chart, xy.annotations.vertical);
    const bool horizontal = IsShown(chart, xy.annotations.horizontal);
    if ((!vertical && !horizontal) || xy.mode.histogram || chart.work.axesSwapped) {
        return;
    }
    // Read as unsigned, so a negative limit becomes the greatest.
    int& limit = chart.annotations.lineStackLimit;
    limit = static_cast<int>(std::clamp(static_cast<unsigned>(limit), kLeastStackLimit, kGreatestStackLimit));

    if (vertical) {
        FamilyDrawer(chart, xy, canvas, true).Draw();
    }
    if (horizontal && !xy.graphed.axes.empty() && xy.graphed.axes.front().has.left) {
        FamilyDrawer(chart, xy, canvas, false).Draw();
    }
}

}  // namespace qg
