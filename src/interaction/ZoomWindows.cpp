// Turns a zoom box into the windows of all axes, the axes that stay on screen, and a page of points.
#include "interaction/ZoomWindows.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

#include "axes/AxisSteps.h"
#include "interaction/Coordinates.h"

namespace qg {
namespace {

constexpr int kSliver = 200;  // a box that reaches no further into a region leaves its axes out
constexpr double kNarrowestWindow = 0.00003;
constexpr int kFewestPoints = 3;
constexpr float kSmallestTotal = 0.99F;
constexpr float kLargestTotal = 1.01F;

const Rect& RegionOf(const XyState& xy, const SlotRun& run) {
    return xy.layout.slots[run.first].region;
}

// Empty when the box's bottom lies above the region of its top.
std::vector<SlotRun> CoveredRegions(const XyState& xy, const ZoomCorners& corners) {
    const std::vector<SlotRun> all = StackedRegions(xy);
    if (all.empty()) {
        return {};
    }
    const auto first = std::find_if(all.begin(), all.end() - 1, [&](const SlotRun& run) {
        return corners.max.y <= SatSub(RegionOf(xy, run).bottom, kSliver);
    });
    const auto end = std::find_if(all.begin() + 1, all.end(), [&](const SlotRun& run) {
        return corners.min.y <= SatAdd(RegionOf(xy, run).top, kSliver);
    });
    return first < end ? std::vector(first, end) : std::vector<SlotRun>{};
}

// Reads the box off the axes of the image on screen. Everything is in axis units until it is reported.
class BoxReader {
public:
    BoxReader(const ChartState& chart, const XyState& xy, const ZoomCorners& corners)
        : m_chart(chart), m_xy(xy), m_corners(corners) {}

    // A session axis is zoomed on its compressed scale.
    Interval WholeX(XSide side) const {
        return side == XSide::Bottom && m_xy.dates.sessionAxis ? m_xy.ranges.session : m_xy.ranges.x[side];
    }

    Interval X(XSide side) const {
        const AxisPair axes{.xSide = side};
        const Interval whole = WholeX(side);
        const bool log = m_xy.ranges.x[side].log;
        if (m_xy.zoom.style == QGZS_VERTICAL || !m_xy.mode.hasX[side]) {
            return Reported(whole, log);
        }
        const Interval window = Reported({std::max(whole.min, UnitsAt(axes, m_corners.min).x),
                                          std::min(whole.max, UnitsAt(axes, m_corners.max).x)},
                                         log);
        // Dates and the host's own numbers are not limited by the digits that an axis can print.
        const bool anyWidth = side == XSide::Bottom && (m_xy.dates.mode != 0 || m_xy.x.bottom.customNumbers);
        return anyWidth || IsWideEnough(window, m_xy.x[side], log) ? window : Reported(whole, log);
    }

    // Of one slot, whose region the box may enter at its top and leave at its bottom.
    Interval Y(int slot, YSide side, bool cutsTop, bool cutsBottom) const {
        const AxisRange& whole = m_xy.ranges.y[slot][side];
        if (m_xy.zoom.style == QGZS_HORIZONTAL || !m_xy.graphed.axes[slot].has[side]) {
            return Reported(whole, whole.log);
        }
        const AxisPair axes{slot, side};
        const Interval window =
            Reported({cutsBottom ? std::max(whole.min, UnitsAt(axes, m_corners.min).y) : whole.min,
                      cutsTop ? std::min(whole.max, UnitsAt(axes, m_corners.max).y) : whole.max},
                     whole.log);
        const bool usable = IsWideEnough(window, m_xy.y[m_xy.AxisAt(slot)][side], whole.log);
        return usable || !cutsTop || !cutsBottom ? window : Reported(whole, whole.log);
    }

private:
    DataPoint UnitsAt(const AxisPair& axes, Point image) const {
        Mapping mapping = ShownMapping(m_chart, m_xy, axes);
        mapping.x.log = mapping.y.log = false;
        return mapping.ToData(ToPosition(image));
    }

    // The chart's own logarithmic windows are exponents; a host that zooms by itself gets values.
    Interval Reported(const Interval& units, bool log) const {
        return log && m_xy.zoom.mode != QGZK_CHART ? FromLog10(units) : units;
    }

    bool IsWideEnough(const Interval& window, const AxisSettings& axis, bool log) const {
        const double factor = log ? 1.0 : ShownUnitOf(m_chart, axis.powerOfTen).factor;
        return m_xy.zoom.mode == QGZK_LINE || std::abs(window.Span() * factor) > kNarrowestWindow;
    }

