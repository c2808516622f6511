// The General, Plot, Subsets, Points and Axis pages of the x/y graphs.
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/CustomizeIds.h"
#include "support/Chart.h"
#include "support/Sheet.h"

namespace qg::test {
namespace {

using Ints = std::vector<int>;

// Four subsets of five points each. The subset counts and the point positions in the tests below
// depend on this, except where a test sets data of its own.
struct XyPages : testing::Test {
    XyPages() { chart.SetData({{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {3, 4, 5, 6, 7}, {4, 5, 6, 7, 8}}); }

    // Builds the chart before opening the sheet, so a test sets its properties first and calls
    // this afterwards.
    SheetUser Open(int page) {
        chart.Build();
        return SheetUser(chart, page);
    }

    Host host;
    Chart chart{host, QGO_GRAPH};
};

TEST_F(XyPages, GeneralWritesItsGroupsAndOnlyEditedTitles) {
    // Longer than the title field takes. If the page wrote back a title that nobody edited, this
    // one would come out shortened.
    chart.SetText(QGP_szMAINTITLE, std::string(200, 'm'));
    const SheetUser sheet = Open(QGP_nALLOWGENERALPAGE);
    sheet.Page().Type(IDC_SUB_TITLE, std::string(200, 's'));
    sheet.Page().Click({IDC_BORDER + 3, IDC_PRECISION + 1, IDC_GRID + 2, IDC_GRID_IN_FRONT, IDC_DISPLAY + 2});
    sheet.Finish();

    EXPECT_EQ(chart.GetText(QGP_szMAINTITLE), std::string(200, 'm'));
    // The field stops at 119 characters, so the typed 200 are cut there.
    EXPECT_EQ(chart.GetText(QGP_szSUBTITLE), std::string(119, 's'));
    for (const auto& [id, value] : {std::pair{QGP_nBORDERSTYLE, 3},
                                    {QGP_nDATAPRECISION, 1},
                                    {QGP_nGRIDLINECONTROL, QGGL_XAXIS},
                                    {QGP_nGRIDINFRONT, 1},
                                    {QGP_nGRAPHTABLEMODE, 2},
                                    {QGP_nCHANGEDBYUSER, 1}}) {
        EXPECT_EQ(chart.Get(id), value) << id;
    }
}

TEST_F(XyPages, GeneralFollowsTheMenuSwitches) {
    chart.Set(
        {{QGP_nMENUFONTSIZE, QGMC_GRAYED}, {QGP_nMENUBORDERSTYLE, QGMC_HIDE}, {QGP_nMAXDATAPRECISION, 4}});
    // The SheetUser is a temporary that ends with this statement, while the page is used below, so
    // the sheet's window does not depend on it.
    const PageUser page = Open(QGP_nALLOWGENERALPAGE).Page();
    // Graying and hiding differ: a grayed group keeps its frame and shows its buttons disabled,
    // while a hidden one loses frame and buttons alike.
    EXPECT_TRUE(page.Shows(IDC_FONT_SIZE) && page.Enables(IDC_FONT_SIZE_GROUP));
    EXPECT_FALSE(page.Enables(IDC_FONT_SIZE + 2) || page.Enables(IDC_ANNOTATIONS));
    EXPECT_FALSE(page.Shows(IDC_BORDER + 3) || page.Shows(IDC_BORDER_GROUP));
    // The highest precision allowed is 4, so the button for 4 stays and the one for 5 goes.
    EXPECT_TRUE(page.Shows(IDC_PRECISION + 4));
    EXPECT_FALSE(page.Shows(IDC_PRECISION + 5));
}

TEST_F(XyPages, PlotEditsEachAxisAndOffersStacksOnOneOnly) {
    chart.SetInts(QGP_naMULTIAXESSUBSETS, {2, 2}).Set(QGP_nSTACKEDLATERPASS, 0);
    // The working axis comes first, because the comparison count and the label that follow are
    // stored for the axis it names.
    chart.Set({{QGP_nWORKINGAXIS, 1}, {QGP_nCOMPARISONSUBSETS, 1}})
        .SetText(QGP_szYAXISLABEL, "Volume|litres");
    const SheetUser sheet = Open(QGP_nALLOWPLOTPAGE);
    const PageUser page = sheet.Page();
    // Only the part of the label before the bar serves as the button's caption.
    EXPECT_EQ(page.Text(IDC_AXES + 1), "Volume");
    // Four subsets split in two and two make two axes, so the third button is greyed. The
    // comparison list is greyed too while the first axis, which has no comparison subsets, is
    // chosen.
    EXPECT_FALSE(page.Enables(IDC_AXES + 2) || page.Enables(IDC_COMPARISONS));
    page.Choose(IDC_METHODS, "Bar, Stacked");

    page.Click({IDC_AXES + 1});
    // The first axis has just taken the stacked bars, so the second may no longer offer them.
    EXPECT_EQ(std::ranges::count(page.Entries(IDC_METHODS), "Bar, Stacked"), 0);
    page.Choose(IDC_METHODS, "Area");
    page.Choose(IDC_COMPARISONS, "Spline");
    // Going back to the first axis must show its earlier choice, which proves that edits are kept
    // for each axis.
    page.Click({IDC_AXES});
    EXPECT_EQ(page.Chosen(IDC_METHODS), "Bar, Stacked");
    sheet.Finish();

    // Read without choosing an axis: by now the first one is the working axis again, although the
    // setup had left it at 1.
    EXPECT_EQ(chart.Get(QGP_nPLOTTINGMETHOD), QGPM_BARSTACKED);
    chart.Set(QGP_nWORKINGAXIS, 1);
    EXPECT_EQ(chart.Get(QGP_nPLOTTINGMETHOD), QGPM_AREA);
    EXPECT_EQ(chart.Get(QGP_nCOMPARISONPLOTTINGMETHOD), QGPM_SPLINE);
}

// A stacked area cannot stand on the floating base of stacked bars: neither the menu nor the page offers it.
TEST_F(XyPages, PlotOffersNoStackedAreaOnFloatingStackedBars) {
    chart.Set({{QGP_nSTACKEDLATERPASS, 0}, {QGP_nFLOATINGSTACKEDBARS, 1}});
    const SheetUser sheet = Open(QGP_nALLOWPLOTPAGE);
    const std::vector<std::string> entries = sheet.Page().Entries(IDC_METHODS);
    for (const auto& [text, count] :
         {std::pair{"Bar, Stacked", 1}, {"Area, Stacked Percent", 1}, {"Area, Stacked", 0}}) {
        // Whole entries are compared, so the percent entry does not count as a plain stacked area.
        EXPECT_EQ(std::ranges::count(entries, text), count) << text;
    }
}

TEST_F(XyPages, PlotTellsTheHighLowFiguresApart) {
    // One plotting method covers several list entries, and the style tells them apart. Choosing
    // another figure therefore has to change the style.
    chart.Set({{QGP_nHIGHLOWSTYLE, QGHL_OPENCLOSE}, {QGP_nPLOTTINGMETHOD, QGPM_HIGHLOW}});
    const SheetUser sheet = Open(QGP_nALLOWPLOTPAGE);
    EXPECT_EQ(sheet.Page().Chosen(IDC_METHODS), "Open/High/Low/Close");
    sheet.Page().Choose(IDC_METHODS, "Candle Stick");
    sheet.Finish();
    EXPECT_EQ(chart.Get(QGP_nHIGHLOWSTYLE), QGHL_CANDLESTICK);
}

TEST_F(XyPages, PlotWritesASubsetsMethodAtOnceAndKeepsItsAxes) {
    // Each entry is a method plus an axis flag. The page must split off the flag to show Points
    // and add it again when it stores Bar.
    chart.SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_LINE, QGPM_POINT + QGPM_RIGHTAXIS});
    const SheetUser sheet = Open(QGP_nALLOWPLOTPAGE);
    sheet.Page().Choose(IDC_METHOD_SUBSETS, sheet.Page().Entries(IDC_METHOD_SUBSETS).at(1));
    EXPECT_EQ(sheet.Page().Chosen(IDC_METHODS), "Points");
    sheet.Page().Choose(IDC_METHODS, "Bar");
    // Cancel does not take the change back, because a subset's method is written as soon as it is
    // chosen.
    sheet.Finish(IDCANCEL);
    EXPECT_EQ(chart.GetArray<int>(QGP_naSUBSETPLOTTINGMETHODS).at(1), QGPM_BAR + QGPM_RIGHTAXIS);
}

TEST_F(XyPages, SubsetsStoresTheSelectionAndTheCount) {
    const SheetUser sheet = Open(QGP_nALLOWSUBSETSPAGE);
    const PageUser page = sheet.Page();
    // The steps build on each other: a page right at 4 stays at 4, the number of subsets, and the
    // last step leaves the count at 1, which is what the sheet stores.
    for (const auto& [code, count] : {std::pair{SB_LINELEFT, "0"},
                                      {SB_RIGHT, "4"},
                                      {SB_PAGERIGHT, "4"},
                                      {SB_LEFT, "0"},
                                      {SB_LINERIGHT, "1"}}) {
        page.Scroll(IDC_SUBSET_PAGE_BAR, code);
        EXPECT_EQ(page.Text(IDC_SUBSET_PAGE), count);
    }
    // Selected out of order on purpose; the stored positions come back ascending.
    page.Select(IDC_SUBSETS, {2, 0});
    sheet.Finish();
    EXPECT_EQ(chart.GetArray<int>(QGP_naRANDOMSUBSETSTOGRAPH), (Ints{0, 2}));
    EXPECT_EQ(chart.Get(QGP_nSUBSETSTOGRAPH), 1);
}

TEST_F(XyPages, PointsNeedsTwoSelectedAndKeepsTheEditsMeanwhile) {
    // The message box takes the activation away from the sheet, which must not close it here.
    chart.Set(QGP_nCLOSEDIALOGONDEACTIVATE, 1);
    const SheetUser sheet = Open(QGP_nALLOWPOINTSPAGE);
    const PageUser page = sheet.Page();
    page.Click({IDC_POINT_MODE + QGRP_SELECTED});
    EXPECT_TRUE(page.Enables(IDC_POINTS) && !page.Enables(IDC_POINT_PAGE_BAR));
    page.Select(IDC_POINTS, {1});
    const ModalUser user;
    // The same window handle means that the page turn was refused.
    EXPECT_EQ(sheet.Turn("General").Window(), page.Window());
    EXPECT_EQ(user.messages, std::vector<std::string>{"At least two points must be selected. "});
    EXPECT_EQ(chart.Get(QGP_nRANDOMPOINTSMODE), QGRP_SEQUENTIAL);

    // The mode is not clicked again, so the result below also shows that the refused page kept it.
    page.Select(IDC_POINTS, {1, 3});
    sheet.Finish();
    EXPECT_EQ(chart.Get(QGP_nRANDOMPOINTSMODE), QGRP_SELECTED);
    EXPECT_EQ(chart.GetArray<int>(QGP_naRANDOMPOINTSTOGRAPH), (Ints{1, 3}));
}

// While the host locks the selection, by either of its identifiers, the page lists the first 15 points
// greyed, and OK neither complains nor touches the host's choice.
TEST_F(XyPages, PointsOffersNoSelectionWhileTheHostLocksIt) {
    // Forty points are more than the 15 that the page lists, so the limit can be seen.
    chart.SetData({std::vector<float>(40, 1.0F)})
        .Set({{QGP_nNOPOINTSELECTION, 1}, {QGP_nRANDOMPOINTSMODE, QGRP_SELECTED}})
        .SetInts(QGP_naRANDOMPOINTSTOGRAPH, {1, 3});
    const SheetUser sheet = Open(QGP_nALLOWPOINTSPAGE);
    const PageUser page = sheet.Page();
    EXPECT_EQ(page.Entries(IDC_POINTS).size(), 15U);
    for (const int id : {IDC_POINTS, IDC_POINT_MODE + QGRP_SEQUENTIAL, IDC_POINT_MODE + QGRP_SELECTED}) {
        EXPECT_FALSE(page.Enables(id)) << id;
    }
    // The host's points 1 and 3 are not shown as selected, and yet OK must leave them stored.
    EXPECT_EQ(SendDlgItemMessageA(page.Window(), IDC_POINTS, LB_GETSELCOUNT, 0, 0), 0);
    const ModalUser user;
    sheet.Finish();
    EXPECT_TRUE(user.messages.empty());
    EXPECT_EQ(chart.Get(QGP_nRANDOMPOINTSMODE), QGRP_SELECTED);
    EXPECT_EQ(chart.GetArray<int>(QGP_naRANDOMPOINTSTOGRAPH), (Ints{1, 3}));
}

TEST_F(XyPages, PointsTakesAFarThumbAndStoresAFullCountAsZero) {
    // More points than a signed 16 bit scroll position can hold: 39000 would turn into -26536 if
    // it were read that way.
    chart.SetData({std::vector<float>(40000, 1.0F)}).Set(QGP_nNOPOINTSELECTION, 1);
    const SheetUser sheet = Open(QGP_nALLOWPOINTSPAGE);
    EXPECT_EQ(sheet.Page().Entries(IDC_POINTS).size(), 15U);
    sheet.Page().Scroll(IDC_POINT_PAGE_BAR, SB_THUMBTRACK, 39000);
    // Apply stores the count and keeps the sheet open for the second scroll.
    sheet.Finish(IDC_APPLY_NOW);
    EXPECT_EQ(chart.Get(QGP_nPOINTSTOGRAPH), 39000);
    sheet.Page().Scroll(IDC_POINT_PAGE_BAR, SB_RIGHT);
    sheet.Finish();
    // At the far right all 40000 points are chosen, and this is stored as 0 rather than as the
    // number.
    EXPECT_EQ(chart.Get(QGP_nPOINTSTOGRAPH), 0);
}

TEST_F(XyPages, AxisWritesOnlyTheLimitThatWasEdited) {
    chart.Set({{QGP_nMANUALSCALECONTROLY, QGSC_MAX}, {QGP_nYAXISSCALECONTROL, QGAC_AUTO}});
    chart.SetDouble(QGP_dMANUALMAXY, 45123.375);
    const SheetUser sheet = Open(QGP_nALLOWAXISPAGE);
    const PageUser page = sheet.Page();
    EXPECT_FALSE(page.Shows(IDC_X_GROUP) || page.Shows(IDC_RY_LOG) || page.Enables(IDC_Y_MIN_EDIT));
    // The field shows a rounded value. Writing it back unedited would turn 45123.375 into 45123.4,
    // which the last check rules out.
    EXPECT_EQ(page.Text(IDC_Y_MAX_EDIT), "45123.4");
    page.Click({IDC_Y_MIN_MAX, IDC_Y_LINEAR});
    // The blank in front and the letter behind are skipped, and the number between them is read as
    // -2.5.
    page.Type(IDC_Y_MIN_EDIT, " -2.5 m");
    sheet.Finish();

    EXPECT_EQ(chart.Get(QGP_nYAXISSCALECONTROL), QGAC_LINEAR);
    EXPECT_EQ(chart.Get(QGP_nMANUALSCALECONTROLY), QGSC_MINMAX);
    EXPECT_EQ(chart.GetDouble(QGP_dMANUALMINY), -2.5);
    EXPECT_EQ(chart.GetDouble(QGP_dMANUALMAXY), 45123.375);
}

TEST_F(XyPages, AxisShowsRescaledLimitsInTheUsersUnits) {
    chart.Set({{QGP_nSCALEDATABYPOWEROFTEN, 1},
               {QGP_nMANUALYPOWEROFTEN, 3},
               {QGP_nMANUALSCALECONTROLY, QGSC_MINMAX}});
    chart.SetDouble(QGP_dMANUALMINY, 1.5);
    const SheetUser sheet = Open(QGP_nALLOWAXISPAGE);
    // The chart stores 1.5 with a power of ten of 3, so the page shows 1.5 x 1000 = 1500. On the
    // way back the typed 9000 is divided by 1000 and stored as 9.
    EXPECT_EQ(sheet.Page().Text(IDC_Y_MIN_EDIT), "1500");
    sheet.Page().Type(IDC_Y_MAX_EDIT, "9000");
    sheet.Finish();
    EXPECT_EQ(chart.GetDouble(QGP_dMANUALMINY), 1.5);
    EXPECT_EQ(chart.GetDouble(QGP_dMANUALMAXY), 9.0);
}

}  // namespace
}  // namespace qg::test
