// Builds and shows popup menus.
#include "win/Menu.h"

#include <new>

namespace qg {
namespace {

// The owner of the menu that Track shows now, if any. The library runs on its host's one thread.
HWND g_trackingOwner = nullptr;

}  // namespace

Menu::Menu() : m_menu(::CreatePopupMenu()) {
    if (!m_menu) {
        throw std::bad_alloc();
    }
}

int Menu::Count() const {
    return ::GetMenuItemCount(Handle());
}

void Menu::AddItem(UINT command, const std::string& text, UINT flags) {
    ::AppendMenuA(Handle(), MF_STRING | flags, command, text.c_str());
}

// Windows keeps only the value of `data` and passes it back as `itemData` in WM_MEASUREITEM and
// WM_DRAWITEM, so anything it points to must outlive the item.
void Menu::AddOwnerDrawnItem(UINT command, ULONG_PTR data, UINT flags) {
    ::AppendMenuA(Handle(), MF_OWNERDRAW | flags, command, reinterpret_cast<const char*>(data));
}

void Menu::AddSeparator() {
    ::AppendMenuA(Handle(), MF_SEPARATOR, 0, nullptr);
}

void Menu::AddSubmenu(const std::string& text, Menu submenu, UINT flags) {
    if (::AppendMenuA(Handle(), MF_POPUP | flags, reinterpret_cast<UINT_PTR>(submenu.Handle()),
                      text.c_str())) {
        // Once attached, the submenu is destroyed along with its parent, so ownership is given up
        // here. If appending fails, `submenu` still owns the handle and destroys it on return.
        submenu.m_menu.Release();
    }
}

void Menu::Check(UINT command, bool checked) {
    ::CheckMenuItem(Handle(), command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void Menu::Enable(UINT command, bool enabled) {
    ::EnableMenuItem(Handle(), command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool Menu::Track(HWND owner, Point screen, UINT flags) const {
    // TrackPopupMenu returns only when the menu has closed, so the owner stays set meanwhile; a
    // nested call puts the outer owner back.
    const ScopedValue tracking(g_trackingOwner, owner);
    return ::TrackPopupMenu(Handle(), flags, screen.x, screen.y, 0, owner, nullptr);
}

void EndMenuOwnedBy(HWND owner) {
    // Without the null test, a null owner would match the idle state.
    if (owner && owner == g_trackingOwner) {
        ::EndMenu();
    }
}

}  // namespace qg
