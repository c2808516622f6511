// The zoom box and its undoing, and the dragging of separators and annotations.
#include <cstdio>
#include <utility>

#include "interaction/User.h"
#include "support/Drawing.h"

namespace qg::test {
namespace {

// What a release gives when it changes nothing. Drag returns the codes of the release alone, so
// those of the press and the moves don't appear in either list.
const Codes kClick{QGWN_LBUTTONUP};
const Codes kZoom{QGWN_REINITIALIZED, QGWN_ZOOMED, QGWN_LBUTTONUP};

// The box is drawn from bottom right to top left, so the limits have to be sorted: X from 80 and
// 20 to 20..80, Y from 30 and 70 to 30..70. A zero in the table stands for an axis that keeps its
// whole range of 0 to 100.
TEST(ZoomTest, EachStyleZoomsItsOwnAxes) {
    const std::tuple<int, double, double> styles[] = {
        {QGZS_BOTH, 20, 30}, {QGZS_HORIZONTAL, 20, 0}, {QGZS_VERTICAL, 0, 30}};
    for (const auto& [style, x, y] : styles) {
        SCOPED_TRACE(style);
        User user(QGO_SGRAPH);
        user.Show({{QGP_nZOOMSTYLE, style}});
        EXPECT_EQ(user.Drag(user.At(80, 30), user.At(20, 70)), kZoom);
        ExpectWindow(user.chart, QGP_dZOOMMINX, QGP_dZOOMMAXX, x, 100 - x);
        ExpectWindow(user.chart, QGP_dZOOMMINY, QGP_dZOOMMAXY, y, 100 - y);
    }
}

TEST(ZoomTest, ASmallBoxOrAPressOnAHotSpotIsAClick) {
    User user(QGO_SGRAPH);
    user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH}, {QGP_nALLOWGRAPHHOTSPOT, 1}});
    // The press lands on the graph's hot spot and so starts no box, however far the mouse goes.
    // Shift starts one from the same pixel.
    EXPECT_EQ(user.Drag({300, 200}, {400, 300}), kClick);
    // Both sides of a box count: 19 pixels wide is too narrow although it is 200 high, and 20 by
    // 20 is just enough.
    EXPECT_EQ(user.Drag({300, 200}, {319, 400}, MK_SHIFT), kClick);
    EXPECT_EQ(user.Drag({300, 200}, {320, 220}, MK_SHIFT), kZoom);
}

// The X axis runs from 1 to 100, so its exponents run from 0 to 2. A quarter and a half of the way
// along are the exponents 0.5 and 1, or the values 3.16 and 10. QGZK_CHART stores the exponents
// and the other kinds store the values. QGZK_LINE stores its end as the minimum and its start as
// the maximum, unsorted, and leaves the chart unzoomed.
TEST(ZoomTest, LogarithmicLimitsAreExponentsUnlessTheHostZooms) {
    const std::tuple<int, double, double> kinds[] = {
        {QGZK_CHART, 0.5, 1}, {QGZK_HOST, 3.16, 10}, {QGZK_LINE, 10, 3.16}};
    for (const auto& [kind, min, max] : kinds) {
        SCOPED_TRACE(kind);
        User user(QGO_SGRAPH);
        user.Range(QGP_nMANUALSCALECONTROLX, QGP_dMANUALMINX, QGP_dMANUALMAXX, 1, 100);
        user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH}, {QGP_nZOOMKIND, kind}, {QGP_nXAXISSCALECONTROL, QGAC_LOG}});
        // When the chart doesn't zoom by itself, QGWN_ZOOMED follows the release and there is no
        // QGWN_REINITIALIZED.
        EXPECT_EQ(user.Drag(user.At(25, 70), user.At(50, 30)),
                  (kind == QGZK_CHART ? kZoom : Codes{QGWN_LBUTTONUP, QGWN_ZOOMED}));
        ExpectWindow(user.chart, QGP_dZOOMMINX, QGP_dZOOMMAXX, min, max, 0.1);
        EXPECT_EQ(user.chart.Get(QGP_nZOOMED), kind != QGZK_LINE);
    }
}

