// Turns the data extents into the ranges that the axes of one image show.
#include "xygraph/AxisRanges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/Diagnostics.h"
#include "xygraph/DataRanges.h"

namespace qg {
namespace {

// Rescaled data have lost digits, so a zoom into them stops here.
constexpr double kNarrowestScaledZoom = 0.00003F;

constexpr Interval kPercentRange{0.0, kPercentAxisMax};

// Takes ends that are already in axis units. On a logarithmic axis these are log10 values, so a
// span from 10 to 1000 arrives as 1 to 3, and `log` only records that.
AxisRange RangeOf(const Interval& ends, bool log) {
    AxisRange range;
    range.Set(ends);
    range.log = log;
    return range;
}

// With a scale percent the data fill only that part of the axis, and only that part is numbered.
AxisRange PlaceOnAxis(const Extent& data, const AxisSettings& axis) {
    // Zero means no scale percent, and must be caught before the division below.
    if (axis.scalePercent == 0) {
        return RangeOf(data, data.log);
    }
    // Data from 0 to 50 at 50 percent with an offset of 25 get a span of 100 and a minimum of -25.
    // The axis then runs from -25 to 75 and is numbered from 0 to 50.
    const double span = 100.0 / axis.scalePercent * data.Span();
    const double min = data.min - axis.scaleOffset / 100.0 * span;
    AxisRange range = RangeOf({min, min + span}, data.log);
    range.numbered = data;
    return range;
}

void SetUpX(const ChartState& chart, XyState& xy) {
    for (const XSide side : kXSides) {
        xy.ranges.x[side] = RangeOf(xy.extents.x[side], xy.extents.x[side].log);
        for (int i = 0; i < kMaxExtraAxes; ++i) {
            const ExtraAxisRecord& axis = xy.extraX[side][i];
            xy.ranges.extraX[side][i] = RangeOf({axis.min, axis.max}, axis.log != 0);
        }
    }
    // Replaces the range taken from the extents, because the axis covers as many points as one
    // page holds, whichever page it is. With 20 of 200 points graphed and a margin of 0.5 it runs
    // from 0.5 to 20.5.
    if (xy.data.xByPointNumber) {
        const bool all = xy.choices.working.pointsToGraph >= chart.data.points;
        const int points = all ? chart.data.points : xy.graphed.points.Count();
        xy.ranges.x.bottom = RangeOf(PointNumberRange(points, xy.mode.pointMargin), false);
    }
}

// Overwrites the range that the loop over the slots gave this side, scale percent included, so it
// has to run after that loop.
void SetUpStack(XyState& xy) {
    const int axis = xy.extents.stackedAxis;
    const std::optional<int> slot = xy.graphed.SlotOf(axis);
    if (!xy.mode.stacked || !slot) {
        return;
    }
    // The argument of value_or is evaluated even when there is a percent side, so the check of
    // `stacked` above has to come first.
    const YSide side = xy.mode.percentStacked.value_or(*xy.mode.stacked);
    AxisRange& range = xy.ranges.y[*slot][side];
    range.Set(FullYRange(xy, axis, side));
    // Sums and percentages are linear, even where the subsets' own values got a logarithmic scale.
    range.log = false;
    if (!xy.mode.percentStacked && !xy.y[axis][side].HasManualMax()) {
        range.max = std::max(range.max, xy.extents.y[axis][side].max);  // for the subsets beside the stack
    }
}

// Seven bins, and two more for each threshold reached: 29 points give 7, 100 points give 11, and
// 250 or more give 15.
int HistogramBins(int points) {
    constexpr int kFewestBins = 7;
    constexpr int kTwoMoreFrom[] = {30, 70, 150, 250};
    return kFewestBins +
           2 * Saturate(std::ranges::count_if(kTwoMoreFrom, [=](int from) { return points >= from; }));
}

// A value on the edge between two bins belongs to the lower one, and one outside the range to the nearest.
std::vector<int> CountIntoBins(const DataGrid& values, int subset, const XyState& xy) {
    const Histogram& histogram = xy.ranges.histogram;
    const bool log = xy.extents.y[0].left.log;
    std::vector<int> counts(static_cast<std::size_t>(histogram.bins));
    for (const int point : xy.graphed.points) {
        const double value = values.At(subset, point);
        if (!values.IsNull(value)) {
            // The raw minimum is in log10 units on a logarithmic axis, so the value has to be
            // converted before the subtraction.
            const double along = (log ? std::log10(value) : value) - xy.extents.rawY[0].min;
            // With a minimum of 0 and bins 10 wide, 10 falls into the first bin and 10.5 into the
            // second. The minimum itself rounds up to 0, and the clamp lifts it into the first
            // bin.
            ++counts[std::clamp(ToInt(std::ceil(along / histogram.binWidth)), 1, histogram.bins) - 1];
        }
    }
    return counts;
}

// The counts replace the Z data, where hosts read them.
void CalcHistogram(ChartState& chart, XyState& xy) {
    Histogram& histogram = xy.ranges.histogram;
    histogram.bins = HistogramBins(xy.graphed.points.Count());
    // The raw extent is the one from before limits and margins widened the axis, so no bins are
    // spent on that padding.
    histogram.binWidth = xy.extents.rawY[0].Span() / histogram.bins;

    const DataGrid values = YValues(chart, xy);
    NCFloatArray allCounts;
    int fullest = 0;
    for (const int subset : xy.graphed.subsets) {
        const SubsetRole role = xy.Role(subset);
        if (role.constant || (role.listedRight && role.axis == 0)) {
            // A subset that is not counted still takes up its cells, which keeps the later ones in
            // place: with 9 bins the third graphed subset starts at cell 18 in any case.
            allCounts.SetSize(SatAdd(allCounts.GetSize(), histogram.bins));
            continue;
        }
        for (const int count : CountIntoBins(values, subset, xy)) {
            allCounts.Add(static_cast<float>(count));
            fullest = std::max(fullest, count);
        }
    }
    chart.data.z = std::move(allCounts);
    // One more than the fullest bin leaves room above the tallest bar, and keeps the Y range from
    // being empty when nothing was counted.
    histogram.maxCount = SatAdd(fullest, 1);
}

void SetUpHistogram(ChartState& chart, XyState& xy) {
    CalcHistogram(chart, xy);
    // Bins are numbered from 1, so 9 of them get an axis from 0 to 10, with one unit free before
    // the first and after the last number.
    xy.ranges.x.bottom.Set({0.0, xy.ranges.histogram.bins + 1.0});
    xy.ranges.y[0].left.Set({0.0, static_cast<double>(xy.ranges.histogram.maxCount)});
    xy.ranges.y[0].left.log = false;
}

// Changes the stored zoom window itself, and only its lower end: 2.00000 to 2.00001 becomes about
// 1.99998 to 2.00001. Windows that are wide enough stay as they are.
void KeepZoomOpen(const ChartState& chart, Interval& window) {
    if (chart.text.scaleDataByPowerOfTen) {
        window.min = std::min(window.min, window.max - kNarrowestScaledZoom);
    }
}

// A graph zooms along X by paging its points instead.
void ApplyZoom(const ChartState& chart, XyState& xy) {
    if (chart.objectType == QGO_SGRAPH) {
        KeepZoomOpen(chart, xy.zoom.x.bottom);
        for (const XSide side : kXSides) {
            xy.ranges.x[side].Set(xy.zoom.x[side]);
            for (int i = 0; i < kMaxExtraAxes; ++i) {
                xy.ranges.extraX[side][i].Set(xy.zoom.extraX[side][i]);
            }
        }
    }
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        KeepZoomOpen(chart, xy.zoom.y[slot].left);
        // With automatic scaling the Y ranges have just been fitted to the visible data, and the
        // zoom window must not replace them.
        if (!xy.axisOptions.autoScaleVisibleData) {
            xy.ranges.y[slot].left.Set(xy.zoom.y[slot].left);
            xy.ranges.y[slot].right.Set(xy.zoom.y[slot].right);
        }
    }
}

// Sets the spans. False when an axis that must be drawn has none.
bool MeasureSpans(XyState& xy) {
    bool usable = true;
    // An unusable range gets a span of 0 and fails the whole only if its axis is needed. Measuring
    // goes on after a failure, so that no span keeps an old value.
    const auto measure = [&](AxisRange& range, const Interval& shown, bool needed) {
        range.span = shown.IsUsable() ? shown.Span() : 0.0;
        usable = usable && (shown.IsUsable() || !needed);
    };

    AxisRanges& ranges = xy.ranges;
    // The bottom axis keeps its own ends in ranges.x.bottom, while its span is measured on this
    // copy. On an unzoomed session axis the two differ by the hidden hours.
    ranges.session = ranges.x.bottom;
    if (xy.dates.sessionAxis && !xy.zoom.zoomed) {  // a zoom window is on the compressed scale already
        ranges.session.max = xy.extents.session.CompressedEnd(ranges.x.bottom);
    }
    measure(ranges.x.bottom, ranges.session, xy.mode.hasX.bottom);
    measure(ranges.x.top, ranges.x.top, xy.mode.hasX.top);
    for (const XSide side : kXSides) {
        for (AxisRange& extra : ranges.extraX[side]) {
            // The ends of an extra axis come straight from its record, and a bad pair there does
            // not make the chart unusable.
            measure(extra, extra, false);
        }
    }
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        for (const YSide side : kYSides) {
            measure(ranges.y[slot][side], ranges.y[slot][side], xy.graphed.axes[slot].has[side]);
        }
    }
    return usable;
}

}  // namespace

