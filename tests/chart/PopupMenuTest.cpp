// The popup menu's common rows and commands, the host's custom menus, and the quick styles.
#include "support/PopupMenu.h"

#include <gtest/gtest.h>

#include "resources/CustomizeIds.h"
#include "support/Chart.h"
#include "support/ObjectCounts.h"
#include "support/Sheet.h"

namespace qg::test {
namespace {

using Texts = std::vector<std::string>;
using Codes = std::vector<int>;

// Each custom menu owns a block of 30 cells in the state array and in the command numbers. Cell 0
// is the menu's own heading and its items count from 1, so item 3 of menu 2 is cell 2 * 30 + 3 =
// 63.
constexpr int kCellsPerMenu = 30;
// Command of cell 0 of menu 0. A cell's command is this plus menu * kCellsPerMenu plus item, so
// item 1 of menu 1 is 53144 + 30 + 1 = 53175.
constexpr int kFirstCustomCommand = 53144;

class PopupMenuTest : public testing::Test {
protected:
    // Builds the chart before reading, so a test may set properties and call this straight away.
    // The entry returned stands for the menu as a whole, and its children are the top rows.
    MenuEntry Menu() {
        chart.Build();
        return ReadPopupMenu(chart);
    }

    // The notifications that choosing an item brings.
    Codes Choose(std::string_view subMenu, std::string_view item) {
        return Send(Menu()[subMenu][item].command);
    }
    Codes Choose(std::string_view item) { return Send(Menu()[item].command); }

    // The first TakeCodes empties what earlier calls left behind. Choose has already run Menu(),
    // and so a build, by the time this is entered, so notifications of that build are not mistaken
    // for the command's.
    Codes Send(int command) {
        host.TakeCodes();
        chart.Command(command);
        return host.TakeCodes();
    }

