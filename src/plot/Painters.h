// Paints the data of an x/y chart: every graphed subset, with the painter of its plotting method.
#pragma once

namespace qg {

class Canvas;
struct ChartState;
struct XyState;

// Paints every graphed axis into the plot layer, each followed by its comparison subsets. On a graph or a
// scientific graph each axis is clipped to its region and the clip is lifted at the end; a polar graph's
// clip is left to the caller. No notification is sent.
//
// It changes three things in `xy`: the order of the graphed subsets (by draw priority), the settings that
// a painter in use finds out of range, and the best-fit coefficients.
void PaintData(const ChartState& chart, XyState& xy, Canvas& canvas);

// Paints only the points first .. first + count - 1, where the last full image would have put them, for
// the methods that can be extended point by point. The caller supplies a canvas whose plot layer is fresh.
void PaintAppendedPoints(const ChartState& chart, XyState& xy, Canvas& canvas, int first, int count);

}  // namespace qg
