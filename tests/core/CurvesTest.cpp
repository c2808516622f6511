// Least-squares fits and splines against values worked out independently.
#include "core/PolynomialFit.h"
#include "core/Spline.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qg {
namespace {

TEST(PolynomialFit, RecoversAnExactQuintic) {
    const double expected[] = {7, -3, 0.5, 2, -0.25, 0.125};
    PolynomialFit fit(5);
    // Steps of 0.5 are exact in binary, so the loop does reach 5 and adds 21 points.
    for (double x = -5; x <= 5; x += 0.5) {
        fit.Add(x, 7 + x * (-3 + x * (0.5 + x * (2 + x * (-0.25 + x * 0.125)))));
    }
    const auto polynomial = fit.Solve();
    ASSERT_TRUE(polynomial);
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(polynomial->coefficients[i], expected[i], 1e-9) << i;
    }
    EXPECT_NEAR((*polynomial)(2), 19, 1e-9);
}

// The first data set of Anscombe's quartet (1973), whose line is y = 3.0001 + 0.5001 x.
TEST(PolynomialFit, MatchesAPublishedRegression) {
    const double x[] = {10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5};
    const double y[] = {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68};
    PolynomialFit fit(1);
    for (std::size_t i = 0; i < std::size(x); ++i) {
        fit.Add(x[i], y[i]);
    }
    const auto line = fit.Solve();
    ASSERT_TRUE(line);
    // The published figures have four decimals, so half a unit of the last one is the closest
    // tolerance they support.
    EXPECT_NEAR(line->coefficients[0], 3.0001, 5e-5);
    EXPECT_NEAR(line->coefficients[1], 0.5001, 5e-5);
}

TEST(PolynomialFit, GivesUpWithTooFewDistinctPoints) {
    PolynomialFit fit(3);
    EXPECT_FALSE(fit.Solve());
    // A cubic needs four distinct x. These are four points but only two places, so no solution may
    // come out, not even after the last; 3 and 4 then make up the number.
    for (const double x : {1, 1, 2, 2}) {
        fit.Add(x, 5 * x);
        EXPECT_FALSE(fit.Solve());
    }
    fit.Add(3, 1);
    fit.Add(4, 2);
    EXPECT_TRUE(fit.Solve());
}

// Through (0,0), (1,1), (2,0), (3,1) the natural spline has the second derivatives 0, -4, 4, 0.
TEST(SlidingSpline, IsTheNaturalSplineOfAShortSeries) {
    SlidingSpline spline;
    spline.Add(0, 0, false);
    spline.Add(1, 1, false);
    spline.Add(2, 0, false);
    ASSERT_TRUE(spline.Add(3, 1, true));
    // In the first interval the chord gives 0.5 at x = 0.5, and the second derivatives 0 and -4
    // add 4/16, hence 0.75. In the middle interval -4 and 4 cancel out, which leaves the chord's
    // 0.5.
    for (const auto& [x, y] : {std::pair{0.5, 0.75}, {1, 1}, {1.5, 0.5}, {2.5, 0.25}, {3, 1}}) {
        EXPECT_NEAR(spline(x), y, 1e-12) << x;
    }
}

// Long series come out as three intervals, then single ones, then the rest at the end. Eight
// points from 0 to 7 give 0 to 3, 3 to 4 and 4 to 7. Two points are too few for any stretch, and a
// point that repeats the previous x adds none.
TEST(SlidingSpline, StretchesMeetAtThePoints) {
    using Stretches = std::vector<std::pair<double, double>>;
    const struct {
        std::vector<double> xs;
        bool lastIsMarked;
        Stretches expected;
    } cases[] = {
        {{0, 1}, true, {}},
        {{0, 1, 2}, false, {{0, 2}}},
        {{0, 1, 2, 3, 4, 5, 6, 7}, true, {{0, 3}, {3, 4}, {4, 7}}},
        {{0, 1, 2, 3, 4, 5, 6}, false, {{0, 3}, {3, 4}, {4, 6}}},
        {{0, 0, 1, 2, 2}, true, {{0, 2}}},
    };
    for (const auto& c : cases) {
        SlidingSpline spline;
        Stretches found;
        const auto keep = [&](std::optional<SplineStretch> stretch) {
            if (stretch) {
                found.emplace_back(stretch->from, stretch->to);
                // The spline has to be asked before the next point is added, because the curve it
                // holds moves along with the points.
                EXPECT_NEAR(spline(stretch->to), stretch->to * stretch->to, 1e-9);
            }
        };
        // The loop takes references so that the last point is known by its address. By value, both
        // 2s of the last case would count as marked.
        for (const double& x : c.xs) {
            keep(spline.Add(x, x * x, c.lastIsMarked && &x == &c.xs.back()));
        }
        // Delivers what is still pending when no point was marked as the last; after a marked one
        // it must add nothing to the list.
        keep(spline.Finish());
        EXPECT_EQ(found, c.expected);
    }
}

}  // namespace
}  // namespace qg
