// Chooses the exponent of an axis whose numbers would be very long, and rescales its data if the host wants.
#include "xygraph/PowersOfTen.h"

#include <cmath>
#include <functional>

namespace qg {
namespace {

// Derives an exponent from the maximum of an axis and either just records it in the axis settings
// or also multiplies the data and the range by the inverse power. The two public functions select
// the settings, the stored scaling and the data of an X or Y axis, and hand ChoosePowerOfTen a
// callback that scales the subsets on that axis. AppliedScaling carries the exponent and the power
// already applied from one call to the next. The result is the factor applied to the data, or 1.
constexpr double kLargestPlainValue = 99000.0;
// As a float this lies slightly below the double 0.01, so a maximum of exactly 0.01 still counts
// as plain.
constexpr double kSmallestPlainValue = 0.01F;
constexpr double kDigitsPerGroup = 3.0;

// A multiple of three, or 0 for a maximum that reads well as it is or has no magnitude.
int PowerOfTenFor(double maximum) {
    const double size = std::abs(maximum);
    // Zero, infinity and NaN are not normal numbers and stop here, before the logarithm.
    if (!std::isnormal(size) || (size >= kSmallestPlainValue && size <= kLargestPlainValue)) {
        return 0;
    }
    // Rounds so that the scaled maximum has one to three digits before the point: 250,000 gives 3
    // and reads 250, while 0.002 gives -3 and reads 2.
    const double groups = size > 1.0 ? std::floor(std::log10(size) / kDigitsPerGroup)
                                     : -std::ceil(std::log10(1.0 / size) / kDigitsPerGroup);
    return ToInt(groups * kDigitsPerGroup);
}

bool PowersAllowed(const ChartState& chart, const XyState& xy) {
    return xy.axisOptions.autoPowerOfTen &&
           (chart.objectType != QGO_PGRAPH || xy.polar.mode == QGPOLAR_DEGREES);
}

template <typename T, typename Filter>
void ScaleData(NumericArray<T>& values, const DataGrid& grid, const XyState& xy, float factor,
               Filter onAxis) {
    for (int subset = 0; subset < std::ssize(xy.roles); ++subset) {
        if (!onAxis(xy.Role(subset))) {
            continue;
        }
        const auto row = DataRow<T>::Of(values.Span(), grid.Shape(), subset, static_cast<T>(grid.Null()));
        for (int point = 0; point < row.count; ++point) {
            // A null must keep its exact value, or it would turn into an ordinary data point.
            if (!row.IsNull(row[point])) {
                row[point] *= factor;
            }
        }
    }
}

// An exponent, once chosen, stays until the data call for another or the host sets it.
double ChoosePowerOfTen(const ChartState& chart, const XyState& xy, AxisSettings& axis,
                        AppliedScaling& applied, bool automatic, Interval& range,
                        const std::function<void(float)>& scaleData) {
    const bool rescales = chart.text.scaleDataByPowerOfTen != 0;
    // An exponent that differs from the recorded one was set from outside, so the power applied
    // earlier no longer counts.
    if (!rescales || axis.powerOfTen != applied.exponent) {
        applied.power = 0;
    }
    if (axis.manualPowerOfTen != 0) {
        // The manual exponent describes the data before scaling, so the power already taken out of
        // them is added.
        axis.powerOfTen = SatAdd(axis.manualPowerOfTen, applied.power);
    }

    const int power = automatic && PowersAllowed(chart, xy) ? PowerOfTenFor(range.max) : 0;
    const double factor = PowerOfTen(-power);
    const auto dataFactor = static_cast<float>(factor);
    // The factor can leave the range of a float: a power of 39 gives 1e-39, which is not normal,
    // and the data are left alone.
    const bool scalesNow =
        power != 0 && rescales && axis.manualControl == QGSC_NONE && std::isnormal(dataFactor);
    if (scalesNow) {
        scaleData(dataFactor);
        range = {range.min * dataFactor, range.max * dataFactor};
        // Data that need scaling again are new ones, unless only another page of them has come into view.
        applied.power = xy.axisOptions.autoScaleVisibleData ? SatAdd(applied.power, power) : power;
        axis.powerOfTen = axis.manualPowerOfTen != 0 ? SatAdd(axis.manualPowerOfTen, applied.power)
                                                     : SatAdd(axis.powerOfTen, power);
    } else if (power != 0 && !rescales) {
        // Assigned rather than added, because the data keep their size and the same power is found
        // on the next call.
        axis.powerOfTen = power;
    }
    applied.exponent = axis.powerOfTen;
    return scalesNow ? factor : 1.0;
}

}  // namespace

double ChooseXPowerOfTen(ChartState& chart, XyState& xy, XSide side, bool automatic, Interval& range) {
    const auto onAxis = [=](const SubsetRole& role) { return role.xSide == side; };
    return ChoosePowerOfTen(
        chart, xy, xy.x[side], xy.extents.xScaling[side], automatic, range, [&](float factor) {
            VisitXArray(chart, xy,
                        [&](auto& values) { ScaleData(values, XValues(chart, xy), xy, factor, onAxis); });
        });
}

double ChooseYPowerOfTen(ChartState& chart, XyState& xy, int axis, YSide side, bool automatic,
                         Interval& range) {
    const auto onAxis = [=](const SubsetRole& role) { return role.axis == axis && role.ySide == side; };
    return ChoosePowerOfTen(
        chart, xy, xy.y[axis][side], xy.extents.yScaling[axis][side], automatic, range, [&](float factor) {
            VisitYArray(chart, xy,
                        [&](auto& values) { ScaleData(values, YValues(chart, xy), xy, factor, onAxis); });
        });
}

}  // namespace qg
