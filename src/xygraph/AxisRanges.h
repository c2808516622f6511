// Turns the data extents into the ranges that the axes of one image show.
#pragma once

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// Fills xy.ranges. Needs xy.mode and the sides of the graphed axes. A histogram's counts replace the Z
// data. False, after QGERR_INVALIDDATA, when some range is empty.
bool SetupAxisRanges(ChartState& chart, XyState& xy);

// The whole range of one side of an axis, which for stacked subsets is that of their sums or percentages.
// A zoom is panned within it.
Interval FullYRange(const XyState& xy, int axis, YSide side);
// The same for an X axis; that of a session axis is on the compressed scale.
Interval FullXRange(const XyState& xy, XSide side);

// The X range of a point-number axis that shows `points` points.
inline Interval PointNumberRange(int points, float margin) {
    return {1.0 - margin, static_cast<double>(points) + margin};
}

}  // namespace qg
