// A chart's popup menu as the end user would see it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qg::test {

struct MenuEntry {
    std::string text;  // "-" for a separator
    int command = 0;   // 0 for a separator or a sub-menu
    bool checked = false;
    bool grayed = false;
    std::vector<MenuEntry> children;

    // The first entry with that text at any depth; throws when there is none.
    const MenuEntry& operator[](std::string_view wanted) const;
    const MenuEntry* Find(std::string_view wanted) const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> CheckedTexts() const;
};

// Runs `open`, reads the menu that it shows for the chart, and cancels it. No children when none appears.
MenuEntry ReadPopupMenu(HWND chart, const std::function<void()>& open);
MenuEntry ReadPopupMenu(HWND chart);

}  // namespace qg::test
