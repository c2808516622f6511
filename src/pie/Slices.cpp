// Chooses, groups, colours and turns the slices of one subset.
#include "pie/Slices.h"

#include <algorithm>
#include <unordered_set>

#include "chart/image/ColorCycle.h"
#include "core/IndexList.h"

namespace qg {
namespace {

constexpr int kTurnDegrees = 360;
constexpr double kDegreesPerRadian = 57.29578;
constexpr float kDegreesPerPercent = 3.60001F;  // a hair over, so that exactly n percent is grouped
constexpr double kLeastSweep = 0.009;

enum class Share { Zero, Small, Ordinary };

// The charted points of one subset, by their position.
class ChartedValues {
public:
    ChartedValues(const ChartData& data, const PieState& pie, int subset)
        : m_data(data),
          m_points(Choose(data, pie)),
          m_subset(subset),
          m_smallDegrees(static_cast<float>(pie.options.working.grouping) * kDegreesPerPercent) {
        for (int position = 0; position < Count(); ++position)
            m_total += Value(position);
    }

    int Count() const { return m_points.Count(); }
    double Total() const { return m_total; }
    int PointAt(int position) const { return m_points[position]; }
    float Value(int position) const { return m_data.x.GetAt(m_data.Index(m_subset, PointAt(position))); }
    double Sweep(int position) const { return Value(position) / m_total * kFullTurn; }

    // Most cells of a count declared far beyond the data hold nothing, and cost only their reading.
    Share ShareAt(int position) const {
        if (Value(position) == 0.0F)
            return Share::Zero;
        const float degrees = ToFloat(ToFloat(Sweep(position)) * kDegreesPerRadian);
        return degrees == 0.0F ? Share::Zero : degrees <= m_smallDegrees ? Share::Small : Share::Ordinary;
    }

private:
    static IndexList Choose(const ChartData& data, const PieState& pie) {
        const int points = std::clamp(data.points, 0, data.x.GetSize());
        if (pie.options.working.sliceParams != QGSP_CHARTCUSTOM)
            return IndexList::Run(0, points);
        std::vector<int> chosen;
        std::ranges::copy_if(pie.customChartSlices, std::back_inserter(chosen),
                             [&](int point) { return point >= 0 && point < points; });
        return IndexList::Of(std::move(chosen));
    }

    const ChartData& m_data;
    IndexList m_points;
    int m_subset;
    float m_smallDegrees;
    double m_total = 0.0;
};

// Cuts one slice after the other from the circle.
class Cutter {
public:
    Cutter(const ChartState& chart, SliceList& list) : m_chart(chart), m_list(list) {}

    // In colour an omitted value uses its colour up, so that the others keep theirs from row to row.
    void SkipColor() {
        if (m_chart.look.working.viewingStyle == QGVS_COLOR)
            m_colors.NextSubsetColor(m_chart);
    }

    // Once widened slices have gone the whole way round, a further one could only lie over the first.
    bool HasGoneRound() const { return m_angle <= -kFullTurn; }

    void Cut(Slice slice, bool touchesFirst, bool closesCircle) {
        slice.color = m_colors.NextSubsetColor(m_chart);
        if (touchesFirst && !m_list.slices.empty() && m_chart.data.points != 1 &&
            slice.color == m_list.slices.front().color)
            slice.color = m_colors.NextSubsetColor(m_chart);
        slice.hatchStyle = m_chart.subsetStyles.hatch.GetAt(slice.point);

        slice.start = m_angle;
        m_angle = closesCircle ? std::min(-kFullTurn, m_angle - kLeastSweep)
                               : m_angle - std::max(slice.sweep, kLeastSweep);
        slice.end = m_angle;
        slice.direction = Direction((slice.start + slice.end) / 2);
        m_swept += slice.sweep;
        m_list.slices.push_back(slice);
    }

    double SweepLeft() const { return std::max(kFullTurn - m_swept, 0.0); }

private:
    double Direction(double middle) {
        if (middle + m_list.lastOffset < -kFullTurn)
            m_list.lastOffset += kFullTurn;
        return middle + m_list.lastOffset;
    }

