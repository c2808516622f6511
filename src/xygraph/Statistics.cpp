// Appends subsets that show statistics of a graph's own data.
#include "xygraph/Statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

#include "chart/Diagnostics.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Turns a list of statistic codes into extra rows of the chart's Y array, each with a subset label
// and a place in the counts of axis 0. Unknown codes are dropped first, and the labels of the
// existing subsets are stored. A Pareto code anywhere in the list displaces the plain statistics:
// each subset is sorted and gets a partner that holds its accumulated percentages. Otherwise one
// subset is appended for each code, in list order. Once carried out, the list is emptied, so that
// a second call does not append the same subsets again.
constexpr double kParetoAxisMax = 103.0;

enum class Measure { Sum, Min, Max, Mean };

struct Statistic {
    int code;
    int label;
    Measure measure;
    int deviations = 0;  // standard deviations added to the mean

    // Depends on the numbering of the codes: those from QGSTAT_SUMPOINT upwards must be per point,
    // and those of the whole data must lie below it.
    bool PerPoint() const { return code >= QGSTAT_SUMPOINT; }
};

// A code without a row here is dropped with a diagnostic, so a new statistic needs one. The Pareto
// codes have no row because IsPareto recognises them.
constexpr Statistic kStatistics[] = {
    {QGSTAT_MINALL, IDS_STAT_MIN_ALL, Measure::Min},
    {QGSTAT_MAXALL, IDS_STAT_MAX_ALL, Measure::Max},
    {QGSTAT_MEANALL, IDS_STAT_AVG_ALL, Measure::Mean},
    {QGSTAT_PLUS1SDALL, IDS_STAT_PLUS1_ALL, Measure::Mean, 1},
    {QGSTAT_PLUS2SDALL, IDS_STAT_PLUS2_ALL, Measure::Mean, 2},
    {QGSTAT_PLUS3SDALL, IDS_STAT_PLUS3_ALL, Measure::Mean, 3},
    {QGSTAT_MINUS1SDALL, IDS_STAT_MINUS1_ALL, Measure::Mean, -1},
    {QGSTAT_MINUS2SDALL, IDS_STAT_MINUS2_ALL, Measure::Mean, -2},
    {QGSTAT_MINUS3SDALL, IDS_STAT_MINUS3_ALL, Measure::Mean, -3},
    {QGSTAT_SUMPOINT, IDS_STAT_SUM_PER_POINT, Measure::Sum},
    {QGSTAT_MINPOINT, IDS_STAT_MIN_PER_POINT, Measure::Min},
    {QGSTAT_MAXPOINT, IDS_STAT_MAX_PER_POINT, Measure::Max},
    {QGSTAT_MEANPOINT, IDS_STAT_AVG_PER_POINT, Measure::Mean},
    {QGSTAT_PLUS1SDPOINT, IDS_STAT_PLUS1_PER_POINT, Measure::Mean, 1},
    {QGSTAT_PLUS2SDPOINT, IDS_STAT_PLUS2_PER_POINT, Measure::Mean, 2},
    {QGSTAT_PLUS3SDPOINT, IDS_STAT_PLUS3_PER_POINT, Measure::Mean, 3},
    {QGSTAT_MINUS1SDPOINT, IDS_STAT_MINUS1_PER_POINT, Measure::Mean, -1},
    {QGSTAT_MINUS2SDPOINT, IDS_STAT_MINUS2_PER_POINT, Measure::Mean, -2},
    {QGSTAT_MINUS3SDPOINT, IDS_STAT_MINUS3_PER_POINT, Measure::Mean, -3},
};

const Statistic* FindStatistic(int code) {
    const auto found = std::ranges::find(kStatistics, code, &Statistic::code);
    return found == std::end(kStatistics) ? nullptr : found;
}

bool IsPareto(int code) {
    return code == QGSTAT_PARETOASCENDING || code == QGSTAT_PARETODESCENDING;
}

// Null values add nothing but are counted: hosts' averages depend on it.
class Summary {
public:
    template <typename T>
    void Add(T value, T null) {
        // Counted before the null test: 4, null and 8 have the mean 12 / 3 = 4, not 6.
        ++m_count;
        // NaN equals nothing, not even a null value that is itself NaN, so it needs its own test.
        if (value == null || std::isnan(value)) {
            return;
        }
        m_sum += value;
        m_squares += static_cast<double>(value) * value;
        m_min = std::min<double>(m_min, value);
        m_max = std::max<double>(m_max, value);
    }

