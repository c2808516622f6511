// Popup menus as rows of data. Which rows exist is settled when the chart reinitialises; their check
// marks and gray states are read each time the menu opens, through references into the chart.
//
//     SubMenu(IDS_MENU_GRID_OPTIONS, {
//         Toggle(cmd::kGridInFront, IDS_MENU_GRID_IN_FRONT, working.gridInFront).Switch(menu.gridInFront),
//         Choices(cmd::kGridLines, IDS_GRID_LINES_BOTH, cmd::kGridLinesCount, working.gridLines),
//     }).Switch(menu.gridOptions)
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chart/menus/Commands.h"

namespace qg {

class Menu;
struct ChartState;
struct MenuRow;
using MenuRows = std::vector<MenuRow>;

struct MenuRow {
    enum class Kind { Item, Separator, SubMenu, Group };
    using Test = std::function<bool()>;

    Kind kind = Kind::Item;
    int command = 0;
    int textId = 0;    // in the string table; 0 takes `text`
    std::string text;  // of the host's own items
    MenuRows children;
    bool offered = true;
    Test checked;
    Test grayed;

    // Leaves the row out unless the condition holds.
    MenuRow If(bool condition) &&;
    // Obeys a QGP_nMENU... switch: left out at 0, grayed at 2.
    MenuRow Switch(const int& menuSwitch) &&;
    MenuRow Switch(const int&&) && = delete;
    MenuRow CheckedWhen(Test test) &&;
    // Adds a reason to be gray.
    MenuRow GrayedWhen(Test test) &&;
};

MenuRow Item(int command, int textId);
MenuRow Separator();
MenuRow SubMenu(int textId, MenuRows rows);
// Rows that stand in their parent's own list, and are left out or grayed together.
MenuRow Group(MenuRows rows);

// Checked while the flag is set.
MenuRow Toggle(int command, int textId, const int& flag);
// The item `firstCommand + code`, checked while `value` is that code.
MenuRow Choice(int firstCommand, int code, int textId, const int& value);
// The choices 0 to count - 1, whose texts follow one another in the string table.
MenuRow Choices(int firstCommand, int firstTextId, int count, const int& value);
MenuRow Toggle(int, int, const int&&) = delete;
MenuRow Choice(int, int, int, const int&&) = delete;
MenuRow Choices(int, int, int, const int&&) = delete;

bool OffersCommand(const MenuRows& rows, int command);
// With the check marks and gray states of this moment.
Menu MakeMenu(const MenuRows& rows);

// The rows that chart kinds share.

// Whether a kind can put its legend inside or beside its axes.
bool HasAxisLegends(int objectType);

struct LookMenuOptions {
    bool monoWithSymbols = true;
    bool legendInsideAxis = false;
    bool legendOutsideAxis = false;
};

// Viewing style, border style, font size, legend and precision: how every chart's menu begins.
MenuRow LookMenus(const ChartState& state, const LookMenuOptions& options = {});
MenuRow DataShadowsMenu(const ChartState& state);
MenuRow TableAnnotationsItem(const ChartState& state);
MenuRow ShowAnnotationsItem(const ChartState& state);

// Puts the host's custom menus and the dialog items round a chart kind's own rows.
MenuRows CompleteMenu(const ChartState& state, MenuRows body, MenuRow::Test customizeBlocked);

}  // namespace qg