    const ChartState& m_chart;
    SliceList& m_list;
    ColorCycle m_colors;
    double m_angle = 0.0;
    double m_swept = 0.0;
};

double StartOffset(int degrees) {
    if (degrees < 0 || degrees > kTurnDegrees)
        degrees = (degrees % kTurnDegrees + kTurnDegrees) % kTurnDegrees;
    return -kFullTurn * degrees / kTurnDegrees;
}

void CutSlices(const ChartState& chart, const ChartedValues& values, SliceList& list) {
    const int last = values.Count() - 1;
    int smallCount = 0;
    int lastNonZero = 0;
    for (int position = 0; position <= last; ++position) {
        const Share share = values.ShareAt(position);
        smallCount += share == Share::Small;
        lastNonZero = share == Share::Zero ? lastNonZero : position;
    }
    // A single small value stays a slice, and so do the zeros while others are grouped.
    list.grouped = smallCount > 1;
    const Share omittedShare = list.grouped ? Share::Small : Share::Zero;

    Cutter cutter(chart, list);
    for (int position = 0; position <= last; ++position) {
        const int point = values.PointAt(position);
        const float value = values.Value(position);
        const Share share = values.ShareAt(position);
        if (share != omittedShare) {
            // Zeros beside grouped values are slices of the least width, and points without data may bring a
            // million of them: past the whole turn they are left out, as omitted values are. Every value with
            // a share of the turn keeps its slice.
            if (share == Share::Zero && cutter.HasGoneRound()) {
                cutter.SkipColor();
                continue;
            }
            cutter.Cut({.point = point, .value = value, .sweep = values.Sweep(position)},
                       /*touchesFirst=*/!list.grouped && position == lastNonZero,
                       /*closesCircle=*/!list.grouped && position == last);
            continue;
        }
        if (list.omitted.size() <= kMaxCaptionLength)
            list.omitted.push_back({position, point, value});
        if (position != last)  // the last one leaves its colour to the slice of grouped values
            cutter.SkipColor();
    }
    if (list.grouped) {
        cutter.Cut({.point = values.PointAt(last), .isOther = true, .sweep = cutter.SweepLeft()},
                   /*touchesFirst=*/true, /*closesCircle=*/true);
    }
}

// The host's flags stand until the user has picked a slice.
void MarkExploded(const ChartData& data, const PieState& pie, SliceList& list) {
    const bool custom =
        pie.options.working.sliceParams == QGSP_EXPLODECUSTOM && !pie.customExplodeSlices.IsEmpty();
    const std::unordered_set<int> picked(pie.customExplodeSlices.begin(), pie.customExplodeSlices.end());
    for (Slice& slice : list.slices) {
        const bool flagged = custom
                                 ? picked.contains(slice.point)
                                 : data.y.GetAt(ExplodeFlagCell(data, pie, list.subset, slice.point)) == 1.0F;
        slice.exploded = flagged && !slice.isOther;
    }
}

}  // namespace

SliceList PrepareSlices(const ChartState& chart, const PieState& pie, int subset) {
    const ChartedValues values(chart.data, pie, subset);
    SliceList list;
    list.subset = subset;
    list.total = values.Total();
    list.startOffset = list.lastOffset = StartOffset(pie.startAngle);
    if (list.HasData()) {
        CutSlices(chart, values, list);
        MarkExploded(chart.data, pie, list);
    }
    return list;
}

std::int64_t ExplodeFlagCell(const ChartData& data, const PieState& pie, int subset, int point) {
    switch (pie.explodeOnDblClk) {
        case QGEX_ALLROWS:
            return data.Index(0, point);
        case QGEX_ONEROW:
            return data.Index(subset, point);
        default:
            return point;
    }
}

bool HatchesSlices(const ChartState& chart, const PieState& pie) {
    return !chart.subsetStyles.hatch.IsEmpty() &&
           (chart.look.working.viewingStyle != QGVS_COLOR || pie.hatchSlices);
}

}  // namespace qg
