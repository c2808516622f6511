// Sizes the table annotations, and places those on the desk and inside the graph.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

// The type of a cell that shows its text; every other type is a sample code.
inline constexpr int kTextCell = 0;

enum class TableSet {
    Desk,         // locations 0..7, which take their room from the graph rectangle
    InsideGraph,  // locations 8..15
};

bool IsInSet(const TableAnnotation& table, TableSet set);

// The table lies on the desk, and takes the desk's colours unless it has its own.
bool HasDeskColors(int location);

// It is switched on, and has cells.
bool IsTableShown(const ChartState& state, int index);

// QGP_nTADRAWPASS without its hundreds, and whether that asks for a column under each graphed point.
int TablePassCode(const TableAnnotation& table);
bool HasPointColumns(const TableAnnotation& table);
// HasPointColumns, at a location where it can be had.
bool FollowsPoints(const TableAnnotation& table);

// The first row's texts stand on end.
bool HasTurnedHeader(const TableAnnotation& table);

// Cells are numbered row by row. From this one on they are all empty, so a vast table costs only what it
// holds.
int FilledCellCount(const TableAnnotation& table);
Font CellFont(const ChartState& state, const TableAnnotation& table, std::int64_t cell, FontSize size);
// The symbol on a line sample: the first character of the cell's text, counted from '0'.
std::optional<int> CellSymbol(std::string_view text);
// The length of a turned text in vertical units.
int TurnedTextLength(const ChartState& state, Canvas& canvas, const Font& turnedFont, std::string_view text);

// Lays out one set, and sizes the tables that the x/y layout places: they may be `maxWidth` wide, or as wide
// as the graph for 0. The desk set comes first in a layout, after the titles; it unplaces every other table.
void LayoutTableAnnotations(ChartState& state, Canvas& canvas, TableSet set, int maxWidth = 0);

}  // namespace qg
