// Lays out and draws one image of the 3-D graph.
#pragma once

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"
#include "chart/text/CustomLabels.h"
#include "graph3d/Graph3DState.h"

namespace qg {

// Writes the layout, and leaves the polygons turned, lit and sorted.
void BuildImage3D(ChartState& chart, Graph3DState& graph, Canvas& canvas, const CustomLabels& customLabels);

}  // namespace qg
