// Divides the subsets among the axes and their sides.
#pragma once

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// Makes the host's counts of subsets per axis, comparison subsets and right and top subsets agree with the
// number of subsets, and sets xy.axisCount.
void RepairAxisLists(ChartState& chart, XyState& xy);

// Fills xy.roles from counts that have been repaired.
void AssignRoles(const ChartState& chart, XyState& xy);

}  // namespace qg
