// All the annotations of a graph or a scientific graph that lie with the data.
#include "plot/Annotations.h"

#include "plot/AxisAnnotations.h"
#include "plot/GraphAnnotations.h"
#include "plot/LineAnnotations.h"

namespace qg {

void DrawAnnotations(ChartState& chart, const XyState& xy, Canvas& canvas) {
    DrawAxisAnnotations(chart, xy, canvas, AnnotationPass::Behind);
    DrawLineAnnotations(chart, xy, canvas);
    DrawGraphAnnotations(chart, xy, canvas);
}

}  // namespace qg