    // Must stay declared before chart, which is constructed from it and has to be destroyed first.
    Host host;
    Chart chart{host, QGO_GRAPH};
};

// What a command that takes effect sends, in this order, since the vectors are compared element by
// element. An empty Codes stands for a command that did nothing.
const Codes kChanged{QGWN_REINITIALIZED, QGWN_POPUPMENUCHANGE};

// Separators are read as "-". Captions keep their ampersands, so a changed access key breaks these
// lists too.
TEST_F(PopupMenuTest, SubMenusListTheirChoicesAndMarkTheOneInForce) {
    chart.Set({{QGP_nMENUFIXEDFONTS, 1}, {QGP_nFIXEDFONTS, 1}, {QGP_nQUICKSTYLE, QGQS_MEDIUMLINE}});
    const MenuEntry menu = Menu();

    EXPECT_EQ(menu["&Font Size"].Texts(), (Texts{"&Fixed Font Size", "-", "&Large", "&Medium", "&Small"}));
    EXPECT_EQ(menu["&Font Size"].CheckedTexts(), (Texts{"&Fixed Font Size", "&Medium"}));
    EXPECT_EQ(menu["&Border Style"].Texts(), (Texts{"&No Border", "&Thin Line", "&Shadow", "&Inset"}));
    EXPECT_EQ(menu["&Border Style"].CheckedTexts(), Texts{"&Thin Line"});
    // Viewing styles and quick styles share one submenu but are marked independently, hence two
    // check marks.
    EXPECT_EQ(menu["&Viewing Style"].CheckedTexts(), (Texts{"&Color", "Medium Line"}));
    EXPECT_EQ(menu["&Viewing Style"].children.size(), 18U);
    EXPECT_EQ(menu["&Numeric Precision"].Texts(),
              (Texts{"No Decimals", "&1 Decimal", "&2 Decimals", "&3 Decimals"}));
    EXPECT_EQ(menu["&Data Shadows"].CheckedTexts(), Texts{"Shadow"});
}

// Seven lies beyond the three decimals listed by default, so its row appears here with the maximum
// raised.
TEST_F(PopupMenuTest, OnlyOnePrecisionIsMarkedAfterSevenDecimals) {
    chart.Set({{QGP_nMAXDATAPRECISION, 99}, {QGP_nDATAPRECISION, 7}});
    EXPECT_EQ(Menu()["&Numeric Precision"].CheckedTexts(), Texts{"&7 Decimals"});
    // Reads the menu directly instead of through Menu(), so the test puts no build between the
    // command and the check mark it must move.
    chart.Command(ReadPopupMenu(chart)["&1 Decimal"].command);
    EXPECT_EQ(ReadPopupMenu(chart)["&Numeric Precision"].CheckedTexts(), Texts{"&1 Decimal"});
}

TEST_F(PopupMenuTest, SwitchesHideShowAndGray) {
    const std::pair<UINT, const char*> switches[] = {
        {QGP_nMENUVIEWINGSTYLE, "&Viewing Style"},
        {QGP_nMENUQUICKSTYLE, "Dark Line"},
        {QGP_nMENUBITMAPGRADIENT, "Bitmap / Gradient Styles"},
        {QGP_nMENUBORDERSTYLE, "&Border Style"},
        {QGP_nMENUFONTSIZE, "&Font Size"},
        {QGP_nMENUFIXEDFONTS, "&Fixed Font Size"},
        {QGP_nMENULEGEND, "&Show Legend"},
        {QGP_nMENULEGENDSTYLE, "&Legend Style"},
        {QGP_nMENUDATAPRECISION, "&Numeric Precision"},
        {QGP_nMENUDATASHADOWS, "&Data Shadows"},
        {QGP_nMENUTABLEANNOTATIONS, "Show Table &Annotations"},
        {QGP_nMENUSHOWANNOTATIONS, "Show &Annotations"},
        {QGP_nMENUMAXIMIZE, "&Maximize..."},
        {QGP_nMENUCUSTOMIZE, "&Customization Dialog..."},
        {QGP_nMENUEXPORTDIALOG, "E&xport Dialog..."},
        {QGP_nMENUHELP, "&Help"},
    };
    chart.Set(QGP_nALLOWANNOTATIONCONTROL, 1);
    for (const auto& [property, text] : switches) {
        SCOPED_TRACE(text);
        chart.Set(property, QGMC_HIDE);
        // Find is for a row that may be absent, while the index operator is used for rows that
        // must be there. Both look into submenus: "&Fixed Font Size" is a row of "&Font Size" but
        // is looked up from the top.
        EXPECT_FALSE(Menu().Find(text));
        chart.Set(property, QGMC_GRAYED);
        EXPECT_TRUE(Menu()[text].grayed);
        // Showing the row again also prepares the later rounds. Were "&Font Size" left hidden,
        // "&Fixed Font Size" inside it could not be found when its turn comes.
        chart.Set(property, QGMC_SHOW);
        EXPECT_FALSE(Menu()[text].grayed);
    }
}

TEST_F(PopupMenuTest, ForbiddenDialogsAreLeftOutAndNoMenuLeaks) {
    chart.Set({{QGP_nALLOWMAXIMIZATION, 0}, {QGP_nALLOWCUSTOMIZATION, 0}, {QGP_nALLOWEXPORTING, 0}});
    chart.Set({{QGP_nNOHELP, 1}, {QGP_nMENUSEPARATORS, 0}});
    // With the dialogs forbidden, help off and separators off, the last row left is an ordinary
    // command.
    EXPECT_EQ(Menu().Texts().back(), "Mar&k Data Points");
    // Counted after a menu has already been built and read once, so the second reading must give
    // back whatever menus it creates.
    const int menus = CountMenus();
    Menu();
    EXPECT_EQ(CountMenus(), menus);

    chart.Set(QGP_nALLOWPOPUPMENU, 0);
    EXPECT_TRUE(Menu().children.empty());
}

TEST_F(PopupMenuTest, OnlySomeCommandsSkipAValueThatIsInForce) {
    // Medium, three decimals and the shadow border are in force from the start, so choosing them
    // sends nothing and does not mark the chart as changed by the user.
    EXPECT_EQ(Choose("&Font Size", "&Medium"), Codes{});
    EXPECT_EQ(Choose("&Numeric Precision", "&3 Decimals"), Codes{});
    EXPECT_EQ(Choose("&Border Style", "&Shadow"), Codes{});
    EXPECT_EQ(chart.Get(QGP_nCHANGEDBYUSER), 0);

    // These two act even when their value is already in force, unlike the three above.
    EXPECT_EQ(Choose("&Viewing Style", "&Color"), kChanged);
    EXPECT_EQ(Choose("&Data Shadows", "Shadow"), kChanged);
    EXPECT_EQ(Choose("&Font Size", "&Large"), kChanged);
    EXPECT_EQ(chart.Get(QGP_nFONTSIZE), QGFS_LARGE);
    EXPECT_EQ(chart.Get(QGP_nCHANGEDBYUSER), 1);
    // The menu edits the host's copy here, so a change by the user does not switch the chart to
    // user settings.
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 0);
}

TEST_F(PopupMenuTest, TogglesFlipTheCopyThatTheMenuEdits) {
    // Just one of these toggles, "Show &Annotations", has a separate user copy. For the others
    // both columns name the same property, and the check on the untouched host copy is skipped.
    const struct {
        const char* item;
        UINT hostCopy;
        UINT userCopy;  // the same when there is only one
    } toggles[] = {
        {"&Fixed Font Size", QGP_nFIXEDFONTS, QGP_nFIXEDFONTS},
        {"Show Table &Annotations", QGP_nSHOWTABLEANNOTATIONS, QGP_nSHOWTABLEANNOTATIONS},
        {"Show &Annotations", QGP_nSHOWANNOTATIONS, QGP_nUSERSHOWANNOTATIONS},
        {"Bitmap / Gradient Styles", QGP_nBITMAPGRADIENTMODE, QGP_nBITMAPGRADIENTMODE},
    };
    chart.Set({{QGP_nMENUFIXEDFONTS, 1}, {QGP_nMENUTABLEANNOTATIONS, 1}, {QGP_nALLOWANNOTATIONCONTROL, 1}});
    for (const int hostSettings : {1, 0}) {
        chart.Set(QGP_nCUSTOMIZEHOSTSETTINGS, hostSettings);
        for (const auto& [item, hostCopy, userCopy] : toggles) {
            SCOPED_TRACE(testing::Message() << item << " editing the host's " << hostSettings);
            // With QGP_nCUSTOMIZEHOSTSETTINGS at 1 the menu writes the host's copy, at 0 the
            // user's.
            const UINT edited = hostSettings ? hostCopy : userCopy;
            const int before = chart.Get(edited);
            const int hostValue = chart.Get(hostCopy);
            EXPECT_EQ(Choose(item), kChanged);
            EXPECT_EQ(chart.Get(edited), !before);
            EXPECT_EQ(Menu()[item].checked, !before);
            if (edited != hostCopy) {
                EXPECT_EQ(chart.Get(hostCopy), hostValue);
            }
            // The second choice flips the value back, so the next item and the next mode start
            // from the same settings.
            Choose(item);
            EXPECT_EQ(chart.Get(edited), before);
        }
    }
}

TEST_F(PopupMenuTest, TheFontAndColorCommandsOpenTheSheetAtTheirPage) {
    // The commands are sent by number rather than looked up as rows of the menu.
    for (const auto& [command, control] :
         {std::pair{52996, IDC_MAIN_TITLE_FACE}, std::pair{52997, IDC_QUICK_STYLE}}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(Send(command), kChanged);
        // Launched again, the open sheet only comes forward.
        const SheetUser sheet(chart, QGP_nALLOWGENERALPAGE);
        EXPECT_TRUE(sheet.Page().Shows(control));
        // Cancelling closes the sheet, so the second command has to open it anew and cannot pass
        // on a sheet left from the first.
        sheet.Finish(IDCANCEL);
        EXPECT_FALSE(sheet.IsOpen());
    }
}

TEST_F(PopupMenuTest, InUserModeACommandSeedsTheUserCopiesAndLeavesTheHosts) {
    // The host's values are chosen to be recognisable, so that finding them later in the user
    // copies shows that they were copied.
    chart.Set({{QGP_nCUSTOMIZEHOSTSETTINGS, 0}, {QGP_dwMONODESKFORECOLOR, 0x123456}, {QGP_nLABELBOLD, 1}});
    chart.SetText(QGP_szTABLEFONT, "Courier New");
    Choose("&Viewing Style", "&Monochrome");

    // The choice lands in the user's viewing style and puts the user settings in force; the host's
    // own style stays at colour.
    EXPECT_EQ(chart.Get(QGP_nVIEWINGSTYLE), QGVS_COLOR);
    EXPECT_EQ(chart.Get(QGP_nUSERVIEWINGSTYLE), QGVS_MONO);
    EXPECT_EQ(chart.Get(QGP_nUSEUSERSETTINGS), 1);
    EXPECT_EQ(chart.Get(QGP_nUSERLABELBOLD), 1);
    EXPECT_EQ(chart.GetText(QGP_szUSERTABLEFONT), "Courier New");
    // Monochrome is now the style in force, so the working colour is the monochrome one that the
    // host had set.
    EXPECT_EQ(chart.Get(QGP_dwWORKINGDESKFORECOLOR), 0x123456);
}

TEST_F(PopupMenuTest, TheLegendMenuBringsBackTheHostsOwnStyles) {
    // "&Inside Axis" is one row, yet the host set the top variant of that style. The test follows
    // whether the variant survives a change to another style and back.
    chart.Set({{QGP_nMENULEGENDSTYLE, 1}, {QGP_nLEGENDSTYLE, QGLS_INSIDEAXISTOP}});
    EXPECT_EQ(Menu()["&Legend Style"].CheckedTexts(), Texts{"&Inside Axis"});

    Choose("&Legend Style", "Left");
    EXPECT_EQ(chart.Get(QGP_nLEGENDSTYLE), QGLS_COMPACT);
    EXPECT_EQ(chart.Get(QGP_nLEGENDLOCATION), QGLL_LEFT);

    EXPECT_EQ(Choose("&Legend Style", "&Hide Legend"), kChanged);
    // Hiding is one of the commands that skip a value already in force, so the second choice
    // brings no notification.
    EXPECT_EQ(Choose("&Legend Style", "&Hide Legend"), Codes{});
    EXPECT_EQ(Menu()["&Legend Style"].CheckedTexts(), Texts{"&Hide Legend"});

    // Choosing a style also shows a hidden legend again, and restores the host's
    // QGLS_INSIDEAXISTOP.
    Choose("&Legend Style", "&Inside Axis");
    EXPECT_EQ(chart.Get(QGP_nLEGENDSTYLE), QGLS_INSIDEAXISTOP);
    EXPECT_EQ(chart.Get(QGP_nSHOWLEGEND), 1);
}

TEST_F(PopupMenuTest, CustomMenusTakeTheirPlacesStatesAndCommands) {
    // "Tools||Cut|Secret|Paste" splits into Tools 0, an empty item 1, Cut 2, Secret 3 and Paste 4.
    // The empty item becomes a separator but keeps its number.
    chart.SetLabels(QGP_szaCUSTOMMENUTEXT, {"First", "Lonely|One", "Tools||Cut|Secret|Paste", "|", "Hidden"});
    chart.SetInts(QGP_naCUSTOMMENULOCATION, {QGCL_TOP, QGCL_TOP, QGCL_BOTTOM, QGCL_TOP, QGCL_TOP});
    std::vector<int> states(5 * kCellsPerMenu);
    // Cell 62 grays Cut; below, cell 63 hides Secret and cell 120 hides the whole fifth menu.
    states[2 * kCellsPerMenu + 2] = QGCS_GRAYED;
    states[2 * kCellsPerMenu + 3] = states[4 * kCellsPerMenu] = QGCS_HIDE;
    chart.SetInts(QGP_naCUSTOMMENUSTATE, states);
    EXPECT_FALSE(Menu()["Cut"].grayed) << "states count only once there are check marks";

    // One mark is enough: it checks "First", cell 0 of menu 0, and makes the states set above
    // count.
    chart.SetInts(QGP_naCUSTOMMENUCHECK, {1});
    const MenuEntry menu = Menu();
    const Texts top = menu.Texts();
    // Of the entries placed at the top, "First" and the separator made from "|" stand before the
    // built-in rows. "Lonely", which has a single item, and the hidden entry do not.
    EXPECT_EQ(Texts(top.begin(), top.begin() + 3), (Texts{"First", "-", "&Viewing Style"}));
    EXPECT_EQ(top.back(), "Tools");
    EXPECT_EQ(menu["Tools"].Texts(), (Texts{"-", "Cut", "Paste"}));
    EXPECT_TRUE(menu["First"].checked);
    EXPECT_TRUE(menu["Cut"].grayed);

    EXPECT_EQ(Choose("Tools", "Paste"), Codes{QGWN_CUSTOMMENU});
    EXPECT_EQ(chart.Get(QGP_nLASTCUSTOMMENU), 2);
    // Items are numbered as in the text, with separators and hidden items counted, so Paste is 4
    // although it is the third row shown.
    EXPECT_EQ(chart.Get(QGP_nLASTCUSTOMMENUITEM), 4);
}

TEST_F(PopupMenuTest, CustomMenusSplitAtEveryDelimiter) {
    chart.SetLabels(QGP_szaCUSTOMMENUTEXT, {"|A|B", "Edit/Cut/", "|"});
    chart.Set(QGP_nCUSTOMMENUDELIMITER, '/');
    // With '/' as delimiter this text contains none, so it is one plain row with its bars kept.
    EXPECT_EQ(Menu().Texts().front(), "|A|B");

    chart.Set(QGP_nCUSTOMMENUDELIMITER, '|');
    const MenuEntry menu = Menu();
    // A delimiter at the very start leaves an empty heading that still opens a submenu of A and B.
    EXPECT_EQ(menu.children.at(0).text, "");
    EXPECT_EQ(menu.children.at(0).Texts(), (Texts{"A", "B"}));
    EXPECT_EQ(menu.children.at(1).text, "Edit/Cut/");
    EXPECT_EQ(menu.children.at(2).text, "-");
    chart.SetLabels(QGP_szaCUSTOMMENUTEXT, {"|A|B", "Edit|Cut|"});
    // A delimiter at the end adds an empty last item, which becomes a separator.
    EXPECT_EQ(Menu()["Edit"].Texts(), (Texts{"Cut", "-"}));
    EXPECT_EQ(Menu()["Cut"].command, kFirstCustomCommand + kCellsPerMenu + 1);
}

TEST_F(PopupMenuTest, CustomMenusNeverTakeAnothersCommands) {
    std::vector<std::string> texts(40, "Item");
    texts[0] = "Long";
    for (int i = 0; i < 35; ++i) {
        texts[0] += "|x";
    }
    chart.SetLabels(QGP_szaCUSTOMMENUTEXT, texts);
    const MenuEntry menu = Menu();
    // Item 29 is the last that fits in a block. The remaining six of the 35 are dropped, since
    // item 30 would have the command of the next menu's heading.
    EXPECT_EQ(menu["Long"].children.back().command, kFirstCustomCommand + 29);
    // Only the first 30 of the 40 menus are taken, so the first built-in row follows at index 30.
    EXPECT_EQ(menu.children.at(30).text, "&Viewing Style");
}

TEST_F(PopupMenuTest, QuickStylesWriteTheHostsColoursAndBackgrounds) {
    Choose("&Viewing Style", "Dark Shadow");
    // COLORREF values hold blue in the high byte and red in the low one: 0x52102F is RGB(47, 16,
    // 82).
    const std::pair<UINT, int> darkShadow[] = {
        {QGP_dwDESKFORECOLOR, 0x500000},  {QGP_dwDESKBACKCOLOR, 0x00FFFF},
        {QGP_dwGRAPHBACKCOLOR, 0x52102F}, {QGP_dwGRAPHFORECOLOR, 0x808080},
        {QGP_dwGRIDPENCOLOR, 0x781E3C},   {QGP_dwTABLEBACKCOLOR, 0x52102F},
        {QGP_dwTABLEFORECOLOR, 0xFFFFFF}, {QGP_dwSHADOWCOLOR, 0},
        {QGP_nBORDERSTYLE, QGBS_SHADOW},  {QGP_nQUICKSTYLE, 10}};
    // Neither value is accepted, so the style stays 10 and the colours below are still those of
    // Dark Shadow.
    chart.Set(QGP_nQUICKSTYLE, 13).Set(QGP_nQUICKSTYLE, -1);
    for (const auto& [property, value] : darkShadow) {
        EXPECT_EQ(chart.Get(property), value) << property;
    }

    // Turning this mode on applies the quick style in force once more, now with its bitmaps,
    // gradients and other colours.
    Choose("&Viewing Style", "Bitmap / Gradient Styles");
    chart.Set(QGP_nWORKINGAXIS, 5);
    EXPECT_EQ(chart.GetText(QGP_szDESKBMPFILENAME), "1707");
    EXPECT_EQ(chart.Get(QGP_dwGRAPHGRADIENTEND), 0x001400);
    EXPECT_EQ(chart.Get(QGP_dwDESKFORECOLOR), 1);
    EXPECT_EQ(chart.Get(QGP_dwTABLEFORECOLOR), 0x00FFFF);

    chart.Set(QGP_nQUICKSTYLE, QGQS_LIGHTLINE);
    EXPECT_EQ(chart.GetText(QGP_szGRAPHBMPFILENAME), "1709");
    // In this mode a style may bring a bitmap without a gradient, and then the gradient of the
    // style before must not remain.
    EXPECT_EQ(chart.Get(QGP_nGRAPHGRADIENTSTYLE), QGGR_NONE);
}

TEST_F(PopupMenuTest, QuickStylesWriteTheHostsCopyWhileTheUsersIsInForce) {
    chart.Set(
        {{QGP_nUSEUSERSETTINGS, 1}, {QGP_dwUSERGRAPHBACKCOLOR, 0x123456}, {QGP_dwGRAPHBACKCOLOR, 0x654321}});
    // QGQS_NONE only clears the style's number; the colours that the dark style wrote stay in the
    // host's copy.
    chart.Set(QGP_nQUICKSTYLE, QGQS_DARKLINE).Set(QGP_nQUICKSTYLE, QGQS_NONE);
    EXPECT_EQ(chart.Get(QGP_nQUICKSTYLE), QGQS_NONE);
    EXPECT_EQ(chart.Get(QGP_dwGRAPHBACKCOLOR), 0x3C3C3C);

    chart.Set(QGP_nQUICKSTYLE, QGQS_MEDIUMNOBORDER);
    EXPECT_EQ(chart.Get(QGP_dwGRAPHBACKCOLOR), QGCOLOR_INHERIT);
    EXPECT_EQ(chart.Get(QGP_dwTABLEBACKCOLOR), QGCOLOR_INHERIT);
    EXPECT_EQ(chart.Get(QGP_dwUSERGRAPHBACKCOLOR), 0x123456);
    chart.Build();
    // The working colour follows the user's copy while user settings are in force, so the quick
    // style does not show yet.
    EXPECT_EQ(chart.Get(QGP_dwWORKINGGRAPHBACKCOLOR), 0x123456);
    // The working colours are read after another build, which now takes them from the host's copy.
    chart.Set(QGP_nUSEUSERSETTINGS, 0).Build();
    EXPECT_EQ(chart.Get(QGP_dwWORKINGGRAPHBACKCOLOR), QGCOLOR_INHERIT);
}

}  // namespace
}  // namespace qg::test
