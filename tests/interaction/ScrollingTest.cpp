// Paging through subsets and points, and panning a zoom.
#include "interaction/User.h"

namespace qg::test {
namespace {

struct Move {
    int code;
    int thumb;
    int expected;
};

TEST(ScrollingTest, EveryCodeMovesThePageOfPoints) {
    User user(QGO_GRAPH, 25);
    user.Show({{QGP_nPOINTSTOGRAPH, 10}});
    std::vector<WPARAM> passedOn;
    user.host.onMessage = [&](UINT message, WPARAM wParam, LPARAM) {
        return message == WM_HSCROLL && (passedOn.push_back(wParam), true);
    };
    EXPECT_EQ(user.Scroll(WM_HSCROLL, SB_LINEUP), Codes{QGWN_HSCROLL});
    EXPECT_EQ(user.Scroll(WM_VSCROLL, SB_LINEDOWN), Codes{});
    EXPECT_TRUE(passedOn.empty());

    for (const Move& move : {Move{SB_LINEDOWN, 0, 2},
                             {SB_PAGEDOWN, 0, 12},
                             {SB_PAGEDOWN, 0, 16},
                             {SB_PAGEUP, 0, 6},
                             {SB_TOP, 0, 1},
                             {SB_THUMBPOSITION, 7, 7},
                             {SB_BOTTOM, 0, 16}}) {
        user.Scroll(WM_HSCROLL, move.code, move.thumb);
        EXPECT_EQ(user.chart.Get(QGP_nFIRSTPOINT), move.expected) << move.code;
        EXPECT_EQ(passedOn.back(), static_cast<WPARAM>(MAKEWPARAM(move.code, move.expected)));
    }
    user.Scroll(WM_HSCROLL, SB_THUMBTRACK, 3);
    EXPECT_EQ(GetScrollPos(user.chart, SB_HORZ), 3);
    EXPECT_EQ(user.chart.Get(QGP_nFIRSTPOINT), 16);
}

TEST(ScrollingTest, LongDataMoveSeveralPointsAPositionAndEndWithTheLast) {
    User user(QGO_GRAPH, 100000);
    user.Show({{QGP_nPOINTSTOGRAPH, 3}});
    for (const Move& move : {Move{SB_PAGEDOWN, 0, 5}, {SB_THUMBPOSITION, 101, 401}, {SB_BOTTOM, 0, 99998}}) {
        user.Scroll(WM_HSCROLL, move.code, move.thumb);
        EXPECT_EQ(user.chart.Get(QGP_nFIRSTPOINT), move.expected) << move.code;
    }
}

TEST(ScrollingTest, TheHostMayRedirectCancelOrDestroy) {
    User user(QGO_GRAPH);
    user.Show({{QGP_nSUBSETSTOGRAPH, 1}});
    for (const auto& [code, row] : {std::pair{-1, 1}, {SB_BOTTOM, 3}}) {
        user.host.onNotification = [&, code](const Notification& heard) {
            if (heard.code == QGWN_VSCROLL) {
                QGnset(user.chart, QGP_nSCROLLCODE, code);
            }
        };
        user.Scroll(WM_VSCROLL, SB_LINEDOWN);
        EXPECT_EQ(user.chart.Get(QGP_nCURRENTSCROLLROW), row);
    }
    user.host.onNotification = [&](const Notification&) { QGdestroy(user.chart); };
    user.Scroll(WM_VSCROLL, SB_TOP);
    EXPECT_FALSE(IsWindow(user.chart));
}

TEST(ScrollingTest, HorizontalBarsPageTheirPointsWithTheVerticalBar) {
    User user(QGO_GRAPH);
    user.Show({{QGP_nPOINTSTOGRAPH, 4}, {QGP_nPLOTTINGMETHOD, QGPM_HORIZONTALBAR}});
    EXPECT_EQ(user.Scroll(WM_VSCROLL, SB_PAGEDOWN), Codes{QGWN_HSCROLL});
    EXPECT_EQ(user.chart.Get(QGP_nFIRSTPOINT), 5);
}

TEST(ScrollingTest, APartialRepaintLeavesNothingOfTheOldPage) {
    const std::pair<UINT, int> looks[] = {
        {QGP_nGRAPHTABLEMODE, QGGT_BOTH},          {QGP_nGRAPHTABLEMODE, QGGT_TABLE},
        {QGP_nLEGENDLOCATION, QGLL_BOTTOM},        {QGP_nLEGENDLOCATION, QGLL_RIGHT},
        {QGP_nPLOTTINGMETHOD, QGPM_HORIZONTALBAR}, {QGP_nPOINTLABELORIENTATION, QGLO_VERTICAL}};
    for (const auto& look : looks) {
        User user(QGO_GRAPH);
        user.chart.SetLabels(QGP_szaSUBSETLABELS, {"North", "South", "West"});
        user.chart.SetLabels(QGP_szaPOINTLABELS, {"January", "February", "March", "April", "May", "June"});
        user.Show({{QGP_nPOINTSTOGRAPH, 4}, {QGP_nSUBSETSTOGRAPH, 2}, {QGP_nPARTIALSCROLLREDRAW, 1}, look});
        for (const UINT message : {WM_HSCROLL, WM_VSCROLL}) {
            const Picture before = Capture(user.chart);
            user.Scroll(message, SB_LINEDOWN);
            const Picture after = Capture(user.chart);
            const RECT stale = Difference(after, user.Repaint());
            EXPECT_FALSE(after == before);
            EXPECT_TRUE(IsRectEmpty(&stale)) << look.first << '=' << look.second << ": " << stale.left << ','
                                             << stale.top << " to " << stale.right << ',' << stale.bottom;
        }
    }
}

TEST(ScrollingTest, AZoomPansByATwentiethOfItsWindowOrByAllOfIt) {
    User user(QGO_SGRAPH);
    user.Range(QGP_nMANUALSCALECONTROLX, QGP_dZOOMMINX, QGP_dZOOMMAXX, 40, 50);
    user.Range(QGP_nMANUALSCALECONTROLY, QGP_dZOOMMINY, QGP_dZOOMMAXY, 40, 60);
    user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH},
               {QGP_nZOOMED, 1},
               {QGP_nSCROLLINGHORZZOOM, 1},
               {QGP_nSCROLLINGVERTZOOM, 1}});
    const std::tuple<int, double, double> moves[] = {
        {SB_LINEDOWN, 40.5, 39}, {SB_PAGEUP, 30.5, 59}, {SB_TOP, 0, 80}, {SB_BOTTOM, 90, 0}};
    for (const auto& [code, x, y] : moves) {
        SCOPED_TRACE(code);
        user.Scroll(WM_HSCROLL, code);
        user.Scroll(WM_VSCROLL, code);
        ExpectWindow(user.chart, QGP_dZOOMMINX, QGP_dZOOMMAXX, x, x + 10, 0.02);
        ExpectWindow(user.chart, QGP_dZOOMMINY, QGP_dZOOMMAXY, y, y + 20, 0.02);
    }
}

}  // namespace
}  // namespace qg::test
