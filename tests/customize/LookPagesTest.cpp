// The Font, Color and Style pages, and the pages of the pie chart and the 3-D graph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <tuple>

#include "resources/CustomizeIds.h"
#include "support/Chart.h"
#include "support/Picture.h"
#include "support/Sheet.h"

namespace qg::test {
namespace {

using Texts = std::vector<std::string>;

constexpr int kRedSwatch = IDC_SWATCH + 12;
constexpr COLORREF kRed = RGB(255, 0, 0);

COLORREF ColorOf(const Chart& chart, UINT id) {
    return static_cast<COLORREF>(chart.Get(id));
}

TEST(FontPage, KeepsEachRolesCharacterSet) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    // The main title names a character set of its own after the bar, while the label font names
    // none. A new face must keep the first suffix and must not add one to the second, even though
    // the graph has a character set too.
    chart.Set(QGP_nCHARSET, GREEK_CHARSET).SetText(QGP_szMAINTITLEFONT, "Arial|204").Build();
    const SheetUser sheet(chart, QGP_nALLOWFONTPAGE);
    const PageUser page = sheet.Page();
    page.ChooseInCombo(IDC_MAIN_TITLE_FACE, 1);
    page.ChooseInCombo(IDC_LABEL_FACE, 1);
    // This button beside the label's face is the italic one, as the checks on italic and bold
    // below tell apart.
    page.Click({IDC_LABEL_FACE + 2});
    const std::string face = page.Text(IDC_LABEL_FACE);
    EXPECT_EQ(page.Text(IDC_SAMPLE), "AaBbCcDdEeFfGg");
    sheet.Finish();

    EXPECT_EQ(chart.GetText(QGP_szMAINTITLEFONT), face + "|204");
    EXPECT_EQ(chart.GetText(QGP_szLABELFONT), face);
    EXPECT_EQ(chart.Get(QGP_nLABELITALIC), 1);
    EXPECT_EQ(chart.Get(QGP_nLABELBOLD), 0);
}

// Face names are told apart as the drawing system tells them, whole and in any case.
TEST(FontPage, FindsTheWholeFaceInAnyCase) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    chart.Build();
    std::string face;
    {
        // The first sheet only serves to learn the name of a face in the list, so that the test
        // depends on no particular font. It is cancelled to leave the chart as it was.
        const SheetUser sheet(chart, QGP_nALLOWFONTPAGE);
        sheet.Page().ChooseInCombo(IDC_MAIN_TITLE_FACE, 0);
        face = sheet.Page().Text(IDC_MAIN_TITLE_FACE);
        sheet.Finish(IDCANCEL);
    }
    std::string shouted = face;
    // The parameter is an unsigned char because toupper is undefined for negative values other
    // than EOF, which a plain char can hold in a face name.
    std::ranges::transform(shouted, shouted.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string cut = face.substr(0, face.size() - 1);
    chart.SetText(QGP_szMAINTITLEFONT, shouted).SetText(QGP_szSUBTITLEFONT, cut).Build();

    const SheetUser sheet(chart, QGP_nALLOWFONTPAGE);
    EXPECT_EQ(sheet.Page().Text(IDC_MAIN_TITLE_FACE), face);
    EXPECT_EQ(sheet.Page().Text(IDC_SUB_TITLE_FACE), "");
    sheet.Finish();
    // A face found in the list is written back in the list's spelling. The shortened name matches
    // no entry, so its box is empty, and an empty box must not overwrite the text.
    EXPECT_EQ(chart.GetText(QGP_szMAINTITLEFONT), face);
    EXPECT_EQ(chart.GetText(QGP_szSUBTITLEFONT), cut);
}

TEST(ColorPage, APickGoesToTheHostAtOnceAndToTheUserOnApply) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    // With this at 0 the changes are meant for the user's copies of the properties, which get them
    // only when the sheet is finished.
    chart.Set(QGP_nCUSTOMIZEHOSTSETTINGS, 0).Build();
    const SheetUser sheet(chart, QGP_nALLOWCOLORPAGE);
    sheet.Page().Click({IDC_ATTRIBUTE + 1});
    // Receiving the focus is enough to pick a swatch; no click is needed. The color goes to the
    // attribute chosen before, so the order of these two steps matters.
    SetFocus(sheet.Page().Item(kRedSwatch));
    EXPECT_EQ(ColorOf(chart, QGP_dwDESKFORECOLOR), kRed);

