// The best-fit polynomials and splines through a subset's points, as samples for a painter to join.
#include "plot/Curves.h"

#include <cmath>

#include "core/Spline.h"
#include "plot/Series.h"

namespace qg {
namespace {

int StepsAcrossAxis(const XyState& xy) {
    constexpr int kCoarse = 200;
    constexpr int kMedium = 400;
    constexpr int kFine = 800;
    const int resolution = xy.plot.curveResolution;
    return resolution == QGSZ_SMALL ? kCoarse : resolution == QGSZ_LARGE ? kFine : kMedium;
}

bool HasXLogarithm(const Mapping& mapping, double x) {
    return !mapping.x.log || x > 0;
}

bool HasLogarithms(const Mapping& mapping, DataPoint value) {
    return HasXLogarithm(mapping, value.x) && (!mapping.y.log || value.y > 0);
}

int DegreeOf(const PlotJob& job, const PlottedSubset& subset) {
    constexpr int kQuadratic = 2;  // what the host's setting counts from
    if (const int own = job.xy.plot.bestFitDegrees.GetAt(subset.number); own != 0) {
        return own;
    }
    const PointCurve curve = job.method.curve;
    const bool straight = curve == PointCurve::BestFitLine || curve == PointCurve::BestFitLineII;
    return straight ? 1 : SatAdd(job.xy.plot.bestFitDegree, kQuadratic);
}

bool FitsGraphedPointsOnly(const PlotJob& job) {
    const PointCurve curve = job.method.curve;
    return curve == PointCurve::BestFitLineII || curve == PointCurve::BestFitCurveII ||
           (job.IsGraph() && job.xy.choices.working.randomPointsMode != 0);
}

// Where the polynomial's argument is 0.
double FitOrigin(const PlotJob& job, const Mapping& mapping) {
    return job.xy.plot.bestFitFromXMin != 0 ? mapping.x.min : 0;
}

// Steps along the stretches of a spline, but not where every sample would be clamped to the same edge.
class SplineSampler {
public:
    SplineSampler(const PlotJob& job, const Mapping& mapping, const CurveSink& sink)
        : m_mapping(mapping),
          m_sink(sink),
          m_step((mapping.x.max - mapping.x.min) / StepsAcrossAxis(job.xy)) {
        const Rect bounds = PositionClamp(job.xy).Bounds();
        const double origin = mapping.geometry == Geometry::Swapped ? mapping.origin.y : mapping.origin.x;
        m_reach = {mapping.x.min + (bounds.left - origin) / mapping.x.scale - m_step,
                   mapping.x.min + (bounds.right - origin) / mapping.x.scale + m_step};
    }

    void Sample(SlidingSpline& spline, std::optional<SplineStretch> stretch) const {
        if (!stretch) {
            return;
        }
        const double from = m_mapping.x.ToUnits(stretch->from);
        const double to = m_mapping.x.ToUnits(stretch->to);
        if (!(from <= to)) {
            return;
        }
        double x = from;
        if (from < m_reach.min) {
            Emit(spline, from);
            x = m_reach.min + m_step - std::fmod(m_reach.min - from, m_step);
        }
        const double end = std::min(to, m_reach.max);
        for (int samples = 0; x <= end && samples < kMaxSamples; ++samples) {
            Emit(spline, x);
            if (!(x + m_step > x)) {
                break;
            }
            x += m_step;
        }
        if (to > m_reach.max || to < m_reach.min) {
            Emit(spline, to);
        }
    }

private:
    static constexpr int kMaxSamples = 65536;  // one for every coordinate that a metafile has

    // What has no logarithm lies on the axis's minimum.
    void Emit(SlidingSpline& spline, double x) const {
        const double y = spline(m_mapping.x.FromUnits(x));
        m_sink({x - m_mapping.x.min, m_mapping.y.log && y <= 0 ? 0 : m_mapping.y.Offset(y)});
    }

    const Mapping& m_mapping;
    const CurveSink& m_sink;
    double m_step;
    Interval m_reach;  // in the units of the X axis
};

}  // namespace

std::optional<Polynomial> FitSubset(const PlotJob& job, const PlottedSubset& subset, const Mapping& mapping) {
    const DataGrid xs = XValues(job.chart, job.xy);
    const DataGrid ys = YValues(job.chart, job.xy);
    const IndexList all = IndexList::Run(0, ys.HeldPoints(subset.number));
    const double origin = FitOrigin(job, mapping);
    PolynomialFit fit(DegreeOf(job, subset));
    for (const int point : FitsGraphedPointsOnly(job) ? job.points : all) {
        const DataPoint value{job.IsGraph() ? point + 1.0 : xs.At(subset.number, point),
                              ys.At(subset.number, point)};
        if (!xs.IsNull(value.x) && !ys.IsNull(value.y) && HasLogarithms(mapping, value)) {
            fit.Add(mapping.x.ToUnits(value.x) - origin, mapping.y.ToUnits(value.y));
        }
    }
    return fit.Solve();
}

void SampleFit(const PlotJob& job, const Polynomial& fit, const Mapping& mapping, const CurveSink& sink) {
    // A graph's X axis counts from its first graphed point, the fit from the first of all.
    const int firstPoint = job.IsGraph() && !mapping.x.log ? job.points.At(0) : 0;
    const double origin = FitOrigin(job, mapping) - firstPoint;
    const int steps = StepsAcrossAxis(job.xy);
    const double step = static_cast<float>((mapping.x.max - mapping.x.min) / steps);
    double x = mapping.x.min;
    for (int sample = 0; sample <= steps && x <= mapping.x.max; ++sample, x += step) {
        sink({x - mapping.x.min, fit(x - origin) - mapping.y.min});
    }
}

void SampleSpline(const PlotJob& job, const PlottedSubset& subset, const Mapping& mapping,
                  const CurveSink& sink) {
    const SplineSampler sampler(job, mapping, sink);
    const Series series(job, subset.number);
    SlidingSpline spline;
    for (int position = 0; position < series.Count(); ++position) {
        // The spline runs through the values themselves; a logarithmic Y axis only shows where it goes.
        if (const auto value = series.ValueAt(position); value && HasXLogarithm(mapping, value->x)) {
            sampler.Sample(spline, spline.Add(value->x, value->y, position + 1 == series.Count()));
        }
    }
    sampler.Sample(spline, spline.Finish());
}

}  // namespace qg
