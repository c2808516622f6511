// The passes over the data that the ranges need. Each reads every value once.
#include "xygraph/DataScan.h"

#include <array>
#include <optional>
#include <span>

#include "xygraph/PlotMethods.h"

namespace qg {
namespace {

// Limits only the subsets found by their own methods. OwnStackedSubsets stops once it holds this
// many, so later ones stay out of the totals. A stack found through its axis has no such limit.
constexpr std::size_t kMostStackedSubsets = 100;

// Independent running extremes, one per lane, are what lets the compiler use its vector instructions
// without reordering any comparison.
template <typename T>
Interval ExtentOfRun(std::span<const T> values, T null) {
    // With 70 values, two blocks of 32 go through the lanes and the last 6 are folded into lane 0.
    constexpr std::size_t kLanes = 32;
    constexpr T kInfinity = std::numeric_limits<T>::infinity();
    // Starting from the infinities makes an empty or all-null run return an inverted interval,
    // which changes nothing when it is included in a Seen.
    std::array<T, kLanes> least;
    std::array<T, kLanes> greatest;
    least.fill(kInfinity);
    greatest.fill(-kInfinity);

    const auto take = [&](std::size_t lane, T value) {
        // A null turns into the infinity that cannot win its comparison, so it is skipped without
        // a branch in the loop.
        const T low = value == null ? kInfinity : value;
        const T high = value == null ? -kInfinity : value;
        least[lane] = low < least[lane] ? low : least[lane];  // NaN loses both comparisons
        greatest[lane] = high > greatest[lane] ? high : greatest[lane];
    };
    const T* next = values.data();
    for (std::size_t blocks = values.size() / kLanes; blocks > 0; --blocks, next += kLanes) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            take(lane, next[lane]);
        }
    }
    for (const T value : values.last(values.size() % kLanes)) {
        take(0, value);
    }
    return {std::ranges::min(least), std::ranges::max(greatest)};
}

// The general way, for scattered points, strided rows or a filter. The filter is asked only about
// values that are not null. Seen::Include passes its running extreme first to std::min and
// std::max, so a NaN is dropped there too.
template <typename T, typename Filter>
Interval ExtentOfSome(const DataRow<const T>& row, const IndexList& points, Filter counts) {
    Seen seen;
    for (const int point : points) {
        const T value = row.At(point);
        if (!row.IsNull(value) && counts(point)) {
            seen.Include({value, value});
        }
    }
    return seen;
}

Interval ExtentOf(const DataGrid& grid, int subset, const IndexList& points) {
    return grid.VisitRow(subset, [&]<typename T>(const DataRow<const T>& row) {
        // ExtentOfRun needs values that lie side by side in memory, hence both conditions.
        if (!points.IsRun() || row.stride != 1) {
            return ExtentOfSome(row, points, [](int) { return true; });
        }
        // The run may reach past the row. In a row of 10, a run of 5 from point 8 is cut to 2
        // values; one from point 12 starts at 10 and has none. Limiting the start first keeps the
        // subtraction from going negative.
        const int first = std::min(points.At(0), row.count);
        const auto count = static_cast<std::size_t>(std::min(points.Count(), row.count - first));
        return ExtentOfRun<T>({row.first + first, count}, row.null);
    });
}

// A point without an X value is not known to lie outside the window.
Interval ExtentInWindow(const DataGrid& y, const DataGrid& x, int subset, const IndexList& points,
                        const Interval& window) {
    // Both bounds are exclusive, so a point exactly on the edge of the window does not count.
    return y.VisitRow(subset, [&](const auto& row) {
        return ExtentOfSome(row, points, [&](int point) {
            const double at = x.At(subset, point);
            return x.IsNull(at) || (at > window.min && at < window.max);
        });
    });
}

// In data units.
Interval ZoomedXWindow(const XyState& xy, XSide side) {
    // On a logarithmic axis the zoom window holds exponents, while the X data it is compared with
    // are plain values. The flag is read from xy.extents and not set by this scan, so it must be
    // in place beforehand.
    const Interval window = xy.zoom.x[side];
    return xy.extents.x[side].log ? FromLog10(window) : window;
}

// Bubbles and contours take Z on axis 0 only, and only with real X data. Floating bars take it for
// every subset, floating stacked bars for subset 0 alone.
bool UsesZ(const XyState& xy, int subset) {
    const bool sizesOrLevels = xy.allow.bubble || xy.allow.Contours();
    return (sizesOrLevels && !xy.data.xByPointNumber && xy.Role(subset).axis == 0) || xy.plot.floatingBars ||
           (xy.plot.floatingStackedBars && subset == 0);
}

