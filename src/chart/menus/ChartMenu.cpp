// Makes menu rows, and a real menu out of them.
#include "chart/menus/ChartMenu.h"

#include <qggraphs.h>

#include <algorithm>

#include "win/Menu.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Turns a description of a popup menu, held as a tree of rows, into the menu itself. The row
// makers create rows, and the modifiers narrow whether a row is offered or attach tests for its
// check mark and gray state. MakeMenu walks the tree and runs those tests as it adds each row, so
// whatever they refer to must still exist then.
MenuRow Row(MenuRow::Kind kind, int textId = 0, MenuRows children = {}) {
    MenuRow row;
    row.kind = kind;
    row.textId = textId;
    row.children = std::move(children);
    return row;
}

bool Holds(const MenuRow::Test& test) {
    return test && test();
}

void AddRows(Menu& menu, const MenuRows& rows, bool groupGrayed) {
    for (const MenuRow& row : rows) {
        if (!row.offered) {
            continue;
        }
        // A group's gray state passes down to its rows, as a group has no entry of its own; a
        // submenu's stays on its entry, because MakeMenu starts the children ungrayed.
        const bool grayed = groupGrayed || Holds(row.grayed);
        const UINT flags = (grayed ? MF_GRAYED : 0) | (Holds(row.checked) ? MF_CHECKED : 0);
        const std::string text = row.textId ? ResourceString(row.textId) : row.text;
        switch (row.kind) {
            case MenuRow::Kind::Item:
                menu.AddItem(row.command, text, flags);
                break;
            case MenuRow::Kind::Separator:
                menu.AddSeparator();
                break;
            case MenuRow::Kind::SubMenu:
                menu.AddSubmenu(text, MakeMenu(row.children), flags);
                break;
            case MenuRow::Kind::Group:
                AddRows(menu, row.children, grayed);
                break;
        }
    }
}

}  // namespace

MenuRow MenuRow::If(bool condition) && {
    offered = offered && condition;
    return std::move(*this);
}

MenuRow MenuRow::Switch(const int& menuSwitch) && {
    // Hiding is settled now, but the gray test reads the switch again at each opening, so a row
    // that was left out cannot come back without being made anew.
    return std::move(*this).If(menuSwitch != QGMC_HIDE).GrayedWhen([&menuSwitch] {
        return menuSwitch == QGMC_GRAYED;
    });
}

MenuRow MenuRow::CheckedWhen(Test test) && {
    checked = std::move(test);
    return std::move(*this);
}

MenuRow MenuRow::GrayedWhen(Test test) && {
    // The earlier test moves into the new one, so reasons add up and either suffices, whereas a
    // second CheckedWhen replaces the first.
    grayed = [earlier = std::move(grayed), added = std::move(test)] {
        return Holds(earlier) || Holds(added);
    };
    return std::move(*this);
}

MenuRow Item(int command, int textId) {
    MenuRow row = Row(MenuRow::Kind::Item, textId);
    row.command = command;
    return row;
}

MenuRow Separator() {
    return Row(MenuRow::Kind::Separator);
}

MenuRow SubMenu(int textId, MenuRows rows) {
    return Row(MenuRow::Kind::SubMenu, textId, std::move(rows));
}

MenuRow Group(MenuRows rows) {
    return Row(MenuRow::Kind::Group, 0, std::move(rows));
}

MenuRow Toggle(int command, int textId, const int& flag) {
    return Item(command, textId).CheckedWhen([&flag] { return flag != 0; });
}

MenuRow Choice(int firstCommand, int code, int textId, const int& value) {
    return Item(firstCommand + code, textId).CheckedWhen([&value, code] { return value == code; });
}

MenuRow Choices(int firstCommand, int firstTextId, int count, const int& value) {
    MenuRows rows;
    for (int code = 0; code < count; ++code) {
        rows.push_back(Choice(firstCommand, code, firstTextId + code, value));
    }
    return Group(std::move(rows));
}

bool OffersCommand(const MenuRows& rows, int command) {
    return std::ranges::any_of(rows, [command](const MenuRow& row) {
        // The children of a row left out are not searched, while gray rows count as offered.
        return row.offered && (row.command == command || OffersCommand(row.children, command));
    });
}

Menu MakeMenu(const MenuRows& rows) {
    Menu menu;
    AddRows(menu, rows, false);
    return menu;
}

}  // namespace qg
