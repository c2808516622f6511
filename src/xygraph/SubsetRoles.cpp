// Divides the subsets among the axes and their sides.
#include "xygraph/SubsetRoles.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "xygraph/PlotMethods.h"
#include "xygraph/WorkingSettings.h"

namespace qg {
namespace {

// Makes the host's subset counts consistent, then walks them to give each subset its axis, its
// sides and its part as a comparison subset. RepairAxisLists has to run before AssignRoles, which
// takes the counts unchecked and numbers the subsets by the order in which it appends roles.
bool SharesOut(const NCUIntArray& counts, int subsets) {
    return std::ranges::all_of(counts, [](int count) { return count > 0; }) &&
           std::accumulate(counts.begin(), counts.end(), std::int64_t{0}) == subsets;
}

void RepairCounts(YAxis& axis, int subsets) {
    axis.comparisonSubsets = std::max(axis.comparisonSubsets, 0);
    axis.rightSubsets = std::max(axis.rightSubsets, 0);
    // Counts that do not fit are both given up: with 4 subsets, 3 comparison and 2 right ones
    // become 0 and 0.
    if (axis.comparisonSubsets > subsets - axis.rightSubsets) {
        axis.comparisonSubsets = axis.rightSubsets = 0;
    }
}

// Later nulls are skipped, so 5, null, 5 is constant, but null, 5, 5 is not. A row of one point is
// constant.
bool IsConstant(const DataGrid& values, int subset) {
    return values.VisitRow(subset, [](const auto& row) {
        for (int point = 1; point < row.count; ++point) {
            if (row[point] != row[0] && !row.IsNull(row[point])) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace

void RepairAxisLists(ChartState& chart, XyState& xy) {
    MultiAxisSettings& multi = xy.multi;
    multi.subsetsPerAxis.SetSize(std::min(multi.subsetsPerAxis.GetSize(), kMaxAxes));
    // An empty list fails too, as its sum is 0, so at least one axis results. Counts 2 and 3 for 6
    // subsets become a single 6.
    if (!SharesOut(multi.subsetsPerAxis, chart.data.subsets)) {
        multi.subsetsPerAxis = {chart.data.subsets};
        multi.proportions.RemoveAll();
    }
    xy.axisCount = multi.subsetsPerAxis.GetSize();

    for (int axis = 0; axis < xy.axisCount; ++axis) {
        RepairCounts(xy.y[axis], multi.subsetsPerAxis.GetAt(axis));
    }
    if (multi.topXSubsets >= chart.data.subsets) {
        multi.topXSubsets = 0;
    }

    // Reads xy.axisCount, so that must be set by now.
    DropSingleAxisFeatures(chart, xy);
    if (xy.axisCount > 1 && multi.axesPerGroup.GetSize() != 1) {
        xy.zoom.scrollsVert = 0;  // one bar cannot pan regions that lie above each other
    }
}

void AssignRoles(const ChartState& chart, XyState& xy) {
    const DataGrid values = YValues(chart, xy);
    const bool findConstants = xy.data.xByPointNumber && !xy.plot.noConstantSearch;

    xy.roles.clear();
    for (int axis = 0; axis < xy.axisCount; ++axis) {
        const YAxis& settings = xy.y[axis];
        // An axis ends with its comparison subsets, and after them those of its right side.
        for (int toEnd = xy.multi.subsetsPerAxis.GetAt(axis); toEnd > 0; --toEnd) {
            const int subset = Saturate(xy.roles.size());
            const MethodCode code = SubsetCode(xy, subset);
            SubsetRole role;
            role.axis = static_cast<unsigned char>(axis);
            // With 5 subsets, 1 comparison and 1 right one, subset 3 (toEnd 2) is a comparison
            // subset, and subset 4 (toEnd 1) is both.
            role.comparison = toEnd <= settings.rightSubsets + settings.comparisonSubsets;
            role.listedRight = toEnd <= settings.rightSubsets;
            role.listedTop = chart.data.subsets - subset <= xy.multi.topXSubsets;
            role.constant = role.comparison && findConstants && IsConstant(values, subset);
            // The host's lists override the side that the method code names.
            role.ySide = role.listedRight ? YSide::Right : code.ySide;
            role.xSide = role.listedTop ? XSide::Top : code.xSide;
            xy.roles.push_back(role);
        }
    }
}

}  // namespace qg