std::vector<int> OwnStackedSubsets(const XyState& xy) {
    std::vector<int> subsets;
    for (int subset = 0; subset < std::ssize(xy.roles) && subsets.size() < kMostStackedSubsets; ++subset) {
        if (MethodOf(SubsetCode(xy, subset).method).StackedUpright()) {
            subsets.push_back(subset);
        }
    }
    return subsets;
}

// A sole axis is returned without a look at its method. Among several, the first with a stacked
// method wins.
std::optional<int> AxisWithStackedMethod(const XyState& xy) {
    for (int axis = 0; axis < xy.axisCount; ++axis) {
        if (xy.axisCount == 1 || MethodOf(xy.choices.host.method[axis]).StackedUpright()) {
            return axis;
        }
    }
    return std::nullopt;
}

}  // namespace

ScannedData ScanData(const ChartState& chart, const XyState& xy) {
    const DataGrid x = XValues(chart, xy);
    const DataGrid y = YValues(chart, xy);
    const DataGrid z = ZValues(chart, xy);
    const bool visibleOnly = xy.axisOptions.autoScaleVisibleData != 0;
    // The zoom window narrows the Y extents only; X and Z still cover all chosen points.
    const bool inWindow = visibleOnly && xy.zoom.zoomed && chart.objectType == QGO_SGRAPH;
    const IndexList subsets =
        visibleOnly ? IndexList::Of(xy.graphed.subsets) : IndexList::Run(0, Saturate(xy.roles.size()));
    const IndexList points = visibleOnly ? xy.graphed.points : IndexList::Run(0, chart.data.points);

    ScannedData found;
    for (const int subset : subsets) {
        const SubsetRole role = xy.Role(subset);
        // Y extents are kept per axis and side, but X extents per side only, shared by all axes.
        found.y[role.axis][role.ySide].Include(
            inWindow ? ExtentInWindow(y, x, subset, points, ZoomedXWindow(xy, role.xSide))
                     : ExtentOf(y, subset, points));
        if (!xy.data.xByPointNumber) {
            found.x[role.xSide].Include(ExtentOf(x, subset, points));
        }
        if (UsesZ(xy, subset)) {
            found.z[role.axis].Include(ExtentOf(z, subset, points));
        }
    }
    // Point numbers count from 1, so 12 points give 1 to 12, even when only visible data are
    // scanned. With no points the interval is 1 to 0, and Seen::Any stays false.
    if (xy.data.xByPointNumber) {
        found.x.bottom.Include({1.0, static_cast<double>(chart.data.points)});
    }
    return found;
}

Stack FindStack(const XyState& xy) {
    Stack stack;
    if (HasSubsetMethods(xy)) {
        stack.subsets = OwnStackedSubsets(xy);
        // Taken before comparison subsets are removed below, so the axis stands even if the list
        // ends up empty.
        stack.axis = stack.subsets.empty() ? 0 : xy.Role(stack.subsets.front()).axis;
    } else if (const std::optional<int> axis = AxisWithStackedMethod(xy)) {
        stack.axis = *axis;
        for (int subset = 0; subset < std::ssize(xy.roles); ++subset) {
            if (xy.Role(subset).axis == *axis) {
                stack.subsets.push_back(subset);
            }
        }
    }
    // Comparison subsets on the stack's own axis are not part of the pile; those on another axis
    // are left in the list.
    std::erase_if(stack.subsets, [&](int subset) {
        const SubsetRole role = xy.Role(subset);
        return role.comparison && role.axis == stack.axis;
    });
    return stack;
}

// Positive and negative values pile up separately from zero. A point with 5, -2 and 3 reaches from
// -2 to 8, and its stored total ends as the whole height, 10.
Interval SumStacks(const ChartState& chart, XyState& xy, const Stack& stack) {
    const DataGrid values = YValues(chart, xy);
    std::vector<double>& totals = xy.extents.stackTotals;
    // The vector outlives the call inside xy.extents, so old sums would otherwise be added to.
    totals.clear();
    std::vector<double> below;

    // Until the last loop, `totals` holds only what is stacked upwards.
    for (const int subset : stack.subsets) {
        values.VisitRow(subset, [&](const auto& row) {
            // Only as far as there are data: the host may have raised the count since they were checked.
            totals.resize(std::max(totals.size(), static_cast<std::size_t>(row.count)));
            below.resize(totals.size());
            for (int point = 0; point < row.count; ++point) {
                if (!row.IsNull(row[point])) {
                    (row[point] < 0 ? below : totals)[point] += row[point];
                }
            }
        });
    }
    Interval reach;
    for (std::size_t point = 0; point < totals.size(); ++point) {
        // Must come before the subtraction, which turns the upward sum into the full height.
        reach = {std::min(reach.min, below[point]), std::max(reach.max, totals[point])};
        totals[point] -= below[point];
    }
    return reach;
}

}  // namespace qg
