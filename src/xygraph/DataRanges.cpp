// Finds what the data of each axis cover, and chooses exponents and logarithmic scales for them.
//
// Every axis takes the same road: the values seen, the host's ends, a power of ten, a logarithmic or linear
// scale, margins, and last the automatic ends written back for the host to read.
#include "xygraph/DataRanges.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/Diagnostics.h"
#include "core/SerialDate.h"
#include "core/Text.h"
#include "xygraph/DataScan.h"
#include "xygraph/PowersOfTen.h"

namespace qg {
namespace {

constexpr double kWidening = 0.1F;              // of a host's range that has no length
constexpr double kPointWidening = 0.1;          // of the value of data that have only one
constexpr double kMostLinearDecades = 3.0;      // for the automatic choice of scale
constexpr double kLimitReach = 0.333;           // of the span: a limit further from the data is not shown
constexpr double kLimitRoom = 0.2;              // of the span: kept beyond a limit that is shown
constexpr double kFirstDate = 1.0;              // no margin takes a date axis before it
constexpr Interval kFallbackRange{0.0, 100.0};  // of Z values and stacks when there are none

void WidenIfEmpty(Interval& manual) {
    if (!(manual.max > manual.min)) {
        const double step = kWidening * (manual.min > manual.max ? manual.min - manual.max : 1.0);
        manual = {manual.min - step, manual.max + step};
    }
}

Interval WidenedIfPoint(Interval range) {
    if (range.min != range.max) {
        return range;
    }
    const double step = range.max == 0.0 ? 1.0 : std::abs(kPointWidening * range.max);
    return {range.min - step, range.max + step};
}

Interval WithManualEnds(Interval range, const AxisSettings& axis) {
    return {axis.HasManualMin() ? axis.manual.min : range.min,
            axis.HasManualMax() ? axis.manual.max : range.max};
}

// The linear range of an axis, before margins. Also repairs the host's manual range.
Extent Settle(const Seen& seen, AxisSettings& axis) {
    WidenIfEmpty(axis.manual);
    Interval range = seen.Any() ? WithManualEnds(seen, axis) : axis.manual;
    if (range.min > range.max) {
        std::swap(range.min, range.max);
    }
    Extent extent;
    extent.Set(WidenedIfPoint(range));
    return extent;
}

void ChooseScale(Extent& extent, const AxisSettings& axis) {
    if (!(extent.min > 0.0)) {
        return;
    }
    const Interval decades{std::log10(extent.min), std::log10(extent.max)};
    const bool wide = std::ceil(decades.max) - std::floor(decades.min) > kMostLinearDecades;
    extent.log = axis.scaleControl == QGAC_LOG || (axis.scaleControl == QGAC_AUTO && wide);
    if (extent.log) {
        extent.Set(decades);
    }
}

// A limit at or below zero has no place on a logarithmic axis.
bool AllowsLog(const LimitRegions& limits) {
    return limits.shown <= QGLR_NONE || (limits.upper > 0.0 && limits.lower > 0.0);
}

// Limits are in the units of the data, and so follow when those are rescaled.
void ScaleLimits(LimitRegions& limits, double factor) {
    limits.upper *= factor;
    limits.lower *= factor;
}

void MakeRoomForLimits(XyState& xy, Extent& extent) {
    const LimitRegions& limits = xy.limits;
    const double span = extent.Span();
    const double lower = extent.log ? static_cast<float>(std::log10(limits.lower)) : limits.lower;
    const double upper = extent.log ? static_cast<float>(std::log10(limits.upper)) : limits.upper;
    if (extent.log) {
        xy.extents.lowerLimitShown = lower > extent.min && lower < extent.max;
        xy.extents.upperLimitShown = upper > extent.min && upper < extent.max;
        return;
    }
    xy.extents.lowerLimitShown = lower >= extent.min - kLimitReach * span;
    xy.extents.upperLimitShown = upper <= extent.max + kLimitReach * span;
    if (xy.extents.lowerLimitShown && (limits.shown == QGLR_LOWER || limits.shown == QGLR_BOTH)) {
        extent.min = std::min(extent.min, lower - kLimitRoom * span);
    }
    if (xy.extents.upperLimitShown && (limits.shown == QGLR_UPPER || limits.shown == QGLR_BOTH)) {
        extent.max = std::max(extent.max, upper + kLimitRoom * span);
    }
}

struct Margin {
    double span;            // of which the margin is a percentage
    bool padsZero = false;  // a minimum of exactly 0 moves too
    double floor = 0.0;     // where a positive minimum stops when it would cross zero
};

// A margin never takes an end across zero.
void AddMargin(Interval& range, const AxisSettings& axis, const XyState& xy, const Margin& margin) {
    const int percent = xy.axisOptions.rangeMargin;
    double pad = percent / 100.0 * margin.span;
    if (pad == 0.0 && percent != 0) {
        pad = 1.0;
    }
    if (!axis.HasManualMax()) {
        range.max = range.max < 0.0 && range.max + pad > 0.0 ? 0.0 : range.max + pad;
    }
    if (!axis.HasManualMin() && (range.min != 0.0 || margin.padsZero)) {
        range.min = range.min > 0.0 && range.min - pad < 0.0 ? margin.floor : range.min - pad;
    }
}

// With rescaled data a logarithmic range is written as it is, in log10 units.
void WriteBack(const ChartState& chart, AxisSettings& axis, const Extent& extent) {
    const bool raised = extent.log && !chart.text.scaleDataByPowerOfTen;
    axis.manual = WithManualEnds(raised ? FromLog10(extent) : Interval(extent), axis);
}

// A right or top axis without subsets repeats the axis opposite, but for the ends that the host fixed.
void Mirror(const ChartState& chart, AxisSettings& axis, Extent& extent, const AxisSettings& oppositeAxis,
            const Extent& opposite) {
    if (axis.manualControl == QGSC_NONE) {
        extent = opposite;
        axis.powerOfTen = oppositeAxis.powerOfTen;
    }
    WriteBack(chart, axis, opposite);
}

void NoteWidestValue(const ChartState& chart, WidestValue& widest, double value, int powerOfTen) {
    constexpr int kDecimals = 3;
    const double shown = chart.text.scaleDataByPowerOfTen ? value : value / PowerOfTen(powerOfTen);
    const int length = Saturate(FormatFixed(shown, kDecimals).size());
    if (length > widest.length) {
        widest = {length, value, powerOfTen};
    }
}

int FirstSunday(const Interval& dates) {
    constexpr int kDaysPerWeek = 7;
    for (int ahead = 0; ahead < kDaysPerWeek; ++ahead) {
        const double day = std::floor(dates.min) + ahead;
        const DateTimeRecord date = DecipherSerialDate(day, QGSD_FROM1899);
        if (day <= dates.max && date.month != 0 && date.dayOfWeek == 0) {
            return ToInt(day);
        }
    }
    return 0;
}

SessionExtent MeasureSession(const DateSettings& settings, const Interval& dates) {
    constexpr double kAnyDay = 35000.0;
    const DateTimeRecord start = DecipherSerialDate(kAnyDay + settings.sessionStart, QGSD_FROM1899);
    const DateTimeRecord end = DecipherSerialDate(kAnyDay + settings.sessionEnd, QGSD_FROM1899);
    SessionExtent session{.hiddenPart = 1.0 - (settings.sessionEnd - settings.sessionStart),
                          .sunday = FirstSunday(dates),
                          .startHour = start.hour,
                          .startMinute = start.minute,
                          .endHour = end.hour,
                          .endMinute = end.minute};
    session.end = session.CompressedEnd(dates);
    return session;
}

// Takes each axis through its steps. A step that returns false has met a range that cannot be drawn.
class RangeFinder {
public:
    RangeFinder(ChartState& chart, XyState& xy)
        : m_chart(chart), m_xy(xy), m_extents(xy.extents), m_seen(ScanData(chart, xy)) {}