Interval FullXRange(const XyState& xy, XSide side) {
    const Extent& data = xy.extents.x[side];
    return {data.min, side == XSide::Bottom && xy.dates.sessionAxis ? xy.extents.session.end : data.max};
}

// The percent test comes first, since both modes may name the same side. An empty mode equals no
// side, so without a stack the axis falls through to its own extent.
Interval FullYRange(const XyState& xy, int axis, YSide side) {
    if (axis == xy.extents.stackedAxis && xy.mode.percentStacked == side) {
        return kPercentRange;
    }
    if (axis == xy.extents.stackedAxis && xy.mode.stacked == side) {
        return xy.extents.stacked;
    }
    return xy.extents.y[axis][side];
}

bool SetupAxisRanges(ChartState& chart, XyState& xy) {
    // This is the calculation that the reinitialisation put off. It has to precede everything
    // below, which reads the extents.
    if (xy.axisOptions.autoScaleVisibleData && !CalcDataRanges(chart, xy)) {
        chart.status.dataValid = false;
        return false;
    }
    // A polar graph has no scale percent, and zooms by enlarging its circle.
    const bool polar = chart.objectType == QGO_PGRAPH;
    SetUpX(chart, xy);
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        const int axis = xy.AxisAt(slot);
        for (const YSide side : kYSides) {
            const Extent& data = xy.extents.y[axis][side];
            xy.ranges.y[slot][side] = polar ? RangeOf(data, data.log) : PlaceOnAxis(data, xy.y[axis][side]);
        }
    }
    SetUpStack(xy);
    // A histogram sets its own X and Y ranges from the bins and counts, so a zoom is not applied
    // to it.
    if (xy.mode.histogram) {
        SetUpHistogram(chart, xy);
    } else if (xy.zoom.Applied() && !polar) {
        ApplyZoom(chart, xy);
    }

    // Comes last, because the spans must match the ranges after stacking, histogram and zoom have
    // changed them.
    const bool usable = MeasureSpans(xy);
    if (!usable) {
        Diagnose(QGERR_INVALIDDATA);
    }
    return usable;
}

}  // namespace qg
