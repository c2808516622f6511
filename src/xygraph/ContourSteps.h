// The distance between the levels of a contour plot, which its painter and its legend must agree on.
#pragma once

#include "core/GridSpacing.h"
#include "xygraph/XyState.h"

namespace qg {

// Fills xy.layout.contourZ.
inline void CalcContourSteps(XyState& xy) {
    constexpr double kFewestLevels = 6;
    constexpr double kMostLevels = 14;
    const double manual = xy.plot.contourStep;
    AxisScale& scale = xy.layout.contourZ;
    scale.steps = manual != 0.0 ? GridSteps::FromUnits(manual, manual)
                                : StepsForCount(xy.extents.z.Span(), kFewestLevels, kMostLevels);
    scale.format.decimals = StepDecimals(scale.steps.MajorUnits());
}

}  // namespace qg
