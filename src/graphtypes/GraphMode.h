// Settles what only the graph has: the margin round its points, its histogram and its stacks.
#pragma once

#include "xygraph/XyState.h"

namespace qg {

// The room before the first and after the last point that the graphed methods need, in points.
float ChoosePointMargin(const ChartState& chart, const XyState& xy);

// Fills xy.mode's histogram and stacking. A percent stack limits the data table to the graphed subsets,
// and a stack with nothing to stack graphs all subsets instead.
void SettleStacking(const ChartState& chart, XyState& xy);

}  // namespace qg
