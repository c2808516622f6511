// The data cursor, its keys and marks, and the prompts.
#include "interaction/User.h"
#include "support/Drawing.h"
#include "support/PopupMenu.h"

namespace qg::test {
namespace {

// Gives the data cursor's place as subset, then point, both counted from zero. QGP_nFIRSTPOINT
// counts points from one, so the two can't be compared directly.
std::pair<int, int> Place(const User& user) {
    return {user.chart.Get(QGP_nCURSORSUBSET), user.chart.Get(QGP_nCURSORPOINT)};
}

// A zero in this data is a null point. Subset 0 has values at points 0 and 3 only, so the first
// VK_RIGHT goes from 0 straight to 3. The second finds nothing further on and stays, which shows
// in the codes: the key is still reported, but QGWN_CURSORMOVED is absent.
TEST(DataCursorTest, KeysSkipNullPointsWrapSubsetsAndStopAtTheEnds) {
    for (const int type : {QGO_GRAPH, QGO_SGRAPH, QGO_PGRAPH}) {
        User user(type, 5);
        user.chart.SetData({{5, 0, 0, 6, 0}, {5, 6, 7, 0, 9}, {5, 6, 7, 8, 9}});
        user.Show({{QGP_nCURSORMODE, QGCM_CROSS}});
        EXPECT_EQ(user.Key(VK_RIGHT), (Codes{QGWN_KEYDOWN, QGWN_CURSORKEY, QGWN_CURSORMOVED}));
        EXPECT_EQ(user.Key(VK_RIGHT), (Codes{QGWN_KEYDOWN, QGWN_CURSORKEY}));
        EXPECT_EQ(Place(user), std::pair(0, 3));
        // Each key starts from where the one before it left the cursor, so the order of the rows
        // matters. From (0, 3), VK_DOWN passes over subset 1, whose point 3 is null, and lands on
        // subset 2. The next VK_DOWN wraps to subset 0, and VK_UP wraps back to 2.
        const std::tuple<int, int, int> keys[] = {{VK_DOWN, 2, 3}, {VK_DOWN, 0, 3}, {VK_UP, 2, 3},
                                                  {VK_END, 2, 4},  {VK_LEFT, 2, 3}, {VK_PRIOR, 2, 0}};
        for (const auto& [key, subset, point] : keys) {
            user.Key(key);
            EXPECT_EQ(Place(user), std::pair(subset, point)) << type << ' ' << key;
        }
    }
}

// A line cursor marks a point number, so it may change subsets to find a value. Point 1 is null in
// subsets 0 and 1, and the cursor therefore comes to (2, 1).
TEST(DataCursorTest, ALineCursorPassesToASubsetWithAValueButKeepsItsFreeLine) {
    User user(QGO_GRAPH);
    user.chart.SetData({{5, 0, 5}, {5, 0, 5}, {5, 6, 7}});
    user.Show({{QGP_nCURSORMODE, QGCM_POINT}});
    user.Key(VK_RIGHT);
    EXPECT_EQ(Place(user), std::pair(2, 1));

    // There are only three subsets, so 222 names none of them. It must come through the key
    // unchanged while the point still advances from 1 to 2.
    user.Show({{QGP_nCURSORMODE, QGCM_POINTFREEY}, {QGP_nCURSORSUBSET, 222}});
    user.Key(VK_RIGHT);
    EXPECT_EQ(Place(user), std::pair(222, 2));
}

TEST(DataCursorTest, TheHostMayChooseAnotherPointWhichIsThenScrolledIntoView) {
    User graph(QGO_GRAPH);
    graph.Show({{QGP_nCURSORMODE, QGCM_BOX}, {QGP_nPOINTSTOGRAPH, 3}});
    // QGWN_CURSORKEY arrives while the key is still being handled. A point set here replaces the
    // one that VK_RIGHT would have reached.
    graph.host.onNotification = [&](const Notification& heard) {
        if (heard.code == QGWN_CURSORKEY) {
            QGnset(graph.chart, QGP_nCURSORPOINT, 6);
        }
    };
    graph.Key(VK_RIGHT);
    EXPECT_EQ(Place(graph).second, 6);
    // Cursor point 6 is the seventh point when counted from one. A page of three that starts at 5
    // shows 5, 6 and 7, so the chosen point is the last on the page.
    EXPECT_EQ(graph.chart.Get(QGP_nFIRSTPOINT), 5);

    // The same rule for a zoomed X axis. VK_END goes to the ninth point, at X = 90, outside the
    // window of 0 to 20. The window keeps its width of 20 and moves to 71.6 to 91.6, which leaves
    // the point 1.6 inside the right edge.
    User user(QGO_SGRAPH);
    user.Range(QGP_nMANUALSCALECONTROLX, QGP_dZOOMMINX, QGP_dZOOMMAXX, 0, 20);
    user.Show({{QGP_nCURSORMODE, QGCM_POINT}, {QGP_nZOOMED, 1}, {QGP_nSCROLLINGHORZZOOM, 1}});
    user.Key(VK_END);
    ExpectWindow(user.chart, QGP_dZOOMMINX, QGP_dZOOMMAXX, 71.6, 91.6, 0.02);
}

TEST(DataCursorTest, MarksStandAtThePointAndLeaveNoTrace) {
    User user(QGO_SGRAPH);
    user.Show(
        {{QGP_nALLOWDATAHOTSPOTS, 1}, {QGP_nMOUSECURSORCONTROL, 1}, {QGP_nCURSORPROMPTSTYLE, QGCP_NONE}});
    const Picture plain = Capture(user.chart);
    const RECT graph = user.AxisRect();
    // Point 4 of subset 1 lies exactly here: X = 10 (4 + 1) = 50 and Y = 10 + 4 + 20 = 34. The
    // expected rectangles are all built from this pixel, with right and bottom exclusive, so a
    // line one pixel wide ends at at.x + 1.
    const POINT at = user.At(50, 34);
    const RECT vertical{at.x, graph.top, at.x + 1, graph.bottom};
    const RECT horizontal{graph.left, at.y, graph.right, at.y + 1};
    const std::pair<int, RECT> modes[] = {{QGCM_POINT, vertical},
                                          {QGCM_CROSS, graph},
                                          {QGCM_BOX, {at.x - 5, at.y - 5, at.x + 6, at.y + 6}},
                                          {QGCM_FREEX, vertical},
                                          {QGCM_FREEY, horizontal}};
    for (const auto& [mode, expected] : modes) {
        SCOPED_TRACE(mode);
        user.Show({{QGP_nCURSORMODE, mode}});
        user.Mouse(WM_MOUSEMOVE, {at.x + 40, at.y + 40});
        user.Mouse(WM_MOUSEMOVE, at);
        user.Mouse(WM_LBUTTONDOWN, at);
        const Picture marked = Capture(user.chart);
        const RECT marks = Difference(plain, marked);
        // Pointers to the members of RECT let one loop compare all four edges, each within two
        // pixels.
        for (const auto edge : {&RECT::left, &RECT::top, &RECT::right, &RECT::bottom}) {
            EXPECT_NEAR(marks.*edge, expected.*edge, 2);
        }
        // A full repaint has to draw the marks again in the same place, and erasing them has to
        // bring back the picture taken before any cursor was shown.
        EXPECT_TRUE(marked == user.Repaint());
        QGdrawcursor(user.chart, nullptr, QGDC_ERASE);
        EXPECT_TRUE(plain == Capture(user.chart));
    }
}

// VK_RIGHT goes to point 1 of subset 0, whose Y is 0 + 1 + 20 = 21. The Y axis ends at 20.5, so
// the point lies outside the graph. The host still hears of the move, but not a pixel may change.
TEST(DataCursorTest, APointThatHasNoPlaceGetsNoMarksButIsReported) {
    User user(QGO_SGRAPH, 3);
    user.chart.SetData({{1, -5, 100}, {1, 2, 3}, {1, 2, 3}}, QGP_faXDATA)
        .Set(QGP_nMANUALSCALECONTROLX, QGSC_NONE);
    user.Range(QGP_nMANUALSCALECONTROLY, QGP_dMANUALMINY, QGP_dMANUALMAXY, 0, 20.5);
    user.Show({{QGP_nCURSORPROMPTSTYLE, QGCP_NONE}});
    const Picture plain = Capture(user.chart);
    user.Show({{QGP_nCURSORMODE, QGCM_CROSS}});
    EXPECT_EQ(user.Key(VK_RIGHT).back(), QGWN_CURSORMOVED);
    EXPECT_TRUE(plain == Capture(user.chart));
}

// The text that the cursor draws into a host's device context.
std::string CursorPrompt(HWND chart) {
    // A metafile stands in for the host's device context, so the prompt can be read back as text
    // and not as pixels. CloseMetaFile ends the recording and gives the handle that ReadDrawing
    // needs, and that handle has to be deleted afterwards. A cursor that draws no text gives an
    // empty string.
    const HDC recorder = CreateMetaFileA(nullptr);
    QGdrawcursor(chart, recorder, QGDC_PAINT);
    const HMETAFILE drawn = CloseMetaFile(recorder);
    const Drawing drawing = ReadDrawing(drawn);
    DeleteMetaFile(drawn);
    return drawing.texts.empty() ? "" : drawing.texts.front().text;
}

TEST(PromptTest, TheCursorGivesThePointNumberAndTheValueAsTheAxisShowsIt) {
    User user(QGO_GRAPH);
    user.Show({{QGP_nCURSORMODE, QGCM_CROSS}, {QGP_nCURSORPROMPTSTYLE, QGCP_XY}, {QGP_nNEGATEYNUMBERS, 1}});
    user.Key(VK_RIGHT);
    // Point 1 is shown as number 2, counted from one. Its value is 21, and QGP_nNEGATEYNUMBERS
    // turns the sign in the prompt as well. The trailing spaces belong to the text that is drawn.
    EXPECT_EQ(CursorPrompt(user.chart), "2.000, -21.000        ");
}

struct PromptLook {
    COLORREF text = RGB(0, 0, 0);
    COLORREF background = RGB(255, 255, 255);
};

// Whether the window shows this text in its corner, as a prompt does.
bool ShowsPrompt(HWND chart, const std::string& text, bool atRight = false, PromptLook look = {}) {
    // Writes the expected prompt over the window in the same place and compares the pictures
    // before and after. They are equal only if those very pixels were there already, so font,
    // colours, padding and position must all match the chart's own drawing. When they don't match,
    // the text written here stays in the window until the next repaint.
    const Picture shown = Capture(chart);
    const HDC dc = GetDC(chart);
    const HFONT font =
        CreateFontA(GetSystemMetrics(SM_CYMENU) * 2 / 3, 0, 0, 0, 0, 0, 0, 0, 0, OUT_CHARACTER_PRECIS,
                    CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN, "Arial");
    SaveDC(dc);
    SelectObject(dc, font);
    SetTextColor(dc, look.text);
    SetBkColor(dc, look.background);
    // An opaque background makes the padding count too: remains of a longer prompt beside the text
    // would be overwritten and so show up as a difference.
    SetBkMode(dc, OPAQUE);
    SetTextAlign(dc, atRight ? TA_RIGHT : TA_LEFT);
    const std::string padded = atRight ? "     " + text : text + "     ";
    TextOutA(dc, atRight ? shown.width - 6 : 6, 3, padded.data(), static_cast<int>(padded.size()));
    // Restoring the context takes the font out of it, which has to happen before the font is
    // deleted.
    RestoreDC(dc, -1);
    DeleteObject(font);
    ReleaseDC(chart, dc);
    return shown == Capture(chart);
}

TEST(PromptTest, TrackingReadsThePointUnderTheMouseOrElseTheAxes) {
    User user(QGO_SGRAPH);
    user.Show(
        {{QGP_nCURSORPROMPTTRACKING, 1}, {QGP_nCURSORPROMPTSTYLE, QGCP_XY}, {QGP_nALLOWDATAHOTSPOTS, 1}});
    // The mouse is a little off point 2 of subset 2, at (30, 42). The prompt gives the point's own
    // values, not 30.2 and 42.2, and moving on to the window's left edge leaves it standing.
    user.Mouse(WM_MOUSEMOVE, user.At(30.2, 42.2));
    user.Mouse(WM_MOUSEMOVE, {2, 300});
    EXPECT_TRUE(ShowsPrompt(user.chart, "30.000, 42.000"));

    user.Show({{QGP_nDATAPRECISION, 0}, {QGP_nPROMPTLOCATION, QGPL_TOPRIGHT}});
    // No data lie near (15, 85), since the highest Y is 48, so the values come from the axes.
    user.Mouse(WM_MOUSEMOVE, user.At(15, 85));
    EXPECT_TRUE(ShowsPrompt(user.chart, "15, 85", true));

    user.chart.SetData({{1, 2, 3}, {4, 5, 6}}, QGP_faZDATA)
        .SetData({{10, 50, 90}, {10, 50, 90}}, QGP_faXDATA);
    user.chart.SetData({{10, 10, 10}, {90, 90, 90}});
    user.Show({{QGP_nPLOTTINGMETHOD, QGPM_CONTOURLINES}, {QGP_nCURSORPROMPTSTYLE, QGCP_X}});
    // The 40 is read from the X axis and the 5 is a Z value. The nearest grid point is (50, 90),
    // whose Z is 5; interpolating between the four neighbours would give about 3.6.
    user.Mouse(WM_MOUSEMOVE, user.At(40, 60));
    EXPECT_TRUE(ShowsPrompt(user.chart, "40, 5", true));
}

// The unfilled desk has no colour of its own to write on, so the prompt is white on black there. The
// polar graph's prompt always stands at the top left.
TEST(PromptTest, AnUnfilledDeskGetsWhiteOnBlack) {
    // In the middle of its region the scatter graph reads X = 50, while the polar graph reads 0.
    const std::tuple<int, const char*, bool> cases[] = {{QGO_SGRAPH, "50", true}, {QGO_PGRAPH, "0", false}};
    for (const auto& [type, text, atRight] : cases) {
        User user(type);
        user.chart.Set(QGP_dwDESKFORECOLOR, 1).Set(QGP_dwDESKBACKCOLOR, 0);
        user.Show(
            {{QGP_nCURSORPROMPTTRACKING, 1}, {QGP_nDATAPRECISION, 0}, {QGP_nPROMPTLOCATION, QGPL_TOPRIGHT}});
        user.Mouse(WM_MOUSEMOVE, user.At(50, 50));
        EXPECT_TRUE(ShowsPrompt(user.chart, text, atRight, {.text = RGB(255, 255, 255), .background = 0}))
            << type;
    }
}

TEST(PromptTest, HorizontalBarsReadThePointDownwardAndTheValueAcross) {
    User user(QGO_GRAPH);
    user.Show({{QGP_nCURSORPROMPTTRACKING, 1},
               {QGP_nCURSORPROMPTSTYLE, QGCP_XY},
               {QGP_nDATAPRECISION, 0},
               {QGP_nPLOTTINGMETHOD, QGPM_HORIZONTALBAR}});
    // 72 per cent up is 28 per cent down from the top. Of nine points that is 2.5, which falls in
    // the third bar.
    user.Mouse(WM_MOUSEMOVE, user.At(80, 72));
    EXPECT_TRUE(ShowsPrompt(user.chart, "3, 80"));
}

TEST(PromptTest, AGraphWithDatesGivesThatOfTheNearestPoint) {
    User user(QGO_GRAPH, 3);
    // These are days in the count that starts in 1899: 36526 is 1 January 2000. VK_RIGHT goes to
    // the second point, so the prompt must begin with 1/2/.
    user.chart.SetFloats(QGP_faXDATA, {36526, 36527, 36528});
    user.Show(
        {{QGP_nDATETIMEMODE, QGSD_FROM1899}, {QGP_nCURSORPROMPTSTYLE, QGCP_X}, {QGP_nCURSORMODE, QGCM_BOX}});
    user.Key(VK_RIGHT);
    const std::string date = CursorPrompt(user.chart);
    EXPECT_TRUE(date.starts_with("1/2/")) << date;

    user.Show({{QGP_nCURSORMODE, QGCM_NONE}, {QGP_nCURSORPROMPTTRACKING, 1}});
    // With three points, 45 per cent across belongs to the second, so tracking must give the same
    // date as the cursor did.
    user.Mouse(WM_MOUSEMOVE, user.At(45, 80));
    EXPECT_TRUE(ShowsPrompt(user.chart, date));
}

TEST(PromptTest, ADoubleClickPopsTheValuesUpInPlaceOfItsNotification) {
    User user(QGO_SGRAPH);
    user.Show({{QGP_nDBLCLKSHOWVALUE, 1}});
    Codes codes;
    // The codes are collected inside the action because the double click is sent while
    // ReadPopupMenu watches for the menu.
    EXPECT_EQ(ReadPopupMenu(user.chart, [&] { codes = user.Mouse(WM_LBUTTONDBLCLK, user.At(50, 50)); })
                  .children.size(),
              1U);
    EXPECT_EQ(codes, Codes{});
    // Near the window's corner there are no values to show, so the notification comes through as
    // usual.
    EXPECT_EQ(user.Mouse(WM_LBUTTONDBLCLK, {2, 2}), Codes{QGWN_LBUTTONDBLCLK});
}

}  // namespace
}  // namespace qg::test
