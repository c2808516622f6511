// The parts of the image that change with the page of subsets or of points, in image units.
#pragma once

#include <vector>

#include "xygraph/XyState.h"

namespace qg {

// The legend, the graph and the rows of the data table, as far as they are shown.
std::vector<Rect> SubsetPageAreas(const ChartState& chart, const XyState& xy);

// The graph with its X labels, and the data table.
std::vector<Rect> PointPageAreas(const ChartState& chart, const XyState& xy);

// The image but for its outermost pixel.
inline constexpr Rect kWholeImage = Rect{0, 0, kImageExtent, kImageExtent}.Inflated(-5, -5);

}  // namespace qg
