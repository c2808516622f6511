// The grid of the polar and the stacked polar chart: the circle, its degrees and spokes, and the rings.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

void DrawPolarGrid(const AxisScene& scene);

}  // namespace qg
