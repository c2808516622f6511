// The legend of the 3-D graph: the subsets of a scatter or the contour bands, and the host's extra entries.
#pragma once

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"
#include "graph3d/Graph3DState.h"

namespace qg {

// Neither of the other two functions is for a graph without one.
bool HasLegend(const ChartState& chart, const Graph3DState& graph);

// Lays the legend out and takes its room from the graph rectangle. In the polygon modes this replaces the
// host's subset labels and legend list, for good.
void ShrinkGraphForLegend(ChartState& chart, const Graph3DState& graph, Canvas& canvas);

void DrawLegend3D(const ChartState& chart, const Graph3DState& graph, Canvas& canvas);

}  // namespace qg
