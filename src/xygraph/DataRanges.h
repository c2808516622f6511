// Finds what the data of each axis cover, and chooses exponents and logarithmic scales for them.
#pragma once

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// Fills xy.extents. Writes the exponents and the automatic ends into the axis settings, and may rescale
// the data themselves. False, after QGERR_INVALIDDATA, when some range is unusable.
bool CalcDataRanges(ChartState& chart, XyState& xy);

}  // namespace qg