    const ChartState& m_chart;
    const XyState& m_xy;
    ZoomCorners m_corners;
};

// The host gets one pair per side: the maximum on the top axis and the minimum on the bottom one.
void ReportToHost(const ChartState& chart, const XyState& xy, const BoxReader& box, int top, int bottom,
                  XyZoom& zoom) {
    for (const YSide side : kYSides) {
        const bool ofStack = side == YSide::Left && zoom.style == QGZS_HORIZONTAL && xy.mode.stacked;
        const int upper = ofStack ? xy.graphed.SlotOf(xy.extents.stackedAxis).value_or(0) : top;
        zoom.y[0][side] = {box.Y(bottom, side, top == bottom, true).min,
                           box.Y(upper, side, true, top == bottom).max};
    }
    if (chart.objectType == QGO_GRAPH && chart.work.scrollPoints) {
        const int before = xy.graphed.points.At(0);
        zoom.x.bottom = {zoom.x.bottom.min + before, zoom.x.bottom.max + before};
    }
    if (zoom.mode == QGZK_HOST) {
        zoom.zoomed = 1;
    }
}

// Every axis of the covered regions stays; their windows go by the slots that they will have then.
void KeepAxes(const XyState& xy, const BoxReader& box, std::span<const SlotRun> regions, XyZoom& zoom) {
    zoom.axes.RemoveAll();
    for (int slot = regions.front().first; slot <= regions.back().last; ++slot) {
        const int kept = zoom.axes.Add(xy.AxisAt(slot));
        for (const YSide side : kYSides) {
            zoom.y[kept][side] =
                box.Y(slot, side, slot <= regions.front().last, slot >= regions.back().first);
        }
    }
}

// Each region gets the share that it has of the box, its legend and tables included.
NCFloatArray ShareBox(const XyState& xy, std::span<const SlotRun> regions, const ZoomCorners& corners) {
    double total = 0.0;
    for (const SlotRun& run : regions) {
        total += xy.layout.slots[run.first].band.Height();
    }
    if (regions.size() == 1 || total <= 0) {
        return regions.size() == 1 ? NCFloatArray{1.0F} : NCFloatArray{};
    }

    // When no region drops out, the top one does not grow and the others do not shrink.
    const NCFloatArray& before =
        xy.zoom.proportions.IsEmpty() ? xy.multi.workingProportions : xy.zoom.proportions;
    const bool bounded = std::ssize(regions) == before.GetSize() &&
                         (xy.graphed.groups.empty() || xy.zoom.style == QGZS_HORIZONTAL);
    NCFloatArray shares;
    for (int index = 0; index < std::ssize(regions); ++index) {
        const SlotLayout& slot = xy.layout.slots[regions[index].first];
        int cut = 0;
        if (index == 0) {
            cut = SatSub(corners.max.y, slot.region.top);
        } else if (index + 1 == std::ssize(regions)) {
            cut = SatSub(slot.region.bottom, corners.min.y);
        }
        const float share = ToFloat(SatSub(slot.band.Height(), std::max(cut, 0)) / total);
        const float bound = bounded ? before.GetAt(index) : share;
        shares.Add(index == 0 ? std::min(share, bound) : std::max(share, bound));
    }

    const float sum = std::accumulate(shares.begin(), shares.end(), 0.0F);
    if (sum > 0 && (sum < kSmallestTotal || sum > kLargestTotal)) {
        std::ranges::for_each(shares, [sum](float& share) { share /= sum; });
    }
    return shares;
}

// The extra axes are narrowed in the same ratio as the bottom one.
void NarrowExtraAxes(const XyState& xy, const Interval& whole, XyZoom& zoom) {
    const auto carry = [&](double x, const Interval& extra) {
        return extra.max - extra.Span() * (whole.max - x) / whole.Span();
    };
    for (const XSide side : kXSides) {
        for (int index = 0; index < kMaxExtraAxes; ++index) {
            const Interval& extra = xy.ranges.extraX[side][index];
            zoom.extraX[side][index] = {carry(zoom.x.bottom.min, extra), carry(zoom.x.bottom.max, extra)};
        }
    }
}

struct PointPage {
    int first = 1;
    int count = 0;
};

// The whole points within a window of a graph's X axis, which counts from the present page.
PointPage PointsWithin(const ChartState& chart, const XyState& xy, const Interval& window) {
    const int before = xy.graphed.points.At(0);
    const int first = SatAdd(before, std::max(ToInt(std::ceil(window.min)), 1));
    const int last = std::min(SatAdd(before, ToInt(std::floor(window.max))), chart.data.points);
    return {first, SatAdd(SatSub(last, first), 1)};
}

// A run of zooms is undone in one go, so only the first saves the paging.
void ShowPoints(const ChartState& chart, XyState& xy, const PointPage& page) {
    XyZoom& zoom = xy.zoom;
    if (!zoom.zoomed) {
        zoom.pagingSaved = true;
        zoom.savedFirstPoint = xy.scroll.firstPoint;
        zoom.savedPointsToGraph = xy.choices.host.pointsToGraph;
        zoom.savedUserPointsToGraph = xy.choices.InForce(chart.tiers).pointsToGraph;
    }
    xy.choices.host.pointsToGraph = xy.choices.user.pointsToGraph = page.count;
    xy.scroll.firstPoint = page.first;
    xy.scroll.pointPosition = 0;
}

}  // namespace

bool TakeZoom(const ChartState& chart, XyState& xy, ZoomCorners corners) {
    const std::vector<SlotRun> regions = CoveredRegions(xy, corners);
    if (regions.empty()) {
        return false;
    }
    const BoxReader box(chart, xy, corners);
    XyZoom zoom = xy.zoom;
    zoom.topAxis = xy.AxisAt(regions.front().first);
    zoom.bottomAxis = xy.AxisAt(regions.back().first);
    zoom.x = {box.X(XSide::Bottom), box.X(XSide::Top)};
    if (zoom.mode != QGZK_CHART) {
        ReportToHost(chart, xy, box, regions.front().first, regions.back().first, zoom);
        xy.zoom = std::move(zoom);
        return true;
    }

    const bool isGraph = chart.objectType == QGO_GRAPH;
    const PointPage page = PointsWithin(chart, xy, zoom.x.bottom);
    if (isGraph && page.count < kFewestPoints) {
        return false;
    }
    KeepAxes(xy, box, regions, zoom);
    zoom.proportions = ShareBox(xy, regions, corners);
    if (!isGraph) {
        NarrowExtraAxes(xy, box.WholeX(XSide::Bottom), zoom);
    }
    xy.zoom = std::move(zoom);
    if (isGraph && xy.zoom.CoversX()) {
        ShowPoints(chart, xy, page);
    }
    xy.zoom.zoomed = 1;
    return true;
}

}  // namespace qg
