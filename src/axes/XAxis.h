// The numeric X axes, linear or logarithmic, and the ticks of a point-number axis.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

// The height that turned numbers need. Asks the host for them just as drawing does.
int MeasureXAxis(const AxisScene& scene, XSide side);

void DrawXAxis(const AxisScene& scene, XSide side, AxisPass pass);
void DrawExtraXAxis(const AxisScene& scene, XSide side, int index, int y);

// The ticks of the bottom X axis, or else the top one, along a line across the graph.
void DrawXRuler(const AxisScene& scene, int y);

}  // namespace qg
