// The passes over the data that the ranges need. Each reads every value once.
#pragma once

#include <algorithm>
#include <limits>

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// The least and greatest of the values seen so far.
struct Seen : Interval {
    constexpr Seen()
        : Interval{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()} {}

    constexpr bool Any() const { return min <= max; }
    constexpr void Include(const Interval& values) {
        min = std::min(min, values.min);
        max = std::max(max, values.max);
    }
};

struct ScannedData {
    BottomTop<Seen> x;
    ByAxis<LeftRight<Seen>> y;
    ByAxis<Seen> z;  // where bubbles, contours or floating bars use it
};

// Scans all data, or with QGP_nAUTOSCALEVISIBLEDATA those that are graphed. Null values and NaN are skipped.
ScannedData ScanData(const ChartState& chart, const XyState& xy);

// The chart has stacks: they need points that all subsets share.
inline bool CanStack(const XyState& xy) {
    return xy.data.xByPointNumber && !xy.plot.noStackedMethods;
}

// The subsets that are stacked, and their axis. A chart with one axis and one method could stack them all.
struct Stack {
    int axis = 0;
    std::vector<int> subsets;
};
Stack FindStack(const XyState& xy);

// Fills the stack totals of xy.extents, and gives how far the stacks reach down and up from zero.
Interval SumStacks(const ChartState& chart, XyState& xy, const Stack& stack);

}  // namespace qg
