// The left and right Y axes of a slot: the linear drawer, and the separators between the slots.
#include "axes/YAxis.h"

#include <optional>
#include <vector>

#include "axes/LogYAxis.h"
#include "axes/PlacedYAxis.h"
#include "axes/XAxis.h"
#include "core/RectIndex.h"

namespace qg {
namespace {

constexpr int kEdgeZone = 15;       // no minor tick or grid line this close to the graph's top or bottom
constexpr int kSeparatorRuler = 4;  // the QGP_nAXISSEPARATORLINE that adds X ticks to the thick line

bool IsDrawn(int style) {
    return HasTicks(style) || style == QGAS_NUMBERSONLY;
}

// A sixth of a line of slack keeps the tick at the very top.
TickWalk WalkBetween(const PlacedYAxis& placed, int top, int bottom) {
    // The walk climbs from the bottom, where the low values are, to a little above the top: 3
    // units at a line height of 18.
    return {placed.axis.ruling, static_cast<double>(bottom),
            static_cast<double>(top - placed.metrics.base.height / 6), TickWalk::Direction::Descending};
}

// Both limits are inclusive, and an axis without limits lets every tick through.
bool IsWithinLimits(const NumberedAxis& axis, const Tick& tick) {
    return !axis.limits || (tick.value >= axis.limits->min && tick.value <= axis.limits->max);
}

// A tick as the visitors get it: `y` is already snapped. `nearEdge` matters for major ticks only,
// since minor ones near an edge are never passed on.
struct YTick {
    int y;
    double value;
    bool major;
    bool nearEdge;
};

// Drawing and NumberOrigins share this walk, so the overlap test looks at the same linear ticks
// that are drawn.
template <typename Visit>
void ForEachTick(const PlacedYAxis& placed, Visit visit) {
    TickWalk walk = WalkBetween(placed, placed.region.top, placed.region.bottom);
    const std::vector<int> edges = placed.SnapEdges();
    while (const std::optional<Tick> tick = walk.Next()) {
        // Closeness is measured to the graph, not to the axis's region, so ticks at a border
        // between stacked regions do not count as near an edge. With the graph's top at 100, a
        // tick at 114 is near it and one at 115 is not.
        const bool nearEdge =
            tick->position - placed.graph.top < kEdgeZone || placed.graph.bottom - tick->position < kEdgeZone;
        if (IsWithinLimits(placed.axis, *tick) && (tick->major || !nearEdge))
            visit(YTick{walk.SnapTo(edges, placed.metrics.aspect), tick->value, tick->major, nearEdge});
    }
}

// Visitor for ForEachTick that draws one tick of a linear axis with its grid line and number. It
// holds references to the placed axis and the recorder, and expects the text font and alignment to
// be selected already.
class LinearYDrawer {
public:
    LinearYDrawer(const PlacedYAxis& placed, Recorder& out, AxisPass pass)
        : m_placed(placed),
          m_out(out),
          m_pass(pass),
          m_pens(placed.scene),
          m_grid(HasYGrid(placed.scene.xy)) {}

    // A numbers-only axis skips its major ticks but still writes numbers. The Inside pass writes
    // none, so drawing an axis in two passes does not write them twice.
    void operator()(const YTick& tick) const {
        if (!tick.major)
            return DrawMinor(tick.y);
        if (m_placed.axis.style != QGAS_NUMBERSONLY)
            DrawMajor(tick);
        if (m_pass != AxisPass::Inside && m_placed.HasNumbers())
            WriteNumber(tick);
    }

private:
    void Line(const Pen& pen, int fromX, int toX, int y) const {
        // Callers pass the axis's own x for both ends when a part is not wanted, as DrawMajor does
        // for a tick with neither an inner nor an outer part.
        if (fromX == toX)
            return;
        m_out.SelectPen(pen);
        m_out.Line({fromX, y}, {toX, y});
    }