    // The page comes back with its first attribute, which the returning focus must not recolour.
    SetActiveWindow(host.Window());
    SetActiveWindow(sheet.Window());
    EXPECT_NE(ColorOf(chart, QGP_dwDESKBACKCOLOR), kRed);

    sheet.Finish();
    EXPECT_EQ(ColorOf(chart, QGP_dwUSERDESKFORECOLOR), kRed);
}

TEST(ColorPage, AQuickStyleLeavesTheMonochromeColorsAlone) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    chart.Set(QGP_nVIEWINGSTYLE, QGVS_MONO).Build();
    const COLORREF desk = ColorOf(chart, QGP_dwMONODESKFORECOLOR);
    const SheetUser sheet(chart, QGP_nALLOWCOLORPAGE);
    sheet.Page().Click({IDC_QUICK_STYLE + 9});
    sheet.Finish();
    // The buttons count from 0 and the property from 1, so button 9 gives style 10.
    EXPECT_EQ(chart.Get(QGP_nQUICKSTYLE), 10);
    EXPECT_EQ(ColorOf(chart, QGP_dwMONODESKFORECOLOR), desk);
    EXPECT_NE(ColorOf(chart, QGP_dwDESKFORECOLOR), desk);
}

TEST(ColorPage, TheTableButtonsColorThePlanesOfA3DGraph) {
    Host host;
    Chart chart(host, QGO_SGRAPH3D);
    // The SheetUser is a temporary that is gone after this line, yet the page is used below: the
    // test relies on the sheet staying open without it.
    const PageUser page = SheetUser(chart, QGP_nALLOWCOLORPAGE).Page();
    EXPECT_EQ(page.Text(IDC_ATTRIBUTE + 6), "Y Axis Planes");
    // The attribute must be clicked before the swatch, which colors whichever attribute is
    // current. The graph has the color without the sheet being finished.
    page.Click({IDC_ATTRIBUTE + 6, kRedSwatch});
    EXPECT_EQ(ColorOf(chart, QGP_dwYAXISPLANECOLOR), kRed);
}

TEST(Swatches, ArrowKeysMoveTheFocusButNeverLoseIt) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    const SheetUser sheet(chart, QGP_nALLOWSTYLEPAGE);
    SetFocus(sheet.Page().Item(IDC_SWATCH));
    // Each key starts from the swatch the one before it reached, so the order counts. Rows are
    // eight long: Left at 0 stays, Right goes to 1, Down to 1 + 8 = 9, the second Down finds no
    // row below and stays, and Up returns to 1.
    for (const auto& [key, swatch] :
         {std::pair{VK_LEFT, 0}, {VK_RIGHT, 1}, {VK_DOWN, 9}, {VK_DOWN, 9}, {VK_UP, 1}}) {
        sheet.Press(key);
        EXPECT_EQ(GetFocus(), sheet.Page().Item(IDC_SWATCH + swatch));
    }
}

TEST(Swatches, TheColorDialogNeitherClosesTheSheetNorPicksOnCancel) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    // The color dialog takes the activation from the sheet, which with this setting would
    // otherwise close it.
    chart.Set(QGP_nCLOSEDIALOGONDEACTIVATE, 1).Build();
    const SheetUser sheet(chart, QGP_nALLOWSTYLEPAGE);
    const HWND swatch = sheet.Page().Item(kRedSwatch);
    SetFocus(swatch);
    for (const int answer : {IDCANCEL, IDOK}) {
        // Codes from earlier steps are thrown away, among them any from the focus reaching the
        // swatch, so the count below belongs to this answer alone.
        host.TakeCodes();
        // The answer has to be arranged before the double click is sent, because a modal dialog
        // holds up the sender until it is closed.
        const ModalUser user({[&](const DialogUser& dialog) { dialog.Click({answer}); }});
        SendMessageA(swatch, WM_LBUTTONDBLCLK, 0, 0);
        PumpMessages();
        EXPECT_EQ(host.Count(QGWN_REINITIALIZED), answer == IDOK ? 1 : 0);
        EXPECT_TRUE(sheet.IsOpen());
    }
}

