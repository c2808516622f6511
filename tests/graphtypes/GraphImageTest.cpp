// How the images of the graph and the scientific graph are put together.
#include <gmock/gmock.h>

#include <climits>

#include "support/Chart.h"
#include "support/DebugLog.h"
#include "support/Drawing.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

// Builds charts and judges them from four sides: the pixels of the window, the shapes and texts of
// the recorded drawing, the hot spots, and the values that the properties hold afterwards. Shapes
// of the first subset are picked out by this colour, so a test that recolours the subsets cannot
// use it. Hot spots are asked for in window pixels, while the drawing has a scale of its own, so
// some tests convert between the two.
constexpr COLORREF kFirstSubsetColor = 0x008000;

// Where the first point lies between the left and right edge of the graph, from 0 to 1.
double FirstPointFraction(Chart& chart, ShapeKind kind) {
    chart.Set({{QGP_nDATASHADOWS, 0}, {QGP_nALLOWGRAPHHOTSPOT, 1}}).Build();
    const HotSpotRecord graph = chart.HotSpotAt(400, 300);
    const Drawing drawing = ReadDrawing(chart);
    const auto shapes = kind == ShapeKind::Polygon ? drawing.Filled(kind, kFirstSubsetColor)
                                                   : drawing.Stroked(kind, kFirstSubsetColor);
    // The record's edges and the shape's points are in the same units here. The factor 1.0 makes
    // this a division of doubles.
    return 1.0 * (shapes.at(0).points.at(0).x - graph.left) / (graph.right - graph.left);
}

TEST(GraphImage, EveryKindShowsItsSampleInItsWindow) {
    const Host host;
    for (const int type : kAllChartTypes) {
        const Chart chart(host, type);
        // Paints at once, so that the capture does not meet a window still waiting for its paint
        // message.
        UpdateWindow(chart);
        const Picture window = Capture(chart);
        EXPECT_EQ(window, Render(chart, window.width, window.height)) << type;
        EXPECT_TRUE(ReadDrawing(chart).Shows("Main Title")) << type;
        EXPECT_GT(window.Count(kFirstSubsetColor), 0) << type;
    }
}

TEST(GraphImage, PointMarginFollowsTheMethodsAndTables) {
    const Host host;
    Chart chart(host, QGO_GRAPH);
    // Four points share the width, and each lies in the middle of its quarter: 0.5 / 4 = 0.125.
    EXPECT_NEAR(FirstPointFraction(chart, ShapeKind::Polyline), 0.5 / 4, 0.002);
    chart.Set(QGP_nPLOTTINGMETHOD, QGPM_AREA);
    // An area starts right at the edge, with no margin.
    EXPECT_NEAR(FirstPointFraction(chart, ShapeKind::Polygon), 0.0, 0.002);

    // A table with a column under each point needs half a point on either side.
    chart.SetFloat(QGP_fPOINTMARGINBAR, 0.2F);
    chart.Set({{QGP_nTASHOW, 1},
               {QGP_nTAROWS, 1},
               {QGP_nTACOLUMNS, 4},
               {QGP_nTALOCATION, 100},
               {QGP_nTADRAWPASS, 8}});
    // The margin comes from the four table columns, so it is 0.125 again and not the 0.2 set for
    // bars.
    EXPECT_NEAR(FirstPointFraction(chart, ShapeKind::Polygon), 0.5 / 4, 0.002);
}

TEST(GraphImage, TableAloneHasNoAxesDataOrLegend) {
    const Host host;
    Chart chart(host, QGO_GRAPH);
    chart.Set({{QGP_nGRAPHTABLEMODE, QGGT_TABLE}, {QGP_nALLOWGRAPHHOTSPOT, 1}, {QGP_nALLOWTABLEHOTSPOT, 1}});
    chart.Set(QGP_nDATAPRECISION, 0).Build();
    const Drawing drawing = ReadDrawing(chart);
    EXPECT_TRUE(drawing.Shows("175"));
    EXPECT_FALSE(drawing.Shows("Y Axis #1"));
    EXPECT_TRUE(drawing.Stroked(ShapeKind::Polyline, kFirstSubsetColor).empty());

    const POINT cell = drawing.Find("175")->position;
    // The drawing is 5000 units wide and high, the window 800 by 600 pixels: x 2500 becomes 400.
    // The two pixels lead from the text's reference point into the cell.
    EXPECT_EQ(chart.HotSpotAt(cell.x * 800 / 5000 - 2, cell.y * 600 / 5000 + 2).kind, QGHS_TABLE);
}

