// Rich, valid charts. Most of the library is out of reach of a chart that has only been disturbed.
#pragma once

#include <windows.h>

#include "fuzz/Dice.h"

namespace qg::fuzz {

// Gives a new chart data and a random choice of the features of its kind. It is not built yet.
void Furnish(Dice& dice, HWND chart);

}  // namespace qg::fuzz
