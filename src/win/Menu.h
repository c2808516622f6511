// A popup menu that owns its submenus.
#pragma once

#include <windows.h>

#include <string>

#include "core/Geometry.h"
#include "win/Handles.h"

namespace qg {

// `flags` are MF_CHECKED, MF_GRAYED and their like.
class Menu {
public:
    Menu();

    HMENU Handle() const { return m_menu.Get(); }
    int Count() const;

    void AddItem(UINT command, const std::string& text, UINT flags = 0);
    // The window that shows the menu gets WM_MEASUREITEM and WM_DRAWITEM for this item.
    void AddOwnerDrawnItem(UINT command, ULONG_PTR data, UINT flags = 0);
    void AddSeparator();
    void AddSubmenu(const std::string& text, Menu submenu, UINT flags = 0);

    // These search the submenus too.
    void Check(UINT command, bool checked);
    void Enable(UINT command, bool enabled);

    // Shows the menu until the user is done with it; the choice is posted to `owner` as WM_COMMAND.
    bool Track(HWND owner, Point screen, UINT flags = TPM_LEFTALIGN | TPM_RIGHTBUTTON) const;

private:
    UniqueMenu m_menu;
};

// Ends a menu that Track shows for this window. Windows ends it when its owner is destroyed, Wine does not,
// and its loop would then wait for ever.
void EndMenuOwnedBy(HWND owner);

}  // namespace qg
