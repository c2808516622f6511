// The popup menus of the graph and the scientific graph, and what their commands do.
#include <gmock/gmock.h>

#include "support/Chart.h"
#include "support/Drawing.h"
#include "support/PopupMenu.h"

namespace qg::test {
namespace {

using ::testing::ElementsAre;

// Opens the popup menu of a freshly built chart, reads its rows, and sends the command of a row
// back to the chart as a user's click would. The tests then compare rows, property values and the
// notifications that the host collected. Many settings exist twice, as the host's value and as the
// user's copy: QGP_nCUSTOMIZEHOSTSETTINGS says which of the two the menu edits, and
// QGP_nUSEUSERSETTINGS which one is in force. Several tests set the two tiers apart to see which
// one a command reads or writes.
class GraphMenu : public testing::Test {
protected:
    // Builds each time, so that properties set since the last build count for the rows. The entry
    // returned is a reading of that moment and does not follow later changes.
    MenuEntry Open(Chart& chart) {
        chart.Build();
        return ReadPopupMenu(chart);
    }

    // Picks an item as the end user would; gives the notifications that follow.
    std::vector<int> Pick(Chart& chart, const char* text) {
        const int command = Open(chart)[text].command;
        // Drops what building and opening the menu sent, so that the result holds only what the
        // command causes.
        m_host.TakeCodes();
        chart.Command(command);
        return m_host.TakeCodes();
    }

    // Shared by all charts of one test, which is why Pick empties its list of codes before each
    // command.
    Host m_host;
};

TEST_F(GraphMenu, EachKindHasItsOwnRows) {
    Chart graph(m_host, QGO_GRAPH);
    EXPECT_THAT(Open(graph).Texts(),
                ElementsAre("&Viewing Style", "&Border Style", "&Font Size", "&Show Legend",
                            "&Numeric Precision", "&Plotting Method", "&Data Shadows", "Grid Options",
                            "&Graph and/or Table", "Point Label &Orientation", "Mar&k Data Points", "-",
                            "&Maximize...", "&Customization Dialog...", "E&xport Dialog...", "-", "&Help"));

    Chart scientific(m_host, QGO_SGRAPH);
    scientific.Set({{QGP_nMENUGRIDINFRONT, 0}, {QGP_nMENUEXTENDYTICKS, 0}, {QGP_nZOOMSTYLE, QGZS_BOTH}});
    const MenuEntry menu = Open(scientific);
    EXPECT_THAT(menu["&Plotting Method"].Texts(),
                ElementsAre("Point", "Line", "Bar", "Area", "Stick", "Points + Best Fit Line",
                            "Points + Best Fit Curve", "Points + Line", "Points + Spline", "Spline"));
    EXPECT_EQ(menu["Stick"].command, 53014);
    EXPECT_EQ(menu["Grid Options"].Texts().front(), "&Show X and Y Axis Grid Lines");
    EXPECT_TRUE(menu.Find("&Include Data Labels"));
    EXPECT_FALSE(menu.Find("&Graph and/or Table"));
    // The zoom style brings the row into the menu; it stays gray because nothing is zoomed yet.
    EXPECT_TRUE(menu["Undo &Zoom"].grayed);
}

TEST_F(GraphMenu, RowsFollowTheChartsState) {
    Chart chart(m_host, QGO_GRAPH);
    chart.SetData({{1, 2, 3}, {4, 5, 6}}).Set({{QGP_nMENULEGENDSTYLE, 1}, {QGP_nHIGHLOWSTYLE, QGHL_LINE}});
    EXPECT_FALSE(Open(chart).Find("Bar Stacked"));
    EXPECT_EQ(Open(chart)["High / Low"].command, 53021);

    // The stacked methods are offered only from here on, with this property at 0.
    chart.Set(QGP_nSTACKEDLATERPASS, 0);
    EXPECT_TRUE(Open(chart).Find("Area Stacked Percent"));
    EXPECT_TRUE(Open(chart).Find("Area Stacked"));
    chart.Set(QGP_nFLOATINGSTACKEDBARS, 1);
    // Floating bars take away the stacked area, and setting the property back to 0 keeps this from
    // affecting the checks below.
    EXPECT_FALSE(Open(chart).Find("Area Stacked"));
    chart.Set(QGP_nFLOATINGSTACKEDBARS, 0);
    // A single negative value removes the percent method but leaves the plain stack.
    chart.SetData({{1, -2, 3}, {4, 5, 6}});
    EXPECT_TRUE(Open(chart).Find("Bar Stacked"));
    EXPECT_FALSE(Open(chart).Find("Bar Stacked Percent"));
    EXPECT_FALSE(Open(chart).Find("&Outside Axis"));

    chart.Set(QGP_nDATETIMEMODE, QGSD_FROM1899);
    // Dates leave out the row "Slanted", which a graph without dates offers.
    EXPECT_THAT(Open(chart)["Point Label &Orientation"].Texts(),
                ElementsAre("&Auto", "&Vertical", "&Horizontal"));
    chart.Set(QGP_nDATETIMEMODE, 0);

    // Two axes with one subset each: the row for the plotting method goes, and the one for a
    // legend outside the axis comes.
    chart.SetInts(QGP_naMULTIAXESSUBSETS, {1, 1});
    EXPECT_FALSE(Open(chart).Find("&Plotting Method"));
    // One command changes two settings, the legend style and the way the axes are laid out.
    Pick(chart, "&Outside Axis");
    EXPECT_EQ(chart.Get(QGP_nLEGENDSTYLE), 3);
    EXPECT_EQ(chart.Get(QGP_nMULTIAXISSTYLE), QGMA_SEPARATED);
}

TEST_F(GraphMenu, LegendItemsBringBackTheStylesTheyReplaced) {
    Chart chart(m_host, QGO_GRAPH);
    chart.SetData({{1, 2, 3}, {4, 5, 6}}).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1});
    chart.Set({{QGP_nMENULEGENDSTYLE, 1}, {QGP_nLEGENDSTYLE, QGLS_COMPACT}});
    // Replaces the compact style, which the menu remembers; "Top" needs a row style again and
    // brings it back.
    Pick(chart, "&Outside Axis");
    Pick(chart, "Top");
    EXPECT_EQ(chart.Get(QGP_nLEGENDSTYLE), QGLS_COMPACT) << "the row style in force before the first command";

