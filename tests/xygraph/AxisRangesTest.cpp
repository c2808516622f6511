// The ranges that the axes of an image show.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/Chart.h"
#include "support/DebugLog.h"
#include "support/Drawing.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using Floats = std::vector<float>;

// Marks the values a quarter and three quarters up the range, and looks for them there.
void ExpectYRange(Chart& chart, double min, double max) {
    // Two colors that nothing else is expected to use let the picture be searched for each mark on
    // its own.
    const std::vector<COLORREF> colors{RGB(1, 2, 3), RGB(4, 5, 6)};
    chart.Set(QGP_nSHOWYAXISANNOTATIONS, 1).SetColors(QGP_dwaYAXISANNOTATIONCOLOR, colors);
    // Two marks pin down both ends of a linear axis: for -70 to 130 they stand at -20 and 80, and
    // a wrong minimum or maximum moves at least one of them.
    chart.SetDoubles(QGP_daYAXISANNOTATION, {(3 * min + max) / 4, (min + 3 * max) / 4});
    ASSERT_TRUE(chart.SetInts(QGP_naYAXISANNOTATIONTYPE, {0, 0}).Build());

    // The rectangle is read after the build, which lays out the graph.
    const auto graph = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
    const Picture picture = Render(chart);
    // Pixel rows grow downwards, so the lower value lies three quarters of the way to the bottom
    // edge. Two pixels are allowed for rounding and line width.
    EXPECT_NEAR(picture.Bounds(colors[0]).top, (3 * graph.bottom + graph.top) / 4, 2);
    EXPECT_NEAR(picture.Bounds(colors[1]).top, (graph.bottom + 3 * graph.top) / 4, 2);
}

TEST(AxisRanges, OfTheLeftYAxis) {
    using Setup = std::function<void(Chart&)>;
    // The inner lambda copies its arguments, as it runs long after this call has returned.
    const auto stacked = [](int method, int comparison) -> Setup {
        return [=](Chart& c) {
            c.Set({{QGP_nSTACKEDLATERPASS, 0},
                   {QGP_nPLOTTINGMETHOD, method},
                   {QGP_nCOMPARISONSUBSETS, comparison}});
        };
    };
    // The data span -20 to 80. At 50 percent the axis spans 200 instead of 100, and an offset of
    // 25 puts a quarter of that, 50, below the data: -70 to 130.
    const Setup percent = [](Chart& c) { c.Set({{QGP_nYSCALEPERCENT, 50}, {QGP_nYSCALEOFFSET, 25}}); };
    const Setup zoomed = [](Chart& c) {
        c.Set(QGP_nZOOMED, 1).SetDouble(QGP_dZOOMMINY, 30).SetDouble(QGP_dZOOMMAXY, 40);
    };
    // Positive and negative values stack apart: 30 + 40 + 80 gives 150 at the first point, -10 -
    // 20 gives -30 at the second. As a comparison subset the last one leaves the stacks at 70, and
    // its own 80 sets the maximum.
    const struct {
        const char* name;
        Setup setup;
        double min, max;
    } cases[] = {
        {"scale percent", percent, -70, 130},
        {"zoom", zoomed, 30, 40},
        {"stacked", stacked(QGPM_BARSTACKED, 0), -30, 150},
        {"a comparison subset above the stacks", stacked(QGPM_AREASTACKED, 1), -30, 80},
        {"percent stacked", stacked(QGPM_BARSTACKEDPERCENT, 0), 0, 102},
    };
    Host host;
    for (const auto& c : cases) {
        Chart chart(host, QGO_GRAPH);
        // Without a margin the axis ends exactly where the data or stacks end. The case's setup
        // comes last, so it can override these settings.
        c.setup(chart.SetData({{30, -10}, {40, -20}, {80, 5}}).Set(QGP_nXRANGEMARGIN, 0));
        SCOPED_TRACE(c.name);
        ExpectYRange(chart, c.min, c.max);
    }
}

TEST(AxisRanges, AnEmptyZoomWindowGivesNoImageUnlessTheDataAreRescaled) {
    for (const int rescaled : {0, 1}) {
        Chart chart(QGO_SGRAPH);
        chart.Set({{QGP_nZOOMED, 1}, {QGP_nSCALEDATABYPOWEROFTEN, rescaled}});
        chart.SetDouble(QGP_dZOOMMINX, 50).SetDouble(QGP_dZOOMMAXX, 50);
        DebugLog log;
        ASSERT_TRUE(chart.Build(800, 600));
        // Build succeeds either way, so the failure shows in the log and in the missing title.
        EXPECT_EQ(log.Take().size(), rescaled ? 0U : 1U);
        EXPECT_EQ(ReadDrawing(chart).Shows("Main Title"), rescaled == 1);
    }
}

// The expected rows fit seven bins of 10 over a common range of 10 to 80. A value on an inner edge
// falls into the lower bin: 20 joins 10 in the first, while 21 opens the second. The 0 in the
// first subset is null and is not counted.
TEST(AxisRanges, AHistogramLeavesItsCountsInTheZData) {
    Chart chart(QGO_GRAPH);
    chart.SetData({{10, 20, 21, 0, 80, 80}, {45, 45, 45, 45, 45, 71}, {30, 30, 0, 30, 30, 30}});
    ASSERT_TRUE(
        chart.Set({{QGP_nPLOTTINGMETHOD, QGPM_HISTOGRAM}, {QGP_nCOMPARISONSUBSETS, 1}}).Build(800, 600));
    EXPECT_EQ(chart.GetArray<float>(QGP_faZDATA),
              (Floats{2, 1, 0, 0, 0, 0, 2,     //
                      0, 0, 0, 5, 0, 0, 1,     //
                      0, 0, 0, 0, 0, 0, 0}));  // a constant is not counted

    // The point counts lie on either side of the steps at 30 and 250. With one subset the array is
    // a single row, so its size is the number of bins.
    for (const auto& [points, bins] : {std::pair{29, 7U}, {30, 9U}, {249, 13U}, {250, 15U}}) {
        ASSERT_TRUE(chart.Set({{QGP_nSUBSETS, 1}, {QGP_nPOINTS, points}}).Build(800, 600));
        EXPECT_EQ(chart.GetArray<float>(QGP_faZDATA).size(), bins);
    }
}

}  // namespace
}  // namespace qg::test
