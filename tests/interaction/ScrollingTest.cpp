// Paging through subsets and points, and panning a zoom.
#include <algorithm>

#include "interaction/User.h"

namespace qg::test {
namespace {

// One scroll request and the first point expected after it. The thumb position matters only to the
// SB_THUMB codes.
struct Move {
    int code;
    int thumb;
    int expected;
};

// With 25 points and a page of 10, the last page starts at 16, and no move may go past it. The
// moves build on one another: 1, 2, 12, then 16 in place of 22, back to 6, and so on.
TEST(ScrollingTest, EveryCodeMovesThePageOfPoints) {
    User user(QGO_GRAPH, 25);
    user.Show({{QGP_nPOINTSTOGRAPH, 10}});
    std::vector<WPARAM> passedOn;
    user.host.onMessage = [&](UINT message, WPARAM wParam, LPARAM) {
        // The comma operator records the message and then gives true, so just the horizontal
        // scrolls are kept and claimed.
        return message == WM_HSCROLL && (passedOn.push_back(wParam), true);
    };
    // At the first point there is nowhere to go: the host is notified, but no scroll message is
    // passed on. All subsets are in view, so the vertical request doesn't even give a
    // notification.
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
        // The message that the host gets carries the new first point as its position, whatever
        // code caused the move.
        EXPECT_EQ(passedOn.back(), static_cast<WPARAM>(MAKEWPARAM(move.code, move.expected)));
    }
    // While the thumb is being dragged only the scroll bar follows. The page waits for the thumb
    // to be let go.
    user.Scroll(WM_HSCROLL, SB_THUMBTRACK, 3);
    EXPECT_EQ(GetScrollPos(user.chart, SB_HORZ), 3);
    EXPECT_EQ(user.chart.Get(QGP_nFIRSTPOINT), 16);
}

// The page keys move the subsets, or with Shift the points; the data cursor takes what its mode can use.
TEST(ScrollingTest, KeysScrollTheSubsetsOrWithShiftThePoints) {
    User user(QGO_GRAPH, 25);
    user.Show({{QGP_nPOINTSTOGRAPH, 10}, {QGP_nSUBSETSTOGRAPH, 1}});
    std::vector<std::pair<UINT, int>> passedOn;
    user.host.onMessage = [&](UINT message, WPARAM wParam, LPARAM) {
        if (message != WM_HSCROLL && message != WM_VSCROLL) {
            return false;
        }
        passedOn.emplace_back(message, LOWORD(wParam));
        return true;
    };
    // The presses share one chart, so each row and first point is the result of all the presses
    // above it. Changing the order or adding a press shifts the numbers that follow.
    const struct {
        int key;
        int modifier;
        int cursorMode;
        std::vector<std::pair<UINT, int>> scrolls;
        int row;
        int firstPoint;
    } presses[] = {
        {VK_END, 0, QGCM_NONE, {{WM_VSCROLL, SB_BOTTOM}}, 3, 1},
        {VK_HOME, 0, QGCM_NONE, {{WM_VSCROLL, SB_TOP}}, 1, 1},
        {VK_DOWN, 0, QGCM_NONE, {{WM_VSCROLL, SB_LINEDOWN}}, 2, 1},
        {VK_END, VK_SHIFT, QGCM_NONE, {{WM_HSCROLL, SB_BOTTOM}}, 2, 16},
        {VK_HOME, VK_SHIFT, QGCM_NONE, {{WM_HSCROLL, SB_TOP}}, 2, 1},
        {VK_RIGHT, 0, QGCM_NONE, {{WM_HSCROLL, SB_LINEDOWN}}, 2, 2},
        {VK_NEXT, VK_SHIFT, QGCM_NONE, {{WM_HSCROLL, SB_PAGEDOWN}}, 2, 12},
        {VK_HOME, VK_CONTROL, QGCM_NONE, {}, 2, 12},
        // A line cursor has no subset to move to, so those keys scroll as without a cursor.
        {VK_UP, 0, QGCM_POINT, {{WM_VSCROLL, SB_LINEUP}}, 1, 12},
        {VK_PRIOR, VK_SHIFT, QGCM_POINT, {{WM_HSCROLL, SB_PAGEUP}}, 1, 2},
        // A cross moves to the next subset, and the page comes back to its point.
        {VK_DOWN, 0, QGCM_CROSS, {{WM_HSCROLL, SB_THUMBPOSITION}}, 1, 1},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(testing::Message()
                     << press.key << " with " << press.modifier << " in " << press.cursorMode);
        user.chart.Set(QGP_nCURSORMODE, press.cursorMode);
        // Messages sent directly don't change the keyboard state, so the modifier has to be set by
        // hand. A modifier of 0 marks entry 0, which stands for no key. The state is cleared after
        // the press so that Shift doesn't stay down for later tests.
        BYTE keys[256] = {};
        keys[press.modifier] = 0x80;
        SetKeyboardState(keys);
        passedOn.clear();
        const Codes codes = user.Key(press.key);
        keys[press.modifier] = 0;
        SetKeyboardState(keys);

        EXPECT_EQ(passedOn, press.scrolls);
        // Only the cross takes its key for the cursor. The line cursor's keys here must scroll
        // without a QGWN_CURSORKEY.
        EXPECT_EQ(std::ranges::count(codes, QGWN_CURSORKEY), press.cursorMode == QGCM_CROSS ? 1 : 0);
        EXPECT_EQ(user.chart.Get(QGP_nCURRENTSCROLLROW), press.row);
        EXPECT_EQ(user.chart.Get(QGP_nFIRSTPOINT), press.firstPoint);
    }
}

// A scroll message has 16 bits for the position, too few for 100000 points. Here one position is
// worth four points: 101 gives 1 + 100 * 4 = 401, and a page of three moves by a whole position,
// from 1 to 5. The end is exact all the same: 100000 - 3 + 1 = 99998, which isn't a multiple of
// four away from 1.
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
    // The host answers by writing QGP_nSCROLLCODE during the notification, and the chart reads it
    // afterwards. With -1 the row stays at 1; with SB_BOTTOM it goes to 3, where the SB_LINEDOWN
    // that was sent would have given 2.
    for (const auto& [code, row] : {std::pair{-1, 1}, {SB_BOTTOM, 3}}) {
        user.host.onNotification = [&, code](const Notification& heard) {
            if (heard.code == QGWN_VSCROLL) {
                QGnset(user.chart, QGP_nSCROLLCODE, code);
            }
        };
        user.Scroll(WM_VSCROLL, SB_LINEDOWN);
        EXPECT_EQ(user.chart.Get(QGP_nCURRENTSCROLLROW), row);
    }
    // The chart goes in the first notification, whatever its code, and the scroll must end without
    // using it further.
    user.host.onNotification = [&](const Notification&) { QGdestroy(user.chart); };
    user.Scroll(WM_VSCROLL, SB_TOP);
    EXPECT_FALSE(IsWindow(user.chart));
}

