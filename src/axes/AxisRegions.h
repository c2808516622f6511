// Divides the plotting rectangle among the graphed axes, and derives their scales.
#pragma once

#include "axes/AxisKit.h"

namespace qg {

// Stacks the regions from top to bottom, less the legend blocks and table annotations that belong to each.
void BuildAxisRegions(const AxisScene& scene, const AxisMetrics& metrics);

void CalcAxisScales(const ChartState& chart, XyState& xy);

// Whether an axis in use has no extent on the image.
bool HasZeroScale(const XyState& xy);

}  // namespace qg
