// Draws the table annotations that have been laid out, and records the hot spots of their cells.
#pragma once

#include "chart/tables/TableLayout.h"

namespace qg {

// The heading column of a table under the points is drawn apart, with the point labels.
enum class TablePart {
    Body,      // all of any other table
    Headings,  // nothing of any other table
};

// Call these at every build level: a table whose layer is kept only records its hot spots again.
// Tables that are hidden or have no place are left out.
void DrawTableText(const ChartState& state, Canvas& canvas, TableSet set);
void DrawTableText(const ChartState& state, Canvas& canvas, int index, TablePart part = TablePart::Body);

// Draws one table anew on a canvas of ImageStage::DrawDirect, and replaces its hot spots. Any index is safe.
void DrawTable(const ChartState& state, Canvas& canvas, int index);

}  // namespace qg
