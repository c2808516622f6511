// Finds the limits, scales and grid steps of the three axes.
#pragma once

#include <optional>

#include "chart/ChartState.h"
#include "graph3d/Graph3DState.h"

namespace qg {

// Nothing when an axis has no usable length. Hosts see three side effects: the powers of ten in force,
// the automatic limits in the manual-limit properties and, under QGP_nSCALEDATABYPOWEROFTEN, the rescaled
// data.
std::optional<WorldScales> CalcAxisScales(ChartState& chart, Graph3DState& graph);

}  // namespace qg
