// Arranges the legend's entries as a grid of equal cells, or lets them flow into rows.
//
// A kind of chart calls ResetLegendLayout, fills the entries, and then calls one of the two arrangements.
#pragma once

#include <string>

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

// The x/y and 3-D graphs show no legend of more entries.
inline constexpr int kMaxShownLegendEntries = 60;

bool IsLegendAtSide(const LegendSettings& settings);
bool IsLegendAboveOrBelow(const LegendSettings& settings);
// The compact style above or below the graph.
bool IsFlowingLegend(const LegendSettings& settings);

// The legend font at its full size, and no rows, columns or bands. Keeps the entries and legend.widestItem.
void ResetLegendLayout(ChartState& state);

// The text and one letter more, in the legend font: the cell that it needs.
int LegendCellWidth(const ChartState& state, Canvas& canvas, std::string_view text);
// The least cell at the left or right for the pie and the 3-D graph, and for every legend whose font has
// shrunk.
int MinSideCellWidth(const LegendLayout& legend);

struct LegendGrid {
    int count = 0;  // cells; nothing is arranged below 1
    int cellWidth = 0;
    Size room;               // the width counts at the top and bottom, the height at the sides
    std::string widestText;  // gives the cell width anew when the font of a side legend has shrunk
    std::string fittedText;  // the font of several rows shrinks until this text and two letters fit a cell

    bool compactRows =
        false;  // x/y compact style: side rows are one line high, and cells as wide as widestItem
    bool stackWideCells = false;  // pie: cells wider than half the room get a row each, however many
};

// Writes the cell width and, by the legend's location, the rows and band height of group 0 or the columns and
// band width. May shrink the legend font.
void LayoutLegendGrid(ChartState& state, Canvas& canvas, const LegendGrid& grid);

// Breaks the entries of each group into rows of this width, and sets the groups' band heights.
void LayoutLegendFlow(LegendLayout& legend, int width);

// Takes the band from the side of the graph rectangle where the legend lies.
void TakeLegendBand(ChartState& state);

}  // namespace qg