TEST(ZoomTest, ABoxOverStackedAxesKeepsThoseThatItCovers) {
    User user(QGO_SGRAPH);
    user.StackAxes();
    user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH}});
    // The box starts at 75 on axis 1 and ends at 50 on axis 2. It takes in 0..75 of the first and
    // 50..100 of the second, and axis 0 drops out, so the two that remain become working axes 0
    // and 1.
    EXPECT_EQ(user.Drag(user.At(10, 75, 1), user.At(90, 50, 2)), kZoom);
    // Each axis has only a third of the height, so a pixel is worth about three times as much as
    // on a single axis. Hence the wider tolerance.
    ExpectWindow(user.chart, QGP_dZOOMMINY, QGP_dZOOMMAXY, 0, 75, 2);
    user.chart.Set(QGP_nWORKINGAXIS, 1);
    ExpectWindow(user.chart, QGP_dZOOMMINY, QGP_dZOOMMAXY, 50, 100, 2);
    const std::vector<float> shares = user.chart.GetArray<float>(QGP_faWORKINGAXESPROPORTIONS);
    ASSERT_EQ(shares.size(), 2U);
    // The heights are shared by how much of each axis was covered: 0.75 / (0.75 + 0.5) = 0.6.
    EXPECT_NEAR(shares[0], 0.6, 0.02);

    // A box along the very bottom belongs to the last axis.
    user.Key('Z');
    const POINT bottom = user.At(10, 0, 2);
    // The box is 22 pixels high, just above the least size, and ends one pixel below the axis. The
    // zoom must still find axis 2, the last one.
    EXPECT_EQ(user.Drag({bottom.x, bottom.y - 21}, {400, bottom.y + 1}), kZoom);
    EXPECT_EQ(user.chart.Get(QGP_nANNOTATIONDRAGX), 2);
}

TEST(ZoomTest, OverlappingAxesAreZoomedTogetherEachOnItsOwnScale) {
    User user(QGO_SGRAPH);
    user.StackAxes();
    // The {1, 2} leaves axis 0 by itself and lays axes 1 and 2 over each other. QGP_nWORKINGAXIS
    // comes before the maximum so that the 200 goes to axis 2 alone.
    user.chart.SetInts(QGP_naEXTRALEGENDSUBSETS, {1, 2})
        .Set(QGP_nWORKINGAXIS, 2)
        .SetDouble(QGP_dMANUALMAXY, 200);
    user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH}});
    EXPECT_EQ(user.Drag(user.At(10, 75, 1), user.At(90, 25, 1)), kZoom);
    ExpectWindow(user.chart, QGP_dZOOMMINY, QGP_dZOOMMAXY, 25, 75, 1);
    // The same box covers a quarter to three quarters of both axes, which is 50..150 on the scale
    // that ends at 200.
    ExpectWindow(user.chart.Set(QGP_nWORKINGAXIS, 1), QGP_dZOOMMINY, QGP_dZOOMMAXY, 50, 150, 2);
}

TEST(ZoomTest, AGraphZoomsByPagingAndUndoesAllZoomsAtOnce) {
    User user(QGO_GRAPH, 100);
    user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH}, {QGP_nPOINTSTOGRAPH, 50}});
    const auto page = [&] {
        return std::pair(user.chart.Get(QGP_nFIRSTPOINT), user.chart.Get(QGP_nPOINTSTOGRAPH));
    };
    user.Scroll(WM_HSCROLL, SB_THUMBPOSITION, 11);
    // With no zoom to undo, Z must leave the page as it was scrolled.
    user.Key('Z');
    EXPECT_EQ(page(), std::pair(11, 50));

    EXPECT_EQ(user.Drag(user.At(20, 90), user.At(60, 10)), kZoom);
    // The box runs from 20 to 60 per cent of 50 points: it passes over 10, so the page starts at
    // 11 + 10 = 21 and holds 20.
    EXPECT_EQ(page(), std::pair(21, 20));
    EXPECT_EQ(user.Drag(user.At(50, 90), user.At(60, 50)), kClick);  // two points
    ExpectWindow(user.chart, QGP_dZOOMMINY, QGP_dZOOMMAXY, 10, 90);
    EXPECT_EQ(user.Drag(user.At(50, 90), user.At(75, 50)), kZoom);
    // 50 to 75 per cent of 20 points: 21 + 10 = 31, and 5 points remain. The refused box before it
    // covered only two points and left the Y window alone.
    EXPECT_EQ(page(), std::pair(31, 5));

    EXPECT_EQ(user.Key('Z').back(), QGWN_UNDOZOOM);
    // One key goes back past both zooms to the page that was scrolled to before the first.
    EXPECT_EQ(page(), std::pair(11, 50));

    // Neither the zoom nor its undoing is a choice of the end user's copies, which T would put in force.
    user.Key('T');
    EXPECT_EQ(user.chart.Get(QGP_nUSEUSERSETTINGS), 0);
}

