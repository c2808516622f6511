// Draws the three axes: walls, annotations, ticks, numbers and titles.
#pragma once

#include "chart/text/CustomLabels.h"
#include "graph3d/Scene3D.h"

namespace qg {

// The host may be asked for the numbers, and has control meanwhile.
void DrawAxes3D(const Scene3D& scene, const CustomLabels& customLabels);

}  // namespace qg
