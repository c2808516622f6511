// The customisation sheet: its pages, its buttons, its keys and its life.
#include "support/Sheet.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "resources/CustomizeIds.h"
#include "support/Chart.h"
#include "support/ObjectCounts.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using Texts = std::vector<std::string>;

// Maps both corners of the window rectangle in one call by treating it as two points, from the
// screen (a null window) to the page's client area. Places of controls on one page can then be
// compared directly.
RECT PlaceOn(HWND page, HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The middle decides, so a control whose right edge runs over the frame still belongs to it. A
// test for full containment would drop exactly the overruns that ExpectEveryCaptionWhole has to
// report.
bool IsInFrame(const RECT& frame, const RECT& place) {
    const POINT middle{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    return PtInRect(&frame, middle);
}

// The scale comes from the page's dialog font, so limits given in these units hold at different
// font sizes. The page must be a dialog window for MapDialogRect to work.
int DialogUnits(HWND page, int across) {
    RECT units{0, 0, across, 0};
    MapDialogRect(page, &units);
    return units.right;
}

// Where a control's caption ends on its page if it is drawn whole, as the system lays it out: a radio or
// check box puts its mark and half a digit's width before the text. Nothing for controls without a caption.
std::optional<int> CaptionEnd(HWND page, HWND control, std::string& why) {
    char kind[32] = "";
    GetClassNameA(control, kind, sizeof kind);
    // The low style bits mean different things to different window classes, so the class name is
    // checked below before they are read as a button type or a static type.
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    const LONG type = style & BS_TYPEMASK;
    const bool marked = !lstrcmpiA(kind, "Button") && type != BS_GROUPBOX && type != BS_PUSHBUTTON &&
                        type != BS_DEFPUSHBUTTON && type != BS_OWNERDRAW;
    const bool label = !lstrcmpiA(kind, "Static") && (style & SS_TYPEMASK) == SS_LEFT;
    char text[256] = "";
    GetWindowTextA(control, text, sizeof text);
    // Edits, lists, push buttons and empty captions leave here with why untouched, so the caller
    // may print it only when a value comes back.
    if (!(marked || label) || !*text) {
        return std::nullopt;
    }
    // A fresh DC holds the system font. Without selecting the control's own font, the widths
    // measured below would not be those on the screen.
    const HDC dc = GetDC(control);
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE digit{};
    GetTextExtentPoint32A(dc, "0", 1, &digit);
    RECT client;
    GetClientRect(control, &client);
    // With a mark 15 pixels wide and a digit 7 pixels wide, the text starts 15 + 7 / 2 = 18 pixels
    // into the control.
    const int room = marked ? GetSystemMetrics(SM_CXMENUCHECK) + digit.cx / 2 : 0;
    RECT ink{0, 0, client.right - room, 0};
    const bool wraps = marked ? (style & BS_MULTILINE) != 0 : true;
    // DT_CALCRECT draws nothing and sets ink to the size of the text. With DT_WORDBREAK the given
    // width is where lines break and the bottom grows with each line; with DT_SINGLELINE the right
    // edge moves out as far as the text needs, which is how an overrun becomes visible.
    DrawTextA(dc, text, -1, &ink, DT_CALCRECT | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    // The first font goes back before the DC is released, so that the control's font is not left
    // selected in it.
    SelectObject(dc, font);
    ReleaseDC(control, dc);
    const RECT place = PlaceOn(page, control);
    why = std::string(text) + " ends at " + std::to_string(place.left + room + ink.right) + ", is " +
          std::to_string(ink.bottom) + " high, has " + std::to_string(client.right) + " x " +
          std::to_string(client.bottom);
    // A caption that wraps to more lines than the control shows is cut as well.
    return ink.bottom > client.bottom ? LONG_MAX : place.left + room + ink.right;
}

// The last column that a control's caption inks, taking the colour of its far right column for background.
int InkEnd(HWND control) {
    // RDW_UPDATENOW paints before the call returns. Without it the picture could still show the
    // state from before an EnableWindow call.
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const Picture shown = Capture(control);
    const COLORREF background = shown.At(shown.width - 1, 0);
    for (int x = shown.width - 1; x >= 0; --x) {
        for (int y = 0; y < shown.height; ++y) {
            if (shown.At(x, y) != background) {
                return x;
            }
        }
    }
    return -1;
}

// A greyed caption is drawn apart from the control's layout, and must keep the ink it shows when enabled.
void ExpectGreyedCaptionWhole(HWND control, const std::string& why) {
    const int greyed = InkEnd(control);
    EnableWindow(control, TRUE);
    const int enabled = InkEnd(control);
    EnableWindow(control, FALSE);
    // If the enabled caption inks up to column 80 and the greyed one stops at 62, its last letters
    // were cut and the check fails.
    EXPECT_GE(greyed, enabled) << why << " greyed";
}

// Every caption shows whole inside its control and keeps clear of the frame round it, and a group's first
// control sits under its caption, with no hole left by a hidden one.
void ExpectEveryCaptionWhole(HWND page) {
    std::vector<HWND> groups, controls;
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // Hidden children are left out, so when a frame's first control is hidden, the next
        // visible one is measured and the hole shows up as too large a distance.
        if (IsWindowVisible(child)) {
            // Other classes can carry the same low style bits as BS_GROUPBOX, a list box for
            // example, so the window must also answer that it is a static item.
            const bool group = (GetWindowLongA(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX &&
                               SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_STATIC;
            (group ? groups : controls).push_back(child);
        }
    }
    const int frameGap = DialogUnits(page, 3);
    for (const HWND control : controls) {
        const RECT place = PlaceOn(page, control);
        std::string why;
        const std::optional<int> end = CaptionEnd(page, control, why);
        if (end) {
            EXPECT_LE(*end, place.right) << why;
            if (!IsWindowEnabled(control)) {
                ExpectGreyedCaptionWhole(control, why);
            }
        }
        for (const HWND group : groups) {
            const RECT frame = PlaceOn(page, group);
            if (IsInFrame(frame, place)) {
                // What counts is where the ink ends, not the control. With a frame ending at 180
                // and a gap of 5, a control reaching 200 passes if its caption ends at 150, but
                // fails without a caption, since its own edge then stands in. The inner minimum
                // also brings LONG_MAX back to the control's edge.
                EXPECT_LE(std::min<long>(end.value_or(place.right), place.right), frame.right - frameGap)
                    << why;
            }
        }
    }
    for (const HWND group : groups) {
        const RECT frame = PlaceOn(page, group);
        // Stays empty when no visible control lies in the frame; such a frame has nothing to
        // measure and is not judged.
        std::optional<long> firstTop;
        for (const HWND control : controls) {
            const RECT place = PlaceOn(page, control);
            if (IsInFrame(frame, place)) {
                firstTop = std::min(firstTop.value_or(place.top), place.top);
            }
        }
        char caption[64] = "";
        GetWindowTextA(group, caption, sizeof caption);
        if (firstTop) {
            EXPECT_LE(*firstTop - frame.top, DialogUnits(page, 12)) << caption;
        }
    }
}

// The host is declared before the chart because the chart is constructed from it; members are
// destroyed in reverse, so the host also outlasts the chart.
struct SheetTest : testing::Test {
    Host host;
    Chart chart{host, QGO_GRAPH};
};

TEST(SheetPages, FollowTheKindAndTheMode) {
    // Each case changes a single property and lists the tabs that should remain, in order. The two
    // pie cases differ only in whose settings are edited: Slices is offered for the user's
    // settings and not for the host's.
    const struct {
        int type;
        std::pair<UINT, int> setting;
        Texts tabs;
    } cases[] = {
        {QGO_GRAPH,
         {QGP_nALLOWFONTPAGE, 0},
         {"General", "Plot", "Subsets", "Points", "Axis", "Color", "Style"}},
        {QGO_SGRAPH, {QGP_nALLOWGENERALPAGE, 0}, {"Plot", "Subsets", "Axis", "Font", "Color", "Style"}},
        {QGO_PGRAPH, {QGP_nPOLARMODE, QGPOLAR_STACKED}, {"General", "Subsets", "Font", "Color", "Style"}},
        {QGO_PIECHART, {QGP_nCUSTOMIZEHOSTSETTINGS, 1}, {"General", "Font", "Color", "Style"}},
        {QGO_PIECHART, {QGP_nCUSTOMIZEHOSTSETTINGS, 0}, {"General", "Slices", "Font", "Color", "Style"}},
        {QGO_SGRAPH3D, {QGP_nALLOWSTYLEPAGE, 0}, {"General", "More", "Font", "Color"}},
    };
    for (const auto& [type, setting, tabs] : cases) {
        Host host;
        Chart chart(host, type);
        chart.Set({setting}).Build();
        // Color is among the tabs of each case, so the sheet can be asked to open there, and the
        // quick style control proves that it did.
        const SheetUser sheet(chart, QGP_nALLOWCOLORPAGE);
        EXPECT_EQ(sheet.Tabs(), tabs);
        EXPECT_TRUE(sheet.Page().Shows(IDC_QUICK_STYLE));
    }
}

TEST(SheetPages, ChangeNothingWithoutAnEditAndLeakNothing) {
    for (const int type : kAllChartTypes) {
        for (const int hostSettings : {1, 0}) {
            SCOPED_TRACE(testing::Message() << type << " editing the host's " << hostSettings);
            Host host;
            Chart chart(host, type);
            chart.Set({{QGP_nCUSTOMIZEHOSTSETTINGS, hostSettings}, {QGP_nFONTSIZE, QGFS_SMALL}});
            // A face that is not installed cannot be matched in a font list, so this name survives
            // only if an untouched page does not write its own choice back.
            chart.SetText(QGP_szLABELFONT, "No Such Face").Build();
            const Picture before = Render(chart);
            // Opens a sheet, turns to each of its tabs and finishes it without editing, then
            // returns the number of GDI objects in use.
            const auto visitEveryPage = [&] {
                const SheetUser sheet(chart);
                for (const std::string& tab : sheet.Tabs()) {
                    sheet.Turn(tab);
                }
                sheet.Finish();
                return CountGdiObjects();
            };
            const int objects = visitEveryPage();
            // The first visit sets the mark, so objects that are made once and kept do not count
            // as a leak. Only growth from the second visit fails.
            EXPECT_LE(visitEveryPage(), objects);
            EXPECT_TRUE(Render(chart) == before);
            // Finishing puts the edited copy in force even without an edit: the flag becomes 1
            // when the user's settings were edited and stays 0 for the host's.
            EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), !hostSettings);
            // The face is looked for in the copy that was edited, so for the user's settings this
            // also shows that the host's font name was carried over.
            EXPECT_EQ(chart.GetText(hostSettings ? QGP_szLABELFONT : QGP_szUSERLABELFONT), "No Such Face");
        }
    }
}

TEST(SheetPages, ShowEveryCaptionWholeAndInsideItsFrame) {
    const struct {
        int type;
        int polyMode;
    } kinds[] = {{QGO_GRAPH, 0},    {QGO_SGRAPH, 0},   {QGO_PGRAPH, 0},
                 {QGO_PIECHART, 0}, {QGO_SGRAPH3D, 0}, {QGO_SGRAPH3D, QGPLY_SCATTER}};
    for (const auto& [type, polyMode] : kinds) {
        Host host;
        Chart chart(host, type);
        // Zero in the table means that the chart keeps its own default, so the property is set
        // only for the scatter case.
        if (polyMode != 0) {
            chart.Set(QGP_nPOLYMODE, polyMode);
        }
        chart.Build();
        const SheetUser sheet(chart);
        for (const std::string& tab : sheet.Tabs()) {
            SCOPED_TRACE(testing::Message() << type << " " << polyMode << " " << tab);
            ExpectEveryCaptionWhole(sheet.Turn(tab).Window());
        }
        sheet.Finish(IDCANCEL);
    }
}

TEST_F(SheetTest, ModelessButtonsApplyNotifyAndClose) {
    const struct {
        int button;
        bool applies;
        bool staysOpen;
        const char* opens;
    } cases[] = {{IDOK, true, false, nullptr},
                 {IDCANCEL, false, false, nullptr},
                 {IDC_SHEET_EXPORT, true, false, "Exporting"},
                 {IDC_APPLY_NOW, true, true, nullptr}};
    for (const auto& [button, applies, staysOpen, opens] : cases) {
        SCOPED_TRACE(button);
        // All rounds share one chart, and a round that applies leaves New behind. Without this
        // reset the Cancel round would find New as well.
        chart.SetText(QGP_szMAINTITLE, "Old").Build();
        const SheetUser sheet(chart);
        EXPECT_FALSE(sheet.Enables(IDC_APPLY_NOW));
        sheet.Page().Type(IDC_MAIN_TITLE, "New");
        EXPECT_TRUE(sheet.Enables(IDC_APPLY_NOW));
        // Takes away the codes sent while the sheet opened and the title was typed, so that the
        // count below belongs to the button alone.
        host.TakeCodes();
        sheet.Finish(button);

        EXPECT_EQ(chart.GetText(QGP_szMAINTITLE), applies ? "New" : "Old");
        EXPECT_EQ(chart.Get(QGP_nCUSTOMIZATIONRESULT), button);
        EXPECT_EQ(host.Count(QGWN_CUSTOMIZATION), applies ? 1 : 0);
        EXPECT_EQ(sheet.IsOpen(), staysOpen);
        if (opens) {
            // Export closes the sheet and leads on to another dialog, which must be open by now.
            EXPECT_NO_THROW(FindDialog(opens));
        }
    }
}

TEST(SheetTiers, UserEditsLeaveTheHostsSettingsForOriginal) {
    const Host host;
    Chart chart(host, QGO_SGRAPH);
    chart.Set({{QGP_nCUSTOMIZEHOSTSETTINGS, 0}, {QGP_nINCLUDEDATALABELS, 1}, {QGP_nTIEREDFLAG, 1}}).Build();
    const Picture hosts = Render(chart);
    const SheetUser sheet(chart);
    // The viewing buttons have consecutive identifiers in the order of the QGVS values, so adding
    // the value selects the button.
    sheet.Page().Click({IDC_VIEWING + QGVS_MONO});
    // Turning the page is enough to write the edit: the checks below run while the sheet is still
    // open and no button has been pressed.
    sheet.Turn("Plot");
    EXPECT_EQ(chart.Get(QGP_nUSERVIEWINGSTYLE), QGVS_MONO);
    EXPECT_EQ(chart.Get(QGP_nVIEWINGSTYLE), QGVS_COLOR);
    // Nobody edited these two. Their user copies read 1 because the host's values were copied over
    // when the user's settings came into use.
    EXPECT_EQ(chart.Get(QGP_nUSERINCLUDEDATALABELS), 1);
    EXPECT_EQ(chart.Get(QGP_nUSERTIEREDFLAG), 1);
    EXPECT_FALSE(Render(chart) == hosts);

    // Original drops the user's copies by switching their flag off. The host's values were never
    // overwritten, so the chart draws exactly the earlier picture again.
    sheet.Finish(IDC_ORIGINAL);
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 0);
    EXPECT_TRUE(Render(chart) == hosts);
}

TEST_F(SheetTest, ModalOkSeedsTheUsersSettingsEvenFromTheStylePage) {
    chart.Set({{QGP_nUSEMODALDIALOGS, 1}, {QGP_nCUSTOMIZEHOSTSETTINGS, 0}, {QGP_nPLOTTINGMETHOD, QGPM_AREA}})
        .Build();
    // The launch below does not return until the sheet is closed, so the user who presses Return
    // has to be in place before it.
    const ModalUser user({[](const DialogUser& sheet) { sheet.Press(VK_RETURN); }});
    EXPECT_EQ(QGlaunchcustomizeEx(chart, QGP_nALLOWSTYLEPAGE), IDOK);
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 1);
    // The plotting method is not on the style page. It reaches the user's copy because OK copies
    // the host's settings as a whole, not only those of the page shown.
    EXPECT_EQ(chart.Get(QGP_nUSERPLOTTINGMETHOD), QGPM_AREA);
}

