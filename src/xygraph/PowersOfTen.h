// Chooses the exponent of an axis whose numbers would be very long, and rescales its data if the host wants.
#pragma once

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// Each settles the exponent in force for an axis with this linear range. When the data are rescaled, the
// range is too, and the result is their factor; else it is 1. `automatic` is false for an axis that takes
// only the host's exponent.
double ChooseXPowerOfTen(ChartState& chart, XyState& xy, XSide side, bool automatic, Interval& range);
double ChooseYPowerOfTen(ChartState& chart, XyState& xy, int axis, YSide side, bool automatic,
                         Interval& range);

}  // namespace qg
