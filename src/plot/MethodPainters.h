// The painter of each family of plotting methods. The job's method says which member of the family.
#pragma once

#include <span>

#include "plot/PlotJob.h"

namespace qg {

// From here on the host's line-gap threshold breaks no line.
inline constexpr double kNoLineGaps = 1e30;

// Lines, steps and sticks, point by point: with gaps, point colours and the session axis.
void DrawLinePlot(const PlotJob& job);

// Lines that need none of that, each subset in one stroke, the first subset on top.
void DrawPolylinePlot(const PlotJob& job);

// Areas and ribbons.
void DrawAreaPlot(const PlotJob& job);

// The job's subsets that are painted as stacked areas.
void DrawStackedAreaPlot(const PlotJob& job);

// Symbols or bubbles, and the line, fit or spline through them. Leaves what it fits in `coefficients`.
void DrawPointPlot(const PlotJob& job, std::span<double> coefficients);

// Plain, stacked and percent bars, upright or on their side.
void DrawBarPlot(const PlotJob& job);

// One group of high/low figures, from the job's first subset and the subset numbers that follow it.
void DrawHighLowPlot(const PlotJob& job);

// The whole grid of subsets by points, as lines or as coloured bands.
void DrawContourPlot(const PlotJob& job);

}  // namespace qg
