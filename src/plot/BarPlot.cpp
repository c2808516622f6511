// Places bars: plain, stacked or as percentages, upright or on their side.
//
// The geometry is worked out "across" and "along" a bar, and becomes left, top, right and bottom last.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "plot/BarDrawer.h"
#include "plot/BarWidth.h"
#include "plot/MethodPainters.h"
#include "plot/Pile.h"
#include "plot/Series.h"

namespace qg {
namespace {

constexpr double kAutomaticGroup = 2 / 2.75;  // points
constexpr double kTouchingGroup = 0.99F;      // from this many points on, neighbours share an edge

// Two edges in image coordinates. Along a bar, `first` is its left or bottom end, or a stack segment's end
// nearer the zero line.
struct Edges {
    int first = 0;
    int second = 0;
};

// How a bar's first edge follows from that of its neighbour, so that truncation leaves no uneven gaps.
enum class Seam { Free, Joined, OnePixel };

// The places within the group of bars at one point.
struct BarGroup {
    double half = 0.0;
    double barWidth = 0.0;
    double pixel = 0.0;  // across the bars
    Seam seam = Seam::Free;
    bool isShared = false;  // a bar takes only part of it
};

int SlotsInGroup(const PlotJob& job) {
    const bool plain = job.method.stacking == Stacking::None;
    if (job.xy.mode.histogram || (!plain && (job.method.horizontal || !HasSubsetMethods(job.xy)))) {
        return 1;
    }
    if (job.axis.barSlots > 0) {
        return job.axis.barSlots;
    }
    const auto hasSlot = [&](const PlottedSubset& subset) {
        return job.xy.choices.working.comparisonAsNormal != 0 || !job.xy.Role(subset.number).comparison;
    };
    return std::max(Saturate(std::ranges::count_if(job.axis.subsets, hasSlot)), 1);
}

BarGroup MeasureGroup(const PlotJob& job) {
    const ImageSize& image = job.chart.layout.image;
    const double width = GroupWidthOnDevice(job, RequestedGroupWidth(job, kAutomaticGroup));
    const int slots = SlotsInGroup(job);
    BarGroup group{
        .half = width / 2,
        .barWidth = width / slots,
        .pixel = static_cast<double>(kImageExtent) / (job.method.horizontal ? image.height : image.width),
        .isShared = slots > 1};
    if (!(group.barWidth >= 1)) {
        group.barWidth = 1;
        group.half = 0.5;
    }

    const bool sideBySide = job.method.stacking == Stacking::None && job.axis.subsets.size() > 1;
    if (sideBySide ||
        (job.IsGraph() && (job.xy.plot.barWidth >= kTouchingGroup || group.half < 2 * group.pixel))) {
        group.seam = Seam::Joined;
    } else if (job.IsGraph() && group.half < 3 * group.pixel) {
        group.seam = Seam::OnePixel;
    }
    return group;
}

int OnePixelAfter(int edge, double pixel) {
    constexpr double kRoundUpFrom = 0.4687F;
    const double pixels = edge / pixel + 1;
    return ToInt(pixels - std::trunc(pixels) >= kRoundUpFrom ? std::ceil(pixels * pixel)
                                                             : std::floor(pixels * pixel));
}

// One subset's bars.
struct BarRow {
    const PlottedSubset& subset;
    Series series;
    Mapping mapping;
    int slot = 0;
};

// Where a bar stands and where it ends, for its neighbour to join it.
struct BarPlace {
    int position = kIntMin;  // before the first bar: beside none
    int slot = 0;
    double center = 0.0;  // of its group
    int endEdge = 0;
};

class BarPainter {
public:
    explicit BarPainter(const PlotJob& job)
        : m_job(job),
          m_clamp(job.xy),
          m_group(MeasureGroup(job)),
          m_bases(ZValues(job.chart, job.xy)),
          m_horizontal(job.method.horizontal),
          m_stacked(job.method.stacking != Stacking::None),
          m_drawer(job, m_group.barWidth) {}