    bool Run() {
        m_extents.widestValue = {};
        for (int axis = 0; axis < m_xy.axisCount; ++axis) {
            if (!FindY(axis)) {
                return false;
            }
        }
        FindZ();
        return FindStacked() && FindBottomX() && FindTopX();
    }

private:
    bool FindY(int axis) {
        YAxis& settings = m_xy.y[axis];
        LeftRight<Extent>& extent = m_extents.y[axis];
        const bool hasRight = std::ranges::any_of(m_xy.roles, [=](const SubsetRole& role) {
            return role.axis == axis && role.ySide == YSide::Right;
        });
        const bool usesRight = hasRight || settings.right.forced;

        if (m_xy.plot.floatingBars) {
            m_seen.y[axis].left.Include(m_seen.z[axis]);
        }
        for (const YSide side : kYSides) {
            extent[side] = Settle(m_seen.y[axis][side], settings[side]);
        }
        if (!extent.left.IsUsable() || (usesRight && !extent.right.IsUsable())) {
            return false;
        }
        const double factor = ChooseYPowerOfTen(m_chart, m_xy, axis, YSide::Left, true, extent.left);
        ChooseYPowerOfTen(m_chart, m_xy, axis, YSide::Right, usesRight, extent.right);
        if (axis == m_xy.axisCount - 1) {
            ScaleLimits(m_xy.limits, factor);
        }
        NoteWidestValues(axis, usesRight);

        if (AllowsLog(m_xy.limits)) {
            ChooseScale(extent.left, settings.left);
        }
        ChooseScale(extent.right, settings.right);
        m_extents.rawY[axis] = extent.left;
        if (m_xy.limits.shown > QGLR_NONE) {
            MakeRoomForLimits(m_xy, extent.left);
        }
        for (const YSide side : kYSides) {
            AddMargin(extent[side], settings[side], m_xy, {extent[side].Span()});
        }

        WriteBack(m_chart, settings.left, extent.left);
        if (hasRight) {
            WriteBack(m_chart, settings.right, extent.right);
        } else {
            Mirror(m_chart, settings.right, extent.right, settings.left, extent.left);
        }
        return extent.left.IsUsable() && (!usesRight || extent.right.IsUsable());
    }

