// Makes the polygons of a surface mesh or of a field of bars from the data.
#pragma once

#include "chart/ChartState.h"
#include "graph3d/Graph3DState.h"

namespace qg {

// The colour of a surface in the colour viewing style.
COLORREF SurfaceColor(const ChartState& chart, const Graph3DState& graph);

// Both lists are unturned. A cell with a value that is not finite is left out.
CPolygonArray BuildMesh(const ChartState& chart, const Graph3DState& graph);
CPolygonArray BuildBars(const ChartState& chart, const Graph3DState& graph);

}  // namespace qg
