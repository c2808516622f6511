// Draws the rows of a graph's data table.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

// Notes the subset of each row in `xy.layout.tabledSubsets`. Nothing when the layout left no table font.
void DrawDataTable(const AxisScene& scene, bool withHotSpots);

}  // namespace qg
