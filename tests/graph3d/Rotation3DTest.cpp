// Turning the 3-D graph by its scroll bars and its timer, and its popup menu.
#include "graph3d/Cube3D.h"
#include "support/PopupMenu.h"

namespace qg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Drives a built chart with window messages and menu commands, then checks its properties, the
// scroll bars and the redrawn picture. The fixture's host callback records the positions of the
// scroll messages that the chart passes on and counts its requests for a repaint. Scrolls and
// ticks are sent, not posted, so their effect is complete when the call returns and the picture
// can be read without another build. Place() then gives the expected points, as it reads the angle
// and height that the message has just set. The menu tests read the popup menu and send its
// commands back to the chart.
class Rotation3D : public Cube3DTest {
protected:
    Rotation3D() {
        // The position travels in the upper 16 bits of wParam. The cast to short restores its
        // sign: a height of -15 arrives as 65521.
        host.onMessage = [this](UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_HSCROLL || message == WM_VSCROLL)
                forwarded.push_back(static_cast<short>(HIWORD(wParam)));
            repaints += message == QGWM_INVALIDATE;
            return false;
        };
    }

    void Scroll(UINT message, int code, int position = 0) {
        SendMessageA(chart, message, MAKEWPARAM(code, position), 0);
    }

    // A wait for the timer also ends early for other input, such as the window system's first events
    // for a new window, so it looks again until a tick arrives or the time is up.
    bool TimerRuns() const {
        // Long against the interval of 10 ms that the tests set. When no timer runs, the whole
        // time is spent.
        constexpr ULONGLONG kPatience = 200;
        const ULONGLONG deadline = GetTickCount64() + kPatience;
        MSG message;
        // Takes the tick off the queue without dispatching it, so looking for the timer does not
        // turn the graph.
        while (!PeekMessageA(&message, chart, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            const ULONGLONG now = GetTickCount64();
            // Checked before the subtraction below, which is unsigned and would wrap to a very
            // long wait once the deadline had passed.
            if (now >= deadline)
                return false;
            // MWMO_INPUTAVAILABLE makes the wait return also for input that an earlier call has
            // seen but not removed.
            MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_TIMER,
                                        MWMO_INPUTAVAILABLE);
        }
        return true;
    }

    std::vector<int> forwarded;
    int repaints = 0;
};

TEST_F(Rotation3D, TheScrollBarsSetAngleAndHeight) {
    // A line moves by 1 and a vertical page by 15, and the results stop at 0 and 359 or at -50 and
    // 50. A scroll that finds the value already at its limit is not passed on to the host;
    // SB_ENDSCROLL is, although it changes nothing.
    const struct {
        UINT message;
        int from, code, position, to;
        bool isForwarded = true;
    } cases[] = {
        {WM_HSCROLL, 5, SB_LINELEFT, 0, 4},
        {WM_HSCROLL, 350, SB_PAGERIGHT, 0, 359},
        {WM_HSCROLL, 359, SB_PAGERIGHT, 0, 359, false},
        {WM_HSCROLL, 10, SB_PAGELEFT, 0, 0},
        {WM_HSCROLL, 10, SB_THUMBTRACK, 123, 123},
        {WM_HSCROLL, 10, SB_RIGHT, 0, 359},
        {WM_VSCROLL, 0, SB_PAGEUP, 0, -15},
        {WM_VSCROLL, -50, SB_LINEUP, 0, -50, false},
        {WM_VSCROLL, 0, SB_TOP, 0, 50},
        {WM_VSCROLL, 0, SB_BOTTOM, 0, -50},
        {WM_VSCROLL, 0, SB_THUMBPOSITION, -20, -20},
        {WM_VSCROLL, 7, SB_ENDSCROLL, 0, 7},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const UINT property = test.message == WM_HSCROLL ? QGP_nDEGREEOFROTATION : QGP_nVIEWINGHEIGHT;
        // Starts each case from its own value, so that none depends on where the one before it
        // ended.
        ASSERT_TRUE(chart.Set(property, test.from).Build());
        forwarded.clear();
        Scroll(test.message, test.code, test.position);
        EXPECT_EQ(chart.Get(property), test.to);
        EXPECT_EQ(forwarded, test.isForwarded ? std::vector{test.to} : std::vector<int>{});
        // The first red point is the first point of subset 0, at (-5, 1, -5). It matches only if
        // the scroll itself has redrawn the picture, since nothing here builds again.
        EXPECT_TRUE(
            IsNear(ReadDrawing(chart).Stroked(ShapeKind::Polyline, kRed).at(0).points[0], Place(-5, 1, -5)));
    }
    EXPECT_EQ(chart.Get(QGP_nCHANGEDBYUSER), 1);
}

