// The axes of horizontal bars: the points run down the left edge, and the values across the graph.
#include "axes/HorzBarAxes.h"

#include <optional>

#include "axes/NumberedAxis.h"
#include "axes/PointLabelLayout.h"
#include "axes/PointLabels.h"

namespace qg {
namespace {

// Draws both kinds of axis for horizontal bars by walking ticks in ascending order along an edge,
// the categories from top to bottom and the values from left to right. WalkBetween starts the walk
// at a given coordinate and lets it run one unit past the end, so a tick exactly on the far edge
// is not lost to rounding. The pass decides what a call draws: inner lines are left out of the
// outside pass, and labels out of the inside pass. Both axes record into the layer of the grid and
// do nothing when it is not being recorded.
TickWalk WalkBetween(Ruling ruling, double from, int to) {
    ruling.fromMinimum = false;
    return {ruling, from, to + 1.0, TickWalk::Direction::Ascending};
}

// Callers often end up with equal ends, such as a major tick with neither grid nor outer part;
// nothing is recorded then.
void DrawLine(Recorder& out, Point from, Point to) {
    if (from != to)
        out.Line(from, to);
}

// `at` is the outer end of the tick. The text is right-aligned to it and raised by half a font
// height to centre it on the bar. The hot spot carries the index of the point in the data, not its
// position on the page.
void WriteCategory(const AxisScene& scene, const AxisMetrics& metrics, Recorder& out, int position,
                   Point at) {
    const int point = scene.xy.graphed.points.At(position);
    const std::string label = PointLabelText(scene.chart, point);
    const Point origin{at.x, at.y - metrics.base.height / 2};
    out.Text(origin, label);
    if (scene.chart.allowHotSpots.points) {
        const Size size{LabelWidth(scene, metrics.base, label, 2), metrics.base.height};
        scene.canvas.HotSpots().Add(TextRect(origin, size, TA_RIGHT), QGHS_POINT, point);
    }
}

// One value axis. Lengths count outwards from its edge.
class ValueAxisDrawer {
public:
    // The left Y axis becomes the one along the top edge, the right one that along the bottom.
    ValueAxisDrawer(const AxisScene& scene, YSide side, AxisPass pass)
        : m_scene(scene),
          m_metrics(scene),
          m_axis(YAxisOf(scene, 0, side)),
          m_graph(scene.chart.layout.graph),
          m_out(scene.canvas.Layer(GridLayer(scene.xy))),
          m_pass(pass),
          m_above(side == YSide::Left),
          m_tickMarks(YSettings(scene.xy, 0, side).tickMarks) {}

    void Draw() {
        TickWalk walk = WalkBetween(m_axis.ruling, m_graph.left, m_graph.right);
        if (!HasTicks(m_axis.style) || !walk.IsUsable())
            return;
        m_axis.numbers.fractionStep = 0;
        const Font font = LabelFont(m_scene.chart, FitNumbersSideBySide(m_axis, m_metrics));
        // Numbers above the graph are anchored at their bottom and those below at their top, so
        // NumberY gives the side facing the axis in both cases.
        SelectDeskText(m_out, m_scene.chart, m_axis.color, font, TA_CENTER | (m_above ? TA_BOTTOM : TA_TOP));
        m_out.SelectPen(AxisPens(m_scene).grid);
        if (m_scene.xy.axisOptions.axisHotSpots) {
            // A line without height; inflated by half a font height each way, it becomes a band
            // one font height tall.
            const Rect line{m_graph.left, Outward(0), m_graph.right, Outward(0)};
            m_scene.canvas.HotSpots().Add(line.Inflated(0, m_metrics.base.height / 2), QGHS_YAXIS, 0,
                                          !m_above);
        }

        // A major tick gets the plain tick mark as well as its own line, which may be longer or
        // cross the graph.
        while (const std::optional<Tick> tick = walk.Next()) {
            const int x = ToInt(tick->position);
            if (m_pass != AxisPass::Outside && m_tickMarks != QGTM_NONE)
                DrawTick(x);
            if (tick->major)
                DrawMajor(x);
            if (tick->major && m_pass != AxisPass::Inside && HasNumberBand(m_axis.style))
                m_out.Text({x, NumberY()}, LinearNumber(m_scene, m_axis, tick->value).text);
        }
    }

private:
    // Positive lengths lead away from the graph on either side, negative ones into it. With the
    // top at 1000 and the bottom at 8000, a length of 150 gives 850 or 8150.
    int Outward(int length) const { return m_above ? m_graph.top - length : m_graph.bottom + length; }
    int FarEdge() const { return m_above ? m_graph.bottom : m_graph.top; }
    int FontHeights(double share) const { return Scale(m_metrics.base.height, share); }

    void DrawTick(int x) const {
        const int height = m_metrics.base.height;
        // For a font height of 300, outside ticks reach 100 above the graph or 150 below it; the
        // other kinds reach 150 inwards.
        const int length = m_tickMarks == QGTM_OUTSIDE ? height / (m_above ? 3 : 2) : -height / 2;
        // An extended tick runs from the far edge to the axis and takes the place of the short
        // mark.
        const bool extended = m_axis.extendTicks && HasYGrid(m_scene.xy);
        DrawLine(m_out, {x, extended ? FarEdge() : Outward(length)}, {x, Outward(0)});
    }

