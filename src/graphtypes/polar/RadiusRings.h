// The radius scales of a polar grid: rings, ticks and labels, and the hub and ruler of a stacked chart.
#pragma once

#include "axes/AxisKit.h"

namespace qg {

// Expects the label font and the graph's background brush to be selected.
void DrawRadiusRings(const AxisScene& scene, const AxisPens& pens);

}  // namespace qg
