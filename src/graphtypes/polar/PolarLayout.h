// Lays out a polar graph: the legend's room, the square round its circle, and the scale of its radius.
#pragma once

#include "axes/GraphLayout.h"

namespace qg {

// One attempt. Expects the area that titles and table annotations leave in `chart.layout.graph`. Fills
// `xy.polarSquare`, `xy.layout.polar`, and the ranges, scales and steps of slot 0.
LayoutResult LayoutPolarGraph(const AxisScene& scene);

}  // namespace qg
