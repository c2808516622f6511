// The boxes and backgrounds of the Y axes: one round the whole graph, or one round each separated axis.
#pragma once

#include "chart/image/BorderBox.h"
#include "xygraph/XyState.h"

namespace qg {

inline bool AxesSeparated(const XyState& xy) {
    return xy.multi.style == QGMA_SEPARATED;
}

// What lies under the data: the filled boxes, and the regions of their gradients and bitmaps.
void FillAxisBoxes(const ChartState& chart, const XyState& xy, Canvas& canvas);

void OutlineAxisBoxes(const ChartState& chart, const XyState& xy, Canvas& canvas, BoxKind kind,
                      Layer layer = Layer::Plot);

// Keeps labels inside the graph, and out of the gaps between separated axes.
void ReserveLabelSpace(const ChartState& chart, const XyState& xy, LabelSpace& labels);

}  // namespace qg
