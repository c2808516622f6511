// The drivers. Each runs one round, all of which follows from the dice.
#pragma once

#include "fuzz/Dice.h"

namespace qg::fuzz {

// Loads a damaged stream or chart file of any version, and uses the chart.
void FuzzStoredChart(Dice& dice);
// Calls the library at random, with edge values.
void FuzzCalls(Dice& dice);
// Does so from inside notifications and modal loops too, and destroys the chart or its parent there.
void FuzzReentry(Dice& dice);

}  // namespace qg::fuzz
