// What every chart does with the mouse and the keyboard, and what it tells its host.
#include <gtest/gtest.h>

#include "support/Chart.h"
#include "support/DebugLog.h"
#include "support/Drawing.h"
#include "support/PopupMenu.h"

namespace qg::test {
namespace {

using Codes = std::vector<int>;

class InputTest : public testing::Test {
protected:
    InputTest() {
        // Dialogs have tests of their own.
        chart.Set({{QGP_nALLOWCUSTOMIZATION, 0}, {QGP_nALLOWPOPUPMENU, 0}}).Build();
        // The focus starts outside the chart, so that a first click has to fetch it and report
        // that.
        SetFocus(host.Window());
    }

    // Codes left from earlier steps are dropped first. SendMessageA returns only when the chart
    // has handled the message, so what is taken afterwards was caused by this message alone.
    Codes Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        host.TakeCodes();
        SendMessageA(chart, message, wParam, lParam);
        return host.TakeCodes();
    }

    // The high bit, 0x80, marks a key as held in the thread's keyboard state. It is cleared again,
    // or the modifier would stay down for later presses. Without a modifier, entry 0 is marked,
    // which belongs to no key. The low word of lParam is the repeat count, 3, and the high word
    // holds the scan code.
    Codes Press(int key, int modifier = 0) {
        BYTE keys[256] = {};
        keys[modifier] = 0x80;
        SetKeyboardState(keys);
        const Codes codes = Send(WM_KEYDOWN, key, MAKELPARAM(3, 0x1E));
        keys[modifier] = 0;
        SetKeyboardState(keys);
        return codes;
    }

    // Asks as the dialog manager does, with the pending message behind lParam. Any nonzero answer
    // counts as a claim.
    bool Claims(UINT message, int key) {
        const MSG asked{chart, message, static_cast<WPARAM>(key), 0, 0, {}};
        return SendMessageA(chart, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&asked)) != 0;
    }

    // A pixel inside a text that is centred below its anchor.
    LPARAM On(std::string_view text) {
        // Converts from 5000 units a side to the pixels of an 800 x 600 chart: an anchor at 2500,
        // 2500 gives 400, 308. A text that is not drawn gives a point near the top left corner.
        const Drawing drawing = ReadDrawing(chart);
        const POINT anchor = drawing.Shows(text) ? drawing.Find(text)->position : POINT{};
        return MAKELPARAM(anchor.x * 800 / 5000, anchor.y * 600 / 5000 + 8);
    }

    Host host;
    Chart chart{host, QGO_GRAPH};
};

TEST_F(InputTest, EveryMouseMessageIsReportedToTheParent) {
    // The order matters: the chart takes the focus before it reports the button. It then keeps the
    // focus, so the right button below reports only itself.
    EXPECT_EQ(Send(WM_LBUTTONDOWN), (Codes{QGWN_SETFOCUS, QGWN_LBUTTONDOWN}));
    const std::pair<UINT, int> messages[] = {
        {WM_LBUTTONUP, QGWN_LBUTTONUP},     {WM_LBUTTONDBLCLK, QGWN_LBUTTONDBLCLK},
        {WM_RBUTTONDOWN, QGWN_RBUTTONDOWN}, {WM_RBUTTONUP, QGWN_RBUTTONUP},
        {WM_MOUSEMOVE, QGWN_MOUSEMOVE},     {WM_RBUTTONDBLCLK, QGWN_RBUTTONDBLCLK}};
    for (const auto& [message, code] : messages) {
        EXPECT_EQ(Send(message, 0, MAKELPARAM(-4, 9)), Codes{code});
    }
    // Mouse coordinates are signed 16-bit halves of lParam; read as unsigned, -4 would come out as
    // 65532.
    EXPECT_EQ(chart.GetValue<POINT>(QGP_naMOUSEPOSITION).x, -4);

    SetFocus(host.Window());
    // Send has emptied the list, so this one entry comes from the change of focus. The size is
    // asserted because the entry is read next.
    ASSERT_EQ(host.notifications.size(), 1U);
    EXPECT_EQ(host.notifications[0].code, QGWN_KILLFOCUS);
    EXPECT_EQ(host.notifications[0].controlId, static_cast<int>(kControlId));
    EXPECT_EQ(host.notifications[0].chart, chart);
}

