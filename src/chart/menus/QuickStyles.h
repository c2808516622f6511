// The twelve ready-made looks.
#pragma once

#include "chart/ChartState.h"

namespace qg {

// Stores a QGQS_ style and writes its look; any other value changes nothing. It always writes the
// host's colours, even while the end user's are in force.
void ApplyQuickStyle(ChartState& state, int style);

}  // namespace qg