TEST(ZoomTest, APolarBoxKeepsTheShapeOfTheGraphAndDoesNotNest) {
    User user(QGO_PGRAPH);
    user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH}});
    const RECT square = user.AxisRect();
    const POINT from = user.At(30, 70);
    const POINT to = user.At(80, 20);
    // The corners are measured before this call, so nothing is set between it and the drag. The
    // release then gives no QGWN_REINITIALIZED, unlike the polar drag in the next test, whose
    // corners are measured after Show.
    user.Show();
    // A polar box needs more size than one on straight axes: 70 by 70 pixels is still a click.
    EXPECT_EQ(user.Drag(from, {from.x + 70, from.y + 70}), kClick);
    EXPECT_EQ(user.Drag(from, to), (Codes{QGWN_ZOOMED, QGWN_LBUTTONUP}));
    const RECT zoomed = user.AxisRect();
    // The box is half as wide and half as high as the square, so the graph should grow to about
    // twice its size; more than one and a half times is asked for.
    EXPECT_GT(zoomed.right - zoomed.left, (square.right - square.left) * 3 / 2);
    EXPECT_EQ(user.Drag({200, 200}, {600, 500}), kClick);

    // Undoing shows the whole square again, and leaves the copies in force as they were.
    user.chart.Set(QGP_nUSEUSERSETTINGS, 1);
    EXPECT_EQ(user.Key('Z').back(), QGWN_UNDOZOOM);
    EXPECT_EQ(user.chart.Get(QGP_nZOOMED), 0);
    EXPECT_EQ(user.chart.Get(QGP_nUSEUSERSETTINGS), 1);
    EXPECT_EQ(user.AxisRect().right - user.AxisRect().left, square.right - square.left);
}

// A host that makes a zoomed chart stacked while it is being built has its rings counted from nothing, far
// below the scale that the chart was laid out with, while the box in a corner put the pole beyond the graph:
// where such a ring met its axis overflowed the integers.
TEST(ZoomTest, RingsOfAChartStackedDuringItsBuildStayWithinTheIntegers) {
    User user(QGO_PGRAPH);
    user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH}});
    EXPECT_EQ(user.Drag(user.At(60, 60), user.At(98, 98)), kZoom);
    const RECT square = user.AxisRect();
    ASSERT_LT(square.left + square.right, 0);  // the pole lies left of the window
    // The range is tiny but far from zero. Counted from nothing, a ring lies about 1e9 / 3e-5 =
    // 3.3e13 ranges below the scale, many times what an int holds even before it is multiplied by
    // pixels.
    user.Range(QGP_nMANUALSCALECONTROLY, QGP_dMANUALMINY, QGP_dMANUALMAXY, 1e9, 1e9 + 3e-5);
    bool stacked = false;
    user.host.onNotification = [&](const Notification& notification) {
        // std::exchange lets only the first label stack the chart. The other labels of the same
        // build leave the property alone.
        if (notification.code == QGWN_CUSTOMAXISLABEL && !std::exchange(stacked, true)) {
            QGnset(user.chart, QGP_nPOLARMODE, QGPOLAR_STACKED);
        }
    };
    EXPECT_TRUE(user.chart.Set(QGP_nCUSTOMGRIDNUMBERSX, 1).Build());
    EXPECT_TRUE(stacked);
}

TEST(DragTest, ABandSurvivesARepaintAndGoesWithTheCapture) {
    // Each row's own property comes last in Show, so it decides which band is drawn. The prompt is
    // turned off so that the band is the only thing that can change the picture.
    const std::tuple<int, UINT, int> bands[] = {{QGO_SGRAPH, QGP_nZOOMINVERT, 0},
                                                {QGO_SGRAPH, QGP_nZOOMINVERT, 1},
                                                {QGO_SGRAPH, QGP_nZOOMKIND, QGZK_LINE},
                                                {QGO_GRAPH, QGP_nCURSORMODE, QGCM_CROSS},
                                                {QGO_PGRAPH, QGP_nZOOMINVERT, 0}};
    for (const auto& [type, id, value] : bands) {
        SCOPED_TRACE(id);
        User user(type);
        user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH}, {QGP_nCURSORPROMPTSTYLE, QGCP_NONE}, {id, value}});
        const Picture plain = Capture(user.chart);
        user.Pull(user.At(70, 70), user.At(30, 30));
        const Picture banded = Capture(user.chart);
        EXPECT_FALSE(banded == plain);
        EXPECT_TRUE(banded == user.Repaint());
        // Losing the capture ends the drag: the band must be erased at once, and the release that
        // follows must not zoom.
        ReleaseCapture();
        EXPECT_TRUE(plain == Capture(user.chart));
        EXPECT_EQ(user.Mouse(WM_LBUTTONUP, user.At(30, 30)), kClick);
    }
}

