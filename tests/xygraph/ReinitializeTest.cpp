// What reinitialisation of an x/y chart repairs, derives and reports.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "support/Chart.h"
#include "support/DebugLog.h"

namespace qg::test {
namespace {

using Ints = std::vector<int>;
using Floats = std::vector<float>;

// Nothing is reinitialized here, so all these values must be in place from creation on.
TEST(XyReinitialize, ANewScientificGraphHasSampleDataAndTitles) {
    Chart scientific(QGO_SGRAPH);
    // The working axis counts from zero, the titles from one: axis 4 is "#5".
    scientific.Set(QGP_nWORKINGAXIS, 4);
    EXPECT_EQ(scientific.GetArray<float>(QGP_faXDATA), (Floats{10, 25, 75, 125}));
    EXPECT_EQ(scientific.GetText(QGP_szRYAXISLABEL), "Right Y Axis #5");
    const auto extra = scientific.GetValue<ExtraAxisRecord>(QGP_naEXTRATXAXIS);
    EXPECT_STREQ(extra.title, "Extra Top X Axis");
    EXPECT_EQ(extra.size, 120);
    EXPECT_EQ(extra.style, QGAS_NONE);
}

TEST(XyReinitialize, TheArraysInUseGetACellForEverySubsetAndPoint) {
    for (const int type : {QGO_GRAPH, QGO_SGRAPH, QGO_PGRAPH}) {
        SCOPED_TRACE(type);
        Chart chart(type);
        // The point count is raised after the data are set, which leaves the arrays a point short
        // for each subset: 4 cells where 2 subsets of 3 points need 6.
        chart.SetData({{1, 2}, {3, 4}}).SetData({{5, 6}, {7, 8}}, QGP_faXDATA).Set(QGP_nPOINTS, 3);
        ASSERT_EQ(QGreinitialize(chart), 1);
        EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA).size(), 6u);
        EXPECT_EQ(chart.GetArray<float>(QGP_faXDATA).size(), type == QGO_GRAPH ? 4u : 6u)
            << "a graph's X data are left as the host gave them";

        // Switching to doubles moves the work to other arrays. These must grow to 3 times 3 cells,
        // while the float arrays keep the size of the earlier run.
        chart.Set({{QGP_nDOUBLEYDATA, 1}, {QGP_nDOUBLEXDATA, 1}, {QGP_nSUBSETS, 3}});
        ASSERT_EQ(QGreinitialize(chart), 1);
        EXPECT_EQ(chart.GetArray<double>(QGP_daYDATA).size(), 9u);
        EXPECT_EQ(chart.GetArray<double>(QGP_daXDATA).size(), type == QGO_GRAPH ? 0u : 9u);
        EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA).size(), 6u) << "the array not in use stays";
    }
}

TEST(XyReinitialize, ClampsSettingsWhereTheHostCanSeeIt) {
    // A value out of range is not always cut to the nearest bound: a separator size of 301 falls
    // back to 100 although 300 is allowed, whereas a text size of 600 becomes 500.
    const struct {
        UINT id;
        int set, expected;
    } cases[] = {
        {QGP_nHOTSPOTLIMIT, 5, 900000},
        {QGP_nMULTIAXISSEPARATORSIZE, 301, 100},
        {QGP_nMULTIAXISSEPARATORSIZE, 300, 300},
        {QGP_nMINLOGLABELSPACING, 0, 7},
        {QGP_nPERCENTOPTION, 0, 100},
        {QGP_nLINEANNOTATIONTEXTSIZE, 10, 20},
        {QGP_nAXISANNOTATIONTEXTSIZE, 600, 500},
        {QGP_nSUBSETSTOGRAPH, 1, 0},
        {QGP_nPOINTSTOGRAPH, 1, 0},
        {QGP_nLEGENDSTYLE, QGLS_OUTSIDEAXIS, QGLS_INSIDEAXIS},
        {QGP_nWORKINGAXIS, 3, 0},
    };
    for (const auto& c : cases) {
        Chart chart(QGO_GRAPH);
        ASSERT_EQ(QGreinitialize(chart.Set(c.id, c.set)), 1);
        // The corrected value is written back to the property, so the host reads what is in force.
        EXPECT_EQ(chart.Get(c.id), c.expected) << c.id;
    }
}

