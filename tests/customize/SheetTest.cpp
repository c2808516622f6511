// The customisation sheet: its pages, its buttons, its keys and its life.
#include "support/Sheet.h"

#include <gtest/gtest.h>

#include "resources/CustomizeIds.h"
#include "support/Chart.h"
#include "support/ObjectCounts.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using Texts = std::vector<std::string>;

struct SheetTest : testing::Test {
    Host host;
    Chart chart{host, QGO_GRAPH};
};

TEST(SheetPages, FollowTheKindAndTheMode) {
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
            chart.SetText(QGP_szLABELFONT, "No Such Face").Build();
            const Picture before = Render(chart);
            const auto visitEveryPage = [&] {
                const SheetUser sheet(chart);
                for (const std::string& tab : sheet.Tabs()) {
                    sheet.Turn(tab);
                }
                sheet.Finish();
                return CountGdiObjects();
            };
            const int objects = visitEveryPage();
            EXPECT_LE(visitEveryPage(), objects);
            EXPECT_TRUE(Render(chart) == before);
            EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), !hostSettings);
            EXPECT_EQ(chart.GetText(hostSettings ? QGP_szLABELFONT : QGP_szUSERLABELFONT), "No Such Face");
        }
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
        chart.SetText(QGP_szMAINTITLE, "Old").Build();
        const SheetUser sheet(chart);
        EXPECT_FALSE(sheet.Enables(IDC_APPLY_NOW));
        sheet.Page().Type(IDC_MAIN_TITLE, "New");
        EXPECT_TRUE(sheet.Enables(IDC_APPLY_NOW));
        host.TakeCodes();
        sheet.Finish(button);

        EXPECT_EQ(chart.GetText(QGP_szMAINTITLE), applies ? "New" : "Old");
        EXPECT_EQ(chart.Get(QGP_nCUSTOMIZATIONRESULT), button);
        EXPECT_EQ(host.Count(QGWN_CUSTOMIZATION), applies ? 1 : 0);
        EXPECT_EQ(sheet.IsOpen(), staysOpen);
        if (opens) {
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
    sheet.Page().Click({IDC_VIEWING + QGVS_MONO});
    sheet.Turn("Plot");
    EXPECT_EQ(chart.Get(QGP_nUSERVIEWINGSTYLE), QGVS_MONO);
    EXPECT_EQ(chart.Get(QGP_nVIEWINGSTYLE), QGVS_COLOR);
    EXPECT_EQ(chart.Get(QGP_nUSERINCLUDEDATALABELS), 1);
    EXPECT_EQ(chart.Get(QGP_nUSERTIEREDFLAG), 1);
    EXPECT_FALSE(Render(chart) == hosts);

    sheet.Finish(IDC_ORIGINAL);
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 0);
    EXPECT_TRUE(Render(chart) == hosts);
}

TEST_F(SheetTest, ModalOkSeedsTheUsersSettingsEvenFromTheStylePage) {
    chart.Set({{QGP_nUSEMODALDIALOGS, 1}, {QGP_nCUSTOMIZEHOSTSETTINGS, 0}, {QGP_nPLOTTINGMETHOD, QGPM_AREA}})
        .Build();
    const ModalUser user({[](const DialogUser& sheet) { sheet.Press(VK_RETURN); }});
    EXPECT_EQ(QGlaunchcustomizeEx(chart, QGP_nALLOWSTYLEPAGE), IDOK);
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 1);
    EXPECT_EQ(chart.Get(QGP_nUSERPLOTTINGMETHOD), QGPM_AREA);
}

