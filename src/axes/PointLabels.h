// Draws the labels of a graph's points: under the X axis, or as the headings of its data table.
#pragma once

#include <string>

#include "axes/AxisScene.h"

namespace qg {

// Nothing with horizontal bars or dates, whose axes label themselves, or when the layout left no font.
void DrawPointLabels(const AxisScene& scene);

// Labels of points and subsets are cut to this length.
inline constexpr size_t kLongestLabel = 63;

std::string PointLabelText(const ChartState& chart, int point);

}  // namespace qg
