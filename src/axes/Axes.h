// Draws the axes of the graph and the scientific graph. Each function picks the drawer that the chart's kind
// and settings call for: linear, logarithmic, date or horizontal-bar.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

// Once per image, before any axis is drawn: finds the gaps between the axis regions, and whether the numbers
// of stacked axes collide.
void PrepareAxes(const AxisScene& scene);

// The left and right Y axes of every slot, with the separators between the slots.
void DrawYAxes(const AxisScene& scene, AxisPass pass);

// The bottom and top X axes.
void DrawXAxes(const AxisScene& scene, AxisPass pass);

// The extra X axes of a scientific graph, whole; nothing for a graph.
void DrawExtraXAxes(const AxisScene& scene);

// Paints the desk colour over the gaps between separated axes, in the layer of the grid.
void FillAxisGaps(const AxisScene& scene);

// The hatched bands beyond the upper and lower limit. The caller knows which plotting methods go without.
void DrawLimitRegions(const AxisScene& scene);

}  // namespace qg
