// The ranges that an x/y chart finds, as a host reads them back from the manual-range properties.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "support/Chart.h"
#include "support/DebugLog.h"

namespace qg::test {
namespace {

using Floats = std::vector<float>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The tolerance is relative, which suits ranges from 0.1 to beyond 1e5 that may have passed
// through floats. An expected bound of 0 has no tolerance and must be met exactly.
void ExpectRange(const Chart& chart, UINT minId, UINT maxId, double min, double max) {
    EXPECT_NEAR(chart.GetDouble(minId), min, 1e-5 * std::abs(min));
    EXPECT_NEAR(chart.GetDouble(maxId), max, 1e-5 * std::abs(max));
}

// These properties speak for the axis that QGP_nWORKINGAXIS selects, so a test with several axes
// sets that first.
void ExpectY(const Chart& chart, double min, double max) {
    ExpectRange(chart, QGP_dMANUALMINY, QGP_dMANUALMAXY, min, max);
}

TEST(DataRanges, OfTheLeftYAxis) {
    using Setup = std::function<void(Chart&)>;
    const auto null = [](double value) -> Setup {
        return [=](Chart& c) { c.SetDouble(QGP_dNULLDATAVALUE, value); };
    };
    const auto set = [](UINT id, int value) -> Setup { return [=](Chart& c) { c.Set(id, value); }; };
    // Both bounds are set whatever the control says, so a case also shows that a bound not in
    // force is ignored.
    const auto manual = [](int control, double min, double max) -> Setup {
        return [=](Chart& c) {
            c.Set(QGP_nMANUALSCALECONTROLY, control)
                .SetDouble(QGP_dMANUALMINY, min)
                .SetDouble(QGP_dMANUALMAXY, max);
        };
    };
    // The margin is switched off so that nothing but the limit can move the minimum.
    const auto lowerLimit = [](double value) -> Setup {
        return [=](Chart& c) {
            c.Set({{QGP_nLIMITREGIONS, QGLR_LOWER}, {QGP_nXRANGEMARGIN, 0}})
                .SetDouble(QGP_dLOWERLIMIT, value);
        };
    };
    // The Z values are the other ends of the bars, so they count towards the range too: -20 to 20,
    // and a margin of 2 on either side.
    const Setup floating = [](Chart& c) { c.Set(QGP_nFLOATINGBARS, 1).SetFloats(QGP_faZDATA, {-20, 5}); };

    // The default margin is 5 percent of the span: 10 to 20 becomes 9.5 to 20.5. A manual bound
    // gets none but widens the span, so -20 to 20 ends at 22. Without any value the manual range
    // 20 to 40 stands in for the data. On a logarithmic axis the margin is taken of the exponents:
    // 5 percent of five decades is 0.25. A lower limit of 75 pulls the minimum down to 55, while
    // one of 50 is too far off to matter.
    const struct {
        const char* name;
        Floats data;
        Setup setup;
        double min, max;
    } cases[] = {
        {"margins", {10, 20}, null(0), 9.5, 20.5},
        {"zeros are null", {0, 50, 100}, null(0), 47.5, 102.5},
        {"a zero minimum stays", {0, 50, 100}, null(-1), 0, 105},
        {"a null that no float equals", {0.1F, 10, kNaN, 20}, null(0.1), 9.5, 20.5},
        {"margins stop at zero", {1, 2}, set(QGP_nXRANGEMARGIN, 200), 0, 4},
        {"also from below", {-2, -1}, set(QGP_nXRANGEMARGIN, 200), -4, 0},
        {"one value", {5, 5}, set(QGP_nXRANGEMARGIN, 0), 4.5, 5.5},
        {"no value", {0, 0}, manual(QGSC_NONE, 20, 40), 19, 41},
        {"manual minimum", {10, 20}, manual(QGSC_MIN, -20, 0), -20, 22},
        {"empty manual range", {1, 2}, manual(QGSC_MINMAX, 10, 10), 9.9, 10.1},
        {"five decades", {1, 1e5F}, set(QGP_nYAXISSCALECONTROL, QGAC_AUTO), 1, std::pow(10.0, 5.25)},
        {"three decades", {99, 999}, set(QGP_nYAXISSCALECONTROL, QGAC_AUTO), 54, 1044},
        {"no logarithm below zero", {-10, 10}, set(QGP_nYAXISSCALECONTROL, QGAC_LOG), -11, 11},
        {"near limit", {100, 200}, lowerLimit(75), 55, 200},
        {"far limit", {100, 200}, lowerLimit(50), 100, 200},
        {"floating bars", {10, 20}, floating, -22, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Chart chart(QGO_GRAPH);
        c.setup(chart.SetData({c.data}));
        // No image is needed: reinitialization finds the range and writes it back to the
        // manual-range properties.
        ASSERT_EQ(QGreinitialize(chart), 1);
        ExpectY(chart, c.min, c.max);
    }
}

// Data of a single value reach a tenth of it to either side, exactly as far as the host reckons.
TEST(DataRanges, ASingleValueWidensByATenthOfItself) {
    // A tenth of 0 would leave an empty range, so 0 widens by 1 instead. For -40 the tenth is
    // taken of the magnitude, which keeps the minimum below the maximum.
    const struct {
        float value;
        double min, max;
    } cases[] = {{5, 4.5, 5.5}, {-40, -44, -36}, {1000, 900, 1100}, {0, -1, 1}};
    for (const auto& c : cases) {
        Chart chart(QGO_GRAPH);
        // With 7 as the null value, the case of 0 counts as data.
        chart.SetData({{c.value, c.value}}).SetDouble(QGP_dNULLDATAVALUE, 7).Set(QGP_nXRANGEMARGIN, 0);
        ASSERT_EQ(QGreinitialize(chart), 1);
        // This comparison allows a few units in the last place of a double, far less than
        // ExpectRange does.
        EXPECT_DOUBLE_EQ(chart.GetDouble(QGP_dMANUALMINY), c.min) << c.value;
        EXPECT_DOUBLE_EQ(chart.GetDouble(QGP_dMANUALMAXY), c.max) << c.value;
    }
}

TEST(DataRanges, FindsExtremesAnywhereInLongRowsOfEitherLayout) {
    constexpr int kPoints = 77;
    for (const int orientation : {0, 1}) {
        // The extremes go to both ends of the row and to either side of the multiples of 32, with
        // 77 points leaving a remainder, so a search that works in blocks is tried at its seams.
        for (const int point : {0, 31, 32, 63, kPoints - 1}) {
            std::vector<double> cells(2 * kPoints, 5.0);
            // The reference lets the writes below reach the cells under either layout: with
            // orientation 1 a subset's points lie together, with 0 a point's subsets do.
            const auto cell = [&](int s, int p) -> double& {
                return cells[orientation ? s * kPoints + p : p * 2 + s];
            };
            cell(0, point) = 9;
            // The null value and the NaN must both be skipped; were the 0 counted, the minimum
            // would be 0 instead of 5. Points 40 and 41 are none of those tried above, so they
            // never overwrite an extreme.
            cell(0, 40) = 0;
            cell(0, 41) = kNaN;
            cell(1, point) = 2;
            Chart chart(QGO_GRAPH);
            chart.Set(
                {{QGP_nDOUBLEYDATA, 1}, {QGP_nSUBSETS, 2}, {QGP_nPOINTS, kPoints}, {QGP_nXRANGEMARGIN, 0}});
            // One right-axis comparison subset sends the second subset to the right axis, so the
            // two subsets must yield separate ranges.
            chart.Set({{QGP_nDATAORIENTATION, orientation}, {QGP_nRYAXISCOMPARISONSUBSETS, 1}});
            ASSERT_EQ(QGreinitialize(chart.SetDoubles(QGP_daYDATA, cells)), 1);
            ExpectY(chart, 5, 9);
            ExpectRange(chart, QGP_dMANUALMINRY, QGP_dMANUALMAXRY, 2, 5);
        }
    }
}

// The first axis holds subsets 0 and 1, the second holds subset 2. Subset 1 is plotted against the
// right and top axes, so its values 100 to 200 and 40 to 60 must stay out of the left and bottom
// ranges.
TEST(DataRanges, EachSubsetCountsForItsOwnAxes) {
    Chart chart(QGO_SGRAPH);
    chart.SetData({{10, 20}, {100, 200}, {1000, 2000}}).SetData({{0, 10}, {40, 60}, {3, 4}}, QGP_faXDATA);
    // With -1 as the null value of X, the 0 in the first subset counts.
    chart.SetDouble(QGP_dNULLDATAVALUEX, -1).SetInts(QGP_naMULTIAXESSUBSETS, {2, 1});
    chart.SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_LINE, QGPM_LINE + QGPM_RIGHTTOPAXES});
    ASSERT_EQ(QGreinitialize(chart), 1);
    ExpectRange(chart, QGP_dMANUALMINX, QGP_dMANUALMAXX, -0.5, 10.5);  // X pads even a zero minimum
    ExpectRange(chart, QGP_dMANUALMINTX, QGP_dMANUALMAXTX, 39, 61);
    ExpectY(chart, 9.5, 20.5);
    ExpectRange(chart, QGP_dMANUALMINRY, QGP_dMANUALMAXRY, 95, 205);

