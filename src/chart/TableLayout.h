// Sizes the table annotations, and places those on the desk and inside the graph.
#pragma once

#include "chart/Canvas.h"
#include "chart/ChartState.h"

namespace qg {

// Locations from here on are placed by the x/y layout. The first, second and fourth have an axis number
// added.
inline constexpr int kTableInsideAxis = 100;
inline constexpr int kTableOutsideAxis = 200;
inline constexpr int kTableInDataTable = 300;
inline constexpr int kTableOverAxis = 400;

enum class TableSet {
    Desk,         // locations 0..7, which take their room from the graph rectangle
    InsideGraph,  // locations 8..15
};

// It is switched on, and has cells.
bool IsTableShown(const ChartState& state, int index);

// QGP_nTADRAWPASS without its hundreds, and whether that asks for a column under each graphed point.
int TablePassCode(const TableAnnotation& table);
bool HasPointColumns(const TableAnnotation& table);
// HasPointColumns, at a location where it can be had.
bool FollowsPoints(const TableAnnotation& table);

// Lays out one set, and sizes the tables that the x/y layout places: they may be `maxWidth` wide, or as wide
// as the graph for 0. The desk set comes first in a layout, after the titles; it unplaces every other table.
void LayoutTableAnnotations(ChartState& state, Canvas& canvas, TableSet set, int maxWidth = 0);

}  // namespace qg