TEST_F(InputTest, AHostWindowGetsTheFocusAndOnlyItsOwnCodes) {
    Host viewer;
    chart.Set(QGP_nHOSTWINDOW, HandleToLong(viewer.Window()));
    SetFocus(host.Window());
    // No focus code is reported here, because the click gives the focus to the host window and not
    // to the chart.
    EXPECT_EQ(Send(WM_LBUTTONDOWN), Codes{QGWN_LBUTTONDOWN});
    EXPECT_EQ(GetFocus(), viewer.Window());
    // The key rebuilds the chart as well, but the parent hears only of the key and the host window
    // only of the rebuild.
    EXPECT_EQ(Press('S'), Codes{QGWN_KEYDOWN});
    EXPECT_EQ(viewer.TakeCodes(), Codes{QGWN_REINITIALIZED});
}

TEST_F(InputTest, ButtonsTestForHotSpotsAndThePointerShowsThem) {
    chart.SetLabels(QGP_szaPOINTLABELS, {"Jan"});
    chart.Set({{QGP_nALLOWPOINTHOTSPOTS, 1}, {QGP_nNORMALCURSOR, QGMP_CROSS}}).Build();
    const auto lastKind = [&] { return chart.GetValue<HotSpotRecord>(QGP_naHOTSPOTDATA).kind; };
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK}) {
        // The click on empty ground clears the record first, so the hit that follows cannot be
        // left over from the message before.
        Send(message, 0, MAKELPARAM(2, 2));
        EXPECT_EQ(lastKind(), QGHS_NONE) << message;
        Send(message, 0, On("Jan"));
        EXPECT_EQ(lastKind(), QGHS_POINT) << message;
    }

    Send(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_CROSS));
    Send(WM_MOUSEMOVE, 0, On("Jan"));
    // Without this check the comparison below would also hold if there were no cursor at all, with
    // 0 on both sides.
    EXPECT_NE(chart.Get(QGP_nHOTSPOTCURSOR), 0);
    EXPECT_EQ(HandleToLong(GetCursor()), chart.Get(QGP_nHOTSPOTCURSOR));
}

TEST_F(InputTest, TheGraphAreaChangesThePointerOnlyWithoutDataHotSpots) {
    chart.Set(
        {{QGP_nALLOWGRAPHHOTSPOT, 1}, {QGP_nHOTSPOTCURSOR, QGMP_CROSS}, {QGP_nPLOTTINGMETHOD, QGPM_POINT}});
    // Five pixels inside the corner there is graph but no data point. With data hot spots allowed,
    // the pointer must stay an arrow there.
    for (const int dataHotSpots : {0, 1}) {
        chart.Set(QGP_nALLOWDATAHOTSPOTS, dataHotSpots).Build();
        const RECT graph = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
        Send(WM_MOUSEMOVE, 0, MAKELPARAM(graph.left + 5, graph.top + 5));
        EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, dataHotSpots ? IDC_ARROW : IDC_CROSS));
    }
}

// A click anywhere in a cell of the data table names that cell, its left half as much as its right half.
TEST_F(InputTest, TheDataTableNamesTheCellUnderThePoint) {
    // The values name their cells: in 23.3 the first digit is the subset and the second the point,
    // both from 1, so the hit must report 1 and 2, counted from 0.
    chart.SetData({{11.3F, 12.3F, 13.3F, 14.3F}, {21.3F, 22.3F, 23.3F, 24.3F}});
    for (const int mode : {QGGT_TABLE, QGGT_BOTH}) {
        SCOPED_TRACE(mode);
        chart.Set({{QGP_nGRAPHTABLEMODE, mode}, {QGP_nALLOWTABLEHOTSPOT, 1}, {QGP_nDATAPRECISION, 1}})
            .Build();
        const Drawing drawing = ReadDrawing(chart);
        // Find is dereferenced below, so the texts must be known to be there.
        ASSERT_TRUE(drawing.Shows("12.3") && drawing.Shows("13.3") && drawing.Shows("23.3"));
        // The size of a cell is measured from neighbouring anchors, one column apart in the same
        // subset and one row apart at the same point.
        const int column = drawing.Find("13.3")->position.x - drawing.Find("12.3")->position.x;
        const int row = drawing.Find("23.3")->position.y - drawing.Find("13.3")->position.y;
        ASSERT_GT(column, 0);
        ASSERT_GT(row, 0);
        const struct {
            std::string_view text;
            double across;  // of a column, from the text's anchor
            int subset;
            int point;
        } cases[] = {{"13.3", -0.3, 0, 2},
                     {"13.3", 0.3, 0, 2},
                     {"12.3", -0.3, 0, 1},
                     {"23.3", -0.3, 1, 2},
                     {"23.3", 0.3, 1, 2}};
        for (const auto& [text, across, subset, point] : cases) {
            SCOPED_TRACE(testing::Message() << text << " " << across);
            const POINT anchor = drawing.Find(text)->position;
            // The point lies half a row below the text's anchor and 0.3 of a column to either
            // side, so it stays in the cell but off its centre. It is scaled to pixels last, to
            // lose less in rounding.
            const HotSpotRecord hit =
                chart.HotSpotAt(static_cast<int>((anchor.x + across * column) * 800 / 5000),
                                static_cast<int>((anchor.y + row / 2) * 600 / 5000));
            EXPECT_EQ(hit.kind, QGHS_TABLE);
            EXPECT_EQ(hit.data1, subset);
            EXPECT_EQ(hit.data2, point);
        }
    }
}

