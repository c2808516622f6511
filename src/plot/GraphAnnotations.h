// Places the graph annotations on the axes of an x/y chart.
#pragma once

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"
#include "xygraph/XyState.h"

namespace qg {

// Draws them if they are switched on, each axis under its own clip, and leaves the whole image unclipped.
// The caller chooses the moment by annotations.inFront.
void DrawGraphAnnotations(const ChartState& chart, const XyState& xy, Canvas& canvas);

}  // namespace qg
