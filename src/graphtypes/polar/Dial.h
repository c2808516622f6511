// What the polar grid and the R/X grid share: the outer circle, and the look of the labels on it.
#pragma once

#include "chart/text/Fonts.h"

namespace qg {

// Selects the pen and the graph's background brush, and leaves the background mode transparent.
void DrawDial(const ChartState& chart, Recorder& out, const Rect& square, const Pen& pen);

// An axis's own colour, or else the graph's foreground.
COLORREF DialTextColor(const ChartState& chart, COLORREF axisColor);

// Makes labels hide the lines under them, unless the graph is open to its background.
void SelectOpaqueLabels(const ChartState& chart, Recorder& out);

// For labels that have less room than those round the circle.
FontSize SmallerLabelSize(const ChartState& chart, FontSize size);

}  // namespace qg