TEST(XyReinitialize, SubsetsPerAxisMustShareOutAllSubsets) {
    // A list that is not accepted becomes one axis with all 7 subsets. The sum alone does not
    // decide: 9 and -2 make 7 but hold a negative count. INT_MAX twice and 9 would also make 7 in
    // wrapping 32-bit arithmetic, so the sum must not overflow.
    const std::pair<Ints, Ints> cases[] = {
        {{3, 4}, {3, 4}}, {{2, 2}, {7}},
        {{7, 0}, {7}},    {{1, 1, 1, 1, 1, 1, 1}, {7}},
        {{9, -2}, {7}},   {{INT_MAX, INT_MAX, 9}, {7}},
    };
    for (const auto& [set, expected] : cases) {
        Chart chart(QGO_GRAPH);
        chart.Set({{QGP_nSUBSETS, 7}, {QGP_nALLOWHISTOGRAM, 1}, {QGP_nLIMITREGIONS, QGLR_BOTH}});
        ASSERT_EQ(QGreinitialize(chart.SetInts(QGP_naMULTIAXESSUBSETS, set)), 1);
        EXPECT_EQ(chart.GetArray<int>(QGP_naMULTIAXESSUBSETS), expected);
        // Histograms and limit regions need a single axis, so both are switched off where the list
        // is kept with two.
        EXPECT_EQ(chart.Get(QGP_nALLOWHISTOGRAM), expected.size() == 1);
        EXPECT_EQ(chart.Get(QGP_nLIMITREGIONS), expected.size() == 1 ? QGLR_BOTH : QGLR_NONE);
    }
}

TEST(XyReinitialize, ComparisonAndRightCountsMustFitTheirAxis) {
    // The two counts together may not exceed the 4 subsets, or both are dropped. Negative counts
    // become 0 before that check: -1 and 4 leave 0 and 4, while -5 and 7 do not pass as a sum of
    // 2. The last pair would overflow an int sum.
    const struct {
        int comparison, right, keptComparison, keptRight;
    } cases[] = {{1, 2, 1, 2}, {3, 2, 0, 0}, {-5, 7, 0, 0}, {-1, 4, 0, 4}, {INT_MAX, INT_MAX, 0, 0}};
    for (const auto& c : cases) {
        Chart chart(QGO_GRAPH);
        chart.Set({{QGP_nSUBSETS, 4},
                   {QGP_nCOMPARISONSUBSETS, c.comparison},
                   {QGP_nRYAXISCOMPARISONSUBSETS, c.right}});
        ASSERT_EQ(QGreinitialize(chart), 1);
        EXPECT_EQ(chart.Get(QGP_nCOMPARISONSUBSETS), c.keptComparison);
        EXPECT_EQ(chart.Get(QGP_nRYAXISCOMPARISONSUBSETS), c.keptRight);
    }
}

