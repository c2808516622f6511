// The ticks and numbers of a logarithmic X axis.
#pragma once

#include "axes/PlacedXAxis.h"

namespace qg {

// The height of the longest turned number.
int LongestLogXNumber(const PlacedXAxis& placed);

// Expects the number font and its alignment to be selected.
void DrawLogXTicks(const PlacedXAxis& placed, Recorder& out, const Font& font, AxisPass pass);

}  // namespace qg