    void DrawMajor(int x) const {
        // A grid line this close to the left or right frame would nearly coincide with it and is
        // left out. The tick itself is still drawn.
        const bool nearEdge = std::min(x - m_graph.left, m_graph.right - x) < m_metrics.shadow.dy;
        int start = Outward(0);
        if (m_pass != AxisPass::Outside && !nearEdge && HasYGrid(m_scene.xy))
            start = FarEdge();
        else if (m_pass != AxisPass::Outside && m_tickMarks == QGTM_INSIDE)
            start = Outward(-FontHeights(m_above ? 0.5 : 0.35));
        // The part inside and the part outside are drawn as one line, from `start` through the
        // axis to the outer end.
        const int outer = HasOuterTicks(m_axis.style, m_pass) ? FontHeights(m_above ? 0.5 : 0.6) : 0;
        DrawLine(m_out, {x, start}, {x, Outward(outer)});
    }

    int NumberY() const {
        const XyLayout& layout = m_scene.xy.layout;
        // Half the tick room plus a small gap. With tick rooms of 200 and a font height of 300,
        // that is 100 + 300 - 270 = 130 above and 100 + 60 = 160 below.
        return Outward(m_above ? layout.top.ticks / 2 + m_metrics.base.height - FontHeights(0.9)
                               : layout.bottom.ticks / 2 + FontHeights(0.2));
    }

    const AxisScene& m_scene;
    AxisMetrics m_metrics;
    NumberedAxis m_axis;
    Rect m_graph;
    Recorder& m_out;
    AxisPass m_pass;
    bool m_above;
    int m_tickMarks;
};

}  // namespace

void DrawHorzBarCategoryAxis(const AxisScene& scene, AxisPass pass) {
    const XyState& xy = scene.xy;
    const AxisSettings& axis = xy.x.bottom;
    if (!HasTicks(axis.style) || !scene.canvas.Records(GridLayer(xy)))
        return;
    scene.canvas.HotSpots().pointLabels.Clear();

    const AxisMetrics metrics(scene);
    const Rect graph = scene.chart.layout.graph;
    const LabelPositions labels(scene.chart, xy);
    const Ruling ruling{xy.ranges.x.bottom, xy.layout.x.steps, xy.layout.x.unitsPerValue};
    // The walk starts above the graph by the shift of the labels, so it may meet ticks that belong
    // to no label; the loop drops them.
    TickWalk walk = WalkBetween(ruling, graph.top - labels.Shift(), graph.bottom);
    if (xy.axisOptions.axisHotSpots && walk.IsUsable()) {
        const Rect line{graph.left, graph.top, graph.left, graph.bottom};
        scene.canvas.HotSpots().Add(line.Inflated(metrics.base.width, 0), QGHS_XAXIS);
    }

    Recorder& out = scene.canvas.Layer(GridLayer(xy));
    SelectDeskText(out, scene.chart, axis.color, LabelFont(scene.chart, metrics.number), TA_RIGHT | TA_TOP);
    out.SelectPen(AxisPens(scene).grid);
    const int outer = graph.left - xy.layout.left.ticks;
    while (const std::optional<Tick> tick = walk.Next()) {
        const int y = ToInt(tick->position);
        // Turns the value of the tick into the number of its label, counted from 1. At 5 units per
        // major step, 15 is label 3; rounding absorbs small errors in the value.
        const int label = RoundToInt(tick->value / ruling.steps.MajorUnits());
        if (label < 1 || label > labels.Count() || IsOnFrame(y, graph.top, graph.bottom))
            continue;
        // A grid line close to the top or bottom gives way only if there are vertical grid lines
        // too. It then shrinks to a tick inside the graph.
        const bool nearEdge = std::min(y - graph.top, graph.bottom - y) < metrics.shadow.dx;
        const bool across = HasXGrid(xy) && !(nearEdge && HasYGrid(xy));
        if (pass != AxisPass::Outside)
            out.Line({across ? graph.right : graph.left + xy.layout.left.ticks, y}, {graph.left, y});
        if (HasOuterTicks(axis.style, pass))
            out.Line({graph.left, y}, {outer, y});
        // The label starts from the outer end of the tick room even when no outer tick is drawn,
        // so labels line up in every style.
        if (pass != AxisPass::Inside && HasNumberBand(axis.style))
            WriteCategory(scene, metrics, out, labels.PositionOf(label), {outer, y});
    }
}

void DrawHorzBarValueAxis(const AxisScene& scene, YSide side, AxisPass pass) {
    // Asked before the drawer is built, because its constructor already fetches the layer.
    if (scene.canvas.Records(GridLayer(scene.xy)))
        ValueAxisDrawer(scene, side, pass).Draw();
}

}  // namespace qg
