// One image of the pie chart: its layout, its legend and the order of its drawing.
#pragma once

#include "chart/image/Canvas.h"
#include "pie/Slices.h"

namespace qg {

// A build that is not a full one keeps the last one's graph rectangle, and so its legend band. The legend has
// an entry for each of `listed`.
void BuildPieImage(ChartState& chart, const PieState& pie, const SliceList& row,
                   const std::vector<Slice>& listed, Canvas& canvas);

}  // namespace qg
