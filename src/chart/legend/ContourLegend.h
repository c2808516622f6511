// The legend of a contour plot: value ranges in place of subsets, and the colour bar that shows them.
#pragma once

#include <functional>
#include <string>

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

struct ContourRanges {
    double first = 0;  // lower bound of the first range; see FirstContourLevel
    double last = 0;   // no range starts above it
    double step = 0;
    int maxCount = 0;
    bool descending = false;  // list the highest range first
    std::function<std::string(double)> format;
};

// Replaces the host's subset labels by "a to b" and its legend list by their numbers, for good: hosts read
// the ranges from there. Returns how many there are.
int BuildContourRanges(ChartState& state, const ContourRanges& ranges);

// The cell of a colour bar's label: for the widest of the host's labels, the first `mostBands` of them and
// those of the bands drawn, or else half of `rangeCellWidth`.
int ContourLegendCellWidth(const ChartState& state, Canvas& canvas, int rangeCellWidth, int mostBands);

// One row or one column of `count` cells, and its band.
void LayoutContourLegend(ChartState& state, int count, int cellWidth);

// Where a kind of chart wants the colour bar.
struct ContourBar {
    // Above or below the graph.
    int left = 0;
    int width = 0;
    int baseline = 0;  // the boxes lie between one and two font heights above it

    // At a side, where the boxes share the graph's height less two font heights.
    int firstBoxTop = 0;  // of the lowest box, unless it would end below the graph
    int labelRoom = 0;    // labels are thinned out when they need more height than this
};

void DrawContourLegend(const ChartState& state, Canvas& canvas, const ContourBar& bar);

}  // namespace qg