TEST(GraphImage, StackOfComparisonSubsetsAloneFallsBackOnAllSubsets) {
    Chart chart(QGO_GRAPH);
    // With one comparison subset, subset 2 is the one that is not stacked. Choosing it alone
    // leaves a stacked bar nothing to stack, and the build clears the choice.
    chart.SetData({{1, 2}, {3, 4}, {5, 6}}).SetInts(QGP_naUSERRANDOMSUBSETSTOGRAPH, {2});
    chart.Set({{QGP_nSTACKEDLATERPASS, 0},
               {QGP_nCOMPARISONSUBSETS, 1},
               {QGP_nUSEUSERSETTINGS, 1},
               {QGP_nUSERPLOTTINGMETHOD, QGPM_BARSTACKED}});
    ASSERT_TRUE(chart.Build(800, 600));
    EXPECT_TRUE(chart.GetArray<int>(QGP_naUSERRANDOMSUBSETSTOGRAPH).empty());
}

TEST(GraphImage, CountsThatNoArrayCanHoldFailCleanly) {
    for (const int type : {QGO_GRAPH, QGO_SGRAPH, QGO_PGRAPH}) {
        Chart chart(type);
        chart.Set(QGP_nSUBSETS, 3);
        // Three subsets of INT_MAX points overflow an int count of cells. The setter refuses, the
        // old count of 4 stays, and the chart can still be built.
        EXPECT_EQ(QGnset(chart, QGP_nPOINTS, INT_MAX), 0);
        EXPECT_EQ(chart.Get(QGP_nPOINTS), 4);
        EXPECT_TRUE(chart.SetData({{1, 2, 3}}).Build(800, 600));
    }
}

TEST(GraphImage, ChangedChartIsReinitialisedFirstAndNeverBuiltInsideABuild) {
    for (const auto& [type, message] : {std::pair{QGO_GRAPH, 50023}, std::pair{QGO_SGRAPH, 50024}}) {
        Host host;
        Chart chart(host, type);
        std::vector<int> nested;
        host.onNotification = [&](const Notification& notification) {
            if (notification.code == QGWN_CUSTOMAXISLABEL) {
                // Runs while the outer call is still building, so it has to return 0.
                nested.push_back(QGresetimage(chart, 0, 0));
            }
        };
        DebugLog log;
        chart.Set(QGP_nCUSTOMGRIDNUMBERS, 1);
        EXPECT_EQ(QGresetimage(chart, 0, 0), 1);
        EXPECT_EQ(log.Take(), std::vector{message});
        // Each(0) also holds for an empty vector, so the test must first show that a nested call
        // took place.
        EXPECT_THAT(nested, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(0)));
    }
}

TEST(GraphImage, NumberHotSpotsSurviveAnyNumberOfRebuilds) {
    const Host host;
    Chart chart(host, QGO_GRAPH);
    chart.Set(QGP_nALLOWYAXISNUMBERHOTSPOTS, 1);
    for (int i = 0; i < 60; ++i) {
        chart.Build();
    }
    // Found in the drawing after the last of the 60 builds, then scaled to pixels as for the table
    // cell.
    const POINT number = ReadDrawing(chart).Find("100")->position;
    EXPECT_EQ(chart.HotSpotAt(number.x * 800 / 5000 - 3, number.y * 600 / 5000 + 5).kind, QGHS_YAXISNUMBER);
}

}  // namespace
}  // namespace qg::test