    // Choosing another working axis changes what the same properties return, with no new
    // reinitialization.
    chart.Set(QGP_nWORKINGAXIS, 1);
    ExpectY(chart, 950, 2050);
    ExpectRange(chart, QGP_dMANUALMINRY, QGP_dMANUALMAXRY, 950, 2050);  // an unused side repeats the other
}

TEST(DataRanges, PowersOfTenComeFromTheMaximum) {
    // The powers come in steps of three, and the maximum decides, not the largest magnitude: -9e9
    // beside 50 gives 0. A negative maximum counts by its size, so -2e6 gives 6.
    const std::pair<Floats, int> cases[] = {
        {{1, 99000}, 0},  {{1, 250000}, 3},     {{1, 5e7F}, 6},       {{-3e6F, -2e6F}, 6},
        {{-9e9F, 50}, 0}, {{1e-3F, 5e-3F}, -3}, {{1e-5F, 5e-4F}, -6}, {{-5, 0}, 0},
    };
    for (const auto& [data, power] : cases) {
        Chart chart(QGO_GRAPH);
        ASSERT_EQ(QGreinitialize(chart.SetData({data}).SetDouble(QGP_dNULLDATAVALUE, 7)), 1);
        EXPECT_EQ(chart.Get(QGP_nYPOWEROFTEN), power) << data[1];
        // Finding a power does not by itself touch the data; that takes
        // QGP_nSCALEDATABYPOWEROFTEN.
        EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA), data);
    }
}

