// Sizes a graph's data table: its rows, its font and its rectangle.
#pragma once

#include <vector>

#include "axes/AxisKit.h"

namespace qg {

struct TableRow {
    int subset = 0;
    int position = 0;  // among the subsets offered to the table
};

// Constant levels get no row, nor do the subsets that a histogram leaves out.
std::vector<TableRow> TableRowsOf(const XyState& xy);

// Shrinks the table font until the columns fit across the image and the rows below `top`; 0 x 0 if they
// never do.
void CalcTable(const AxisScene& scene, const AxisMetrics& metrics, int top);

// `across` gives the left and right edge.
void PlaceDataTable(const AxisScene& scene, const Rect& across);

}  // namespace qg
