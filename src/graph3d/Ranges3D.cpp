// Finds the limits, scales and grid steps of the three axes.
#include "graph3d/Ranges3D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graph3d/Data3D.h"

namespace qg {
namespace {

constexpr Interval kNothingSeen{1e308, -1e308};
constexpr double kLargestValue = 1e307;
constexpr Interval kLimitsWithoutData{0, 100};
constexpr double kWidening = 0.1F;  // hosts read its single-precision error back in the manual limits

// Spans outside these are shown in thousands, thousandths and so on.
constexpr double kLargestPlainSpan = 99000;
constexpr double kSmallestPlainSpan = 0.1;

constexpr int kFewestIntervals = 2;
constexpr int kMostIntervals = 6;
constexpr int kStepSearchDecades = 20;

void Include(Interval& extent, double value) {
    if (std::isfinite(value))
        extent = {std::min(extent.min, value), std::max(extent.max, value)};
}

// Where nulls count, one ends its cell: the values are read in the order Y, X, Z.
PerAxis<Interval> ScanData(const Data3D& data, bool skipNulls) {
    PerAxis<Interval> extents{kNothingSeen, kNothingSeen, kNothingSeen};
    for (int subset = 0; subset < data.subsets; ++subset) {
        for (int point = 0; point < data.points; ++point) {
            for (const WorldAxis axis : {WorldAxis::Y, WorldAxis::X, WorldAxis::Z}) {
                const double value = data[axis].At(subset, point);
                if (skipNulls && data[axis].IsNull(value))
                    break;
                Include(extents[axis], value);
            }
        }
    }
    return extents;
}

Interval WithLength(Interval extent) {
    if (extent.min >= kLargestValue || extent.max <= -kLargestValue)
        return kLimitsWithoutData;
    if (extent.min != extent.max)
        return extent;
    const double reach = extent.min == 0 ? 1 : std::abs(kWidening * extent.min);
    return {extent.min - reach, extent.max + reach};
}

// A multiple of three; 0 for a span that reads well as it is.
int PowerOfTenFor(double span) {
    constexpr double kLargestPower = 306;
    if (span > kLargestPlainSpan)
        return ToInt(std::min(std::log10(span), kLargestPower)) / 3 * 3;
    if (span < kSmallestPlainSpan)
        return -((ToInt(std::ceil(std::min(std::log10(1 / span), kLargestPower))) + 2) / 3 * 3);
    return 0;
}

template <typename T>
void ScaleData(NumericArray<T>& values, double nullValue, double factor) {
    for (T& value : values) {
        if (value != static_cast<T>(nullValue))
            value = static_cast<T>(value * factor);
    }
}

// A power of ten, once chosen, stays until the data call for another.
void ChoosePowerOfTen(Axis3D& axis, NCFloatArray& floats, Interval& extent, bool rescaleData) {
    const int power = PowerOfTenFor(extent.Span());
    if (power == 0 || (rescaleData && axis.settings.manualControl != QGSC_NONE))
        return;
    if (!rescaleData) {
        axis.settings.powerOfTen = power;
        return;
    }
    const double factor = PowerOfTen(-power);
    if (axis.useDoubles)
        ScaleData(axis.doubles, axis.nullValue, factor);
    else
        ScaleData(floats, axis.nullValue, factor);
    extent = {extent.min * factor, extent.max * factor};
    axis.settings.powerOfTen = SatAdd(axis.settings.powerOfTen, power);
}

// A margin stops at zero rather than cross it.
Interval WithMargins(Interval extent, int percent, bool keepZeroMinimum) {
    double margin = percent / 100.0 * extent.Span();
    if (margin == 0 && percent != 0)
        margin = 1;
    Interval padded{extent.min - margin, extent.max + margin};
    if (extent.max < 0 && padded.max > 0)
        padded.max = 0;
    if ((extent.min > 0 && padded.min < 0) || (extent.min == 0 && keepZeroMinimum))
        padded.min = 0;
    return padded;
}

Interval WithManualLimits(Interval limits, const AxisSettings& axis) {
    if (axis.HasManualMin())
        limits.min = axis.manual.min;
    if (axis.HasManualMax())
        limits.max = axis.manual.max;
    if (limits.max < limits.min)
        std::swap(limits.min, limits.max);
    return limits;
}

GridSteps CalcAxisSteps(const AxisSettings& axis, double span) {
    // Unlike on the x/y graphs, the "tick" property is the step of the numbers here.
    if (axis.manualGrid)
        return GridSteps::FromUnits(axis.manualTick, axis.manualLine);
    return StepsForCount(span, kFewestIntervals, kMostIntervals, kStepSearchDecades);
}

std::optional<WorldScale> CalcAxisScale(ChartState& chart, Graph3DState& graph, WorldAxis which,
                                        Interval extent) {
    AxisSettings& axis = graph.axes[which].settings;
    if (axis.manualPowerOfTen != 0)
        axis.powerOfTen = axis.manualPowerOfTen;
    if (axis.manual.min == axis.manual.max)
        axis.manual = {axis.manual.min - kWidening, axis.manual.max + kWidening};

    // Bars stand on a grid of point and subset numbers, each in the middle of its cell.
    const bool countsBars = graph.IsBars() && which != WorldAxis::Y;
    if (countsBars)
        extent = {1, static_cast<double>(which == WorldAxis::X ? chart.data.points : chart.data.subsets)};
    extent = WithLength(extent);
    if (graph.cube.autoPowerOfTen) {
        ChoosePowerOfTen(graph.axes[which], FloatArrayOf(chart.data, which), extent,
                         chart.text.scaleDataByPowerOfTen != 0);
    }

    const Interval limits = WithManualLimits(
        countsBars ? extent : WithMargins(extent, graph.cube.rangeMargin, which != WorldAxis::X), axis);
    if (axis.manualControl == QGSC_NONE)
        axis.manual = limits;

    const double span = limits.Span() + (countsBars ? 1 : 0);
    if (!std::isnormal(span))
        return std::nullopt;
    return WorldScale{.data = extent,
                      .limits = limits,
                      .unitsPerValue = kCubeSide / span,
                      .steps = countsBars ? GridSteps::FromUnits(1, 1) : CalcAxisSteps(axis, span)};
}

}  // namespace

std::optional<WorldScales> CalcAxisScales(ChartState& chart, Graph3DState& graph) {
    const PerAxis<Interval> extents =
        ScanData(Data3D::BySubset(chart.data, graph), graph.IsBars() || graph.IsScatter());
    WorldScales scales;
    for (const WorldAxis axis : kWorldAxes) {
        const std::optional<WorldScale> scale = CalcAxisScale(chart, graph, axis, extents[axis]);
        if (!scale)
            return std::nullopt;
        scales[axis] = *scale;
    }
    return scales;
}

}  // namespace qg
