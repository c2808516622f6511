// The best-fit polynomials and splines through a subset's points, as samples for a painter to join.
#pragma once

#include <functional>
#include <optional>

#include "core/PolynomialFit.h"
#include "plot/PlotJob.h"

namespace qg {

// Takes a curve's samples in order, as offsets from the minimums of the axes.
using CurveSink = std::function<void(DataPoint)>;

// The least-squares polynomial that the job's method asks for, in the units of the axes.
std::optional<Polynomial> FitSubset(const PlotJob& job, const PlottedSubset& subset, const Mapping& mapping);

// Across the whole X axis.
void SampleFit(const PlotJob& job, const Polynomial& fit, const Mapping& mapping, const CurveSink& sink);

// From the first graphed point to the last, across null points.
void SampleSpline(const PlotJob& job, const PlottedSubset& subset, const Mapping& mapping,
                  const CurveSink& sink);

}  // namespace qg
