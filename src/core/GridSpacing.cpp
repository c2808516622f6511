// Chooses the round steps at which an axis carries numbers and tick marks.
#include "core/GridSpacing.h"

#include <cmath>
#include <string>

#include "core/Numeric.h"
#include "core/Text.h"

// Steps are compared exactly throughout. One that has drifted off its series takes the "any other"
// branch, and the steps that hosts know depend on that.

namespace qg {
namespace {

// Finds axis steps by a guess and corrections: StartSteps guesses from the span, and FitSteps lets
// a judge push the major step along a series of round values. StepsForCount joins the two with a
// judge that counts intervals, and ToFractionSteps carries a decimal guess over to the fraction
// series. The minor step is derived anew from the major one at each move. The cap on moves is what
// ends a search whose judge swings between too dense and too sparse.
constexpr int kMaxFitMoves = 50;

// Gives 100 for 250. The step must be above zero, as its logarithm is taken.
double LeadingPower(double step) {
    return PowerOfTen(std::floor(std::log10(step)));
}

bool MovesInFractions(StepSeries series, double power) {
    constexpr double kJustBelowOneUnit = 99.0;
    // The power is in hundredths, so a major step of 50, half a unit, has the power 10 and moves
    // in fractions, while 100 moves in decimals.
    return series == StepSeries::Fractions && power < kJustBelowOneUnit;
}

GridSteps Divided(double major, double minorsPerMajor) {
    return {major, major / minorsPerMajor};
}

// 1, 2.5, 5, 10, ...
GridSteps Coarser(double major, StepSeries series) {
    const double power = LeadingPower(major);
    if (MovesInFractions(series, power))
        return Divided(major * (major == power || major == 2 * power ? 1.25 : 2.0), 4);
    return Divided(major * (major == 5 * power || major == 2.5 * power ? 2.0 : 2.5), 5);
}

// 10, 5, 2.5, 2, 1, ...
GridSteps Finer(double major, StepSeries series) {
    const double power = LeadingPower(major);
    if (MovesInFractions(series, power))
        return Divided(major * (major == 2 * power ? 0.625 : 0.5), 2);
    // 250 becomes 2000 and then exactly 200, as the comparisons of the next move need.
    return Divided(major == 2.5 * power ? major * 8 / 10 : major * 0.5, 2);
}

}  // namespace

GridSteps StartSteps(double span, int maxDecades) {
    // A tenth of the span in hundredths is 10 * span. For a span of 30 this is 300, nearer to 500
    // than to 100, so the step is 5 units.
    double mantissa = 10 * span;
    double exponent = 0;
    // A span of zero never comes into the window, so the count of rounds has to end the loop.
    for (int round = 0; round < maxDecades && !(mantissa >= 100 && mantissa <= 1000); ++round) {
        if (mantissa < 100) {
            mantissa *= 10;
            exponent -= 1;
        } else {
            mantissa /= 10;
            exponent += 1;
        }
    }
    if (mantissa >= 750)
        return Divided(100 * PowerOfTen(exponent + 1), 5);
    return Divided((std::abs(mantissa) <= std::abs(mantissa - 500) ? 100 : 500) * PowerOfTen(exponent), 5);
}

GridSteps ToFractionSteps(GridSteps steps) {
    const double power = LeadingPower(steps.major);
    const auto moved = [&](double fromOne, double fromTwo, double fromFive) {
        if (steps.major == power)
            return steps.major * fromOne;
        if (steps.major == 2 * power)
            return steps.major * fromTwo;
        return steps.major == 5 * power ? steps.major * fromFive : steps.major;
    };
    if (power == 10)
        return Divided(moved(1.25, 1.25, 1), 4);  // 1/8, 1/4, 1/2
    if (power == 1)
        return Divided(moved(3.125, 1.5625, 1.25), 2);  // 1/32, 1/32, 1/16
    // The float 0.1f lies slightly above the double 0.1, so a power of 0.1 passes.
    if (power <= 0.1f)
        return Divided(moved(15.625, 7.8125, 3.125), 2);  // 1/64
    return steps;
}

GridSteps FitSteps(GridSteps steps, StepSeries series, const StepJudge& judge) {
    for (int move = 0; move < kMaxFitMoves; ++move) {
        const StepFit fit = judge(steps);
        if (fit == StepFit::Fits)
            break;
        steps = fit == StepFit::TooDense ? Coarser(steps.major, series) : Finer(steps.major, series);
    }
    // After the last permitted move the steps are returned without being judged again.
    return steps;
}

GridSteps StepsForCount(double span, double fewest, double most, int maxDecades) {
    return FitSteps(StartSteps(span, maxDecades), StepSeries::Decimal, [&](const GridSteps& steps) {
        // Both bounds are allowed counts. A span of 30 with 4 to 5 intervals has no solution here:
        // 5 units give 6, 10 units give 3, and the search swings until the cap.
        const double intervals = span / steps.MajorUnits();
        if (intervals > most)
            return StepFit::TooDense;
        return intervals < fewest ? StepFit::TooSparse : StepFit::Fits;
    });
}

int StepDecimals(double step) {
    constexpr int kFinestDecimals = 7;
    const std::string text = FormatFixed(step, kFinestDecimals);
    const size_t point = text.find('.');
    // "0.2500000" has its last other digit at 3 and its point at 1, giving 2. For a whole step the
    // search stops at the point itself, giving 0.
    return point == std::string::npos ? 0 : static_cast<int>(text.find_last_not_of('0') - point);
}

}  // namespace qg
