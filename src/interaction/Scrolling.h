// Carries out the scroll messages of an x/y chart: paging through subsets and points, and panning a zoom.
#pragma once

#include "xygraph/BaseGrph.h"

namespace qg {

// The host hears of the first as vertical and of the second as horizontal, whichever bar serves them.

// Pages through the subsets, or pans along Y.
void ScrollSubsetBar(BaseGrph& chart, ScrollRequest request);
// Pages through the points, or pans along X.
void ScrollPointBar(BaseGrph& chart, ScrollRequest request);

// Has the graph, its X labels and the data table painted anew.
void InvalidatePointAreas(const BaseGrph& chart);

}  // namespace qg