TEST(SheetTiers, AModalSheetPutsTheEditedCopiesInForceAndNotifiesUnlessCancelled) {
    const struct {
        int button;
        int hostSettings;
        // The user's settings come into force in just one case: OK while they are the ones being
        // edited. Original reports a change and notifies as OK does, yet leaves them off.
        int useUserSettings;
    } cases[] = {{IDCANCEL, 0, 0}, {IDOK, 0, 1}, {IDOK, 1, 0}, {IDC_ORIGINAL, 0, 0}};
    for (const auto& [button, hostSettings, useUserSettings] : cases) {
        SCOPED_TRACE(testing::Message() << button << " editing the host's " << hostSettings);
        Host host;
        Chart chart(host, QGO_PIECHART);
        chart.Set({{QGP_nUSEMODALDIALOGS, 1}, {QGP_nCUSTOMIZEHOSTSETTINGS, hostSettings}}).Build();
        const ModalUser user({[&](const DialogUser& sheet) { sheet.Click({button}); }});
        host.TakeCodes();
        EXPECT_EQ(QGlaunchcustomize(chart), button);
        EXPECT_EQ(chart.Get(QGP_nCUSTOMIZATIONRESULT), button);
        EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), useUserSettings);
        EXPECT_EQ(chart.Get(QGP_nCHANGEDBYUSER), button != IDCANCEL);
        EXPECT_EQ(host.Count(QGWN_CUSTOMIZATION), button != IDCANCEL);
    }
}

