// Draws the table annotations that have been laid out, and records the hot spots of their cells.
#pragma once

#include "chart/TableLayout.h"

namespace qg {

// A table that follows the points keeps its heading column while they scroll, so the two are drawn apart.
enum class TablePart {
    Body,           // all of an ordinary table
    PointHeadings,  // nothing of an ordinary table
};

// Tables that are hidden or have no place are left out.
void DrawTableText(const ChartState& state, Canvas& canvas, TableSet set);
void DrawTableText(const ChartState& state, Canvas& canvas, int index, TablePart part = TablePart::Body);

// Draws one table anew on a canvas of ImageStage::DrawDirect, and replaces its hot spots. Any index is safe.
void DrawTable(const ChartState& state, Canvas& canvas, int index);

}  // namespace qg