    // A point where no subset has a value draws nothing and leaves nothing for the next one to join, so
    // the points are taken from a scan of the values, and a group only from the subsets that have one there.
    void Paint() {
        const std::vector<BarRow> rows = Rows();
        std::vector<std::vector<int>> held;
        std::vector<int> positions;
        for (const BarRow& row : rows) {
            held.push_back(row.series.HeldPositions());
            std::vector<int> merged;
            std::ranges::set_union(positions, held.back(), std::back_inserter(merged));
            positions = std::move(merged);
        }
        std::vector<std::size_t> next(rows.size());  // in each row's held positions
        std::vector<const BarRow*> present;
        for (const int position : positions) {
            if (m_stacked) {
                PaintStack(rows, position);
                continue;
            }
            present.clear();
            for (std::size_t row = 0; row < rows.size(); ++row) {
                if (next[row] < held[row].size() && held[row][next[row]] == position) {
                    present.push_back(&rows[row]);
                    ++next[row];
                }
            }
            PaintGroup(present, position);
        }
    }

private:
    std::vector<BarRow> Rows() const {
        const XyState& xy = m_job.xy;
        const bool asNormal = xy.choices.working.comparisonAsNormal != 0;
        std::vector<BarRow> rows;
        for (const PlottedSubset& subset : m_job.subsets) {
            const SubsetRole role = xy.Role(subset.number);
            if ((role.comparison && (m_stacked || !asNormal)) || (xy.mode.histogram && role.constant)) {
                continue;
            }
            MappingChoice axes = CodedAxes(m_job, subset);
            axes.ySide = role.listedRight && !m_stacked ? YSide::Right : axes.ySide;
            axes.swapped = m_horizontal;
            Mapping mapping = MappingFor(m_job.chart, xy, axes);
            mapping.origin.y = m_horizontal ? m_job.axis.region.top : mapping.origin.y;
            const int slot = m_stacked ? 0 : m_job.subsets.front().barSlot + Saturate(rows.size());
            rows.push_back({subset, Series::OrBinsOf(m_job, subset), mapping, slot});
        }
        return rows;
    }

    // The coordinate along the bars that lies `units` from the value axis's minimum.
    int Along(const Mapping& mapping, double units) const {
        return m_horizontal ? m_clamp.X(mapping.origin.x + units) : m_clamp.Y(mapping.origin.y - units);
    }

    // Nothing when the point has no X value, or none with a place.
    std::optional<double> GroupCenter(const BarRow& row, int position) const {
        const auto x = row.series.XAt(position);
        if (!x) {
            return std::nullopt;
        }
        const Mapping& mapping = row.mapping;
        const double center =
            (m_horizontal ? mapping.origin.y : mapping.origin.x) + mapping.x.Offset(*x) * mapping.x.scale;
        return std::isnan(center) ? std::nullopt : std::optional(center);
    }

    // `neighbour` is the bar that it may join, or null.
    Edges Across(const BarRow& row, double center, const BarPlace* neighbour) const {
        const int start = m_clamp.X(center - m_group.half + row.slot * m_group.barWidth);
        Edges edges{start, SatAdd(start, ToInt(m_group.barWidth))};
        if (neighbour && m_group.seam == Seam::Joined) {
            edges.first = neighbour->endEdge;
        } else if (neighbour && m_group.seam == Seam::OnePixel) {
            edges.first = OnePixelAfter(neighbour->endEdge, m_group.pixel);
        }
        return edges;
    }

    Rect ToRect(Edges across, Edges along) const {
        return m_horizontal ? Rect{along.first, across.first, along.second, across.second}
                            : Rect{across.first, along.second, across.second, along.first};
    }

    bool StandsOnZero() const {
        return m_job.xy.y[static_cast<std::size_t>(m_horizontal ? 0 : m_job.axis.number)].zeroBaseline != 0;
    }

    // The end of a plain bar of this value; nothing for a value that gets no bar.
    std::optional<int> EndOf(const Mapping& mapping, double value) const {
        const double offset = mapping.y.Offset(value);
        if (std::isnan(offset) || (value == 0 && !m_horizontal && StandsOnZero())) {
            return std::nullopt;
        }
        return Along(mapping, offset * mapping.y.scale);
    }

    std::optional<Edges> PlainLength(const BarRow& row, int position) const {
        const Mapping& mapping = row.mapping;
        const auto value = row.series.YAt(position);
        const auto end = value ? EndOf(mapping, *value) : std::nullopt;
        if (!end) {
            return std::nullopt;
        }
        if (m_job.xy.plot.floatingBars != 0) {
            const double baseValue = m_bases.At(row.subset.number, row.series.IndexAt(position));
            const auto base = m_bases.IsNull(baseValue) ? std::nullopt : EndOf(mapping, baseValue);
            if (!base) {
                return std::nullopt;
            }
            return (*base < *end) == m_horizontal ? Edges{*base, *end} : Edges{*end, *base};
        }
        if (StandsOnZero() && mapping.y.min <= 0 && mapping.y.max <= 0) {
            return Edges{*end, m_horizontal ? m_job.chart.layout.graph.right : m_job.axis.region.top};
        }
        if (!StandsOnZero() || mapping.y.min >= 0) {
            return Edges{Along(mapping, 0), *end};
        }
        const int zero = Along(mapping, -mapping.y.min * mapping.y.scale);
        return *value < 0 ? Edges{*end, zero} : Edges{zero, *end};
    }