TEST_F(InputTest, TheUserInterfaceSwitchSeparatesMouseFromKeyboard) {
    const struct {
        int setting;
        bool mouse;
        bool keyboard;
    } cases[] = {{QGUI_NONE, false, false},
                 {QGUI_ALL, true, true},
                 {QGUI_DOUBLECLICK, true, false},
                 {QGUI_SHORTCUTS, false, true}};
    for (const auto& [setting, mouse, keyboard] : cases) {
        SCOPED_TRACE(setting);
        // The viewing style is set back in each round because S may have changed it in the one
        // before.
        chart.Set({{QGP_nALLOWUSERINTERFACE, setting}, {QGP_nALLOWPOPUPMENU, 1}, {QGP_nVIEWINGSTYLE, 0}})
            .Build();
        EXPECT_EQ(!ReadPopupMenu(chart, [&] { Send(WM_RBUTTONDOWN); }).children.empty(), mouse);
        // Both ways to the menu are tried: the right button belongs to the mouse, the release of Q
        // to the keyboard.
        EXPECT_EQ(!ReadPopupMenu(chart, [&] { Send(WM_KEYUP, 'Q'); }).children.empty(), keyboard);
        // The key is reported first under every setting, even when the chart itself does nothing
        // with it.
        EXPECT_EQ(Press('S').front(), QGWN_KEYDOWN);
        EXPECT_EQ(chart.Get(QGP_nVIEWINGSTYLE) != QGVS_COLOR, keyboard);
        // This claim runs the other way: the chart takes Tab just when its shortcuts are off.
        EXPECT_EQ(Claims(WM_KEYDOWN, VK_TAB), !keyboard);
    }
}

TEST_F(InputTest, KeysSwitchTheViewingStyleAndTheUsersSettings) {
    // With Ctrl held, S is reported but rebuilds nothing. The record keeps the key, the repeat
    // count and the scan code.
    EXPECT_EQ(Press('S', VK_CONTROL), Codes{QGWN_KEYDOWN});
    EXPECT_EQ(chart.GetArray<int>(QGP_naKEYDOWNDATA), (Codes{'S', 3, 0x1E}));

    // S goes from the monochrome style to colour and back to the very style that was left, so the
    // chart has to remember which one it was.
    chart.Set(QGP_nVIEWINGSTYLE, QGVS_MONOWITHSYMBOLS).Build();
    Press('S');
    EXPECT_EQ(chart.Get(QGP_nVIEWINGSTYLE), QGVS_COLOR);
    Press('S');
    EXPECT_EQ(chart.Get(QGP_nVIEWINGSTYLE), QGVS_MONOWITHSYMBOLS);

    EXPECT_EQ(Press('T'), Codes{QGWN_KEYDOWN}) << "the user has changed nothing yet";
    constexpr int kLargeFont = 53002;
    // A command from the menu counts as a change by the user, so T now has something to switch
    // off.
    chart.Set(QGP_nCUSTOMIZEHOSTSETTINGS, 0).Command(kLargeFont);
    Press('T');
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 0);
}

TEST_F(InputTest, EscapeAndUReachTheParentOnlyWhenAsked) {
    std::vector<UINT> received;
    host.onMessage = [&](UINT message, WPARAM, LPARAM) {
        // Only the two messages of interest are recorded. The stored message is nonzero, so the
        // lambda answers true for them and false for the rest.
        return (message == WM_CLOSE || message == WM_CLEAR) && received.emplace_back(message);
    };
    // The round with both settings off must add nothing, so the two messages come from the second
    // round alone.
    for (const int on : {0, 1}) {
        chart.Set({{QGP_nESCAPECLOSESPARENT, on}, {QGP_nUKEYCLEARSPARENT, on}});
        Press(VK_ESCAPE);
        Press('U');
        // Escape is pressed first, yet WM_CLOSE is received last: it does not arrive within the
        // key press, so the queue has to be emptied before the lists are compared.
        PumpMessages();
    }
    EXPECT_EQ(received, (std::vector<UINT>{WM_CLEAR, WM_CLOSE}));
}

