// The ticks and numbers of a logarithmic Y axis.
#include "axes/LogYAxis.h"

#include <span>

namespace qg {
namespace {

LogTicks TicksOf(const PlacedYAxis& placed) {
    return LogTicks(placed.axis.ruling.range, placed.axis.limits);
}

int PositionOf(const PlacedYAxis& placed, const LogTick& tick, std::span<const int> edges) {
    const Ruling& ruling = placed.axis.ruling;
    return SnapLogTick(placed.region.bottom - (tick.logValue - ruling.range.min) * ruling.unitsPerValue,
                       edges, placed.metrics.aspect);
}

// Hosts know the value of a logarithmic Y number without the power of ten of rescaled data.
LogNumber NumberOf(const PlacedYAxis& placed, const LogTicks& ticks, const LogTick& tick) {
    return LogarithmicNumber(placed.scene, placed.axis, ticks, tick, tick.value);
}

int NumberX(const PlacedYAxis& placed) {
    const bool pastLongTicks =
        placed.onRight && placed.tickMarks == QGTM_OUTSIDE && placed.axis.style != QGAS_NUMBERSONLY;
    return placed.NumberX() + (pastLongTicks ? placed.metrics.base.width / 2 : 0);
}

// Leaves out a number that comes too close to the one below it.
class Spacer {
public:
    explicit Spacer(const AxisMetrics& metrics) : m_distance(Scale(metrics.number.height, 0.8)) {}

    bool Admits(int y, int turnedLength = 0) {
        if (m_last - std::max(m_distance, turnedLength) < y)
            return false;
        m_last = y;
        return true;
    }

private:
    int m_distance;
    int m_last = 2 * kImageExtent;
};

// How far a tick reaches out of the graph. One that points to a number is longer.
int OuterLength(const PlacedYAxis& at, bool atNumber, bool markedInside) {
    const int length = at.tickLength;
    if (atNumber)
        return at.tickMarks == QGTM_INSIDE ? length + at.shadow : Scale(length, at.onRight ? 1.65f : 1.25f);
    if (at.tickMarks == QGTM_INSIDE || at.tickMarks == QGTM_NONE || markedInside)
        return 0;
    return at.onRight ? Scale(length, 1.2f) : length;
}

void DrawTick(const PlacedYAxis& at, Recorder& out, const AxisPens& pens, AxisPass pass, const LogTick& tick,
              int y) {
    const auto line = [&](const Pen& pen, int fromX, int outerLength) {
        if (fromX == at.Outward(outerLength))
            return;
        out.SelectPen(pen);
        out.Line({fromX, y}, {at.Outward(outerLength), y});
    };
    const bool grid = HasYGrid(at.scene.xy);
    const bool atNumber = tick.numbered && pass != AxisPass::Inside && HasNumberBand(at.axis.style);
    const int outer = OuterLength(at, atNumber, grid && !at.detached);
    if (pass == AxisPass::Outside)
        return line(pens.Tick(tick.minor), at.x, outer);
    if (!grid || at.detached || !at.ownsGrid)
        return line(pens.Tick(tick.minor), at.Outward(at.tickMarks == QGTM_INSIDE ? -at.tickLength : 0),
                    outer);
    // The grid line runs on to the end of the tick, which is drawn over it in its own pen.
    line(pens.Grid(tick.minor), at.farX, outer);
    line(pens.Tick(tick.minor), at.x, outer);
}

void WriteNumber(const PlacedYAxis& at, Recorder& out, Spacer& spacer, const LogNumber& number, double value,
                 int y) {
    const bool raised = at.axis.exponentForm;
    const int width =
        LabelWidth(at.scene, at.metrics.number, Unraised(at.axis, number) + (raised ? "1" : ""));
    Point origin{NumberX(at), at.NumberTop(y)};
    int length = 0;
    if (at.turned) {
        // Numbers in exponent form all start as if they were this long.
        length = at.metrics.Upright(raised ? LabelWidth(at.scene, at.metrics.number, "X X XXXX") : width);
        origin = at.TurnedOrigin(origin, 2 * at.scene.xy.layout.left.ticks, length);
    }
    // A turned number reaches its own length from its start, also when that is the start of a longer one.
    const int reach = at.turned ? at.metrics.Upright(width) : 0;
    if (!spacer.Admits(origin.y, reach) || !at.ClearsTitle(origin, reach))
        return;
    if (raised)
        WriteExponentForm(out, at.axis, number, at.NumberFont(), origin, !at.onRight && !at.turned);
    else
        out.Text(origin, number.text);
    at.AddHotSpot(origin, width, value);
}

}  // namespace

int WidestLogYNumber(const PlacedYAxis& placed) {
    const LogTicks ticks = TicksOf(placed);
    int widest = 0;
    for (const LogTick& tick : ticks) {
        if (!tick.numbered)
            continue;
        const std::string text = Unraised(placed.axis, NumberOf(placed, ticks, tick));
        widest = std::max(
            widest, PlainLabelWidth(placed.scene, placed.metrics.number, text, placed.axis.exponentForm));
    }
    return widest;
}

void DrawLogYTicks(const PlacedYAxis& placed, Recorder& out, AxisPass pass) {
    const LogTicks ticks = TicksOf(placed);
    const AxisPens pens(placed.scene);
    const std::vector<int> edges = placed.SnapEdges();
    const bool marksMultiples = ticks.DecadeCount() < placed.scene.xy.axisOptions.logMinorTickDecades;
    Spacer spacer(placed.metrics);
    for (const LogTick& tick : ticks) {
        const int y = PositionOf(placed, tick, edges);
        if (placed.axis.style != QGAS_NUMBERSONLY && (marksMultiples || tick.IsDecade()))
            DrawTick(placed, out, pens, pass, tick, y);
        if (tick.numbered && pass != AxisPass::Inside && placed.HasNumbers())
            WriteNumber(placed, out, spacer, NumberOf(placed, ticks, tick), tick.value, y);
    }
}

std::vector<Point> LogYNumberOrigins(const PlacedYAxis& placed) {
    const std::vector<int> edges = placed.SnapEdges();
    Spacer spacer(placed.metrics);
    std::vector<Point> origins;
    for (const LogTick& tick : TicksOf(placed)) {
        const int top = PositionOf(placed, tick, edges) - placed.metrics.number.height / 2;
        if (tick.numbered && spacer.Admits(top))
            origins.push_back({NumberX(placed), top});
    }
    return origins;
}

}  // namespace qg