// The settings together make each listed code occur during one drag: the free cursor and the
// tracking for the press and the moves, the zoom box for the release. The rest of the drag is then
// sent to a window that no longer exists, and the mouse capture must not outlive it.
TEST(DragTest, TheHostMayDestroyTheChartInAnyNotification) {
    for (const int code :
         {QGWN_LBUTTONDOWN, QGWN_MOUSEMOVE, QGWN_CURSORMOVED, QGWN_REINITIALIZED, QGWN_ZOOMED}) {
        User user(QGO_GRAPH);
        user.Show(
            {{QGP_nZOOMSTYLE, QGZS_BOTH}, {QGP_nCURSORMODE, QGCM_FREEXY}, {QGP_nCURSORPROMPTTRACKING, 1}});
        user.host.onNotification = [&](const Notification& heard) {
            heard.code == code&& QGdestroy(user.chart);
        };
        user.Drag({200, 200}, {600, 400});
        EXPECT_FALSE(IsWindow(user.chart)) << code;
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST(DragTest, ASeparatorSharesTheHeightOfItsTwoAxesAnew) {
    User user(QGO_GRAPH);
    user.StackAxes();
    user.Show({{QGP_nALLOWAXISRESIZE, 1}, {QGP_nAXISNUMBEROPTION, 1}});
    const auto shares = [&] { return user.chart.GetArray<float>(QGP_faMULTIAXESPROPORTIONS); };
    // The bottom of the last axis is no separator, so dragging it is an ordinary click. The
    // separator in the next line takes the release for itself, but so short a move changes nothing
    // and no code is sent.
    EXPECT_EQ(user.Drag(user.At(50, 0, 2), user.At(50, 50, 2)), kClick);  // the X axis
    EXPECT_EQ(user.Drag(user.At(50, 0), user.At(50, -3)), Codes{});

    EXPECT_EQ(user.Drag(user.At(50, 0), user.At(50, -30)).back(), QGWN_AXISRESIZEPROPERTY);
    // All three axes start with a third. Moving the separator down by 30 per cent of one axis
    // gives axis 0 that share and takes it from axis 1; axis 2 isn't touched.
    EXPECT_NEAR(shares()[0], 1.3 / 3, 0.01);
    EXPECT_NEAR(shares()[1], 0.7 / 3, 0.01);

    // Pulling the next separator to the top of the window would leave axis 1 with nothing. It
    // stops at a share of 0.12, axis 2 takes the rest, and axis 0 above keeps its height.
    user.Drag(user.At(50, 0, 1), {400, 0});
    EXPECT_NEAR(shares()[0], 1.3 / 3, 0.01);
    EXPECT_NEAR(shares()[1], 0.12, 0.01);
    EXPECT_NEAR(shares()[0] + shares()[1] + shares()[2], 1, 1e-5);
}

TEST(DragTest, ACalloutKeepsItsNewPlaceInItsText) {
    User user(QGO_SGRAPH);
    user.chart.SetDoubles(QGP_daGRAPHANNOTATIONX, {50}).SetDoubles(QGP_daGRAPHANNOTATIONY, {60});
    user.chart.SetInts(QGP_naGRAPHANNOTATIONTYPE, {QGAT_CALLOUT})
        .SetLabels(QGP_szaGRAPHANNOTATIONTEXT, {"AVG"});
    user.Show(
        {{QGP_nSHOWANNOTATIONS, 1}, {QGP_nALLOWGRAPHANNOTATIONHOTSPOTS, 1}, {QGP_nBUTTONDOWNHOTSPOT, 1}});
    // The second pass moves a callout whose text already holds a place. The old place must be
    // replaced, not preceded by another, and must not be drawn, since the text is looked up as
    // plain AVG.
    for (const double x : {20.0, 70.0}) {
        const POINT anchor = ReadDrawing(user.chart).Find("AVG")->position;
        // The drawing measures 5000 units each way and the window 800 by 600 pixels. The search
        // starts 20 pixels above the text and goes down until it meets the callout's hot spot.
        POINT on{anchor.x * 800 / 5000 + 4, anchor.y * 600 / 5000 - 20};
        while (user.chart.HotSpotAt(on.x, on.y).kind != QGHS_GRAPHANNOTATION && on.y < 600) {
            ++on.y;
        }
        EXPECT_EQ(user.Drag(on, user.At(x, 80)), Codes{});
        char text[64] = {};
        QGvgetcell(user.chart, QGP_szaGRAPHANNOTATIONTEXT, 0, text);
        double placedX = 0, placedY = 0;
        char shown[64] = {};
        // A moved callout's text has the form |H, X, |, Y, | and then the words. A result of 3
        // means that all the parts were found.
        ASSERT_EQ(std::sscanf(text, "|H%lf|%lf|%s", &placedX, &placedY, shown), 3) << text;
        EXPECT_NEAR(placedX, x, kPixelError);
        EXPECT_NEAR(placedY, 80, kPixelError);
        EXPECT_STREQ(shown, "AVG");
    }
}

}  // namespace
}  // namespace qg::test
