// Paints the polygons of a surface, of bars or of the host by the plotting method in force.
#pragma once

#include "graph3d/Scene3D.h"

namespace qg {

// Turns the polygons to the rotation in force and, unless they will be mere outlines, lights them and
// sorts them from far to near.
void PreparePolygons(Graph3DState& graph, const Projection& project);

void DrawSurface(const Scene3D& scene);

}  // namespace qg