    // Bars join within their group; the bars of an axis's only subset join from point to point.
    void PaintGroup(std::span<const BarRow* const> rows, int position) {
        const bool alone = m_job.axis.subsets.size() == 1;
        for (const BarRow* const held : rows) {
            const BarRow& row = *held;
            const auto center = GroupCenter(row, position);
            const auto along = PlainLength(row, position);
            if (!center || !along) {
                continue;
            }
            const bool isBeside = alone ? m_last.position == position - 1
                                        : m_last.position == position && m_last.slot == row.slot - 1 &&
                                              m_last.center == *center;
            const Edges across = Across(row, *center, isBeside ? &m_last : nullptr);
            m_drawer.Draw(row.subset, row.series.IndexAt(position), {ToRect(across, *along)});
            m_last = BarPlace{position, row.slot, *center, across.second};
        }
    }

    bool IsPercent() const { return m_job.method.stacking == Stacking::Percent; }
    bool StacksFloat() const { return m_job.xy.plot.floatingStackedBars != 0 && !IsPercent(); }

    // Nothing for a value without a place.
    std::optional<PileSegment> Push(Pile& stack, const Mapping& mapping, int point, double value) const {
        const double height = mapping.y.log ? mapping.y.Offset(value)
                              : IsPercent() ? Pile::Percent(m_job.xy, point, std::abs(value))
                                            : value;
        if (std::isnan(height)) {
            return std::nullopt;
        }
        return IsPercent() ? stack.PushPercent(height, mapping.y.scale, m_clamp)
                           : stack.Push(height, mapping.y.scale, m_clamp);
    }

    // Floating stacks start at the Z values of the first subset. False when the point has none.
    bool RaiseToBase(Pile& stack, const Mapping& mapping, int point) const {
        const double base = m_job.chart.data.z.GetAt(point);
        return !m_bases.IsNull(base) && Push(stack, mapping, point, base);
    }

    // Negative values hang below the zero line, on a pile of their own.
    void PaintStack(const std::vector<BarRow>& rows, int position) {
        const bool joins = m_job.axis.subsets.size() > 1 && !m_group.isShared;
        const BarPlace previous = m_last;
        const BarPlace* neighbour = joins && previous.position == position - 1 ? &previous : nullptr;
        bool zeroLineIsBare =
            std::ranges::none_of(rows, [&](const BarRow& row) { return row.series.YAt(position) >= 0; });
        Pile rising;
        Pile hanging;
        for (const BarRow& row : rows) {
            const int point = row.series.IndexAt(position);
            const auto center = GroupCenter(row, position);
            if (!center ||
                (StacksFloat() && &row == &rows.front() && !RaiseToBase(rising, row.mapping, point))) {
                continue;
            }
            const auto value = row.series.YAt(position);
            const bool hangs = value && *value < 0 && !IsPercent() && !StacksFloat();
            const auto segment =
                value ? Push(hangs ? hanging : rising, row.mapping, point, *value) : std::nullopt;
            if (!segment) {
                continue;
            }
            const double zero = -row.mapping.y.min * row.mapping.y.scale;
            const Edges along{Along(row.mapping, zero + segment->from),
                              Along(row.mapping, zero + segment->to)};
            const Edges across = Across(row, *center, neighbour);
            m_drawer.Draw(row.subset, point,
                          {ToRect(across, along), hangs, std::exchange(zeroLineIsBare, false)});
            m_last = BarPlace{position, row.slot, *center, across.second};
        }
    }

    const PlotJob& m_job;
    PositionClamp m_clamp;
    BarGroup m_group;
    DataGrid m_bases;
    bool m_horizontal;
    bool m_stacked;
    BarDrawer m_drawer;
    BarPlace m_last;
};

}  // namespace

void DrawBarPlot(const PlotJob& job) {
    BarPainter(job).Paint();
}

}  // namespace qg
