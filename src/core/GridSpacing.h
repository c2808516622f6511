// Chooses the round steps at which an axis carries numbers and tick marks.
#pragma once

#include <functional>

namespace qg {

// Steps are held in hundredths of a data unit, which keeps the common ones (0.25, 0.1) exact.
inline constexpr double kStepsPerUnit = 100.0;

// The two steps of an axis, in hundredths of a data unit (of a decade on a logarithmic axis).
struct GridSteps {
    double major = 0.0;  // between numbers and grid lines
    double minor = 0.0;  // between tick marks

    static GridSteps FromUnits(double major, double minor) {
        return {major * kStepsPerUnit, minor * kStepsPerUnit};
    }
    double MajorUnits() const { return major / kStepsPerUnit; }
    double MinorUnits() const { return minor / kStepsPerUnit; }
};

enum class StepFit { Fits, TooDense, TooSparse };
using StepJudge = std::function<StepFit(const GridSteps&)>;

// Steps below one unit are either decimal (0.25, 0.1) or halves down to sixty-fourths.
enum class StepSeries { Decimal, Fractions };

// Enough powers of ten to reach any finite span.
inline constexpr int kAllDecades = 307;

// The first guess: 1 or 5 times a power of ten, near a tenth of the span. The search for that power
// gives up after `maxDecades` of them.
GridSteps StartSteps(double span, int maxDecades = kAllDecades);

// Replaces decimal steps below one unit by their neighbours among 1/2 ... 1/64.
GridSteps ToFractionSteps(GridSteps steps);

// Moves along the series until `judge` is content, or gives up after fifty moves.
GridSteps FitSteps(GridSteps steps, StepSeries series, const StepJudge& judge);

// Steps that divide `span` into `fewest` to `most` major intervals.
GridSteps StepsForCount(double span, double fewest, double most, int maxDecades = kAllDecades);

// The decimals (0 to 7) that show a step, given in data units, in full.
int StepDecimals(double step);

}  // namespace qg