TEST_F(Rotation3D, TheHostMayRedirectOrCancelAScroll) {
    ASSERT_TRUE(chart.Build());
    // No scroll code is -1, so storing it in the notification cancels the scroll.
    int code = -1;
    // The notification comes before the chart acts, and the chart then follows the code it finds
    // in QGP_nSCROLLCODE.
    host.onNotification = [&](const Notification& notification) {
        if (notification.code == QGWN_HSCROLL)
            chart.Set(QGP_nSCROLLCODE, code);
    };
    Scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(chart.Get(QGP_nDEGREEOFROTATION), 0);
    code = SB_RIGHT;
    Scroll(WM_HSCROLL, SB_LINERIGHT);
    // A single entry proves two things: the cancelled scroll was not passed on, and the second one
    // went to the end at 359 instead of moving one line to 1.
    EXPECT_THAT(forwarded, ElementsAre(359));
}

TEST_F(Rotation3D, TheDetailIsReducedUntilTheScrollEnds) {
    // Gives the picture an axis title, whose presence tells full detail from the reduced levels.
    ShowAxes(QGAS_TITLE);
    chart.Set(QGP_nPLOTTINGMETHOD, QGSPM_SURFACE);
    for (const int detail : {QGRD_WIREFRAME, QGRD_PLOTTINGSTYLE, QGRD_FULLDETAIL}) {
        ASSERT_TRUE(chart.Set(QGP_nROTATIONDETAIL, detail).Build());
        // Without an SB_ENDSCROLL after it, the chart stays in the state of turning, and the
        // picture shows the reduced detail.
        Scroll(WM_HSCROLL, SB_PAGERIGHT);
        Drawing drawing = ReadDrawing(chart);
        // Two by two heights make a single cell, so the surface is one red polygon, or none as a
        // wire frame.
        EXPECT_EQ(drawing.Filled(ShapeKind::Polygon, kRed).size(), detail == QGRD_WIREFRAME ? 0U : 1U);
        EXPECT_EQ(drawing.Shows("Y Axis"), detail == QGRD_FULLDETAIL);
        // This edge of the cube belongs to the bounding box, which by default is shown only while
        // the graph turns. It has to be gone after the end of the scroll.
        EXPECT_TRUE(HasLine(drawing, Place(-10, 10, 10), Place(10, 10, 10)));

        Scroll(WM_HSCROLL, SB_ENDSCROLL);
        drawing = ReadDrawing(chart);
        EXPECT_THAT(drawing.Filled(ShapeKind::Polygon, kRed), SizeIs(1));
        EXPECT_TRUE(drawing.Shows("Y Axis"));
        EXPECT_FALSE(HasLine(drawing, Place(-10, 10, 10), Place(10, 10, 10)));
    }
}

TEST_F(Rotation3D, ATickTurnsByTheIncrementButAWildAngleDoesNotWrap) {
    // Increment 2 means 5 degrees, so 357 goes to 362 and wraps to 2. Increment 9 means -15
    // degrees, so 10 goes to -5 and wraps to 355. The unknown 77 turns by 5 as well.
    for (const auto& [from, increment, to] : {std::tuple{357, 2, 2}, {10, 9, 355}, {10, 77, 15}}) {
        ASSERT_TRUE(chart.Set({{QGP_nDEGREEOFROTATION, from}, {QGP_nROTATIONINCREMENT, increment}}).Build());
        // The animation's own timer has the id 1, but a tick with another id turns the graph too.
        SendMessageA(chart, WM_TIMER, 99, 0);
        EXPECT_EQ(chart.Get(QGP_nDEGREEOFROTATION), to);
        EXPECT_EQ(GetScrollPos(chart, SB_HORZ), to);
    }
    // An angle that was set out of range is not reduced by a full turn to 10 but replaced by 0.
    ASSERT_TRUE(chart.Set(QGP_nDEGREEOFROTATION, 370).Build());
    EXPECT_EQ(chart.Get(QGP_nDEGREEOFROTATION), 0);
}