TEST(XyReinitialize, GraphedAxesOrGroupsShareTheHeight) {
    // Proportions must match the axes or groups in number and add up to 1, otherwise all get equal
    // shares. When only some are graphed, their shares are stretched to fill the height: 0.125 and
    // 0.125 become 0.5 each. With groups of 1 and 3 axes, the selected axes 1 and 2 both lie in
    // the second group, which takes everything. A group count beyond the axes left takes those
    // that remain. The accepted shares are binary fractions, so they compare exactly.
    const struct {
        Floats set;
        Ints groups, selected;
        Floats working;
    } cases[] = {
        {{0.5F, 0.25F, 0.125F, 0.125F}, {}, {}, {0.5F, 0.25F, 0.125F, 0.125F}},
        {{0.5F, 0.25F, 0.125F, 0.125F}, {}, {3, 2}, {0.5F, 0.5F}},
        {{0.5F, 0.6F, 0.1F, 0.1F}, {}, {}, {0.25F, 0.25F, 0.25F, 0.25F}},
        {{0.5F, 0.5F}, {}, {}, {0.25F, 0.25F, 0.25F, 0.25F}},  // too few
        {{0.75F, 0.25F}, {1, 3}, {}, {0.75F, 0.25F}},
        {{0.75F, 0.25F}, {1, 3}, {1, 2}, {1.0F}},
        {{}, {2, INT_MAX, 1, 1, 1, 1, 1, 1}, {}, {0.5F, 0.5F}},
    };
    for (const auto& c : cases) {
        Chart chart(QGO_GRAPH);
        chart.Set(QGP_nSUBSETS, 4).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1, 1});
        chart.SetFloats(QGP_faMULTIAXESPROPORTIONS, c.set).SetInts(QGP_naEXTRALEGENDSUBSETS, c.groups);
        ASSERT_EQ(QGreinitialize(chart.SetInts(QGP_naRANDOMSUBSETSTOGRAPH, c.selected)), 1);
        EXPECT_EQ(chart.GetArray<float>(QGP_faWORKINGAXESPROPORTIONS), c.working);
    }
}

TEST(XyReinitialize, DropsIndexesOfTheListsInForce) {
    Chart chart(QGO_GRAPH);
    // This mode puts the list of selected points in force; without it their indexes would not be
    // looked at.
    chart.Set({{QGP_nSUBSETS, 5}, {QGP_nRANDOMPOINTSMODE, QGRP_SELECTED}});
    chart.SetInts(QGP_naRANDOMSUBSETSTOGRAPH, {0, 7, -1, 2}).SetInts(QGP_naRANDOMPOINTSTOGRAPH, {4, 3});
    chart.SetInts(QGP_naUSERRANDOMSUBSETSTOGRAPH, {9});
    DebugLog log;
    ASSERT_EQ(QGreinitialize(chart), 1);
    // One code is logged for each index dropped: 7 and -1 of the subsets, 4 of the points. Indexes
    // count from zero, so 3 is the last of four points.
    EXPECT_EQ(log.Take(), (Ints{QGERR_RANDOMSUBSET, QGERR_RANDOMSUBSET, QGERR_RANDOMPOINT}));
    EXPECT_EQ(chart.GetArray<int>(QGP_naRANDOMSUBSETSTOGRAPH), (Ints{0, 2}));
    EXPECT_EQ(chart.GetArray<int>(QGP_naRANDOMPOINTSTOGRAPH), (Ints{3}));
    // The index 9 is out of range too but stays, as this list is not in force.
    EXPECT_EQ(chart.GetArray<int>(QGP_naUSERRANDOMSUBSETSTOGRAPH), (Ints{9}));
}

TEST(XyReinitialize, CountsAreRaisedToOneAndAbsurdOnesRefused) {
    // A count of -3 is taken as 1. INT_MAX is refused and leaves the count of the new chart, also
    // 1, so the chart still works.
    for (const auto& [count, taken] : {std::pair{-3, 1}, {INT_MAX, 0}}) {
        Chart chart(QGO_SGRAPH);
        EXPECT_EQ(DeclareCounts(chart, count, 0), taken);
        EXPECT_EQ(QGreinitialize(chart), 1);
        EXPECT_EQ(chart.Get(QGP_nSUBSETS), 1);
    }
}

