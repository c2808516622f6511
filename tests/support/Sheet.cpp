// Finds the sheet's tabs and pages, and sends their lists and scroll bars what a mouse would.
#include "support/Sheet.h"

#include <commctrl.h>
#include <qggraphs.h>

#include <algorithm>
#include <stdexcept>

#include "support/Host.h"

namespace qg::test {
namespace {

constexpr int kLongestText = 256;

// Looks at direct children only. A null result also tells Launch that a dialog is not the sheet.
HWND TabsOf(HWND sheet) {
    return FindWindowExA(sheet, nullptr, WC_TABCONTROLA, nullptr);
}

HWND Launch(HWND chart, int page) {
    QGlaunchcustomizeEx(chart, page);
    // The sheet is modeless, so its pending messages are handled before the open dialogs are
    // searched.
    PumpMessages();
    for (const HWND dialog : OpenDialogs()) {
        if (TabsOf(dialog)) {
            return dialog;
        }
    }
    throw std::logic_error("no sheet is open");
}

// Throws for an unknown text, because an index of -1 would make LB_SETCURSEL clear the selection.
// Of equal texts the first counts.
WPARAM IndexOf(const std::vector<std::string>& texts, const std::string& text) {
    const auto found = std::ranges::find(texts, text);
    if (found == texts.end()) {
        throw std::logic_error("'" + text + "' is not offered");
    }
    return found - texts.begin();
}

}  // namespace

std::vector<std::string> PageUser::Entries(int list) const {
    std::vector<std::string> entries;
    // The number of entries read so far is also the next index, and LB_ERR past the last one ends
    // the loop.
    for (char text[kLongestText];
         SendMessageA(Item(list), LB_GETTEXT, entries.size(), reinterpret_cast<LPARAM>(text)) != LB_ERR;) {
        const std::string entry = text;
        // Cuts at the first double space, so "Bar   x" becomes "Bar". Without one, find gives npos
        // and the entry stays whole.
        entries.push_back(entry.substr(0, entry.find("  ")));
    }
    return entries;
}

std::string PageUser::Chosen(int list) const {
    const LRESULT index = SendMessageA(Item(list), LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? "" : Entries(list).at(index);
}

void PageUser::Choose(int list, const std::string& entry) const {
    SendMessageA(Item(list), LB_SETCURSEL, IndexOf(Entries(list), entry), 0);
    // A list box sends no notification when a message sets its selection, so the page has to be
    // told.
    ReportChoice(list);
}

void PageUser::ChooseInCombo(int combo, int index) const {
    SendMessageA(Item(combo), CB_SETCURSEL, index, 0);
    // CBN_SELCHANGE has the same value as LBN_SELCHANGE, so the list's report serves a combo box
    // too.
    ReportChoice(combo);
}

void PageUser::Select(int list, std::initializer_list<int> entries) const {
    // The index -1 addresses every entry, which clears the selection before the wanted ones are
    // added. The page hears of it once, after the last.
    SendMessageA(Item(list), LB_SETSEL, FALSE, -1);
    for (const int entry : entries) {
        SendMessageA(Item(list), LB_SETSEL, TRUE, entry);
    }
    ReportChoice(list);
}

void PageUser::Scroll(int bar, int code, int thumb) const {
    SendMessageA(Window(), WM_HSCROLL, MAKEWPARAM(code, thumb), reinterpret_cast<LPARAM>(Item(bar)));
}

void PageUser::ReportChoice(int id) const {
    SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(id)));
}

// Launch runs before the base is built, so no SheetUser exists if it throws.
SheetUser::SheetUser(HWND chart, int page) : DialogUser(Launch(chart, page)) {}

std::vector<std::string> SheetUser::Tabs() const {
    std::vector<std::string> tabs;
    char text[kLongestText];
    for (TCITEMA tab{.mask = TCIF_TEXT, .pszText = text, .cchTextMax = kLongestText};
         SendMessageA(TabsOf(Window()), TCM_GETITEMA, tabs.size(), reinterpret_cast<LPARAM>(&tab));) {
        tabs.emplace_back(text);
    }
    return tabs;
}

PageUser SheetUser::Page() const {
    HWND page = nullptr;
    // Pages are child dialogs of class #32770. Each search goes on after the previous page, and
    // ends at a visible one or at null.
    do {
        page = FindWindowExA(Window(), page, "#32770", nullptr);
    } while (page && !IsWindowVisible(page));
    return PageUser(page);
}

PageUser SheetUser::Turn(const std::string& tab) const {
    const HWND tabs = TabsOf(Window());
    RECT place{};
    TabCtrl_GetItemRect(tabs, IndexOf(Tabs(), tab), &place);
    const LPARAM middle = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    // A click and not TCM_SETCURSEL, which changes the tab without the notification that turns the
    // page. The item's rectangle is in the tab control's client coordinates, as the mouse messages
    // need.
    SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageA(tabs, WM_LBUTTONUP, 0, middle);
    PumpMessages();
    return Page();
}

void SheetUser::Finish(int button) const {
    SendMessageA(Window(), WM_COMMAND, button, 0);
    PumpMessages();
}

}  // namespace qg::test