    // Not finite when there is nothing to measure.
    double Value(const Statistic& statistic) const {
        // Min and Max are still infinite if no value got past the null test, and Mean is 0 / 0 if
        // nothing was added. Matrix::Stored turns such results into nulls.
        switch (statistic.measure) {
            case Measure::Sum:
                return m_sum;
            case Measure::Min:
                return m_min;
            case Measure::Max:
                return m_max;
            case Measure::Mean:
                break;
        }
        return m_sum / m_count + (statistic.deviations ? statistic.deviations * Deviation() : 0.0);
    }

private:
    // The sample deviation, from running sums. For 2, 4 and 6 the squares sum to 56, the spread is
    // 56 - 12 * 12 / 3 = 8, and the result is sqrt(8 / 2) = 2. A single value gives 0 instead of a
    // division by zero.
    double Deviation() const {
        const double spread = m_squares - m_sum * m_sum / m_count;  // rounding can take it below zero
        return m_count > 1 && spread > 0 ? std::sqrt(spread / (m_count - 1)) : 0.0;
    }

    double m_count = 0;
    double m_sum = 0;
    double m_squares = 0;
    double m_min = std::numeric_limits<double>::infinity();
    double m_max = -std::numeric_limits<double>::infinity();
};

// The Y data, subset after subset, with room for the new subsets.
template <typename T>
class Matrix {
public:
    Matrix(NumericArray<T>& array, const ChartData& data, int newSubsets, double null)
        : m_points(static_cast<std::size_t>(data.points)), m_null(static_cast<T>(null)) {
        // Checked before the array is touched, so a size that overflows leaves the host's data as
        // they were.
        const std::optional<int> cells = CheckedProduct(SatAdd(data.subsets, newSubsets), data.points);
        if (!cells) {
            throw std::length_error("too many statistical subsets");
        }
        // The host may have supplied fewer cells than its counts promise. With 3 subsets of 10
        // points, 2 new ones and 24 cells held, cells 24 to 49 become null.
        const int held = std::min(array.GetSize(), *cells);
        array.SetSize(*cells);
        m_cells = array.Span();
        std::ranges::fill(m_cells.subspan(static_cast<std::size_t>(held)), m_null);
    }

    // The span is writable even from a const Matrix, which is how results reach the host's array.
    // The subset must be one that the constructor made room for.
    std::span<T> Row(int subset) const {
        return m_cells.subspan(static_cast<std::size_t>(subset) * m_points, m_points);
    }
    T Null() const { return m_null; }

    // Tested after narrowing, so that a result that is finite as a double but not as a T becomes
    // null too.
    T Stored(double value) const {
        const auto narrowed = static_cast<T>(value);
        return std::isfinite(narrowed) ? narrowed : m_null;
    }

private:
    std::span<T> m_cells;
    std::size_t m_points;
    T m_null;
};

template <typename T>
void FillStatistic(const Matrix<T>& matrix, int sources, const Statistic& statistic, std::span<T> result) {
    // Subsets {1, 5} and {3, 7} give {2, 6} for QGSTAT_MEANPOINT, with a fresh summary at each
    // point, but {4, 4} for QGSTAT_MEANALL, one value repeated along the row.
    if (statistic.PerPoint()) {
        for (std::size_t point = 0; point < result.size(); ++point) {
            Summary summary;
            for (int subset = 0; subset < sources; ++subset) {
                summary.Add(matrix.Row(subset)[point], matrix.Null());
            }
            result[point] = matrix.Stored(summary.Value(statistic));
        }
        return;
    }
    Summary summary;
    for (int subset = 0; subset < sources; ++subset) {
        for (const T value : matrix.Row(subset)) {
            summary.Add(value, matrix.Null());
        }
    }
    std::ranges::fill(result, matrix.Stored(summary.Value(statistic)));
}

template <typename T>
void AppendStatistics(ChartData& data, XyState& xy, NumericArray<T>& values) {
    YAxis& axis = xy.y[0];
    // Comparison and right subsets are not measured: of 6 subsets with 1 of each kind, the first 4
    // are. Fixed before the loop, so no statistic is taken of another.
    const int sources = data.subsets - axis.comparisonSubsets - axis.rightSubsets;
    const Matrix<T> matrix(values, data, xy.data.statistics.GetSize(), xy.data.nullY);
    for (const int code : xy.data.statistics) {
        // The lookup finds a row, because DropUnknownCodes has run and a list with a Pareto code
        // goes to AppendPareto.
        const Statistic& statistic = *FindStatistic(code);
        // Row data.subsets is the first free one until the count is raised below.
        FillStatistic(matrix, sources, statistic, matrix.Row(data.subsets));
        data.subsetLabels.Add(ResourceString(statistic.label));
        ++data.subsets;
        ++axis.comparisonSubsets;
    }
}

// Equal values keep their order, and NaN goes last.
template <typename T>
bool SortsBefore(T a, T b, bool ascending) {
    // Plain comparisons with NaN are all false, which would make it equivalent to every number and
    // break the consistent order that the sort requires.
    return (ascending ? a < b : a > b) || (std::isnan(b) && !std::isnan(a));
}

