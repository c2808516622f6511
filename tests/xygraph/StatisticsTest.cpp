// The subsets that a graph appends for QGP_naAUTOSTATSUBSETS.
#include <gtest/gtest.h>

#include <vector>

#include "support/Chart.h"
#include "support/DebugLog.h"

namespace qg::test {
namespace {

using Floats = std::vector<float>;

Floats Appended(Chart& chart, const std::vector<int>& codes) {
    // The size is taken before the run, so whatever lies beyond it afterwards was appended. The
    // data must already have a cell for each subset and point.
    const std::size_t before = chart.GetArray<float>(QGP_faYDATA).size();
    EXPECT_EQ(QGreinitialize(chart.SetInts(QGP_naAUTOSTATSUBSETS, codes)), 1);
    const Floats all = chart.GetArray<float>(QGP_faYDATA);
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

TEST(Statistics, EachMeasureAndItsCorners) {
    constexpr float kNull = -1;
    // Measures over all points repeat one number for each point. Deviations divide by the count
    // less one: 10, 12 and 14 have mean 12 and deviation 2, so three deviations below is 6. A
    // single subset has deviation 0. Comparison subsets are left out, so the 99s do not count.
    // Where no value is left, the result is null.
    const struct {
        int code;
        std::vector<Floats> data;
        int comparison;
        Floats expected;
    } cases[] = {
        {QGSTAT_MINALL, {{3, kNull}, {5, 8}}, 0, {3, 3}},
        {QGSTAT_MEANALL, {{3, kNull}, {5, 8}}, 0, {4, 4}},  // the null value counts as one of four
        {QGSTAT_MAXPOINT, {{3, 9}, {5, 8}, {99, 99}}, 1, {5, 9}},
        {QGSTAT_PLUS2SDPOINT, {{1, 4}, {3, 4}, {5, 4}}, 0, {7, 4}},
        {QGSTAT_MINUS3SDALL, {{10}, {12}, {14}}, 0, {6}},
        {QGSTAT_PLUS1SDPOINT, {{2, 7}}, 0, {2, 7}},
        {QGSTAT_MINPOINT, {{kNull, 2}, {kNull, 3}}, 0, {kNull, 2}},
        {QGSTAT_MEANPOINT, {{1, 2}}, 1, {kNull, kNull}},
    };
    for (const auto& c : cases) {
        Chart chart(QGO_GRAPH);
        chart.SetData(c.data).SetDouble(QGP_dNULLDATAVALUE, kNull).Set(QGP_nCOMPARISONSUBSETS, c.comparison);
        EXPECT_EQ(Appended(chart, {c.code}), c.expected) << c.code;
    }
}

TEST(Statistics, BecomeLabelledComparisonSubsetsOnce) {
    Chart chart(QGO_GRAPH);
    chart.SetData({{1, 2, 3, 4}, {5, 6, 7, 8}});
    DebugLog log;
    // The code 12 in the middle is no measure: it is logged and skipped, and the codes around it
    // still work.
    EXPECT_EQ(Appended(chart, {QGSTAT_MEANALL, 12, QGSTAT_SUMPOINT}),
              (Floats{4.5, 4.5, 4.5, 4.5, 6, 8, 10, 12}));
    EXPECT_EQ(log.Take(), std::vector{QGERR_AUTOSTATSUBSET});
    // A second run must not append the statistics again, or take the appended subsets for data.
    ASSERT_EQ(QGreinitialize(chart), 1);
    EXPECT_EQ(chart.Get(QGP_nSUBSETS), 4);
    EXPECT_EQ(chart.Get(QGP_nCOMPARISONSUBSETS), 2);
    EXPECT_EQ(chart.GetText(QGP_szaSUBSETLABELS), "Subset 1\tSubset 2\t* Avg all pts\t* Sum per pt\t");
}

TEST(Statistics, NeedOneAxisAndSubsetsThatLieTogether) {
    Chart severalAxes(QGO_GRAPH);
    severalAxes.SetData({{1, 2}, {5, 6}}).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1});
    EXPECT_EQ(Appended(severalAxes, {QGSTAT_MEANALL}), Floats{});

    // With this orientation the cells of a point lie together, so a new subset could not simply be
    // added at the end.
    Chart transposed(QGO_GRAPH);
    transposed.SetData({{1, 2}, {5, 6}}).Set(QGP_nDATAORIENTATION, 0);
    EXPECT_EQ(Appended(transposed, {QGSTAT_MEANALL}), Floats{});
}

// Each subset is sorted by itself, and the point labels follow the last one: 20, 50, 30 becomes
// 50, 30, 20, which puts b first and a last. The third point has no label and gets its number. The
// shares add up to 50, 80 and 100 percent; the first subset sums to 0 and gets zeros instead of a
// division by it. The mean asked for beside it is not appended.
TEST(Statistics, ParetoRunsAloneAndSortsDataAndLabels) {
    Chart chart(QGO_GRAPH);
    chart.SetData({{-1, 0, 1}, {20, 50, 30}}).SetLabels(QGP_szaPOINTLABELS, {"a", "b"});
    EXPECT_EQ(Appended(chart, {QGSTAT_MEANALL, QGSTAT_PARETODESCENDING}), (Floats{0, 0, 0, 50, 80, 100}));
    EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA)[0], 1);
    EXPECT_EQ(chart.GetText(QGP_szaPOINTLABELS), "b\t3\ta\t");
    EXPECT_EQ(chart.GetText(QGP_szaSUBSETLABELS),
              "Subset 1\tSubset 2\t* Subset 1 Accum %\t* Subset 2 Accum %\t");
    EXPECT_EQ(chart.Get(QGP_nRYAXISCOMPARISONSUBSETS), 2);
    EXPECT_EQ(chart.GetText(QGP_szRYAXISLABEL), "Percentage");
    // The right axis shows percentages, with a little room above 100.
    EXPECT_EQ(chart.GetDouble(QGP_dMANUALMAXRY), 103.0);
}

}  // namespace
}  // namespace qg::test
