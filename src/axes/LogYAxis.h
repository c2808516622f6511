// The ticks and numbers of a logarithmic Y axis.
#pragma once

#include <vector>

#include "axes/PlacedYAxis.h"

namespace qg {

int WidestLogYNumber(const PlacedYAxis& placed);

// Expects the number font and its alignment to be selected.
void DrawLogYTicks(const PlacedYAxis& placed, Recorder& out, AxisPass pass);

// Where its flat numbers would begin if none were moved into the region.
std::vector<Point> LogYNumberOrigins(const PlacedYAxis& placed);

}  // namespace qg