TEST(StylePage, GrowsShortListsAndKeepsTheHostsChanges) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    chart.SetData(std::vector<std::vector<float>>(16, {1, 2})).Build();
    const SheetUser sheet(chart, QGP_nALLOWSTYLEPAGE);
    const PageUser page = sheet.Page();
    // The host changes the list while the sheet is open, and to a single color. Coloring entry 15
    // must then lengthen the list to 16 without bringing back the color that entry 0 had when the
    // sheet opened.
    chart.SetColors(QGP_dwaSUBSETCOLORS, {0x123456});
    page.Choose(IDC_ENTRIES, page.Entries(IDC_ENTRIES).at(15));
    page.Click({kRedSwatch});
    page.ChooseInCombo(IDC_POINT_TYPE, QGPT_DIAMOND);
    page.ChooseInCombo(IDC_LINE_TYPE, 5);
    sheet.Finish();

    EXPECT_EQ(chart.GetArray<COLORREF>(QGP_dwaSUBSETCOLORS).at(0), 0x123456U);
    // The call to at throws if a list was not lengthened, so these checks cover its size as well.
    EXPECT_EQ(chart.GetArray<COLORREF>(QGP_dwaSUBSETCOLORS).at(15), kRed);
    EXPECT_EQ(chart.GetArray<int>(QGP_naSUBSETPOINTTYPES).at(15), QGPT_DIAMOND);
    EXPECT_EQ(chart.GetArray<int>(QGP_naSUBSETLINESTYLES).at(15), QGLT_MEDIUMTHIN);
}

// In the symbol list a glyph of half size 6 stands at (8, 8) of its item. Every outline reaches the last
// row and column of its box but the cross, whose lines stop a pixel before their ends.
TEST(StylePage, TheSymbolListDrawsEachGlyphInItsBox) {
    constexpr COLORREF kSample = 0x123456;
    Host host;
    Chart chart(host, QGO_GRAPH);
    // The glyph is drawn in the color of the chosen entry. One that should appear nowhere else in
    // the item lets Bounds measure the glyph alone.
    chart.SetColors(QGP_dwaSUBSETCOLORS, {kSample}).Build();
    const SheetUser sheet(chart, QGP_nALLOWSTYLEPAGE);
    const PageUser page = sheet.Page();
    page.Choose(IDC_ENTRIES, page.Entries(IDC_ENTRIES).at(0));
    // The right and bottom edges lie one past the last pixel: 8 - 6 = 2 and 8 + 6 + 1 = 15. Both
    // strokes of the cross lose their lower ends, so its bottom is 14, while the top end of one
    // still reaches column 14 and keeps the right edge at 15.
    const std::pair<int, RECT> cases[] = {{QGPT_PLUS, {2, 2, 15, 15}},
                                          {QGPT_CROSS, {2, 2, 15, 14}},
                                          {QGPT_SQUARE, {2, 2, 15, 15}},
                                          {QGPT_UPTRIANGLE, {2, 2, 15, 15}}};
    for (const auto& [symbol, box] : cases) {
        const Picture item = Draw(120, 16, [&](HDC dc) {
            // The test sends the page the message an owner-drawn combo box would send its parent,
            // so the item lands in a picture and the list need not be opened.
            DRAWITEMSTRUCT draw{.CtlType = ODT_COMBOBOX,
                                .CtlID = IDC_POINT_TYPE,
                                .itemID = static_cast<UINT>(symbol),
                                .itemAction = ODA_DRAWENTIRE,
                                .hwndItem = page.Item(IDC_POINT_TYPE),
                                .hDC = dc,
                                .rcItem = {0, 0, 120, 16}};
            SendMessageA(page.Window(), WM_DRAWITEM, IDC_POINT_TYPE, reinterpret_cast<LPARAM>(&draw));
        });
        // RECT has no comparison of its own, so its edges are compared as a tuple.
        const auto edges = [](const RECT& r) { return std::tuple(r.left, r.top, r.right, r.bottom); };
        EXPECT_EQ(edges(item.Bounds(kSample)), edges(box)) << symbol;
    }
}

