// The sizes and places of the sheet's tab control and buttons.
#include "customize/SheetLayout.h"

#include <commctrl.h>

#include "resources/CustomizeIds.h"
#include "win/Window.h"

namespace qg {
namespace {

// Enlarges the sheet and its tab control to hold the largest page, and lines up the buttons below
// in this order. LayOutSheet works out the extra height first, since PlaceButtons needs it, then
// the extra width, which depends on the row that PlaceButtons returns. Nothing is made smaller
// than the template has it.
constexpr int kButtons[] = {IDOK,         IDCANCEL,         IDC_APPLY_NOW,     IDC_SHEET_HELP,
                            IDC_ORIGINAL, IDC_SHEET_EXPORT, IDC_SHEET_MAXIMIZE};
constexpr int kButtonMargin = 14;  // pixels at each end of the row
constexpr double kButtonNarrowing = 0.95;

Rect PlaceOf(HWND sheet, int id) {
    const Rect screen = ScreenRect(GetDlgItem(sheet, id));
    return Rect::FromSize(ToClient(sheet, screen.TopLeft()), screen.Extent());
}

void Place(HWND window, const Rect& rect, UINT flags = 0) {
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | flags);
}

// Returns the width that the row needs.
int PlaceButtons(HWND sheet, int down) {
    const Rect ok = PlaceOf(sheet, IDOK);
    // The template's OK and Cancel set the gap and size for the whole row.
    const int gap = PlaceOf(sheet, IDCANCEL).left - ok.right;
    const Size size{Scale(ok.Width(), kButtonNarrowing), ok.Height()};
    int x = kButtonMargin;
    for (const int id : kButtons) {
        Place(GetDlgItem(sheet, id), Rect::FromSize({x, ok.top + down}, size));
        x += size.width + gap;
    }
    // The loop adds one gap too many. With seven buttons 71 wide and gaps of 6, the row needs 14 +
    // 497 + 36 + 14 = 561.
    return x - gap + kButtonMargin;
}

}  // namespace

Rect LayOutSheet(HWND sheet, Size pageUnits) {
    const HWND tabs = GetDlgItem(sheet, IDC_TABS);
    RECT needed{0, 0, pageUnits.width, pageUnits.height};
    MapDialogRect(sheet, &needed);
    // TRUE turns the page area into the whole control's rectangle, tabs included; FALSE below does
    // the reverse.
    TabCtrl_AdjustRect(tabs, TRUE, &needed);

    const Rect before = PlaceOf(sheet, IDC_TABS);
    const int taller = std::max(FromWin32(needed).Height() - before.Height(), 0);
    const int rowWidth = PlaceButtons(sheet, taller);
    const int wider =
        std::max({FromWin32(needed).Width() - before.Width(), rowWidth - ClientRect(sheet).Width(), 0});
    const auto grown = [&](const Rect& rect) {
        return Rect{rect.left, rect.top, rect.right + wider, rect.bottom + taller};
    };
    Place(sheet, grown(ScreenRect(sheet)), SWP_NOMOVE);
    Place(tabs, grown(before));

    RECT pages = ToWin32(grown(before));
    TabCtrl_AdjustRect(tabs, FALSE, &pages);
    return FromWin32(pages);
}

}  // namespace qg