    void NoteWidestValues(int axis, bool usesRight) {
        for (const auto end : {&Interval::max, &Interval::min}) {
            for (const YSide side : kYSides) {
                if (side == YSide::Left || usesRight) {
                    NoteWidestValue(m_chart, m_extents.widestValue, m_extents.y[axis][side].*end,
                                    m_xy.y[axis][side].powerOfTen);
                }
            }
        }
    }

    // Runs after the Y axes, so that it sums the data as they have been rescaled.
    bool FindStacked() {
        const bool stacks = CanStack(m_xy);
        m_extents.stackTotals.clear();  // those of earlier data must not turn into percentages
        const Stack stack = stacks ? FindStack(m_xy) : Stack{};
        Interval range = stacks ? SumStacks(m_chart, m_xy, stack) : Interval{};
        m_extents.stackedAxis = stack.axis;
        m_extents.negativeStack = range.min < 0.0;
        if (stacks && m_xy.plot.floatingStackedBars) {
            const Interval bases = m_seen.z[stack.axis].Any() ? m_seen.z[stack.axis] : Interval{};
            range = {bases.min, range.max + bases.max};
        }

        const AxisSettings& axis = m_xy.y[stack.axis].left;
        const Interval& wanted = m_xy.axisOptions.stackedOverride;
        if (axis.HasManualMin() && wanted.min != 0.0) {
            range.min = wanted.min;
        }
        if (axis.HasManualMax() && wanted.max != 0.0) {
            range.max = wanted.max;
        }
        if (!stacks || range.min == range.max) {
            range = {wanted.min, wanted.max > 0.0 ? wanted.max : kFallbackRange.max};
        }
        const bool usable = range.IsUsable();
        AddMargin(range, axis, m_xy, {range.Span()});
        m_extents.stacked.Set(range);
        return usable || !stacks;
    }

