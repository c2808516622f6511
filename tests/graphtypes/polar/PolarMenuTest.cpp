// The polar graph's popup menu, its commands and its text export.
#include <fstream>
#include <iterator>

#include "graphtypes/polar/PolarFixture.h"
#include "resources/ExportIds.h"
#include "support/Dialogs.h"
#include "support/PopupMenu.h"

namespace qg::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Opens the polar popup menu, sends its commands and runs the text export, then checks rows,
// properties and notifications. Open builds first, so that the menu is read from a chart that
// reflects the latest settings. Send empties the host's record before the command, so what it
// returns was raised by that command alone. Commands are given as plain numbers; the menu test
// ties some of them to their rows, such as 53011 to the stick method.
class PolarMenu : public PolarTest {
protected:
    MenuEntry Open() {
        chart.Build();
        return ReadPopupMenu(chart);
    }

    // Gives the notifications that follow.
    std::vector<int> Send(int command) {
        host.TakeCodes();
        chart.Command(command);
        return host.TakeCodes();
    }
};

TEST_F(PolarMenu, TheRowsFollowTheMode) {
    // The two rows that extend ticks and the stick method are switched on here so that the full
    // menu can be compared.
    chart.Set({{QGP_nMENUEXTENDXTICKS, 1}, {QGP_nMENUEXTENDYTICKS, 1}, {QGP_nALLOWSTICK, 1}});
    MenuEntry menu = Open();
    EXPECT_THAT(menu.Texts(),
                ElementsAre("&Viewing Style", "&Border Style", "&Font Size", "&Show Legend",
                            "&Numeric Precision", "&Plotting Method", "&Data Shadows", "&Include Data Labels",
                            "Mar&k Data Points", "Grid Options", "-", "&Maximize...",
                            "&Customization Dialog...", "E&xport Dialog...", "-", "&Help"));
    EXPECT_THAT(menu["&Plotting Method"].Texts(), ElementsAre("Point", "Line", "Stick", "Points + Line"));
    EXPECT_EQ(menu["Stick"].command, 53011);
    EXPECT_THAT(menu["Grid Options"].Texts(),
                ElementsAre("Radius Line Labels", "Extend Radius Tick Marks", "Extend Degree Tick Marks", "-",
                            "Both Degrees and Radius", "Degrees", "Radius", "&Hide Grid Lines", "-",
                            "Thin Grid Lines", "Thick Grid Lines", "Dotted Grid Lines", "Dashed Grid Lines",
                            "One Pixel Grid Lines"));
    EXPECT_EQ(menu["Extend Degree Tick Marks"].command, 53143);

    // The R/X modes keep the grid choices but rename them: choice 2, which leaves out the circles
    // and keeps the arcs, is checked as the X rings.
    chart.Set({{QGP_nPOLARMODE, QGPOLAR_RXTURNED}, {QGP_nGRIDLINECONTROL, 2}});
    EXPECT_THAT(Open()["Grid Options"].CheckedTexts(),
                ElementsAre("R Ring Labels", "X Rings", "Thin Grid Lines"));

    chart.Set(QGP_nPOLARMODE, QGPOLAR_STACKED);
    menu = Open();
    for (const char* text : {"&Plotting Method", "&Data Shadows", "&Include Data Labels", "Mar&k Data Points",
                             "Monochrome + &Symbol"}) {
        EXPECT_FALSE(menu.Find(text)) << text;
    }
}

TEST_F(PolarMenu, CommandsChangeTheImageAndTellTheHost) {
    chart.Set(QGP_nZOOMSTYLE, QGZS_BOTH).Build();
    // Choosing what is already in force changes nothing, so the host hears nothing.
    EXPECT_THAT(Send(53010), IsEmpty()) << "lines are in force already";
    EXPECT_THAT(Send(53011), Contains(QGWN_POPUPMENUCHANGE));
    EXPECT_EQ(chart.Get(QGP_nPLOTTINGMETHOD), QGPM_PGRAPHSTICK);

    Send(53143);
    // The two extensions are switched apart from each other: the degree command leaves the radius
    // as it was.
    EXPECT_EQ(std::pair(chart.Get(QGP_nEXTENDXTICKS), chart.Get(QGP_nEXTENDYTICKS)), std::pair(1, 0));
    Send(54145);
    EXPECT_EQ(std::pair(chart.Get(QGP_nEXTENDXTICKS), chart.Get(QGP_nEXTENDYTICKS)), std::pair(1, 1));
    // The radius extension is held for each working axis, so the second axis still reads 0 after
    // the command changed the first.
    EXPECT_EQ(chart.Set(QGP_nWORKINGAXIS, 1).Get(QGP_nEXTENDYTICKS), 0);
}

