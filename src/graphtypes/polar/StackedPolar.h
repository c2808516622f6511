// The stacked polar chart: bands that grow outwards in each point's direction, and the key to their widths.
#pragma once

#include "win/Recorder.h"
#include "xygraph/XyState.h"

namespace qg {

// The key runs down beside the circle of a wide image, and along under that of a tall one.
inline bool IsKeyBeside(const ImageSize& image) {
    return image.aspect >= 1;
}

// The outer radius: the highest stack of all subsets and points, graphed or not, and the range margin.
double CalcStackedMax(const ChartState& chart, const XyState& xy);

void DrawStackedPolar(const ChartState& chart, const XyState& xy, Recorder& out);

}  // namespace qg
