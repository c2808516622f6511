// The grid of the R/X charts: circles of equal resistance and arcs of equal reactance.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

// The Z data up to their first 0 are the values of both the circles and the arcs.
void DrawRxGrid(const AxisScene& scene);

}  // namespace qg