// The end user's copies receive the settings that the polar menu offers, and nothing of the graph's own.
TEST_F(PolarMenu, ACommandKeepsOnlyThePolarChoicesInTheUserCopies) {
    // Pairs a host setting with the end user's copy of it. The value differs from the 0 that the
    // copy holds, so an unwanted copy would be noticed.
    struct Untouched {
        int host;
        int user;
        int value;
    };
    const Untouched untouched[] = {
        {QGP_nPOINTLABELORIENTATION, QGP_nUSERPOINTLABELORIENTATION, 2},
        {QGP_nTABLEWHAT, QGP_nUSERTABLEWHAT, 1},
        {QGP_nRANDOMPOINTSMODE, QGP_nUSERRANDOMPOINTSMODE, 1},
    };
    // With this off, a command writes to the end user's copies and puts them in force.
    chart.Set(QGP_nCUSTOMIZEHOSTSETTINGS, 0);
    for (const Untouched& row : untouched) {
        chart.Set(row.host, row.value);
    }
    chart.Build();
    Send(53046);
    EXPECT_EQ(chart.Get(QGP_nUSERGRIDINFRONT), 0) << "the grid labels went off";
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 1);
    for (const Untouched& row : untouched) {
        EXPECT_EQ(chart.Get(row.user), 0) << row.user;
    }

    // The end user's choices are in force; the host's own copies now take only the grid.
    chart.Set({{QGP_nCUSTOMIZEHOSTSETTINGS, 1}, {QGP_nUSERPOINTLABELORIENTATION, 1}});
    // The command toggles the setting in force, which is the end user's 0, and so brings 1 into
    // the host's own copy.
    Send(53046);
    EXPECT_EQ(chart.Get(QGP_nGRIDINFRONT), 1);
    // The end user's copy now holds 1, so the host's 2 shows that nothing beyond the grid setting
    // was carried over.
    EXPECT_EQ(chart.Get(QGP_nPOINTLABELORIENTATION), 2);
}

TEST_F(PolarMenu, UndoZoomBringsTheWholeCircleBack) {
    chart.Set(QGP_nZOOMSTYLE, QGZS_BOTH);
    Build();
    const double plainWidth = Width();
    // No zoom window is given, so the default applies. Each side moves out by one width, which
    // makes w + 2w = 3w.
    chart.Set(QGP_nZOOMED, 1);
    Build();
    EXPECT_NEAR(Width(), 3 * plainWidth, 2) << "the default window moves each side out by the square's size";
    EXPECT_LT(square.right, 200) << "and puts its far corner on the graph's first";

    const std::vector<int> codes = Send(53053);
    EXPECT_THAT(codes, Contains(QGWN_UNDOZOOM));
    // Undoing a zoom has a notification of its own and must not count as a menu change as well.
    EXPECT_THAT(codes, Not(Contains(QGWN_POPUPMENUCHANGE)));
    Build();
    // The same settings lead to the same layout, so the widths must agree exactly.
    EXPECT_EQ(Width(), plainWidth);
}

TEST_F(PolarMenu, TheTextExportGivesPairsAsTheHostSuppliedThem) {
    chart.Set({{QGP_nMANUALSCALECONTROLY, QGSC_NONE}, {QGP_nMANUALYAXISGRID, 0}});
    chart.Set({{QGP_nUSEMODALDIALOGS, 1}, {QGP_nDATAPRECISION, 0}});
    for (const int scaled : {0, 1}) {
        // The data are supplied afresh in each round, so that the second does not start from
        // values that the first may have scaled.
        chart.SetData({{250000, 0}}).SetData({{30, 45}}, QGP_faXDATA);
        // The power is cleared first, so the 3 read back below comes from this build.
        ASSERT_TRUE(chart.Set(QGP_nSCALEDATABYPOWEROFTEN, scaled).Set(QGP_nYPOWEROFTEN, 0).Build());
        ASSERT_EQ(chart.Get(QGP_nYPOWEROFTEN), 3);

        constexpr char kFile[] = "polar.txt";
        // The export waits in a modal dialog, so the clicks have to be arranged before the call
        // that opens it.
        ModalUser user({[](const DialogUser& dialog) { dialog.Click({IDC_DATA_ONLY, IDC_AS_TABLE, IDOK}); }});
        EXPECT_EQ(QGlaunchtextexport(chart, TRUE, kFile), 1);
        // The stream is a temporary that closes at the end of this statement, which lets the file
        // be deleted on the next line.
        const std::string text(std::istreambuf_iterator<char>(std::ifstream(kFile).rdbuf()), {});
        DeleteFileA(kFile);
        // Each point is written as X and Y, with a tab between points. The number is 250000 in
        // both rounds, not the 250 that a power of 3 would leave.
        EXPECT_EQ(text, "30, 250000\t45, 0\n") << scaled;
    }
}

}  // namespace
}  // namespace qg::test
