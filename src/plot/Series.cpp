// The point source of the painters: one subset's values, and the places on the image that they come to.
#include "plot/Series.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace qg {
namespace {

// Reads a subset's values in batches and turns them into places on the image. The tracing
// templates in the header call Load and then Place for each batch: Load fills in X and Y with NaN
// for nulls, and Place marks whatever has no position with kNoPlace. Where the points are
// consecutive, whole runs are copied through ReadRun; otherwise, or when a run does not fit its
// row, the values come one by one from XAt and YAt, with the same result.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// The values of consecutive points. False, with nothing read, unless the array holds them all.
bool ReadRun(const DataGrid& grid, int subset, int first, std::span<double> values) {
    return grid.VisitRow(subset, [&](const auto row) {
        // With 100 cells and first at 90, ten values fit and eleven do not. Both sides are signed,
        // so a first beyond the end gives a negative rest and fails as well.
        if (std::ssize(values) > row.count - first) {
            return false;
        }
        const auto read = [&](auto cell) { return cell == row.null ? kMissing : static_cast<double>(cell); };
        if (row.stride == 1) {  // the common layout, in a loop that the compiler can widen
            std::ranges::transform(std::span(&row[first], values.size()), values.begin(), read);
            return true;
        }
        for (int point = first; double& value : values) {
            value = read(row[point++]);
        }
        return true;
    });
}

}  // namespace

// Keeps pointers to the job's index lists, so the series must not outlive the job.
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
        // The bins lie in rows by the subset's place in the job, not by its number.
        series.m_row = subset.position;
        series.m_source = XSource::Position;
        // Without a list IndexAt returns the position itself, and Load reads the bins one by one.
        series.m_points = nullptr;
    }
    return series;
}

std::vector<int> Series::HeldPositions() const {
    std::vector<int> held;
    std::array<double, Batch::kCapacity> batch;
    const bool isRun = m_points && m_points->IsRun();
    for (int first = 0; first < m_count; first += Batch::kCapacity) {
        // The last batch is cut to what is left: 600 points come as 256, 256 and 88.
        const auto ys =
            std::span(batch).first(static_cast<std::size_t>(std::min(m_count - first, Batch::kCapacity)));
        if (!isRun || !ReadRun(m_y, m_row, IndexAt(first), ys)) {
            std::ranges::generate(
                ys, [&, position = first]() mutable { return YAt(position++).value_or(kMissing); });
        }
        for (int position = first; const double y : ys) {
            if (!std::isnan(y))
                held.push_back(position);
            ++position;
        }
    }
    return held;
}

void Series::Load(Batch& batch, int first) const {
    batch.count = std::min(m_count - first, Batch::kCapacity);
    const auto xs = std::span(batch.x).first(static_cast<std::size_t>(batch.count));
    const auto ys = std::span(batch.y).first(xs.size());
    const bool isRun = m_points && m_points->IsRun();
    // X is in the grid only for XSource::Values; the other sources work it out in XAt. X and Y
    // fall back separately, so one may be copied as a run while the other is not.
    if (!isRun || m_source != XSource::Values || !ReadRun(m_x, m_row, IndexAt(first), xs)) {
        std::ranges::generate(xs,
                              [&, position = first]() mutable { return XAt(position++).value_or(kMissing); });
    }
    if (!isRun || !ReadRun(m_y, m_row, IndexAt(first), ys)) {
        std::ranges::generate(ys,
                              [&, position = first]() mutable { return YAt(position++).value_or(kMissing); });
    }
}

void Series::Place(Batch& batch, const Mapping& mapping, const PositionClamp& clamp) {
    // A negative resistance is made a null before the mapping sees it, and so comes to no place.
    if (mapping.IsRx()) {
        std::replace_if(
            batch.x.begin(), batch.x.begin() + batch.count, [](double resistance) { return resistance < 0; },
            kMissing);
    }
    // The copies stay in registers.
    mapping.Specialize([&batch, clamp, count = batch.count]<typename Map>(const Map map) {
        constexpr Point kNowhere{Batch::kNoPlace, 0};
        for (int i = 0; i < count; ++i) {
            // A null value comes to no place. The trigonometry of the round charts is dear, so there it
            // is not worked out for the nulls, however many.
            if constexpr (std::is_same_v<Map, Mapping>) {
                if (std::isunordered(batch.x[i], batch.y[i])) {
                    batch.at[i] = kNowhere;
                    continue;
                }
            }
            const Position at = map.ToImage({batch.x[i], batch.y[i]});
            const Point point{clamp.X(at.x), clamp.Y(at.y)};
            // In the other charts a NaN runs through the arithmetic and is caught only here, after
            // the clamping, whose result is then dropped. Callers test x alone, so the y of
            // kNowhere has no meaning.
            batch.at[i] = std::isunordered(at.x, at.y) ? kNowhere : point;
        }
    });
}

}  // namespace qg
