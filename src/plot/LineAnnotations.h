// Texts along the bottom and the left edge of the graph, each joined to its value by a leader line.
#pragma once

#include "chart/image/Canvas.h"
#include "xygraph/XyState.h"

namespace qg {

// Draws the families that are switched on, and then leaves their stack limit in `chart` as it was used.
void DrawLineAnnotations(ChartState& chart, const XyState& xy, Canvas& canvas);

}  // namespace qg
