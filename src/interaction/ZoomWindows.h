// Turns a zoom box into the windows of all axes, the axes that stay on screen, and a page of points.
#pragma once

#include "xygraph/XyState.h"

namespace qg {

// The places of the least and of the greatest values, in image units.
struct ZoomCorners {
    Point min;
    Point max;
};

// Writes the zoom into xy.zoom and, on a graph, into its paging. False, with nothing changed, for a box
// that holds too little to zoom into.
bool TakeZoom(const ChartState& chart, XyState& xy, ZoomCorners corners);

}  // namespace qg
