// Draws the labels of a graph's points: under the X axis, or as the headings of its data table.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

// Nothing with horizontal bars or dates, whose axes label themselves, or when the layout left no font.
void DrawPointLabels(const AxisScene& scene);

}  // namespace qg