TEST_F(SheetTest, TheColorAndFontLaunchersOpenTheirPageAndReapplyTheViewingStyle) {
    const struct {
        int(WINAPI* launch)(HWND);
        int control;
        // The font launcher reapplies the viewing style even after Cancel, which the host sees as
        // a QGWN_POPUPMENUCHANGE; the color launcher does not.
        bool reappliesAfterCancel;
    } launchers[] = {{QGlaunchcolordialog, IDC_QUICK_STYLE, false},
                     {QGlaunchfontdialog, IDC_MAIN_TITLE_FACE, true}};
    chart.Build();
    for (const auto& [launch, control, reappliesAfterCancel] : launchers) {
        SCOPED_TRACE(control);
        // A modeless launch returns 0 at once, while the modal one further down returns the button
        // that closed the sheet.
        EXPECT_EQ(launch(chart), 0);
        PumpMessages();
        // The General page is asked for here, but the launcher's control must still be showing, so
        // an open sheet keeps its page.
        const SheetUser modeless(chart, QGP_nALLOWGENERALPAGE);  // only brings the open sheet forward
        EXPECT_TRUE(modeless.Page().Shows(control));
        modeless.Finish(IDCANCEL);

        chart.Set(QGP_nUSEMODALDIALOGS, 1);
        // Set only inside the user's action, so the test also fails if the modal sheet never
        // appears. The page has to be examined there, because it is gone once the launch returns.
        bool onItsPage = false;
        const ModalUser user({[&](const DialogUser& sheet) {
            onItsPage = SheetUser(sheet).Page().Shows(control);
            sheet.Press(VK_ESCAPE);
        }});
        host.TakeCodes();
        EXPECT_EQ(launch(chart), IDCANCEL);
        EXPECT_TRUE(onItsPage);
        EXPECT_EQ(host.Count(QGWN_POPUPMENUCHANGE), reappliesAfterCancel ? 1 : 0);
        // The next launcher uses the same chart and begins with a modeless sheet again.
        chart.Set(QGP_nUSEMODALDIALOGS, 0);
    }
}

