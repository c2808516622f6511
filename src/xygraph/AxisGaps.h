// The gaps between the regions of stacked axes, which vertical lines leave out.
#pragma once

#include <vector>

#include "win/Recorder.h"
#include "xygraph/XyState.h"

namespace qg {

// The stretches between the slots' `region`s or `band`s, from the top down. Overlapping axes count as one.
std::vector<AxisGap> CalcAxisGaps(const XyState& xy, Rect SlotLayout::*area);

// Draws with the selected pen, between `y1` and `y2` in either order.
void DrawGappedVertLine(Recorder& out, const XyLayout& layout, int x, int y1, int y2);

}  // namespace qg
