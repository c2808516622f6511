// Makes the polygons of a surface mesh or of a field of bars from the data.
#pragma once

#include "chart/ChartState.h"
#include "graph3d/Graph3DState.h"

namespace qg {

// The colour of a surface in the colour viewing style.
COLORREF SurfaceColor(const ChartState& chart, const Graph3DState& graph);

// Makes builtPolygons anew, unturned: the mesh, the bars, or nothing in the other modes. A cell with a value
// that is not finite is left out.
void BuildPolygons(const ChartState& chart, Graph3DState& graph);

}  // namespace qg