TEST_F(SheetTest, HasItsCaptionButtonsAndHelpTopics) {
    chart.SetText(QGP_szMAINTITLE, std::string(60, 'x')).Set(QGP_nALLOWEXPORTING, 0).Build();
    const SheetUser sheet(chart);
    // The caption takes at most 48 characters of the title: 60 go in and 48 come out before the
    // fixed ending.
    EXPECT_EQ(sheet.Caption(), std::string(48, 'x') + " Customization...");
    EXPECT_FALSE(sheet.Shows(IDC_ORIGINAL));
    EXPECT_FALSE(sheet.Shows(IDC_SHEET_EXPORT));
    EXPECT_TRUE(sheet.Shows(IDC_SHEET_MAXIMIZE));

    // The window handles are kept in the table so that the same ones can be asked again after the
    // sheet has closed, when each must have lost its topic.
    const std::pair<HWND, int> topics[] = {{sheet.Window(), 10},
                                           {sheet.Item(IDOK), 310},
                                           {sheet.Page().Window(), 10},
                                           {sheet.Page().Item(IDC_GRID + 1), 70}};
    for (const auto& [window, topic] : topics) {
        EXPECT_EQ(QGgethelpcontext(window), topic);
    }
    sheet.Finish();
    for (const auto& [window, topic] : topics) {
        EXPECT_EQ(QGgethelpcontext(window), 0);
    }
}

