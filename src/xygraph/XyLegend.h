// The legend of the x/y charts: its entries, the room it needs, and where it is drawn.
#pragma once

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

class Canvas;

// Rebuilds and measures chart.layout.legend.items.
void LayoutLegendItems(Canvas& canvas, ChartState& chart, const XyState& xy);

// Builds the entries and arranges them into chart.layout.legend. `availableWidth` is that of the graph, or 0
// before it is known. A contour plot's value ranges replace the subset labels and the legend's subset list.
void CalcLegendLayout(Canvas& canvas, ChartState& chart, XyState& xy, int availableWidth);

// Draws the legend in whichever way its style and the kind of chart ask for: a grid, a flow, blocks beside
// the axes, or the colour scale of a contour plot.
void DrawXyLegend(Canvas& canvas, const ChartState& chart, const XyState& xy);

// Each axis, or group of overlapping axes, has its own block of entries.
inline bool IsLegendBesideAxes(const LegendSettings& legend) {
    return legend.style >= QGLS_INSIDEAXIS && legend.style <= QGLS_INSIDEAXISTOP;
}

inline bool PlotsContourColors(const XyState& xy) {
    return xy.choices.working.method[0] == QGPM_CONTOURCOLORS;
}

// The colour scale of a scientific graph's contour plot, which keeps to an edge of the graph whatever the
// style of the legend.
inline bool ShowsContourBar(const ChartState& chart, const XyState& xy) {
    return chart.objectType == QGO_SGRAPH && chart.legend.contourColors && PlotsContourColors(xy);
}

// The legend lies in the regions of the axes, which make room for its blocks. A contour plot has only the
// inside style there; its colour bar, and its other styles, take the band of a grid at the legend's location.
inline bool IsLegendInAxisRegions(const ChartState& chart, const XyState& xy) {
    if (chart.objectType == QGO_SGRAPH && PlotsContourColors(xy)) {
        return !chart.legend.contourColors && chart.legend.style == QGLS_INSIDEAXIS;
    }
    return IsLegendBesideAxes(chart.legend);
}

}  // namespace qg
