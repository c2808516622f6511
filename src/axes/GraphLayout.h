// Lays out the graph area of the graph and the scientific graph.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

enum class LayoutResult {
    Done,    // draw
    Retry,   // the working font size or fixed-font switch may have changed: size the fonts and try again
    Failed,  // an axis has no extent; draw nothing
};

// One attempt. Expects the fonts, titles, table annotations and axis ranges to be settled, with the area
// that they leave in `chart.layout.graph`. Leaves there the plotting rectangle, aligned to pixels like the
// axis regions, and fills `xy.layout`.
LayoutResult CalcGraphLayout(const AxisScene& scene);

// Tells the table annotations whose columns stand under the points where those points are. The layout does
// this itself; a build that only turns the page of points must call it.
void UpdatePointColumns(ChartState& chart, const XyState& xy);

}  // namespace qg
