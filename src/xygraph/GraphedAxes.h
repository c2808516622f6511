// Finds the axes and groups of axes that have something to graph, and shares the height among them.
#pragma once

#include "xygraph/XyState.h"

namespace qg {

// Sorts the graphed subsets into xy.graphed.axes, leaving out the axes that a zoom has dropped.
// Repairs the host's groups and proportions on the way.
void ChooseGraphedAxes(XyState& xy);

// Derives the working proportions: those of the graphed axes or groups.
void ShareHeight(XyState& xy);

}  // namespace qg
