// The table of legend entries, which each kind of chart fills in its own way.
#pragma once

#include <span>

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

// Further entries are neither measured nor kept.
inline constexpr std::size_t kMaxLegendItems = 299;

// Measures the entry in the legend font, raises legend.widestItem to it, and appends it, unless the legend
// holds kMaxLegendItems already.
void AddLegendItem(ChartState& state, Canvas& canvas, LegendItem item);

// A subset's entry with its label and, in the monochrome style with symbols, its point symbol. It is a box
// outlined in the graph's foreground colour; the caller sets the colour and any other sample.
LegendItem SubsetLegendItem(const ChartState& state, int subset);

// The host's extra entry `index`, complete but for its axis.
LegendItem ExtraLegendItem(const ChartState& state, int index);

// Moves the first entry of ids[n] to place n, for each n in turn. An identifier without an entry uses up its
// place.
void OrderLegendItems(LegendLayout& legend, std::span<const int> ids);

}  // namespace qg
