// The steps of an axis, and the walks over its ticks.
#include "core/GridSpacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/LogTicks.h"
#include "core/TickWalk.h"

namespace qg {
namespace {

using Strings = std::vector<std::string>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GridSpacing, StartsNearATenthOfTheSpan) {
    // The limits are sharp: a span of 25 still gets steps of 1, anything just above gets 5, and 75
    // already gets 10. The minor step is a fifth of the major one.
    const std::pair<double, double> spanAndStep[] = {{1, 0.1},  {25, 1},  {25.00001, 5},
                                                     {74.9, 5}, {75, 10}, {0.3, 0.05}};
    // Steps are kept in hundredths of a unit, so 0.1 here stands for 0.001, a tenth of the span
    // 0.01.
    EXPECT_EQ(StartSteps(0.01).major, 0.1) << "exactly, or it leaves the series";
    for (const auto& [span, step] : spanAndStep) {
        EXPECT_DOUBLE_EQ(StartSteps(span).MajorUnits(), step) << span;
        EXPECT_DOUBLE_EQ(StartSteps(span).MinorUnits(), step / 5) << span;
    }
}

// FitSteps asks the callback about one step after another. As the verdict never changes, the
// search can't succeed, and it has to stop by itself after 50 tries; the first five show the path.
TEST(GridSpacing, MovesAlongTheRoundSeriesAndGivesUp) {
    const auto tried = [](double from, StepSeries series, StepFit verdict) {
        std::vector<double> majors;
        FitSteps({from, from / 5}, series, [&](const GridSteps& steps) {
            majors.push_back(steps.major);
            return verdict;
        });
        EXPECT_EQ(majors.size(), 50u);
        majors.resize(5);
        return majors;
    };
    using Steps = std::vector<double>;
    EXPECT_EQ(tried(200, StepSeries::Decimal, StepFit::TooDense), (Steps{200, 500, 1000, 2500, 5000}));
    // The way down isn't the way up reversed: it passes 250 before 200, while the way up goes from
    // 200 straight to 500.
    EXPECT_EQ(tried(1000, StepSeries::Decimal, StepFit::TooSparse), (Steps{1000, 500, 250, 200, 100}));
    // In hundredths, 12.5 is an eighth; fractions double up to a whole unit, and from there the
    // series is decimal.
    EXPECT_EQ(tried(12.5, StepSeries::Fractions, StepFit::TooDense), (Steps{12.5, 25, 50, 100, 250}));
    EXPECT_EQ(StepsForCount(100, 2, 6).MajorUnits(), 25);
}

TEST(GridSpacing, FractionStepsAreHalvesDownToSixtyFourths) {
    // Each decimal step goes to a nearby power of two: 20 hundredths become a quarter, 10 an
    // eighth.
    const std::pair<double, double> stepAndDenominator[] = {{50, 2}, {20, 4}, {10, 8},
                                                            {5, 16}, {2, 32}, {0.5, 64}};
    for (const auto& [hundredths, denominator] : stepAndDenominator)
        EXPECT_DOUBLE_EQ(ToFractionSteps({hundredths, 0}).MajorUnits(), 1 / denominator);
    // The minor step must be a binary fraction as well, so 10 hundredths become 12.5, an eighth.
    // From whole units on, as with 100, it stays as it is.
    EXPECT_EQ(ToFractionSteps({50, 10}).minor, 12.5);
    EXPECT_EQ(ToFractionSteps({500, 100}).minor, 100);
}

TEST(GridSpacing, CountsTheDecimalsOfAnyStep) {
    // 1/64 needs all six of its decimals. Steps that are too small, huge or not a number count
    // none, so they can't ask for absurdly long texts.
    const std::pair<double, int> cases[] = {{10, 0},   {2.5, 1},   {0.015625, 6},
                                            {1e-9, 0}, {1e300, 0}, {kNaN, 0}};
    for (const auto& [step, decimals] : cases)
        EXPECT_EQ(StepDecimals(step), decimals) << step;
}

// On an axis of 4000 image units.
TickWalk WalkOf(Interval range, double major, double minor, bool fromMinimum = false) {
    // The axis starts at 500 and the end, 4501, is exclusive, so a tick at the maximum lands on
    // 4500 and still counts.
    return {{range, GridSteps::FromUnits(major, minor), 4000 / range.Span(), fromMinimum},
            500,
            4501,
            TickWalk::Direction::Ascending};
}

// Takes the walk by value, so the caller's own walk doesn't move.
std::vector<double> MajorValues(TickWalk walk) {
    std::vector<double> values;
    while (const auto tick = walk.Next()) {
        if (tick->major)
            values.push_back(tick->value);
    }
    return values;
}

// The first multiple of 0.25 from 0.3 on is 0.5, which is 0.2 of the span along the axis: 500 +
// 800 = 1300. Below zero the search also goes upwards, from -0.3 to -0.25. With fromMinimum the
// major steps count from 3 instead of from a multiple of 10.
TEST(TickWalk, StartsAtTheFirstMultipleOrAtTheMinimum) {
    const Tick first = *WalkOf({0.3, 1.3}, 0.5, 0.25).Next();
    EXPECT_DOUBLE_EQ(first.value, 0.5);
    EXPECT_FLOAT_EQ(first.position, 500 + 0.2f * 4000);
    EXPECT_DOUBLE_EQ(WalkOf({-0.3, 1}, 0.5, 0.25).Next()->value, -0.25);
    EXPECT_EQ(MajorValues(WalkOf({3, 24}, 10, 5, true)), (std::vector<double>{3, 13, 23}));
}

TEST(TickWalk, HitsZeroExactlyAndNumbersNoNeighboursOfAMajorStep) {
    const std::vector<double> values = MajorValues(WalkOf({-0.03, 0.03}, 0.01, 0.002));
    // Adding 0.01 repeatedly from -0.03 would leave a tiny remainder instead of 0, which would
    // show up in the number on the axis.
    EXPECT_EQ(std::ranges::count(values, 0.0), 1);
    // With 100 minor steps to a major one, 99 and 101 are only a hundredth of a major step off; a
    // loose test for multiples would number them too.
    EXPECT_EQ(MajorValues(WalkOf({0, 300}, 100, 1)), (std::vector<double>{0, 100, 200, 300}));
    EXPECT_EQ(MajorValues(WalkOf({0, 40}, 20, 1)), (std::vector<double>{0, 20, 40}));
}

TEST(TickWalk, GoesOnFromTheEdgeThatATickSnapsTo) {
    TickWalk walk = WalkOf({0, 4}, 1, 1);
    walk.Next();
    // An edge 20 units away is too far to snap to, but 19 is near enough. The walk then goes on
    // from the snapped place, so the next tick is at 519 + 1000 and not at 1500.
    EXPECT_EQ(walk.SnapTo(std::array{520}, 1), 500);
    EXPECT_EQ(walk.SnapTo(std::array{519}, 1), 519);
    EXPECT_EQ(walk.Next()->position, 1519);
}

TEST(TickWalk, ReportsNoMoreTicksThanTheAxisHasUnits) {
    // A million steps on 4000 units have to be thinned to at most one tick per unit, or the walk
    // would cost far more than can be seen.
    EXPECT_LE(MajorValues(WalkOf({0, 1}, 1e-6, 1e-6)).size(), 4001u);
    for (const double step : {0.0, -1.0, 1e-9, kNaN})
        EXPECT_FALSE(WalkOf({0, 1}, step, step).Next()) << step;
}

// The range goes in as logarithms, and powerOfTen moves the written numbers only: with 3, the tick
// at 1 reads 1000.
Strings PlainNumbers(double from, double to, int powerOfTen = 0) {
    const LogTicks ticks({std::log10(from), std::log10(to)});
    Strings numbers;
    for (const LogTick& tick : ticks) {
        if (tick.numbered)
            numbers.push_back(ticks.PlainDigits(tick, powerOfTen));
    }
    return numbers;
}

TEST(LogTicks, NumbersMoreValuesTheNarrowerTheRange) {
    EXPECT_EQ(PlainNumbers(0.005, 1000), (Strings{".01", ".1", "1", "10", "100", "1000"}));
    EXPECT_EQ(PlainNumbers(1, 50), (Strings{"1", "2", "4", "6", "8", "10", "20", "40"}));
    EXPECT_EQ(PlainNumbers(2, 5), (Strings{"2", "3", "4", "5"}));
    // Numbers in a narrow range share their count of decimals, so 2 is written 2.0 beside 2.2.
    EXPECT_EQ(PlainNumbers(2, 3), (Strings{"2.0", "2.2", "2.4", "2.6", "2.8", "3.0"}));
    EXPECT_EQ(PlainNumbers(0.02, 0.025), (Strings{".020", ".021", ".022", ".023", ".024", ".025"}));
    EXPECT_EQ(PlainNumbers(1, 100, 3), (Strings{"1000", "10000", "100000"}));
    EXPECT_EQ(PlainNumbers(0.002, 0.0022, 3).front(), "2.00");
}

TEST(LogTicks, ExponentFormShowsTheMultiplierBetweenDecades) {
    // The tick at 1000 is a plain power and drops its multiplier, while 800 keeps the 8.
    const LogTicks ticks({std::log10(800.0), std::log10(5000.0)});
    Strings numbers;
    for (const LogTick& tick : ticks) {
        const ExponentText text = ticks.InExponentForm(tick, 0);
        if (tick.numbered)
            numbers.push_back(text.base + '^' + text.exponent);
    }
    EXPECT_EQ(numbers, (Strings{"8*10^2", "10^3", "2*10^3", "4*10^3"}));
}

TEST(LogTicks, StaysBoundedAtTheExtremes) {
    // Both ends are nearly equal, so refining has to stop at some point and yet leave a number to
    // show.
    const Strings narrow = PlainNumbers(9.9999999999, 10.0000000001);
    EXPECT_FALSE(narrow.empty());
    EXPECT_LT(narrow.size(), 1000u);
    EXPECT_EQ(PlainNumbers(1e298, 1e300).back(), "1" + std::string(300, '0'));
    // A shift this large would otherwise write about two billion zeros.
    EXPECT_LT(PlainNumbers(1, 100, std::numeric_limits<int>::max()).back().size(), 20u);
    // An empty, a reversed, an absurdly wide and an undefined range yield no ticks at all.
    for (const Interval range : {Interval{1, 1}, Interval{2, 1}, Interval{0, 1e30}, Interval{kNaN, 1}})
        EXPECT_TRUE(std::ranges::empty(LogTicks(range)));
}

}  // namespace
}  // namespace qg
