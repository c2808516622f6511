// All the annotations of a graph or a scientific graph that lie with the data.
#pragma once

#include "chart/image/Canvas.h"
#include "xygraph/XyState.h"

namespace qg {

// Axis, line and graph annotations, as far as they are switched on. The caller chooses the moment by
// annotations.inFront, and draws the outer pass of the axis annotations after the axes.
void DrawAnnotations(ChartState& chart, const XyState& xy, Canvas& canvas);

}  // namespace qg