// After the first run the data already read 250, from which a fresh search would find the power 0.
// Later runs must keep the power found before and must not divide the data or the limit again.
TEST(DataRanges, RepeatedRunsScaleDataAndLimitsOnce) {
    for (const int rescale : {0, 1}) {
        for (const int manualPower : {0, 6}) {
            Chart chart(QGO_GRAPH);
            chart.SetData({{125000, 250000}}).SetDouble(QGP_dUPPERLIMIT, 200000);
            chart.Set({{QGP_nSCALEDATABYPOWEROFTEN, rescale}, {QGP_nMANUALYPOWEROFTEN, manualPower}});
            for (int run = 0; run < 3; ++run) {
                ASSERT_EQ(QGreinitialize(chart), 1);
                // The manual power is added when the data are rescaled, so 6 and the 3 found make
                // 9. Otherwise it has no effect.
                EXPECT_EQ(chart.Get(QGP_nYPOWEROFTEN), rescale ? manualPower + 3 : 3);
                EXPECT_FLOAT_EQ(chart.GetArray<float>(QGP_faYDATA)[1], rescale ? 250 : 250000);
                EXPECT_DOUBLE_EQ(chart.GetDouble(QGP_dUPPERLIMIT), rescale ? 200 : 200000);
            }
        }
    }
}

