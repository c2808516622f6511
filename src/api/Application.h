// What the library sets up when it is loaded, as far as charts need it.
#pragma once

#include "chart/ChartState.h"

namespace qg {

// Gives a chart the international settings read at start-up, and the unit prefixes of the resources.
void ApplyLocale(ChartState& state);

}  // namespace qg
