// Catches a popup menu as it opens.
#include "support/PopupMenu.h"

#include <qggraphs.h>

#include <stdexcept>

namespace qg::test {
namespace {

// Walks the menu by position. An entry without a sub-menu has a null handle, for which
// GetMenuItemCount gives -1, so the nested call returns an empty list and the recursion ends
// there.
std::vector<MenuEntry> ReadEntries(HMENU menu) {
    std::vector<MenuEntry> entries;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = {};
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
        GetMenuItemInfoA(menu, i, TRUE, &info);
        const bool separator = info.fType & MFT_SEPARATOR;
        entries.push_back(
            {separator ? "-" : text, separator || info.hSubMenu ? 0 : static_cast<int>(info.wID),
             (info.fState & MFS_CHECKED) != 0, (info.fState & MFS_GRAYED) != 0, ReadEntries(info.hSubMenu)});
    }
    return entries;
}

// What ReadPopupMenu and SpyProcedure share, because a window procedure takes no argument of its
// own. It holds one chart, so two readings must not overlap.
struct Spy {
    WNDPROC chartProcedure = nullptr;
    MenuEntry menu;
};
Spy g_spy;

LRESULT CALLBACK SpyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_INITMENU arrives before the menu is drawn, with the menu's handle in wParam.
    if (message == WM_INITMENU) {
        g_spy.menu.children = ReadEntries(reinterpret_cast<HMENU>(wParam));
        // Posted and not sent: the key waits in the queue until the menu's own message loop takes
        // it and closes the menu. A sent one would be handled here, before that loop runs.
        PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    return CallWindowProcA(g_spy.chartProcedure, window, message, wParam, lParam);
}

WNDPROC Subclass(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

const MenuEntry* MenuEntry::Find(std::string_view wanted) const {
    for (const MenuEntry& child : children) {
        // An entry is tried before its own children, and these before its next sibling.
        if (const MenuEntry* found = child.text == wanted ? &child : child.Find(wanted)) {
            return found;
        }
    }
    return nullptr;
}

const MenuEntry& MenuEntry::operator[](std::string_view wanted) const {
    const MenuEntry* found = Find(wanted);
    return found ? *found : throw std::runtime_error("no menu entry " + std::string(wanted));
}

std::vector<std::string> MenuEntry::Texts() const {
    std::vector<std::string> texts;
    for (const MenuEntry& child : children) {
        texts.push_back(child.text);
    }
    return texts;
}

std::vector<std::string> MenuEntry::CheckedTexts() const {
    // Filters a copy, so this entry keeps all its children. Only direct children count.
    MenuEntry marked = *this;
    std::erase_if(marked.children, [](const MenuEntry& child) { return !child.checked; });
    return marked.Texts();
}

MenuEntry ReadPopupMenu(HWND chart, const std::function<void()>& open) {
    // Replacing the whole state also drops the entries of an earlier reading.
    g_spy = {Subclass(chart, SpyProcedure), {}};
    open();
    Subclass(chart, g_spy.chartProcedure);
    return g_spy.menu;
}

MenuEntry ReadPopupMenu(HWND chart) {
    return ReadPopupMenu(chart, [chart] {
        const POINT place{10, 10};
        QGlaunchpopupmenu(chart, &place);
    });
}

}  // namespace qg::test
