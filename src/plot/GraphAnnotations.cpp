// Places the graph annotations on the axes of an x/y chart.
#include "plot/GraphAnnotations.h"

#include <vector>

#include "chart/annotations/AnnotationPainter.h"
#include "chart/image/DeviceGrid.h"
#include "plot/AnnotationStyle.h"
#include "xygraph/Mapping.h"

namespace qg {
namespace {

// Answers the questions of the shared annotation painter for an x/y chart, by pane and annotation
// index. The space is built for one drawing with a left and a right mapping per slot; an
// annotation's type code picks the side, and the first shown point is taken off its X before
// mapping. DrawGraphAnnotations decides whether to draw, runs the painter over the space and
// resets the clip afterwards.
bool IsStrictlyInside(const AxisMapping& axis, double value) {
    const double units = axis.ToUnits(value);
    return units > axis.min && units < axis.max;
}

// The panes are the slots of the graphed axes.
class XyAnnotationSpace final : public AnnotationSpace {
public:
    XyAnnotationSpace(const ChartState& chart, const XyState& xy, Canvas& canvas)
        : m_chart(chart), m_xy(xy), m_canvas(canvas), m_clamp(xy), m_firstPoint(FirstShownPoint(chart, xy)) {
        // Pushed in slot order, because the pane number is later used as the index.
        for (int slot = 0; slot < xy.graphed.Slots(); ++slot)
            m_mappings.push_back({MappingOn(slot, YSide::Left), MappingOn(slot, YSide::Right)});
    }

    Rules GetRules() const override {
        return {.panes = m_xy.graphed.Slots(), .shiftSymbols = m_xy.plot.shiftPointSymbols != 0};
    }

    void EnterPane(int pane) override {
        if (!ClipsData(m_chart, m_canvas))
            return;
        Recorder& out = m_canvas.Layer(Layer::Plot);
        if (m_chart.objectType == QGO_PGRAPH)
            out.SelectClipEllipse(ClipPixels(m_chart.layout, m_xy.polarSquare));
        else
            out.SelectClipRect(ClipPixels(m_chart.layout, m_xy.layout.slots[pane].region));
    }

    std::optional<AnnotationSite> Find(int pane, int index) const override {
        const GraphedAxis& axis = m_xy.graphed.axes[pane];
        const YSide side = SideOf(index);
        // An annotation belongs to the pane of its own axis, and only if that axis has the side
        // its type asks for; elsewhere it has no site.
        if (m_xy.annotations.graphAxes.GetAt(index) != axis.axis || !axis.has[side])
            return std::nullopt;
        const Mapping& mapping = m_mappings[pane][side];
        const DataPoint value = ValueOf(index);
        // The right-axis offset is taken off the type, so QGAT_RIGHTAXIS + 2 is reported as 2. A
        // value exactly on an axis's minimum or maximum counts as out of range, while a round
        // mapping skips that test.
        return AnnotationSite{
            .type = m_chart.annotations.types.GetAt(index) - (side == YSide::Right ? QGAT_RIGHTAXIS : 0),
            .inRange = mapping.IsRound() ||
                       (IsStrictlyInside(mapping.x, value.x) && IsStrictlyInside(mapping.y, value.y)),
            .at = m_clamp(mapping.ToImage(value))};
    }

    std::optional<Point> PlaceOfValues(int pane, int index, double x, double y) const override {
        // The index serves only to pick the side; the position comes from the values passed in.
        return m_clamp(m_mappings[pane][SideOf(index)].ToImage({x - m_firstPoint, y}));
    }

    // A line along one of the axes answers over its whole length.
    Rect LineHotSpot(int pane, int index, const Rect& box) const override {
        constexpr int kReach = 31000;
        const Mapping& mapping = m_mappings[pane][SideOf(index)];
        const DataPoint from = ValueOf(index - 1);
        const DataPoint to = ValueOf(index);
        const auto start = PositionClamp({-kReach, -kReach, kReach, kReach})(mapping.ToImage(from));
        // The given box stands for a first annotation, a round graph, a start without a position
        // and a slanted line, where both X and Y differ.
        if (index == 0 || mapping.IsRound() || !start || (from.x != to.x && from.y != to.y))
            return box;
        const Point end = box.Center();
        // Equal X values make an upright line, but a level one when the axes are swapped: (3, 10)
        // to (3, 40) is upright only on unswapped axes.
        const bool vertical = (from.x == to.x) != (mapping.geometry == Geometry::Swapped);
        // The box keeps its extent across the line, and the two ends give the extent along it.
        // They can come in either order, hence the normalizing.
        return (vertical ? Rect{box.left, start->y, box.right, end.y}
                         : Rect{start->x, box.top, end.x, box.bottom})
            .Normalized();
    }

private:
    // Annotations do not follow a polar graph's angle offset and direction.
    Mapping MappingOn(int slot, YSide side) const {
        Mapping mapping =
            MappingFor(m_chart, m_xy, {.slot = slot, .ySide = side, .swapped = m_chart.work.axesSwapped});
        mapping.angleOffset = 0;
        mapping.clockwise = false;
        return mapping;
    }

    YSide SideOf(int index) const {
        // Types from QGAT_RIGHTAXIS upwards are the right-axis ones, which Find relies on when it
        // subtracts that offset.
        return m_chart.annotations.types.GetAt(index) >= QGAT_RIGHTAXIS ? YSide::Right : YSide::Left;
    }

    DataPoint ValueOf(int index) const {
        return {m_chart.annotations.x.GetAt(index) - m_firstPoint, m_chart.annotations.y.GetAt(index)};
    }

    // Held by reference, so the chart, the state and the canvas must outlive the space.
    const ChartState& m_chart;
    const XyState& m_xy;
    Canvas& m_canvas;
    PositionClamp m_clamp;
    int m_firstPoint;
    std::vector<LeftRight<Mapping>> m_mappings;
};

}  // namespace

void DrawGraphAnnotations(const ChartState& chart, const XyState& xy, Canvas& canvas) {
    // The explicit switch is enough by itself; the working look's switch counts only when there
    // are X values.
    const bool shown =
        chart.annotations.show || (chart.look.working.showAnnotations && !chart.annotations.x.IsEmpty());
    if (!shown || xy.mode.histogram)
        return;
    XyAnnotationSpace space(chart, xy, canvas);
    PaintAnnotations(chart, canvas, space);
    // EnterPane leaves the last pane's clip selected, which would otherwise cut whatever is drawn
    // next.
    ClipToImage(chart, canvas);
}

}  // namespace qg