TEST(ScrollingTest, HorizontalBarsPageTheirPointsWithTheVerticalBar) {
    User user(QGO_GRAPH);
    user.Show({{QGP_nPOINTSTOGRAPH, 4}, {QGP_nPLOTTINGMETHOD, QGPM_HORIZONTALBAR}});
    // The points run downward here, so the vertical bar pages them, yet the host hears the code
    // for scrolling points, QGWN_HSCROLL. A page of 4 leads from 1 to 5.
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
        // Four of nine points and two of three subsets leave room to scroll in both directions.
        user.Show({{QGP_nPOINTSTOGRAPH, 4}, {QGP_nSUBSETSTOGRAPH, 2}, {QGP_nPARTIALSCROLLREDRAW, 1}, look});
        for (const UINT message : {WM_HSCROLL, WM_VSCROLL}) {
            const Picture before = Capture(user.chart);
            user.Scroll(message, SB_LINEDOWN);
            const Picture after = Capture(user.chart);
            // The picture after the partial redraw is compared with a full repaint of the same
            // page. Any pixel that differs is left from the old page, and the rectangle in the
            // message shows where. The check against the picture before makes sure that the scroll
            // changed something at all.
            const RECT stale = Difference(after, user.Repaint());
            EXPECT_FALSE(after == before);
            EXPECT_TRUE(IsRectEmpty(&stale)) << look.first << '=' << look.second << ": " << stale.left << ','
                                             << stale.top << " to " << stale.right << ',' << stale.bottom;
        }
    }
}

TEST(ScrollingTest, AZoomPansByATwentiethOfItsWindowOrByAllOfIt) {
    User user(QGO_SGRAPH);
    // These write the zoom limits only. The manual ranges of 0 to 100 from the constructor stay
    // and bound the panning.
    user.Range(QGP_nMANUALSCALECONTROLX, QGP_dZOOMMINX, QGP_dZOOMMAXX, 40, 50);
    user.Range(QGP_nMANUALSCALECONTROLY, QGP_dZOOMMINY, QGP_dZOOMMAXY, 40, 60);
    user.Show({{QGP_nZOOMSTYLE, QGZS_BOTH},
               {QGP_nZOOMED, 1},
               {QGP_nSCROLLINGHORZZOOM, 1},
               {QGP_nSCROLLINGVERTZOOM, 1}});
    // Each move starts from the last. A line is a twentieth of the window, 0.5 in X and 1 in Y,
    // and a page is the whole of it, 10 and 20. Y runs against the scroll code, since down means
    // lower values: SB_LINEDOWN takes X from 40 to 40.5 but Y from 40 to 39, and SB_TOP gives X =
    // 0 but Y = 100 - 20 = 80.
    const std::tuple<int, double, double> moves[] = {
        {SB_LINEDOWN, 40.5, 39}, {SB_PAGEUP, 30.5, 59}, {SB_TOP, 0, 80}, {SB_BOTTOM, 90, 0}};
    for (const auto& [code, x, y] : moves) {
        SCOPED_TRACE(code);
        user.Scroll(WM_HSCROLL, code);
        user.Scroll(WM_VSCROLL, code);
        // No pixels are read here, so the tolerance is much smaller than after a drag.
        ExpectWindow(user.chart, QGP_dZOOMMINX, QGP_dZOOMMAXX, x, x + 10, 0.02);
        ExpectWindow(user.chart, QGP_dZOOMMINY, QGP_dZOOMMAXY, y, y + 20, 0.02);
    }
}

}  // namespace
}  // namespace qg::test