    void FindZ() {
        WidenIfEmpty(m_xy.z.manual);
        if (m_xy.data.xByPointNumber || !(m_xy.allow.bubble || m_xy.allow.Contours())) {
            return;
        }
        Interval range = m_seen.z[0].Any() ? m_seen.z[0] : kFallbackRange;
        if (m_xy.allow.Contours()) {
            range = WithManualEnds(range, m_xy.z);
        }
        range = WidenedIfPoint(range);
        m_extents.z = {static_cast<float>(range.min), static_cast<float>(range.max)};  // as the Z data are
    }

    bool FindBottomX() {
        AxisSettings& axis = m_xy.x.bottom;
        Extent& extent = m_extents.x.bottom = Settle(m_seen.x.bottom, axis);
        if (!extent.IsUsable()) {
            return false;
        }
        const bool scientific = m_chart.objectType == QGO_SGRAPH;
        ScaleLimits(m_xy.xLimits, ChooseXPowerOfTen(m_chart, m_xy, XSide::Bottom,
                                                    scientific && m_xy.dates.mode == QGSD_NONE, extent));
        if (scientific) {
            const DataGrid x = XValues(m_chart, m_xy);
            const double halfStep = (x.At(0, 1) - x.At(0, 0)) / 2.0;
            m_extents.autoBarWidth = halfStep > 0.0 ? halfStep : 1.0;
        }
        if (scientific && AllowsLog(m_xy.xLimits)) {
            ChooseScale(extent, axis);
        }
        if (m_xy.dates.sessionAxis) {
            m_extents.session = MeasureSession(m_xy.dates, extent);
        }

        if (!m_xy.data.xByPointNumber) {
            const double end = m_xy.dates.sessionAxis ? m_extents.session.end : extent.max;
            AddMargin(extent, axis, m_xy,
                      {end - extent.min, true, m_xy.dates.mode != QGSD_NONE ? kFirstDate : 0.0});
        } else if (axis.manualControl != QGSC_MINMAX) {
            extent.Set({extent.min - m_xy.mode.pointMargin, extent.max + m_xy.mode.pointMargin});
        }
        WriteBack(m_chart, axis, extent);
        return extent.IsUsable();
    }

    bool FindTopX() {
        AxisSettings& axis = m_xy.x.top;
        const bool hasSubsets = std::ranges::count(m_xy.roles, XSide::Top, &SubsetRole::xSide) > 0;
        const bool used = hasSubsets || axis.forced;
        Extent& extent = m_extents.x.top = Settle(m_seen.x.top, axis);
        if (used && !extent.IsUsable()) {
            return false;
        }
        ChooseXPowerOfTen(m_chart, m_xy, XSide::Top, hasSubsets, extent);
        ChooseScale(extent, axis);
        AddMargin(extent, axis, m_xy, {extent.Span()});
        if (hasSubsets) {
            WriteBack(m_chart, axis, extent);
        } else {
            Mirror(m_chart, axis, extent, m_xy.x.bottom, m_extents.x.bottom);
        }
        return !used || extent.IsUsable();
    }

    ChartState& m_chart;
    XyState& m_xy;
    DataExtents& m_extents;
    ScannedData m_seen;
};

}  // namespace

bool CalcDataRanges(ChartState& chart, XyState& xy) {
    if (!xy.data.xByPointNumber) {
        xy.plot.noStackedMethods = 1;
    }
    const bool usable = RangeFinder(chart, xy).Run();
    if (!usable) {
        Diagnose(QGERR_INVALIDDATA);
    }
    return usable;
}

}  // namespace qg
