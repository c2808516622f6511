// What the layout and the axis drawers of one image build work on.
#pragma once

#include "chart/ChartState.h"
#include "chart/text/CustomLabels.h"
#include "xygraph/XyState.h"

namespace qg {

class Canvas;

// The layout writes `chart.layout` and `xy.layout`; drawers write only to the canvas and to the values
// behind number hot spots. The host gets control through `labels` and may then change any setting.
struct AxisScene {
    ChartState& chart;
    XyState& xy;
    Canvas& canvas;
    CustomLabels labels;
};

// With the grid behind the data an axis is drawn in two passes, before and after them.
enum class AxisPass {
    Whole,
    Inside,   // grid lines and the inner part of the ticks
    Outside,  // numbers and the outer part of the ticks
};

}  // namespace qg
