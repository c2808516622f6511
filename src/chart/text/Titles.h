// The main title, the subtitle, and the further title lines above and below the graph.
#pragma once

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

// Sizes the title fonts and takes the titles' room from the graph rectangle. Follows CalcFontSizes.
void LayoutTitles(ChartState& state);

void DrawTitles(const ChartState& state, Canvas& canvas);

}  // namespace qg
