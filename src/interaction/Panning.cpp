// Slides the windows of a zoom over the whole ranges of their axes.
#include "interaction/Panning.h"

#include <algorithm>
#include <cmath>

#include "xygraph/AxisRanges.h"

namespace qg {
namespace {

// Translates between positions of a scroll bar and the axis windows kept in xy.zoom. The step
// functions size the bar's moves, PanX and PanY place the windows for a travelled fraction, and
// XPanPositionFor goes the other way, from an X value to a position. A move starts from the whole
// range and keeps the window's span, so axes with different units stay in step by sharing one
// fraction.
constexpr double kLinePositions = kPanPositions * double{0.05F};
constexpr int kSparePositions = kPanPositions / 10;

// How far a window can move.
double Travel(const Interval& window, const Interval& whole) {
    return whole.Span() - window.Span();
}

// A window of 20 in a range of 100 can travel 80, so a page is 20/80, a quarter of the positions,
// and a line a twentieth of that. The lower limit of 1 keeps a step from rounding to no move at
// all.
ScrollSteps StepsFor(const Interval& window, const Interval& whole) {
    const double travel = Travel(window, whole);
    const auto step = [&](double positions) {
        return travel == 0 ? 1 : std::clamp(ToInt(window.Span() / travel * positions), 1, kPanPositions);
    };
    return {1, kPanPositions, step(kLinePositions), step(kPanPositions)};
}

// For a range of 0 to 100 and a span of 20, a fraction of 0.5 gives 40 to 60.
void SlideUp(Interval& window, const Interval& whole, double travelled) {
    const double min = whole.min + travelled * Travel(window, whole);
    window = {min, min + window.Span()};
}

// Measures from the maximum, because 0 means the top: a fraction of 0.25 turns the same example
// into 60 to 80.
void SlideDown(Interval& window, const Interval& whole, double travelled) {
    const double max = whole.max - travelled * Travel(window, whole);
    window = {max - window.Span(), max};
}

}  // namespace

ScrollSteps XPanSteps(const XyState& xy) {
    const XSide side = xy.mode.hasX.bottom ? XSide::Bottom : XSide::Top;
    return StepsFor(xy.zoom.x[side], FullXRange(xy, side));
}

// The first axis that can move sets the pace; a right one only where it stands alone.
ScrollSteps YPanSteps(const XyState& xy) {
    for (const YSide side : kYSides) {
        for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
            const LeftRight<bool> has = xy.graphed.axes[slot].has;
            const Interval whole = FullYRange(xy, xy.AxisAt(slot), side);
            const bool leads = has[side] && (side == YSide::Left || !has.left);
            if (leads && Travel(xy.zoom.y[slot][side], whole) != 0) {
                return StepsFor(xy.zoom.y[slot][side], whole);
            }
        }
    }
    // No axis can move, so only the range of the bar is given.
    return {1, kPanPositions};
}

void PanX(XyState& xy, double travelled) {
    for (const XSide side : kXSides) {
        SlideUp(xy.zoom.x[side], FullXRange(xy, side), travelled);
        for (int index = 0; index < kMaxExtraAxes; ++index) {
            // An extra axis carries its whole range in its own record.
            const ExtraAxisRecord& axis = xy.extraX[side][index];
            SlideUp(xy.zoom.extraX[side][index], {axis.min, axis.max}, travelled);
        }
    }
}

void PanY(XyState& xy, double travelled) {
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        for (const YSide side : kYSides) {
            SlideDown(xy.zoom.y[slot][side], FullYRange(xy, xy.AxisAt(slot), side), travelled);
        }
    }
}

std::optional<int> XPanPositionFor(const XyState& xy, double x) {
    const Interval& shown = xy.ranges.x.bottom;
    const Interval whole = FullXRange(xy, XSide::Bottom);
    const double width = xy.zoom.x.bottom.Span();
    const double travel = whole.Span() - width;
    // Written as a negation so that a NaN travel is refused too, before it can reach the division.
    if (!std::isfinite(x) || !(travel > 0) || (x >= shown.min && x <= shown.max)) {
        return std::nullopt;
    }
    const auto startingAt = [&](double min) { return ToInt((min - whole.min) / travel * kPanPositions); };
    const int spare = ToInt(width / whole.Span() * kSparePositions);
    // To the left, x becomes the window's start; to the right, its end. With a range of 0 to 100,
    // a window of 40 to 60 and x at 80, the start is 60, three quarters of the bar, and the spare
    // adds about a fiftieth more.
    const int position = x < shown.min ? SatSub(startingAt(x), spare) : SatAdd(startingAt(x - width), spare);
    return std::clamp(position, 0, kPanPositions);
}

}  // namespace qg