// Storing turns nothing, and a loaded graph starts from no turn: either way the next picture turns the graph
// to its angle and moves the host window's scroll bar there too.
TEST_F(Rotation3D, AfterAStreamTheNextTurnMovesTheHostsScrollBar) {
    const PolygonRecord panel{{{-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}}, 4, kRed, 0, 0};
    ASSERT_EQ(QGvset(chart, QGP_aPOLYGONDATA, &panel, 1), 1);
    const HWND window = host.Window();
    // SetScrollPos and the chart can only reach positions within the range, so the bar must cover
    // all angles from 0 to 359.
    SetScrollRange(window, SB_HORZ, 0, 359, FALSE);
    chart.Set(QGP_nHOSTWINDOW, HandleToLong(window));
    // The surface cases load at an angle equal to the one last drawn, and at 0: in both the bar
    // has to move although the turn may look like none.
    const struct {
        int mode;
        bool loads;
        int from, to;
    } cases[] = {{QGPLY_USERPOLYGONS, false, 0, 45},
                 {QGPLY_USERPOLYGONS, true, 0, 45},
                 {QGPLY_SURFACE, true, 45, 45},
                 {QGPLY_SURFACE, true, 45, 0}};
    for (const auto& [mode, loads, from, to] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << (loads ? " loaded at " : " stored at ") << to);
        ASSERT_TRUE(chart.Set({{QGP_nPOLYMODE, mode}, {QGP_nDEGREEOFROTATION, from}}).Build());
        // Set without a build, so the stream is stored while the picture still shows the old
        // angle.
        chart.Set(QGP_nDEGREEOFROTATION, to);
        const Bytes stream = chart.Store();
        if (loads) {
            // Puts the old angle back, so that the new one can only come from the stream.
            ASSERT_TRUE(chart.Set(QGP_nDEGREEOFROTATION, from).Build());
            // No case ends at 10, so the check below passes only if the bar is really moved.
            SetScrollPos(window, SB_HORZ, 10, FALSE);
            ASSERT_TRUE(chart.Load(stream));
        }
        ASSERT_TRUE(chart.Build());
        EXPECT_EQ(GetScrollPos(window, SB_HORZ), to);
        EXPECT_EQ(GetScrollPos(chart, SB_HORZ), to);
        if (mode == QGPLY_USERPOLYGONS) {
            EXPECT_TRUE(IsNear(ReadDrawing(chart).Stroked(ShapeKind::Polyline, kRed).at(0).points[0],
                               Place(-5, -5, 0)));
        }
    }
}