TEST(XyReinitialize, AZoomThatLeavesNothingToGraphIsUndoneOnce) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    // Comparison subsets never scroll, so the page stays empty.
    chart.Set({{QGP_nSUBSETS, 2}, {QGP_nCOMPARISONSUBSETS, 2}, {QGP_nSUBSETSTOGRAPH, 1}});
    chart.Set(
        {{QGP_nZOOMSTYLE, QGZS_HORIZONTAL}, {QGP_nPOINTSTOGRAPH, 2}, {QGP_nFIRSTPOINT, 2}, {QGP_nZOOMED, 1}});
    // The codes sent so far are dropped, so the list below shows this run alone.
    host.TakeCodes();
    ASSERT_EQ(QGreinitialize(chart), 1);
    // The host hears of the undone zoom before the end of the run, and each code comes once, so
    // undoing does not start a second round of messages.
    EXPECT_EQ(host.TakeCodes(), (Ints{QGWN_UNDOZOOM, QGWN_REINITIALIZED}));
    EXPECT_EQ(chart.Get(QGP_nZOOMED), 0);
    // No zoom box saved any paging, so all points come back.
    EXPECT_EQ(chart.Get(QGP_nFIRSTPOINT), 1);
    EXPECT_EQ(chart.Get(QGP_nPOINTSTOGRAPH), 0);
}

TEST(XyReinitialize, GeneratesTheDatesOfAGraphWithoutXData) {
    constexpr double kFriday = 36532;  // 7 January 2000
    constexpr double kHour = 1.0 / 24;
    // Offsets are days from the Friday. Skipping the weekend makes the next day 3, a Monday.
    // Months follow the calendar, with 31 days and then 29 in the leap year 2000, hence 60. An
    // interval of 60 counts minutes: two points a day are an hour apart, then the next day starts
    // again at the session's time. A day cut off by midnight goes on at 0:00, so 23.5 hours is
    // followed by day 1.
    const struct {
        int interval, perDay, skipWeekends;
        double time;
        std::vector<double> days;
        double timeLeft;
    } cases[] = {
        {QGDI_DAY, 0, 0, 0.5, {0, 1, 2, 3}, 0},
        {QGDI_DAY, 0, 1, 0, {0, 3, 4, 5}, 0},
        {QGDI_WEEK, 0, 0, 0, {0, 7, 14, 21}, 0},
        {QGDI_MONTH, 0, 0, 0, {0, 31, 60, 91}, 0},
        {0, 0, 0, 0.25, {0.25, 0.25, 0.25, 0.25}, 0.25},
        {60, 2, 1, 0.5, {0.5, 0.5 + kHour, 3.5, 3.5 + kHour}, 0.5},
        {60, 24, 0, 22.5 * kHour, {22.5 * kHour, 23.5 * kHour, 1, 1 + kHour}, 22.5 * kHour},
    };
    for (const auto& c : cases) {
        Chart chart(QGO_GRAPH);
        chart.Set(
            {{QGP_nDATETIMEMODE, QGSD_FROM1899}, {QGP_nDOUBLEXDATA, 1}, {QGP_nDATEDATAINTERVAL, c.interval}});
        chart.Set({{QGP_nDATEPOINTSPERDAY, c.perDay}, {QGP_nSKIPWEEKENDS, c.skipWeekends}});
        // The start holds the day and the time together. Day, week and month intervals drop the
        // time, so the first case starts at 0 and not at 0.5.
        ASSERT_EQ(QGreinitialize(chart.SetDouble(QGP_dSESSIONSTART, kFriday + c.time)), 1);
        const std::vector<double> dates = chart.GetArray<double>(QGP_daXDATA);
        ASSERT_EQ(dates.size(), c.days.size());
        for (std::size_t i = 0; i < dates.size(); ++i) {
            // The tolerance is about a tenth of a second.
            EXPECT_NEAR(dates[i] - kFriday, c.days[i], 1e-6) << c.interval << " at " << i;
        }
        // The day is used up by the dates; what stays in the property is the time of day, or 0
        // where the interval ignores it.
        EXPECT_NEAR(chart.GetDouble(QGP_dSESSIONSTART), c.timeLeft, 1e-6);
    }
}

}  // namespace
}  // namespace qg::test