TEST(DataRanges, DataBeyondAFloatFactorAreNotRescaled) {
    // Bringing these values down would take a factor near 1e-288, which a float can only hold as
    // zero, wiping out the data.
    const std::vector<double> data{1e290, 2e290, 3e290, 4e290};
    Chart chart(QGO_GRAPH);
    chart.Set({{QGP_nDOUBLEYDATA, 1}, {QGP_nSCALEDATABYPOWEROFTEN, 1}}).SetDoubles(QGP_daYDATA, data);
    ASSERT_EQ(QGreinitialize(chart), 1);
    EXPECT_EQ(chart.GetArray<double>(QGP_daYDATA), data);
}

TEST(DataRanges, InfiniteDataAreRefusedUnlessTheHostFixesTheRange) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    chart.SetData({{1, kInfinity}});
    // Codes sent while the chart was set up are thrown away, so that the count below covers the
    // failed run alone.
    host.TakeCodes();
    DebugLog log;
    EXPECT_EQ(QGreinitialize(chart), 0);
    EXPECT_EQ(log.Take(), std::vector{QGERR_INVALIDDATA});
    EXPECT_EQ(host.Count(QGWN_REINITIALIZED), 0);
    // The failure lasts: no image can be made from the chart until its data or settings change.
    EXPECT_EQ(QGresetimage(chart, 0, 0), 0);

    // Only the upper end is infinite, so fixing the maximum is enough.
    EXPECT_TRUE(chart.Set(QGP_nMANUALSCALECONTROLY, QGSC_MAX).Build());
}

// No Z data are set here, although floating stacks take their bases from there. The test asks that
// the run succeeds and does not check the range.
TEST(DataRanges, FloatingStacksWithoutBasesStandOnZero) {
    Chart chart(QGO_GRAPH);
    chart.Set(
        {{QGP_nSTACKEDLATERPASS, 0}, {QGP_nPLOTTINGMETHOD, QGPM_BARSTACKED}, {QGP_nFLOATINGSTACKEDBARS, 1}});
    EXPECT_EQ(QGreinitialize(chart), 1);
}

TEST(DataRanges, CanFollowTheVisiblePageOrZoomWindow) {
    Chart graph(QGO_GRAPH);
    // Subset 1 is not selected, so its 5s must not lower the minimum.
    graph.SetData({{1, 10, 20, 900}, {5, 5, 5, 5}}).SetInts(QGP_naRANDOMSUBSETSTOGRAPH, {0});
    // QGP_nFIRSTPOINT counts from one: two points from the second on are 10 and 20.
    ASSERT_TRUE(graph.Set({{QGP_nAUTOSCALEVISIBLEDATA, 1}, {QGP_nPOINTSTOGRAPH, 2}, {QGP_nFIRSTPOINT, 2}})
                    .Build(800, 600));
    ExpectY(graph, 9.5, 20.5);

    Chart zoomed(QGO_SGRAPH);
    // The sample X data are 10, 25, 75 and 125. The points at 25 and 75 lie inside the window, the
    // one at 10 is on its edge and does not count, and the one at 125 is beyond it.
    zoomed.SetData({{1, 10, 20, 900}}).SetDouble(QGP_dZOOMMINX, 10).SetDouble(QGP_dZOOMMAXX, 100);
    ASSERT_TRUE(zoomed.Set({{QGP_nAUTOSCALEVISIBLEDATA, 1}, {QGP_nZOOMED, 1}}).Build(800, 600));
    ExpectY(zoomed, 9.5, 20.5);
}

}  // namespace
}  // namespace qg::test