TEST_F(SheetTest, KeysMoveTheFocusTurnThePagesAndCancel) {
    const SheetUser sheet(chart);
    // An assertion that ends the test, since the steps below depend on where the focus starts.
    ASSERT_EQ(GetFocus(), sheet.Page().Item(IDC_MAIN_TITLE));
    sheet.Press(VK_TAB);
    EXPECT_EQ(GetFocus(), sheet.Page().Item(IDC_SUB_TITLE));

    BYTE keys[256] = {};
    // The high bit marks a key as held down. A message made by hand does not change the keyboard
    // state, so Ctrl has to be set here for Tab to be read as Ctrl+Tab.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG message{.hwnd = GetFocus(), .message = WM_KEYDOWN, .wParam = VK_TAB};
    // The message goes straight to the filter that a host calls in its message loop; true means
    // that the sheet has used it up. Ctrl+Tab moves one page on, from General to Plot.
    EXPECT_TRUE(QGfilterdllmsg(&message));
    // Ctrl is let go before the next key, or Escape would arrive as Ctrl+Escape.
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(sheet.Page().Shows(IDC_METHODS));

    sheet.Press(VK_ESCAPE);
    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_EQ(chart.Get(QGP_nCUSTOMIZATIONRESULT), IDCANCEL);
}

