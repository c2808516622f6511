// The menu rows that chart kinds share, and the host's custom menus.
#include <algorithm>

#include "chart/ChartState.h"
#include "chart/menus/ChartMenu.h"
#include "core/Text.h"
#include "resources/StringIds.h"

namespace qg {
namespace {

// Assembles the menu sections that chart kinds share, and sets a kind's own rows among the host's
// custom menus and the dialog items. Each section asks the chart's menu switches whether it is
// offered or gray and refers to the chart's settings for its check marks, so the chart state must
// outlive the rows. LookMenus groups the appearance sections, and CompleteMenu fixes the order of
// the whole menu.
constexpr int kDecimalsAlwaysOffered = 2;

MenuRow QuickStyleItems(const ChartState& state) {
    MenuRows styles;
    for (int i = 0; i < cmd::kQuickStyleCount; ++i) {
        // Choice adds the code to the first command, so the code of the first style is taken off
        // beforehand: with 1 for that style, style 3 becomes 53129 - 1 + 3 = 53131.
        styles.push_back(Choice(cmd::kQuickStyle - QGQS_LIGHTINSET, QGQS_LIGHTINSET + i,
                                IDS_QUICK_LIGHT_INSET + i, state.style.quickStyle));
    }
    // Hiding the quick styles takes the gradient toggle and the separators with them, but graying
    // them leaves the toggle usable, since that switch grays only the inner group of styles.
    return Group({
                     Separator(),
                     Group({Toggle(cmd::kBitmapGradient, IDS_MENU_BITMAP_GRADIENT,
                                   state.style.bitmapGradientMode),
                            Separator()})
                         .Switch(state.menu.bitmapGradient),
                     Group(std::move(styles)).Switch(state.menu.quickStyle),
                 })
        .If(state.menu.quickStyle);
}

MenuRow ViewingStyleMenu(const ChartState& state, bool monoWithSymbols) {
    // Without symbols the last viewing style is dropped, which leaves 2 of the 3 rows; if that
    // style is in force, neither is checked.
    const int count = monoWithSymbols ? cmd::kViewingStyleCount : cmd::kViewingStyleCount - 1;
    MenuRows rows{
        Choices(cmd::kViewingStyle, IDS_VIEWING_COLOR, count, state.look.working.viewingStyle),
        QuickStyleItems(state),
    };
    return SubMenu(IDS_MENU_VIEWING_STYLE, std::move(rows)).Switch(state.menu.viewingStyle);
}

MenuRow BorderStyleMenu(const ChartState& state) {
    const int& style = state.style.borderStyle;
    MenuRows rows{
        Choice(cmd::kBorderStyle, QGBS_NONE, IDS_BORDER_NONE, style),
        Choice(cmd::kBorderStyle, QGBS_LINE, IDS_BORDER_LINE, style),
        Choice(cmd::kBorderStyle, QGBS_SHADOW, IDS_BORDER_SHADOW, style),
        Choice(cmd::kBorderStyle, QGBS_INSET, IDS_BORDER_INSET, style),
    };
    return SubMenu(IDS_MENU_BORDER_STYLE, std::move(rows)).Switch(state.menu.borderStyle);
}

MenuRow FontSizeMenu(const ChartState& state) {
    // Small is checked for any code from QGFS_SMALL up, so a size beyond the offered ones still
    // shows a check mark.
    const int& size = state.look.working.fontSize;
    MenuRows rows{
        Group({Toggle(cmd::kFixedFonts, IDS_MENU_FIXED_FONTS, state.fonts.fixedFonts), Separator()})
            .Switch(state.menu.fixedFonts),
        Choice(cmd::kFontSize, QGFS_LARGE, IDS_FONT_LARGE, size),
        Choice(cmd::kFontSize, QGFS_MEDIUM, IDS_FONT_MEDIUM, size),
        Item(cmd::kFontSize + QGFS_SMALL, IDS_FONT_SMALL).CheckedWhen([&size] { return size >= QGFS_SMALL; }),
    };
    return SubMenu(IDS_MENU_FONT_SIZE, std::move(rows)).Switch(state.menu.fontSize);
}

// The one item of the legend menu that describes the legend; 0 for none.
int LegendCommandInForce(const ChartState& state) {
    const LegendSettings& legend = state.legend;
    // Hide can be in force only while its row is offered; with the legend switch at 0, a hidden
    // legend is described by its style and location instead.
    if (state.menu.legend && !legend.show) {
        return cmd::kHideLegend;
    }
    // A kind without axis legends counts as spaced whatever style is stored, so its check mark
    // follows the location.
    switch (HasAxisLegends(state.objectType) ? legend.style : QGLS_SPACED) {
        case QGLS_SPACED:
        case QGLS_COMPACT:
            return cmd::InRun(legend.location, QGLL_TOP, cmd::kLegendLocationCount)
                       ? cmd::kLegendLocation + legend.location
                       : 0;
        case QGLS_INSIDEAXIS:
        case QGLS_INSIDEAXISTOP:
            return cmd::kLegendInsideAxis;
        case QGLS_OUTSIDEAXIS:
            return cmd::kLegendOutsideAxis;
        default:
            return 0;
    }
}

MenuRow LegendMenu(const ChartState& state, const LookMenuOptions& options) {
    if (!state.menu.legendStyle) {
        return Toggle(cmd::kShowLegend, IDS_MENU_SHOW_LEGEND, state.legend.show).Switch(state.menu.legend);
    }
    const auto item = [&state](int command, int textId) {
        return Item(command, textId).CheckedWhen([&state, command] {
            return LegendCommandInForce(state) == command;
        });
    };
    MenuRows rows{
        item(cmd::kHideLegend, IDS_LEGEND_HIDE).If(state.menu.legend),
        item(cmd::kLegendLocation + QGLL_TOP, IDS_LEGEND_TOP),
        item(cmd::kLegendLocation + QGLL_BOTTOM, IDS_LEGEND_BOTTOM),
        item(cmd::kLegendLocation + QGLL_LEFT, IDS_LEGEND_LEFT),
        item(cmd::kLegendLocation + QGLL_RIGHT, IDS_LEGEND_RIGHT),
        item(cmd::kLegendInsideAxis, IDS_LEGEND_INSIDE_AXIS).If(options.legendInsideAxis),
        item(cmd::kLegendOutsideAxis, IDS_LEGEND_OUTSIDE_AXIS).If(options.legendOutsideAxis),
    };
    return SubMenu(IDS_MENU_LEGEND_STYLE, std::move(rows)).Switch(state.menu.legendStyle);
}

MenuRow PrecisionMenu(const ChartState& state) {
    // The highest precision is brought between 2 and 7, so a maximum of 0 still offers 0 to 2
    // decimals and one of 12 offers 0 to 7. The + 1 below turns it into a number of rows.
    const int most =
        std::clamp(state.text.maxDataPrecision, kDecimalsAlwaysOffered, cmd::kPrecisionCount - 1);
    return SubMenu(IDS_MENU_PRECISION,
                   {Choices(cmd::kPrecision, IDS_DECIMALS_0, most + 1, state.look.working.dataPrecision)})
        .Switch(state.menu.dataPrecision);
}

// Gives a row the text and state of a cell. A host that sets no check marks gets no gray items either.
MenuRow CustomRow(MenuRow row, std::string_view text, const CustomMenus& custom, int cell) {
    // Custom rows are made with text id 0, so AddRows takes this text; any other id would win over
    // it.
    row.text = text;
    return std::move(row).If(custom.states.GetAt(cell) != QGCS_HIDE).GrayedWhen([&custom, cell] {
        return !custom.checks.IsEmpty() && custom.states.GetAt(cell) == QGCS_GRAYED;
    });
}

MenuRow CustomItem(std::string_view text, const CustomMenus& custom, int cell) {
    // Cells are numbered through all custom menus, so the command identifies the cell without
    // naming the menu: cell 5 has command 53149.
    return CustomRow(Item(cmd::kFirstCustom + cell, 0), text, custom, cell).CheckedWhen([&custom, cell] {
        return custom.checks.GetAt(cell) == 1;
    });
}

// The text is an item, the delimiter alone for a separator, or a caption and at least two items.
MenuRow CustomMenu(const CustomMenus& custom, int menu, char delimiter) {
    const int first = menu * kCustomMenuCells;
    const std::string_view text = custom.texts.Stored(menu);
    const std::vector<std::string_view> fields = Split(text, delimiter);
    if (fields.size() == 1) {
        return CustomItem(text, custom, first);
    }
    // This must follow the test for a single field: an item of one letter has returned above, so a
    // lone character here is the delimiter itself.
    if (text.size() == 1) {
        return CustomRow(Separator(), {}, custom, first);
    }
    MenuRows items;
    // Field 0 is the caption. Fields beyond the menu's own cells are dropped, since their numbers
    // would belong to the next menu.
    for (int i = 1; i < std::min(Saturate(fields.size()), kCustomMenuCells); ++i) {
        // An empty field becomes a separator but still uses up a cell: with the delimiter |,
        // "File|Open||Close" puts Open, a separator and Close on cells 1, 2 and 3 of the menu.
        items.push_back(fields[i].empty() ? CustomRow(Separator(), {}, custom, first + i)
                                          : CustomItem(fields[i], custom, first + i));
    }
    // Counted before the items are moved into the submenu. Separators and hidden items count too.
    const bool enoughItems = items.size() > 1;
    return CustomRow(SubMenu(0, std::move(items)), fields[0], custom, first).If(enoughItems);
}

MenuRow CustomMenusAt(const ChartState& state, int place) {
    const CustomMenus& custom = state.customMenus;
    MenuRows rows;
    for (int menu = 0; menu < std::min(custom.texts.GetSize(), kMaxCustomMenus); ++menu) {
        if (custom.locations.GetAt(menu) == place) {
            rows.push_back(CustomMenu(custom, menu, state.text.Delimiter()));
        }
    }
    return Group(std::move(rows));
}

}  // namespace

bool HasAxisLegends(int objectType) {
    return objectType == QGO_GRAPH || objectType == QGO_SGRAPH;
}

MenuRow LookMenus(const ChartState& state, const LookMenuOptions& options) {
    return Group({ViewingStyleMenu(state, options.monoWithSymbols), BorderStyleMenu(state),
                  FontSizeMenu(state), LegendMenu(state, options), PrecisionMenu(state)});
}

MenuRow DataShadowsMenu(const ChartState& state) {
    return SubMenu(IDS_MENU_DATA_SHADOWS, {Choices(cmd::kDataShadows, IDS_SHADOWS_OFF, cmd::kDataShadowsCount,
                                                   state.look.working.dataShadows)})
        .Switch(state.menu.dataShadows);
}

MenuRow TableAnnotationsItem(const ChartState& state) {
    return Toggle(cmd::kTableAnnotations, IDS_MENU_TABLE_ANNOTATIONS, state.showTableAnnotations)
        .Switch(state.menu.tableAnnotations);
}

MenuRow ShowAnnotationsItem(const ChartState& state) {
    return Toggle(cmd::kShowAnnotations, IDS_MENU_SHOW_ANNOTATIONS, state.look.working.showAnnotations)
        .Switch(state.menu.showAnnotations)
        .If(state.allow.annotationControl);
}

MenuRows CompleteMenu(const ChartState& state, MenuRows body, MenuRow::Test customizeBlocked) {
    const MenuSwitches& menu = state.menu;
    // The separator depends on its own switch alone, so it stays even if nothing is offered below
    // it. The caller's test for the customize item adds to the graying by its switch and does not
    // replace it.
    MenuRows rows{
        CustomMenusAt(state, QGCL_TOP),
        Group(std::move(body)),
        CustomMenusAt(state, QGCL_ABOVESEPARATOR),
        Separator().If(menu.separators),
        CustomMenusAt(state, QGCL_BELOWSEPARATOR),
        Item(cmd::kMaximize, IDS_MENU_MAXIMIZE).Switch(menu.maximize).If(state.allow.maximization),
        Item(cmd::kCustomize, IDS_MENU_CUSTOMIZE)
            .Switch(menu.customize)
            .If(state.allow.customization)
            .GrayedWhen(std::move(customizeBlocked)),
        Item(cmd::kExportDialog, IDS_MENU_EXPORT).Switch(menu.exportDialog).If(state.allow.exporting),
        Group({Separator(), Item(cmd::kHelp, IDS_MENU_HELP)}).Switch(menu.help).If(!state.dialogs.noHelp),
        CustomMenusAt(state, QGCL_BOTTOM),
    };
    return rows;
}

}  // namespace qg
