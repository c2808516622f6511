// The width of the group of bars, or of the high/low figure, that stands at one point.
#include "plot/BarWidth.h"

namespace qg {

double RequestedGroupWidth(const PlotJob& job, double automatic) {
    double width = job.xy.plot.barWidth;
    if (width == 0) {
        width = job.IsGraph() ? automatic : job.xy.extents.autoBarWidth;
    }
    return width * job.xy.layout.x.unitsPerValue;
}

double GroupWidthOnDevice(const PlotJob& job, double width) {
    constexpr double kForcedImageScale = 2.25;  // such an image is printed, with finer pixels
    constexpr double kLeastPixels = 1 + 0.2F;
    if (!job.canvas.HasWindow()) {
        return width;
    }
    const ChartLayout& layout = job.chart.layout;
    const double pixel = static_cast<float>(kImageExtent) / static_cast<float>(layout.image.width);
    if (job.chart.style.fixedBarWidth != 0) {
        return pixel * job.xy.plot.fixedBarPixels * (layout.forced.width != 0 ? kForcedImageScale : 1);
    }
    return width < pixel ? kLeastPixels * pixel : width;
}

}  // namespace qg