template <typename T>
void SortLabelsLike(CLabelArray& labels, std::span<const T> values, bool ascending) {
    // Sorts point numbers, not values, so the labels can follow. Descending, {5, 9, 2} gives the
    // order 1, 0, 2, and labels A, B, C become B, A, C.
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order,
                             [&](int a, int b) { return SortsBefore(values[a], values[b], ascending); });

    const CLabelArray unsorted = labels;
    labels.RemoveAll();
    for (const int point : order) {
        labels.Add(unsorted.GetLabel(point));
    }
}

// Sorted values 6, 3 and 1 give 60, 90 and 100. With a total of 0 the quotient is not finite, and
// null is stored.
template <typename T>
void AccumulatePercent(const Matrix<T>& matrix, std::span<const T> values, std::span<T> result) {
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    double sum = 0.0;
    for (std::size_t point = 0; point < values.size(); ++point) {
        sum += values[point];
        result[point] = matrix.Stored(100.0 * sum / total);
    }
}

template <typename T>
void AppendPareto(ChartData& data, XyState& xy, NumericArray<T>& values, bool ascending) {
    const int subsets = data.subsets;
    const Matrix<T> matrix(values, data, subsets, xy.data.nullY);

    // The subsets share one set of point labels, which can follow only one of them.
    SortLabelsLike<T>(data.pointLabels, matrix.Row(subsets - 1), ascending);
    const std::string suffix = ResourceString(IDS_STAT_ACCUM_PERCENT);
    for (int subset = 0; subset < subsets; ++subset) {
        // Each subset is sorted by itself, so one point number no longer means the same point in
        // all of them. The labels were arranged earlier because they need the last subset's
        // unsorted order.
        std::ranges::stable_sort(matrix.Row(subset), [=](T a, T b) { return SortsBefore(a, b, ascending); });
        // With 3 subsets, the percentages of rows 0, 1 and 2 go to rows 3, 4 and 5.
        AccumulatePercent<T>(matrix, matrix.Row(subset), matrix.Row(subsets + subset));
        data.subsetLabels.Add("* " + data.subsetLabels.GetLabel(subset) + suffix);
    }
    data.subsets += subsets;

    YAxis& axis = xy.y[0];
    axis.rightSubsets += subsets;
    axis.right.title = ResourceString(IDS_STAT_PERCENTAGE);
    axis.right.manualControl = QGSC_MINMAX;
    axis.right.manual = {0.0, kParetoAxisMax};
}

// Keeps order and duplicates: a statistic listed twice is appended twice.
void DropUnknownCodes(NCUIntArray& codes) {
    NCUIntArray known;
    for (const int code : codes) {
        if (IsPareto(code) || FindStatistic(code)) {
            known.Add(code);
        } else {
            Diagnose(QGERR_AUTOSTATSUBSET);
        }
    }
    codes = std::move(known);
}

// The new labels are appended, so every subset before them needs a stored one.
void StoreSubsetLabels(ChartData& data) {
    CLabelArray& labels = data.subsetLabels;
    labels.SetPrefix("Subset ");
    // Surplus labels must go, or an appended one would land behind them: with 4 subsets and 6
    // labels it would get index 6 instead of 4.
    labels.SetSize(std::min(labels.GetSize(), data.subsets));
    while (labels.GetSize() < data.subsets) {
        labels.Add(labels.GetLabel(labels.GetSize()));
    }
}

}  // namespace

void CalcAutoStatSubsets(ChartState& chart, XyState& xy) {
    NCUIntArray& codes = xy.data.statistics;
    if (!chart.data.orientation) {
        codes.RemoveAll();  // subsets cannot be appended to data that are kept point by point
    }
    DropUnknownCodes(codes);
    if (codes.IsEmpty() || !xy.data.xByPointNumber) {
        return;
    }

    StoreSubsetLabels(chart.data);
    // The first Pareto code decides the direction, and any other codes are ignored. The iterator
    // stays usable because the list is not changed before it is emptied below.
    const auto pareto = std::ranges::find_if(codes, IsPareto);
    VisitYArray(chart, xy, [&](auto& values) {
        if (pareto != codes.end()) {
            AppendPareto(chart.data, xy, values, *pareto == QGSTAT_PARETOASCENDING);
        } else {
            AppendStatistics(chart.data, xy, values);
        }
    });
    codes.RemoveAll();
    // One entry is enough, since DropSingleAxisFeatures empties the list of codes when there are
    // several axes. It must equal the new total, or SharesOut would reject it.
    xy.multi.subsetsPerAxis = {chart.data.subsets};
}

}  // namespace qg