TEST(StylePage, FollowsTheSurfaceMethodAndRecolorsAtOnce) {
    Host host;
    Chart chart(host, QGO_SGRAPH3D);
    const SheetUser sheet(chart, QGP_nALLOWSTYLEPAGE);
    EXPECT_EQ(sheet.Page().Entries(IDC_ENTRIES), Texts{"WireFrame Color"});
    sheet.Turn("More").Choose(IDC_METHODS_3D, "Surface");
    const PageUser page = sheet.Turn("Style");
    EXPECT_EQ(page.Entries(IDC_ENTRIES), (Texts{"Solid Color", "WireFrame Color"}));
    EXPECT_FALSE(page.Shows(IDC_POINT_TYPE));
    // No entry is chosen first, so the color goes to the one the page starts with. The graph must
    // show it before the sheet is finished.
    page.Click({kRedSwatch});
    EXPECT_GT(Render(chart).Count(kRed), 1000);
}

TEST(MorePage, EditsAScatterAndKeepsWhatItsListsDoNotShow) {
    Host host;
    Chart chart(host, QGO_SGRAPH3D);
    chart
        .Set({{QGP_nPOLYMODE, QGPLY_SCATTER},
              {QGP_nCOMPARISONSUBSETS, 2},
              {QGP_nALLOWPOINTSPLUSLINE, 0},
              {QGP_nPLOTTINGMETHOD, QGSCM_POINTSPLUSLINE},
              {QGP_nROTATIONINCREMENT, 12}})
        .Build();
    const SheetUser sheet(chart, QGP_nALLOWPLOTPAGE);
    const PageUser page = sheet.Page();
    EXPECT_EQ(page.Entries(IDC_COMPARISONS_3D), (Texts{"Points", "Line"}));
    EXPECT_FALSE(page.Shows(IDC_SHADING) || page.Shows(IDC_CONTOUR) || page.Shows(IDC_DETAIL));
    page.Choose(IDC_COMPARISONS_3D, "Line");
    sheet.Finish();

    EXPECT_EQ(chart.Get(QGP_nCOMPARISONPLOTTINGMETHOD), QGSCM_LINE);
    EXPECT_EQ(chart.Get(QGP_nPLOTTINGMETHOD), QGSCM_POINTSPLUSLINE);
    EXPECT_EQ(chart.Get(QGP_nROTATIONINCREMENT), 12);
}