    void DrawMinor(int y) const {
        const PlacedYAxis& at = m_placed;
        // The style is tested here because minor ticks reach this method for numbers-only axes
        // too. Those, like the Outside pass, get minor ticks only if the tick marks point
        // outwards.
        const bool insideDue = m_pass != AxisPass::Outside && at.axis.style != QGAS_NUMBERSONLY;
        if (at.tickMarks == QGTM_NONE || (!insideDue && at.tickMarks != QGTM_OUTSIDE))
            return;
        const bool extended = at.axis.extendTicks && at.ownsGrid && m_grid;
        const int tickEnd = at.Outward(at.tickMarks == QGTM_INSIDE ? -at.tickLength : at.tickLength);
        if (extended && m_pass != AxisPass::Outside && !at.detached)
            Line(m_pens.minorGrid, at.x, at.farX, y);
        else if (!extended || (at.onRight && at.side == YSide::Right))
            Line(extended ? m_pens.minorGrid : m_pens.minorTick, at.x, tickEnd, y);
    }

    void DrawMajor(const YTick& tick) const {
        const PlacedYAxis& at = m_placed;
        const bool inward = at.tickMarks == QGTM_INSIDE;
        const int inner = at.Outward(-at.tickLength);
        // Outer ticks reach past the graph's shadow, which would otherwise cover part of their
        // length. Unless the marks point inwards they are a quarter longer: 10 units for a tick
        // length of 8.
        const int outer = HasOuterTicks(at.axis.style, m_pass)
                              ? at.Outward((inward ? at.tickLength : Scale(at.tickLength, 1.25)) + at.shadow)
                              : at.x;
        const bool crossesGraph = !at.detached && at.ownsGrid;
        if (m_grid) {
            // Next to the graph's top or bottom, a grid line would run along the frame, so it
            // shrinks to the part outside the axis. The Outside pass does the same to stay out of
            // the graph.
            const bool onAxis = m_pass == AxisPass::Outside || tick.nearEdge;
            Line(m_pens.grid, onAxis ? at.x : crossesGraph ? at.farX : inward ? inner : at.x, outer, tick.y);
        }
        const bool noInnerPart = tick.nearEdge || (crossesGraph && (m_grid || at.tickMarks == QGTM_OUTSIDE));
        Line(m_pens.axis, noInnerPart ? at.x : inner, outer, tick.y);
    }

    void WriteNumber(const YTick& tick) const {
        const PlacedYAxis& at = m_placed;
        const AxisNumber number = LinearNumber(at.scene, at.axis, tick.value);
        const int width = LabelWidth(at.scene, at.metrics.number, number.text);
        Point origin{at.NumberX(), at.NumberTop(tick.y)};
        // The length is 0 for flat numbers, and both TurnedOrigin and ClearsTitle work with it.
        // The title test must follow the turn, as it needs the final origin; a number that fails
        // it loses its hot spot as well.
        const int length = at.turned ? at.metrics.Upright(width) : 0;
        if (at.turned) {
            origin = at.TurnedOrigin(origin, at.metrics.base.width + at.scene.xy.layout.left.ticks, length);
        }
        if (!at.ClearsTitle(origin, length))
            return;
        m_out.Text(origin, number.text);
        at.AddHotSpot(origin, width, number.value);
    }

