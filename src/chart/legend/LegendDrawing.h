// Draws the arranged legend into its layer, and records the hot spots of its subset entries.
#pragma once

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

// Both replace the subset-label hot spots. `bottom` is the lower edge of a band above or below the graph; a
// legend at the side ignores it.
void DrawLegend(const ChartState& state, Canvas& canvas, int bottom);        // a grid
void DrawLegendColumn(const ChartState& state, Canvas& canvas, int bottom);  // the flow of group 0

// Whichever of the two the style calls for, right above the graph or `gapBelow` under its shadow.
void DrawLegendBesideGraph(const ChartState& state, Canvas& canvas, int gapBelow);

// The flow of one group, for the legends beside the axes. Its last row ends at `bottom`. Only adds hot spots.
void DrawLegendGroup(const ChartState& state, Canvas& canvas, int group, int left, int bottom,
                     COLORREF textColor);

// Drops the old legend's hot spots, if this build records the legend. False when there is nothing to draw.
bool BeginLegend(const ChartState& state, Canvas& canvas);

// Selects the legend font, transparent, into the legend's layer.
Recorder& BeginLegendText(const ChartState& state, Canvas& canvas, COLORREF textColor);

// Group 0 has a row, or there is a column.
bool HasLegendCells(const LegendLayout& legend);

}  // namespace qg
