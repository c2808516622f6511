// Appends subsets that show statistics of a graph's own data.
#pragma once

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// Carries out the codes of QGP_naAUTOSTATSUBSETS and empties that list. The new subsets stay in the host's
// data, and a Pareto code leaves the data sorted. Needs repaired axis lists.
void CalcAutoStatSubsets(ChartState& chart, XyState& xy);

}  // namespace qg
