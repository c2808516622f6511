// Marks at values of the Y and X axes: a line across the graph, a ring or a tick, with a text.
#pragma once

#include "chart/image/Canvas.h"
#include "xygraph/XyState.h"

namespace qg {

enum class AnnotationPass {
    Behind,  // the lines, the texts inside the graph, and the hot spots
    Front,   // what lies outside the graph, where the desk covers the first pass
};

// Those of the Y axes and then, except on a polar graph, those of the X axis, if they are switched on.
void DrawAxisAnnotations(const ChartState& chart, const XyState& xy, Canvas& canvas, AnnotationPass pass);

}  // namespace qg