    // Setting the style makes the menu forget what it remembered.
    chart.Set(QGP_nLEGENDSTYLE, QGLS_INSIDEAXISTOP);
    // With nothing remembered, "Bottom" sets the compact style. The inside style it replaces is
    // remembered in turn, so "&Inside Axis" returns to QGLS_INSIDEAXISTOP.
    Pick(chart, "Bottom");
    EXPECT_EQ(chart.Get(QGP_nLEGENDSTYLE), QGLS_COMPACT);
    Pick(chart, "&Inside Axis");
    EXPECT_EQ(chart.Get(QGP_nLEGENDSTYLE), QGLS_INSIDEAXISTOP);

    // A contour chart has no legends inside or beside its axes.
    Chart scientific(m_host, QGO_SGRAPH);
    scientific.SetData({{1, 2, 3}, {4, 5, 6}}).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1});
    scientific.Set({{QGP_nMENULEGENDSTYLE, 1}, {QGP_nALLOWCONTOURCOLORS, 1}});
    const MenuEntry menu = Open(scientific);
    EXPECT_THAT(menu["&Legend Style"].Texts(), ElementsAre("&Hide Legend", "Top", "Bottom", "Left", "Right"));
}

TEST_F(GraphMenu, TheFirstCommandForTheUserTakesOverTheHostsSelections) {
    Chart chart(m_host, QGO_GRAPH);
    chart.SetData({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}).Set(QGP_nCUSTOMIZEHOSTSETTINGS, 0);
    chart.SetInts(QGP_naRANDOMSUBSETSTOGRAPH, {1, 2}).SetInts(QGP_naRANDOMPOINTSTOGRAPH, {0, 2});
    // The menu edits the user's tier here. This first command switches that tier on and copies the
    // host's chosen subsets and points into it, although it only asks for another plotting method.
    Pick(chart, "Area");
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 1);
    EXPECT_THAT(chart.GetArray<int>(QGP_naUSERRANDOMSUBSETSTOGRAPH), ElementsAre(1, 2));
    EXPECT_THAT(chart.GetArray<int>(QGP_naUSERRANDOMPOINTSTOGRAPH), ElementsAre(0, 2));

    // The host chooses anew, but the user's tier is already in use, so the next command leaves its
    // copy at 1 and 2.
    chart.SetInts(QGP_naRANDOMSUBSETSTOGRAPH, {0});
    Pick(chart, "Line");
    EXPECT_THAT(chart.GetArray<int>(QGP_naUSERRANDOMSUBSETSTOGRAPH), ElementsAre(1, 2)) << "only the first";
}

TEST_F(GraphMenu, CommandsReachTheTierBeingEdited) {
    // Each value differs from 0, because the tier that is not edited is expected to stay at 0.
    const struct {
        int type;
        const char* item;
        UINT hostProperty;
        UINT userProperty;
        int value;
    } cases[] = {
        {QGO_GRAPH, "Area", QGP_nPLOTTINGMETHOD, QGP_nUSERPLOTTINGMETHOD, 3},
        {QGO_GRAPH, "&Both Graph and Table", QGP_nGRAPHTABLEMODE, QGP_nUSERGRAPHTABLEMODE, 2},
        {QGO_GRAPH, "Slanted", QGP_nPOINTLABELORIENTATION, QGP_nUSERPOINTLABELORIENTATION, 3},
        {QGO_GRAPH, "Mar&k Data Points", QGP_nMARKDATAPOINTS, QGP_nUSERMARKDATAPOINTS, 1},
        {QGO_SGRAPH, "Stick", QGP_nPLOTTINGMETHOD, QGP_nUSERPLOTTINGMETHOD, 4},
        {QGO_SGRAPH, "&Hide Grid Lines", QGP_nGRIDLINECONTROL, QGP_nUSERGRIDLINECONTROL, 3},
        {QGO_SGRAPH, "Grid in &Front", QGP_nGRIDINFRONT, QGP_nUSERGRIDINFRONT, 1},
        {QGO_SGRAPH, "&Include Data Labels", QGP_nINCLUDEDATALABELS, QGP_nUSERINCLUDEDATALABELS, 1},
    };
    for (const auto& test : cases) {
        for (const int editsHost : {1, 0}) {
            SCOPED_TRACE(testing::Message() << test.item << " " << editsHost);
            // A new chart for each pass, so that no setting carries over from the tier edited
            // before.
            Chart chart(m_host, test.type);
            chart.Set(QGP_nCUSTOMIZEHOSTSETTINGS, editsHost);
            EXPECT_THAT(Pick(chart, test.item), ElementsAre(QGWN_REINITIALIZED, QGWN_POPUPMENUCHANGE));
            EXPECT_EQ(chart.Get(test.hostProperty), editsHost ? test.value : 0);
            EXPECT_EQ(chart.Get(test.userProperty), editsHost ? 0 : test.value);
            // Only a command that edits the user's tier puts that tier in force. The check mark
            // below therefore shows the edited value in both passes.
            EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), !editsHost);
            EXPECT_TRUE(Open(chart)[test.item].checked);
        }
    }
}