    const PlacedYAxis& m_placed;
    Recorder& m_out;
    AxisPass m_pass;
    AxisPens m_pens;
    bool m_grid;
};

// The layout measures before the regions are final, so the walk runs on a region of the image's height.
std::optional<int> WidestLinearNumber(PlacedYAxis& placed) {
    constexpr int kMargin = 100;
    NumberedAxis& axis = placed.axis;
    TickWalk walk = WalkBetween(placed, kMargin, kImageExtent - kMargin);
    if (!walk.IsUsable())
        return std::nullopt;

    // A reference into the layout, so the flag outlives this call; the data table reads it to
    // reserve room for the separator.
    bool& groupsThousands = placed.scene.xy.layout.groupsThousands[axis.request.axis][placed.side];
    // A millionth of a minor step absorbs rounding in the tick values. With minor steps of 0.5 and
    // a maximum of 5, a tick computed as 5.0000001 still counts. The cut is needed because the
    // region walked here is not the final one and may reach beyond the range.
    const double slack = axis.ruling.steps.MinorUnits() * 1e-6;
    int widest = 0;
    while (const std::optional<Tick> tick = walk.Next()) {
        if (tick->value > axis.ruling.range.max + slack)
            break;
        if (!tick->major || !IsWithinLimits(axis, *tick))
            continue;
        const double shown = axis.negated ? -tick->value : tick->value;
        // Grouping starts with the first number longer than three characters, and only for steps
        // without decimals. The sign is turned first on negated axes, so that the text tested is
        // the one shown.
        if (axis.thousands && axis.numbers.fractionStep == 0 &&
            FormatNumber(shown, {.format = axis.numbers.format}).size() > 3) {
            groupsThousands = true;
            axis.numbers.thousands = axis.thousands;
        }
        const std::string text = LinearNumber(placed.scene, axis, tick->value).text;
        widest = std::max(widest, PlainLabelWidth(placed.scene, placed.metrics.number, text));
    }
    return widest;
}

void DrawAxisLine(const PlacedYAxis& placed, Recorder& out) {
    const XyState& xy = placed.scene.xy;
    if (placed.detached) {
        // Leaving here skips the hot spot too, so a detached axis without a number band cannot be
        // clicked.
        if (!HasNumberBand(YSettings(xy, placed.slot, placed.onRight ? YSide::Right : YSide::Left).style))
            return;
        out.SelectPen(AxisPens(placed.scene).axis);
        out.Line({placed.x, placed.region.top}, {placed.x, placed.region.bottom});
    }
    if (xy.axisOptions.axisHotSpots) {
        const Rect line{placed.x, placed.region.top, placed.x, placed.region.bottom};
        // The line has no width of its own, so the hot spot is widened by one character on both
        // sides.
        placed.scene.canvas.HotSpots().Add(line.Inflated(placed.metrics.base.width, 0), QGHS_YAXIS,
                                           placed.axis.request.axis, placed.side == YSide::Right);
    }
}

// Below every region but the last; the first axis of an overlap group draws it for the group.
void DrawSeparator(const PlacedYAxis& placed, Recorder& out) {
    const AxisScene& scene = placed.scene;
    const XyState& xy = scene.xy;
    const int slot = placed.slot;
    const int lastSlot = xy.graphed.Slots() - 1;
    // With slots 0 and 1 overlapping and slot 2 alone, slot 0 draws the line, slot 1 leaves it to
    // slot 0, and slot 2 is the last and has none.
    if (slot >= lastSlot || ShareRegion(xy, slot, lastSlot) || (slot > 0 && ShareRegion(xy, slot, slot - 1)))
        return;

    const int y = xy.layout.slots[slot].band.bottom;
    const Rect line{placed.graph.left, y, placed.graph.right, y};
    // Added before the style is looked at, so the regions can be resized even when no separator
    // line is drawn.
    if (scene.chart.allow.axisResize)
        scene.canvas.HotSpots().Add(line.Inflated(0, placed.metrics.base.height / 2), QGHS_XAXIS, 0, slot);

    const int style = xy.multi.separatorLine;
    if (style == QGSL_NONE)
        return;
    const ChartLayout& layout = scene.chart.layout;
    // Medium is one thick line width, and the styles beyond thin and medium take two. The product
    // saturates instead of overflowing.
    const int width = style == QGSL_THIN ? layout.thinLineWidth
                                         : SatMul(layout.thickLineWidth, style == QGSL_MEDIUM ? 1 : 2);
    out.SelectPen(Pen::Solid(scene.chart.work.colors.graphFore, width));
    out.Line({line.left + GridInset(scene.chart), y}, {line.right - GridInset(scene.chart), y});
    if (style == kSeparatorRuler)
        DrawXRuler(scene, y);
}

std::vector<Point> NumberOrigins(const PlacedYAxis& placed) {
    if (placed.axis.log)
        return LogYNumberOrigins(placed);
    std::vector<Point> origins;
    ForEachTick(placed, [&](const YTick& tick) {
        if (tick.major)
            origins.push_back({placed.NumberX(), tick.y - placed.metrics.number.height / 2});
    });
    return origins;
}

}  // namespace

// Turned numbers need the same room whatever their text, so they return before any tick is walked.
// The room of two characters also serves as the fallback when no width could be measured. The
// placed axis is not const because measuring may switch on its thousands separators.
int MeasureYAxis(const AxisScene& scene, int slot, YSide side) {
    PlacedYAxis placed(scene, slot, side);
    const int oneLine = 2 * placed.metrics.number.width;
    // Turned numbers stand out by the offset as flat ones do.
    if (placed.turned)
        return oneLine + placed.metrics.yNumberOffset;
    const std::optional<int> widest = placed.axis.log ? WidestLogYNumber(placed) : WidestLinearNumber(placed);
    return widest ? *widest + placed.metrics.yNumberSpace : oneLine;
}

void DrawYAxis(const AxisScene& scene, int slot, YSide side, AxisPass pass) {
    const PlacedYAxis placed(scene, slot, side);
    // The desk is painted over the plot layer, and would hide an axis that stands beside the graph.
    const Layer layer = placed.detached ? Layer::Frame : GridLayer(scene.xy);
    // Scrolling keeps that layer, but renews the hot spots of all axes together with the grid.
    const bool wantsHotSpots = scene.xy.axisOptions.axisHotSpots || scene.xy.axisOptions.yNumberHotSpots;
    if (!IsDrawn(placed.axis.style) || !scene.canvas.Records(wantsHotSpots ? GridLayer(scene.xy) : layer))
        return;
    // Without a usable ruling nothing of the axis is drawn, not even its line or the separator
    // below it.
    if (!placed.axis.log && !WalkBetween(placed, placed.region.top, placed.region.bottom).IsUsable())
        return;

    Recorder& out = scene.canvas.Layer(layer);
    // Flat numbers left of the graph are aligned right, so that they end at a common edge next to
    // the axis; numbers on the right, and turned ones, start at their origin.
    SelectDeskText(out, scene.chart, placed.axis.color, placed.NumberFont(),
                   TA_TOP | (placed.onRight || placed.turned ? TA_LEFT : TA_RIGHT));
    DrawAxisLine(placed, out);
    if (placed.axis.log)
        DrawLogYTicks(placed, out, pass);
    else
        ForEachTick(placed, LinearYDrawer(placed, out, pass));
    // An axis drawn in separate passes gets its separator with the inner part, and so only once.
    if (pass != AxisPass::Outside)
        DrawSeparator(placed, out);
}

// Only the height of the boxes matters between stacked axes, so all are one character wide.
bool TestYLabelOverlap(const AxisScene& scene) {
    // One index takes the boxes of all slots and both sides, so numbers of different axes are
    // tested against each other as well as those of one axis.
    RectIndex boxes;
    for (int slot = 0; slot < scene.xy.graphed.Slots(); ++slot) {
        for (const YSide side : kYSides) {
            const PlacedYAxis placed(scene, slot, side);
            if (!HasYAxis(scene.xy, slot, side) || !placed.HasNumbers())
                continue;
            // The width is negative on the left because those numbers end at their origin;
            // Normalized then puts the edges in order.
            const int width = placed.onRight ? placed.metrics.base.width : -placed.metrics.base.width;
            for (const Point origin : NumberOrigins(placed)) {
                // The box starts without height and grows by half a line both ways, which centres
                // it on the origin. At a number height of 20, boxes whose origins are 12 apart
                // overlap by 8.
                const Rect box = Rect::FromSize(origin, {width, 0})
                                     .Normalized()
                                     .Inflated(0, placed.metrics.number.height / 2);
                // Testing before adding keeps a box from being found as its own neighbour. The
                // first overlap settles the answer.
                if (boxes.Overlaps(box))
                    return true;
                boxes.Add(box);
            }
        }
    }
    return false;
}

}  // namespace qg