// Put in force, the end user's copies must show what the graph showed, so these pages start them from it; the
// rest of the look, which a 3-D graph does not draw, keeps the user's own copy.
TEST(Pages3D, InUserModeStartTheCopiesOfWhatTheGraphDraws) {
    // Host and user values differ in every row, so the value found afterwards tells whether the
    // user's copy was started from the host's or left alone.
    const struct {
        UINT host, user;
        int hostValue, userValue;
        bool seeded;
    } rows[] = {
        {QGP_nGRIDLINECONTROL, QGP_nUSERGRIDLINECONTROL, QGGL_NONE, QGGL_BOTH, true},
        {QGP_nPLOTTINGMETHOD, QGP_nUSERPLOTTINGMETHOD, QGSPM_SURFACESHADING, QGSPM_WIREFRAME, true},
        {QGP_nINCLUDEDATALABELS, QGP_nUSERINCLUDEDATALABELS, 1, 0, true},
        {QGP_nLABELITALIC, QGP_nUSERLABELITALIC, 1, 0, true},
        {QGP_dwGRAPHBACKCOLOR, QGP_dwUSERGRAPHBACKCOLOR, kRed, 0, true},
        {QGP_dwMONOSHADOWCOLOR, QGP_dwUSERMONOSHADOWCOLOR, kRed, 0, true},
        {QGP_dwTABLEFORECOLOR, QGP_dwUSERTABLEFORECOLOR, kRed, 0, false},
        {QGP_dwMONOTABLEBACKCOLOR, QGP_dwUSERMONOTABLEBACKCOLOR, kRed, 0, false},
        {QGP_nDATASHADOWS, QGP_nUSERDATASHADOWS, QGDS_NONE, QGDS_3D, false},
    };
    for (const UINT page : {QGP_nALLOWGENERALPAGE, QGP_nALLOWPLOTPAGE}) {
        Host host;
        Chart chart(host, QGO_SGRAPH3D);
        chart.Set(QGP_nCUSTOMIZEHOSTSETTINGS, 0);
        chart.SetText(QGP_szTABLEFONT, "Courier New").SetText(QGP_szUSERTABLEFONT, "Arial");
        for (const auto& row : rows) {
            chart.Set({{row.host, row.hostValue}, {row.user, row.userValue}});
        }
        ASSERT_TRUE(chart.Build());
        // Nothing is changed on the page: finishing it is enough to start the copies and to put
        // the user's settings in force.
        SheetUser(chart, page).Finish();
        for (const auto& row : rows) {
            EXPECT_EQ(chart.Get(row.user), row.seeded ? row.hostValue : row.userValue)
                << "property " << row.user << " by page " << page;
        }
        EXPECT_EQ(chart.GetText(QGP_szUSERTABLEFONT), "Arial");
        EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 1);
    }
}

TEST(SlicesPage, KeepsASelectionPerModeAndNeedsTwoSlicesToChart) {
    Host host;
    Chart chart(host, QGO_PIECHART);
    chart.Set(QGP_nCUSTOMIZEHOSTSETTINGS, 0).Build();
    // The pie before any choice is kept to compare with, first to show that nothing has changed
    // and at the end that something has.
    const Picture whole = Render(chart);
    const SheetUser sheet(chart, QGP_nALLOWPLOTPAGE);
    const PageUser page = sheet.Page();
    page.Click({IDC_SLICE_MODE + QGSP_EXPLODECUSTOM});
    page.Select(IDC_SLICES, {0, 1, 2});
    page.Click({IDC_SLICE_MODE + QGSP_CHARTCUSTOM});
    page.Select(IDC_SLICES, {3});

    // The boxes are answered in this order: Cancel on the first attempt to leave the page, OK on
    // the second.
    const ModalUser user({[](const DialogUser& box) { box.Click({IDCANCEL}); },
                          [](const DialogUser& box) { box.Click({IDOK}); }});
    // One slice is too few to chart. Cancel keeps the Slices page in front, so the window is the
    // same; OK lets the page turn and drops the choice, which is why the mode is back at the
    // default below.
    EXPECT_EQ(sheet.Turn("Font").Window(), page.Window());
    EXPECT_NE(sheet.Turn("Font").Window(), page.Window());
    EXPECT_TRUE(Render(chart) == whole);

    EXPECT_TRUE(sheet.Turn("Slices").Checks(IDC_SLICE_MODE + QGSP_DEFAULT));
    page.Click({IDC_SLICE_MODE + QGSP_EXPLODECUSTOM});
    // The three slices chosen for exploding are still selected, although another mode had a
    // selection of its own and was then given up.
    EXPECT_EQ(SendMessageA(page.Item(IDC_SLICES), LB_GETSELCOUNT, 0, 0), 3);
    sheet.Finish();
    EXPECT_FALSE(Render(chart) == whole);
}

}  // namespace
}  // namespace qg::test
