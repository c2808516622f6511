// The left and right Y axes of a slot, linear or logarithmic.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

// The width that the numbers need beside the graph. Asks the host for them just as drawing does.
int MeasureYAxis(const AxisScene& scene, int slot, YSide side);

void DrawYAxis(const AxisScene& scene, int slot, YSide side, AxisPass pass);

// Whether any two numbers of the Y axes would touch.
bool TestYLabelOverlap(const AxisScene& scene);

}  // namespace qg