TEST_F(Rotation3D, ADoubleClickStartsAndStopsTheAnimation) {
    // With shortcuts alone a double click starts nothing, yet the host is still told of it.
    ASSERT_TRUE(chart.Set({{QGP_nANIMATIONINTERVAL, 10}, {QGP_nALLOWUSERINTERFACE, QGUI_SHORTCUTS}}).Build());
    SendMessageA(chart, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(chart.Get(QGP_nROTATIONANIMATION), 0);
    EXPECT_EQ(host.Count(QGWN_LBUTTONDBLCLK), 1);

    chart.Set(QGP_nALLOWUSERINTERFACE, QGUI_ALL);
    SendMessageA(chart, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_TRUE(TimerRuns());
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    // TimerRuns did not dispatch its tick, so this step of 5 degrees comes from the messages sent
    // here.
    EXPECT_EQ(chart.Get(QGP_nDEGREEOFROTATION), 5);

    // From now on the chart has a host window to ask for repaints. The count of 1 below also shows
    // that it sent no such request before.
    chart.Set(QGP_nHOSTWINDOW, HandleToLong(host.Window()));
    SendMessageA(chart, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(repaints, 1);
    EXPECT_FALSE(TimerRuns());
}

TEST_F(Rotation3D, TheAnimationGoesOnInANewWindow) {
    ASSERT_TRUE(chart.Set({{QGP_nANIMATIONINTERVAL, 10}, {QGP_nROTATIONANIMATION, 1}}).Build());
    const RECT rect{0, 0, 400, 300};
    // Passes the window of the existing chart in place of an object type; the new window takes the
    // running animation over from it.
    const HWND anew =
        QGcreate(reinterpret_cast<UINT_PTR>(HWND{chart}), WS_VISIBLE, &rect, host.Window(), kControlId);
    ASSERT_TRUE(QGresetimage(anew, 0, 0));
    // KillTimer succeeds only for a timer that exists, so this proves that the new window has one,
    // and stops it.
    EXPECT_TRUE(KillTimer(anew, 1));
    // No Chart object owns this window, so it has to be destroyed by hand.
    QGdestroy(anew);

    // A chart without a window cannot have a timer. The animation setting must neither fail its
    // build nor reduce its detail, which the axis title shows.
    Chart windowless(QGO_SGRAPH3D);
    ASSERT_TRUE(windowless.Set(QGP_nROTATIONANIMATION, 1).Build(800, 600));
    EXPECT_TRUE(ReadDrawing(windowless).Shows("Y Axis"));
}

using Menu3D = Cube3DTest;

TEST_F(Menu3D, TheModeDecidesWhatIsOffered) {
    using Texts = std::vector<std::string>;
    const std::pair<int, Texts> cases[] = {
        {QGPLY_SURFACE,
         {"Wire Frame", "Surface", "Surface with Shading", "Surface with Contouring", "Pixels"}},
        {QGPLY_3DBAR, {"Wire Frame", "Surface", "Surface with Shading"}},
        {QGPLY_USERPOLYGONS, {"Wire Frame", "Surface", "Surface with Shading", "Pixels"}},
        {QGPLY_SCATTER, {"Point", "Line", "Points + Line"}}};
    // An item can be checked or grayed in the menu only if it is offered, so data labels are
    // allowed as well as included.
    chart.Set({{QGP_nALLOWDATALABELS, 1}, {QGP_nINCLUDEDATALABELS, 1}, {QGP_nMENUROTATION, QGMC_GRAYED}});
    for (const auto& [mode, methods] : cases) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(chart.Set(QGP_nPOLYMODE, mode).Build());
        const MenuEntry menu = ReadPopupMenu(chart);
        const bool scatter = mode == QGPLY_SCATTER;
        EXPECT_EQ(menu["&Plotting Method"].Texts(), methods);
        EXPECT_EQ(menu.Find("&2D Contour") != nullptr, mode == QGPLY_SURFACE);
        EXPECT_EQ(menu.Find("&Shading Style") == nullptr, scatter);
        EXPECT_EQ(menu.Find("&Wire Frame") == nullptr, scatter);
        EXPECT_EQ(menu.Find("Monochrome + &Symbol") != nullptr, scatter);
        EXPECT_TRUE(menu["&Include Data Labels"].checked);
        EXPECT_TRUE(menu["&Rotation Increment"].grayed);
        // A grayed item keeps its check mark: "5 degree" is the default increment, 2.
        EXPECT_THAT(menu["&Rotation Increment"].CheckedTexts(), ElementsAre("5 degree"));
    }
}

TEST_F(Menu3D, ACommandSetsItsPropertyOnce) {
    ASSERT_TRUE(chart.Build());
    const MenuEntry menu = ReadPopupMenu(chart);
    const std::tuple<const char*, UINT, int> cases[] = {
        {"Surface with Contouring", QGP_nPLOTTINGMETHOD, 4},
        {"&Hide Grid Lines", QGP_nGRIDLINECONTROL, QGGL_NONE},
        {"-15 degree", QGP_nROTATIONINCREMENT, 9},
        {"&Never", QGP_nSHOWBOUNDINGBOX, QGBB_NEVER},
        {"&Full Detail", QGP_nROTATIONDETAIL, QGRD_FULLDETAIL},
        {"Contour Colors on Bottom", QGP_nCONTOUR2D, 4},
        {"White", QGP_nSHADINGSTYLE, QGSS_WHITE}};
    for (const auto& [text, property, value] : cases) {
        // Empties the host's list of notifications, so that the expectation below counts only
        // those of this case.
        host.TakeCodes();
        // The same command is sent twice. The second finds the value already set and must stay
        // silent, so there is one pair of notifications, not two.
        chart.Command(menu[text].command);
        chart.Command(menu[text].command);
        EXPECT_EQ(chart.Get(property), value) << text;
        EXPECT_THAT(host.TakeCodes(), ElementsAre(QGWN_REINITIALIZED, QGWN_POPUPMENUCHANGE));
    }

    // With this setting at 0 a command changes only the user's copy. The host's plotting method
    // stays at the contouring chosen in the first case above.
    chart.Set(QGP_nCUSTOMIZEHOSTSETTINGS, 0).Command(menu["Surface"].command);
    EXPECT_EQ(chart.Get(QGP_nPLOTTINGMETHOD), QGSPM_SURFACECONTOUR);
    EXPECT_EQ(chart.Get(QGP_nUSERPLOTTINGMETHOD), QGSPM_SURFACE);
    // Set by "&Hide Grid Lines" in the loop: while host settings could be customized, a command
    // wrote the user's copy along with the host's.
    EXPECT_EQ(chart.Get(QGP_nUSERGRIDLINECONTROL), QGGL_NONE);
}

TEST_F(Menu3D, QuickStylesColourTheCube) {
    const auto planes = [&] {
        return std::pair(chart.Get(QGP_dwXZAXISPLANECOLOR), chart.Get(QGP_dwYAXISPLANECOLOR));
    };
    chart.Set(QGP_nQUICKSTYLE, QGQS_MEDIUMLINE);
    // The XZ plane keeps its default of 1. A COLORREF holds red in its lowest byte, so 0x005555 is
    // equal parts of red and green without blue.
    EXPECT_EQ(planes(), std::pair(1, 0x005555));
    chart.Set(QGP_nQUICKSTYLE, QGQS_DARKSHADOW);
    EXPECT_EQ(planes(), std::pair(0x52102F, 0x702E4D));
    EXPECT_EQ(chart.Get(QGP_dwGRAPHBACKCOLOR), 0x787878);
    // The gradient mode stands first in the list so that it is in force when the style is applied;
    // both planes then return to their default of 1.
    chart.Set({{QGP_nBITMAPGRADIENTMODE, 1}, {QGP_nQUICKSTYLE, QGQS_DARKLINE}});
    EXPECT_EQ(planes(), std::pair(1, 1));
}

}  // namespace
}  // namespace qg::test
