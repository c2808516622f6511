// The width of the group of bars, or of the high/low figure, that stands at one point.
#pragma once

#include "plot/PlotJob.h"

namespace qg {

// The limits of the host's bar width on a graph, in points.
inline constexpr double kNarrowestGroup = 0.25;
inline constexpr double kWidestGroup = 1.5;

// In image units: the host's width, or else on a graph `automatic` points and elsewhere what suits the data.
double RequestedGroupWidth(const PlotJob& job, double automatic);

// In a window, the host's fixed number of pixels instead, if it has one, and never less than a pixel.
double GroupWidthOnDevice(const PlotJob& job, double width);

// The axes that the subset's own method code names; without such codes, the left and the bottom one.
inline MappingChoice CodedAxes(const PlotJob& job, const PlottedSubset& subset) {
    const MethodCode code = SubsetCode(job.xy, subset.number);
    return {.slot = job.axis.slot, .ySide = code.ySide, .xSide = code.xSide};
}

}  // namespace qg
