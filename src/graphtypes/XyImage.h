// The steps that the images of the graph, the scientific graph and the polar graph have in common.
#pragma once

#include <functional>

#include "axes/GraphLayout.h"
#include "chart/image/Canvas.h"
#include "xygraph/XyState.h"

namespace qg {

// Forgets the hot spots of everything that this build draws anew.
void ResetHotSpots(ChartState& chart, XyState& xy, const Canvas& canvas);

// Finds the sides of the graph that have subsets to show, or that the host wants shown.
void MarkAxisSides(const ChartState& chart, XyState& xy);

// Lays out fonts, titles and desk tables and then lets `attempt` lay out what is left, for as long as it
// asks for another try. False when nothing fits; nothing is drawn then.
bool FitLayout(ChartState& chart, Canvas& canvas, const std::function<LayoutResult()>& attempt);

}  // namespace qg
