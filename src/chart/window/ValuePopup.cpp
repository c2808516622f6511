// Shows a text as a raised panel.
#include "chart/window/ValuePopup.h"

#include "win/Menu.h"

namespace qg {
namespace {

constexpr UINT kValueItem = 30684;
constexpr COLORREF kFace = 0xC0C0C0;
constexpr COLORREF kLight = 0xFFFFFF;
constexpr COLORREF kShade = 0x808080;
constexpr COLORREF kText = 0x000000;

void DrawCorner(HDC dc, COLORREF color, POINT from, POINT corner, POINT to) {
    const POINT points[] = {from, corner, to};
    SetDCPenColor(dc, color);
    Polyline(dc, points, std::size(points));
}

}  // namespace

void CTitleMenu::Show(HWND owner, Point screen, std::string text) {
    m_text = std::move(text);
    Menu menu;
    menu.AddOwnerDrawnItem(kValueItem, reinterpret_cast<ULONG_PTR>(m_text.c_str()));
    menu.Track(owner, screen, TPM_LEFTALIGN);
}

bool CTitleMenu::HandleOwnerDraw(UINT message, LPARAM lParam) const {
    const auto isOurs = [](const auto* item) {
        return item && item->CtlType == ODT_MENU && item->itemID == kValueItem;
    };
    if (auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        message == WM_MEASUREITEM && isOurs(item)) {
        MeasureItem(*item);
        return true;
    }
    if (auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam); message == WM_DRAWITEM && isOurs(item)) {
        DrawItem(*item);
        return true;
    }
    return false;
}

void CTitleMenu::MeasureItem(MEASUREITEMSTRUCT& item) const {
    const ClientDC screen(nullptr);
    SIZE extent{};
    GetTextExtentPoint32A(screen.Get(), m_text.data(), Saturate(m_text.size()), &extent);
    item.itemWidth = extent.cx;
    item.itemHeight = extent.cy;
}

void CTitleMenu::DrawItem(const DRAWITEMSTRUCT& item) const {
    const HDC dc = item.hDC;
    const auto [left, top, right, bottom] = item.rcItem;
    const ScopedSaveDC saved(dc);
    SelectObject(dc, GetStockObject(DC_PEN));
    SelectObject(dc, GetStockObject(DC_BRUSH));

    SetDCPenColor(dc, kFace);
    SetDCBrushColor(dc, kFace);
    Rectangle(dc, left - 1, top - 1, right + 1, bottom + 1);
    DrawCorner(dc, kLight, {left, bottom}, {left, top}, {right, top});
    DrawCorner(dc, kShade, {right, top}, {right, bottom}, {left, bottom});

    SetTextColor(dc, kText);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    TextOutA(dc, (left + right) / 2, top + 1, m_text.data(), Saturate(m_text.size()));
}

}  // namespace qg
