// The point source of the painters: one subset's values, and the places on the image that they come to.
#include "plot/Series.h"

namespace qg {

Series::Series(const PlotJob& job, int subset)
    : m_x(XValues(job.chart, job.xy)),
      m_y(YValues(job.chart, job.xy)),
      m_row(subset),
      m_source(!job.IsGraph()  ? XSource::Values
               : job.appending ? XSource::PlaceAmongGraphed
                               : XSource::Position),
      m_points(&job.points),
      m_graphed(&job.xy.graphed.points),
      m_count(job.points.Count()),
      m_tolerance(job.xy.plot.pointSkipTolerance) {}

Series Series::OrBinsOf(const PlotJob& job, const PlottedSubset& subset) {
    Series series(job, subset.number);
    if (job.xy.mode.histogram) {
        series.m_count = job.xy.ranges.histogram.bins;
        series.m_y =
            DataGrid(job.chart.data.z.Span(), GridShape::Of(1, series.m_count, true), job.xy.data.nullY);
        series.m_row = subset.position;
        series.m_source = XSource::Position;
        series.m_points = nullptr;
    }
    return series;
}

}  // namespace qg
