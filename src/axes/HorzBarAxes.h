// The axes of horizontal bars: the points run down the left edge, and the values across the graph.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

void DrawHorzBarCategoryAxis(const AxisScene& scene, AxisPass pass);

// The left Y axis lies along the top edge and the right one along the bottom.
void DrawHorzBarValueAxis(const AxisScene& scene, YSide side, AxisPass pass);

}  // namespace qg