TEST_F(SheetTest, TheColorAndFontLaunchersOpenTheirPageAndReapplyTheViewingStyle) {
    const struct {
        int(WINAPI* launch)(HWND);
        int control;
        bool reappliesAfterCancel;
    } launchers[] = {{QGlaunchcolordialog, IDC_QUICK_STYLE, false},
                     {QGlaunchfontdialog, IDC_MAIN_TITLE_FACE, true}};
    chart.Build();
    for (const auto& [launch, control, reappliesAfterCancel] : launchers) {
        SCOPED_TRACE(control);
        EXPECT_EQ(launch(chart), 0);
        PumpMessages();
        const SheetUser modeless(chart, QGP_nALLOWGENERALPAGE);  // only brings the open sheet forward
        EXPECT_TRUE(modeless.Page().Shows(control));
        modeless.Finish(IDCANCEL);

        chart.Set(QGP_nUSEMODALDIALOGS, 1);
        bool onItsPage = false;
        const ModalUser user({[&](const DialogUser& sheet) {
            onItsPage = SheetUser(sheet).Page().Shows(control);
            sheet.Press(VK_ESCAPE);
        }});
        host.TakeCodes();
        EXPECT_EQ(launch(chart), IDCANCEL);
        EXPECT_TRUE(onItsPage);
        EXPECT_EQ(host.Count(QGWN_POPUPMENUCHANGE), reappliesAfterCancel ? 1 : 0);
        chart.Set(QGP_nUSEMODALDIALOGS, 0);
    }
}

TEST_F(SheetTest, HasItsCaptionButtonsAndHelpTopics) {
    chart.SetText(QGP_szMAINTITLE, std::string(60, 'x')).Set(QGP_nALLOWEXPORTING, 0).Build();
    const SheetUser sheet(chart);
    EXPECT_EQ(sheet.Caption(), std::string(48, 'x') + " Customization...");
    EXPECT_FALSE(sheet.Shows(IDC_ORIGINAL));
    EXPECT_FALSE(sheet.Shows(IDC_SHEET_EXPORT));
    EXPECT_TRUE(sheet.Shows(IDC_SHEET_MAXIMIZE));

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
    ASSERT_EQ(GetFocus(), sheet.Page().Item(IDC_MAIN_TITLE));
    sheet.Press(VK_TAB);
    EXPECT_EQ(GetFocus(), sheet.Page().Item(IDC_SUB_TITLE));

    BYTE keys[256] = {};
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG message{.hwnd = GetFocus(), .message = WM_KEYDOWN, .wParam = VK_TAB};
    EXPECT_TRUE(QGfilterdllmsg(&message));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(sheet.Page().Shows(IDC_METHODS));

    sheet.Press(VK_ESCAPE);
    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_EQ(chart.Get(QGP_nCUSTOMIZATIONRESULT), IDCANCEL);
}

TEST_F(SheetTest, ReloadsOnActivationAndMayCloseOnDeactivation) {
    const SheetUser sheet(chart);
    SetActiveWindow(host.Window());
    chart.SetText(QGP_szSUBTITLE, "Changed");
    EXPECT_EQ(SheetUser(chart, QGP_nALLOWFONTPAGE).Window(), sheet.Window());
    EXPECT_EQ(sheet.Page().Text(IDC_SUB_TITLE), "Changed");

    chart.Set(QGP_nCLOSEDIALOGONDEACTIVATE, 1);
    SetActiveWindow(host.Window());
    PumpMessages();
    EXPECT_FALSE(sheet.IsOpen());
}

TEST_F(SheetTest, WorksWithoutAnyPage) {
    for (int page = QGP_nALLOWGENERALPAGE; page <= QGP_nALLOWAXISPAGE; ++page) {
        chart.Set(page, 0);
    }
    const SheetUser sheet(chart);
    sheet.Finish();
    EXPECT_FALSE(sheet.IsOpen());
}

TEST(SheetLife, EndsWithAChartThatIsDestroyedInANotification) {
    const std::function<void(const SheetUser&)> actions[] = {
        [](const SheetUser& sheet) { sheet.Finish(IDC_SHEET_MAXIMIZE); },
        [](const SheetUser& sheet) { sheet.Turn("Plot"); },
        [](const SheetUser& sheet) { SendMessageA(sheet.Page().Item(IDC_SWATCH), WM_LBUTTONDOWN, 0, 0); },
    };
    for (const auto& act : actions) {
        Host host;
        Chart chart(host, QGO_GRAPH);
        const SheetUser sheet(chart, QGP_nALLOWCOLORPAGE);
        host.onNotification = [&](const Notification& sent) {
            if (sent.code == QGWN_REINITIALIZED) {
                QGdestroy(chart);
            }
        };
        act(sheet);
        EXPECT_TRUE(OpenDialogs().empty());
    }
}

}  // namespace
}  // namespace qg::test