TEST_F(SheetTest, ReloadsOnActivationAndMayCloseOnDeactivation) {
    const SheetUser sheet(chart);
    // The sheet must be inactive while the subtitle changes, because it is coming back to the
    // front that makes it read the chart again.
    SetActiveWindow(host.Window());
    chart.SetText(QGP_szSUBTITLE, "Changed");
    // Equal handles show that the second request found the open sheet instead of making another.
    EXPECT_EQ(SheetUser(chart, QGP_nALLOWFONTPAGE).Window(), sheet.Window());
    EXPECT_EQ(sheet.Page().Text(IDC_SUB_TITLE), "Changed");

    chart.Set(QGP_nCLOSEDIALOGONDEACTIVATE, 1);
    // The same step left the sheet open above; the property set just before is what makes it close
    // this time.
    SetActiveWindow(host.Window());
    PumpMessages();
    EXPECT_FALSE(sheet.IsOpen());
}

TEST_F(SheetTest, WorksWithoutAnyPage) {
    // Relies on the page switches having consecutive identifiers from the General to the Axis
    // page.
    for (int page = QGP_nALLOWGENERALPAGE; page <= QGP_nALLOWAXISPAGE; ++page) {
        chart.Set(page, 0);
    }
    const SheetUser sheet(chart);
    sheet.Finish();
    EXPECT_FALSE(sheet.IsOpen());
}

TEST(SheetLife, EndsWithAChartThatIsDestroyedInANotification) {
    // Three ways to make the chart reinitialise from within the sheet: a button, a page turn that
    // applies, and a click on a color swatch.
    const std::function<void(const SheetUser&)> actions[] = {
        [](const SheetUser& sheet) { sheet.Finish(IDC_SHEET_MAXIMIZE); },
        [](const SheetUser& sheet) { sheet.Turn("Plot"); },
        [](const SheetUser& sheet) { SendMessageA(sheet.Page().Item(IDC_SWATCH), WM_LBUTTONDOWN, 0, 0); },
    };
    for (const auto& act : actions) {
        Host host;
        Chart chart(host, QGO_GRAPH);
        const SheetUser sheet(chart, QGP_nALLOWCOLORPAGE);
        // Destroys the chart while the sheet is still in the middle of the action that caused the
        // notification. When control comes back, the sheet has to notice that its chart is gone
        // and must not use it.
        host.onNotification = [&](const Notification& sent) {
            if (sent.code == QGWN_REINITIALIZED) {
                QGdestroy(chart);
            }
        };
        act(sheet);
        // The dialogs must have gone with the chart, without any button to close them.
        EXPECT_TRUE(OpenDialogs().empty());
    }
}

}  // namespace
}  // namespace qg::test
