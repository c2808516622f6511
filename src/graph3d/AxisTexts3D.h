// Places the numbers, annotation texts and titles along the edges of the cube.
#pragma once

#include <string_view>

#include "graph3d/Scene3D.h"

namespace qg {

// A text for a world position on an axis, in the text colour in force. On the floor it is turned to
// continue the grid line; beside the Y axis it is level, and `line` counts lines downward.
void DrawAxisLabel(const Scene3D& scene, WorldAxis axis, float position, const Font& font,
                   std::string_view text, int line = 0);

// The title keeps clear of labels that have up to `longestLabel` characters.
void DrawAxisTitle(const Scene3D& scene, WorldAxis axis, int longestLabel);

// The font of the axes' numbers.
Font TickLabelFont(const ChartState& chart);

}  // namespace qg