// Nothing is written either: not even the viewing style of the copy in force into the copy being edited.
TEST_F(GraphMenu, ChoosingWhatIsInForceDoesNothing) {
    for (const int editsHost : {1, 0}) {
        Chart chart(m_host, QGO_GRAPH);
        // Sets the edited tier and the tier in force apart. With editsHost 1 the menu writes the
        // host's values while the user's copies are in force; with 0 it is the other way round.
        chart.Set({{QGP_nCUSTOMIZEHOSTSETTINGS, editsHost}, {QGP_nUSEUSERSETTINGS, editsHost}});
        // Goes into the tier in force. If a command copied the style across, the edited tier would
        // turn from QGVS_COLOR to QGVS_MONO, which the last check would show.
        chart.Set(editsHost ? QGP_nUSERVIEWINGSTYLE : QGP_nVIEWINGSTYLE, QGVS_MONO);
        // Rows that match the settings already in force, so picking them must send no notification
        // at all.
        for (const char* item :
             {"Line", "&Graph", "&Auto", "Thin Grid Lines", "&Show X and Y Axis Grid Lines"}) {
            EXPECT_THAT(Pick(chart, item), ElementsAre()) << item;
        }
        EXPECT_EQ(chart.Get(QGP_nCHANGEDBYUSER), 0);
        EXPECT_EQ(chart.Get(editsHost ? QGP_nVIEWINGSTYLE : QGP_nUSERVIEWINGSTYLE), QGVS_COLOR) << editsHost;
    }
}

TEST_F(GraphMenu, ExtendingTheTicksAppliesToEveryAxis) {
    Chart chart(m_host, QGO_GRAPH);
    Pick(chart, "Extend Y Axis Tick Marks");
    // The property is read for the working axis. The command was given without choosing axis 5,
    // yet that axis has the value too.
    EXPECT_EQ(chart.Set(QGP_nWORKINGAXIS, 5).Get(QGP_nEXTENDYTICKS), 1);
}

// Undoing a zoom keeps no setting of the end user's, in whichever tier the menu edits.
TEST_F(GraphMenu, UndoZoomWritesNoCopies) {
    Chart chart(m_host, QGO_SGRAPH);
    chart.Set({{QGP_nCUSTOMIZEHOSTSETTINGS, 0}, {QGP_nMARKDATAPOINTS, 1}, {QGP_nZOOMSTYLE, QGZS_BOTH}});
    // The host's mono style and marked points differ from the user's copies, so copying them
    // during the undo would show in the checks below.
    chart.Set({{QGP_nVIEWINGSTYLE, QGVS_MONO}, {QGP_nZOOMED, 1}});
    Pick(chart, "Undo &Zoom");
    EXPECT_EQ(chart.Get(QGP_nUSERMARKDATAPOINTS), 0);
    EXPECT_EQ(chart.Get(QGP_nUSERVIEWINGSTYLE), QGVS_COLOR);
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 0);
}

TEST_F(GraphMenu, UndoZoomRebuildsOnlyWhatTheChartZoomedItself) {
    for (const int kind : {QGZK_CHART, QGZK_HOST}) {
        Chart chart(m_host, QGO_SGRAPH);
        chart.Set({{QGP_nZOOMSTYLE, QGZS_VERTICAL}, {QGP_nZOOMKIND, kind}, {QGP_nZOOMED, 1}});
        const std::vector<int> codes = Pick(chart, "Undo &Zoom");
        EXPECT_EQ(codes.back(), QGWN_UNDOZOOM);
        // The comparison yields 1 or 0: one rebuild when the chart zoomed itself, none when the
        // host did. In both cases the undo notification comes last and the chart is no longer
        // zoomed.
        EXPECT_EQ(std::ranges::count(codes, QGWN_REINITIALIZED), kind == QGZK_CHART);
        EXPECT_EQ(chart.Get(QGP_nZOOMED), 0);
    }
}

}  // namespace
}  // namespace qg::test