TEST_F(InputTest, InADialogTheChartClaimsOnlyTheKeysItUses) {
    // Without a message to judge, the chart claims nothing.
    EXPECT_EQ(SendMessageA(chart, WM_GETDLGCODE, 0, 0), 0);
    EXPECT_TRUE(Claims(WM_KEYDOWN, VK_UP));
    EXPECT_TRUE(Claims(WM_CHAR, 'f'));
    EXPECT_TRUE(Claims(WM_CHAR, 'x'));
    EXPECT_FALSE(Claims(WM_CHAR, '&')) << "the code of the Up key";
    EXPECT_FALSE(Claims(WM_KEYDOWN, VK_SPACE));
    EXPECT_FALSE(Claims(WM_KEYDOWN, VK_LEFT));
    EXPECT_FALSE(Claims(WM_KEYDOWN, VK_HOME));

    // A cursor mode gives the arrow keys and Home a use, and without exporting the x key loses its
    // own.
    chart.Set({{QGP_nCURSORMODE, QGCM_POINT}, {QGP_nALLOWEXPORTING, 0}});
    EXPECT_TRUE(Claims(WM_KEYDOWN, VK_LEFT));
    EXPECT_TRUE(Claims(WM_KEYDOWN, VK_HOME));
    EXPECT_FALSE(Claims(WM_CHAR, 'x'));
}

TEST_F(InputTest, LaunchesThatCannotWorkFailWithTheirDiagnostic) {
    DebugLog log;
    const SIZE flat{1000, 0};
    // The limit is stricter here than for a build, which still accepts 331 x 1000.
    const SIZE thin{332, 1000};
    EXPECT_EQ(QGlaunchprintdialog(chart, 0, &flat), 0);
    EXPECT_EQ(QGlaunchprintdialog(chart, 0, &thin), 0);
    EXPECT_EQ(QGlaunchtextexport(chart, 1, nullptr), 0);
    EXPECT_EQ(log.Take(), (Codes{QGERR_EXPORTDIMENSION, QGERR_EXPORTASPECT, QGERR_NULLFILENAME}));

    // A feature that the host has switched off makes its launch return 0, just as bad arguments
    // do.
    chart.Set({{QGP_nALLOWEXPORTING, 0}, {QGP_nALLOWMAXIMIZATION, 0}});
    EXPECT_EQ(QGlaunchprintdialog(chart, 1, nullptr), 0);
    EXPECT_EQ(QGlaunchmaximize(chart), 0);
}

TEST(HostileHostTest, TheChartMayBeDestroyedInsideAnyNotification) {
    constexpr int kMonochrome = 53000;
    const struct {
        UINT message;
        WPARAM wParam;
        int fatalCode;
    } cases[] = {
        {WM_LBUTTONDOWN, 0, QGWN_SETFOCUS}, {WM_RBUTTONDOWN, 0, QGWN_SETFOCUS},
        {WM_KEYDOWN, 'S', QGWN_KEYDOWN},    {WM_KEYDOWN, 'S', QGWN_REINITIALIZED},
        {WM_PAINT, 0, QGWN_REINITIALIZED},  {WM_COMMAND, kMonochrome, QGWN_REINITIALIZED},
        {WM_MOUSEMOVE, 0, QGWN_MOUSEMOVE},
    };
    Host host;
    for (const auto& [message, wParam, fatalCode] : cases) {
        // Each case needs a chart of its own, since the notification destroys it.
        Chart chart(host, QGO_GRAPH);
        chart.SetText(QGP_szMAINTITLE, "Changed");
        // The chart goes away while it is still handling the message, so it must not touch its own
        // state once the host returns.
        host.onNotification = [&, code = fatalCode](const Notification& notification) {
            if (notification.code == code) {
                QGdestroy(chart);
            }
        };
        SendMessageA(chart, message, wParam, 0);
        // The handler refers to this round's chart and must be gone before that chart is.
        host.onNotification = nullptr;
        // Also proves that the expected code was sent, as nothing else here destroys the window.
        EXPECT_FALSE(IsWindow(chart)) << message;
    }
}

}  // namespace
}  // namespace qg::test
