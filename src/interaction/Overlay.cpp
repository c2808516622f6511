// Draws on the screen, over the painted image: marks that invert what lies under them, and prompts.
#include "interaction/Overlay.h"

namespace qg {
namespace {

constexpr int kThickPixels = 2;

}  // namespace

Overlay::Overlay(HWND viewer, HDC dc) : m_dc(dc ? dc : Borrow(viewer)), m_saved(m_dc) {
    SetROP2(m_dc, R2_NOT);
    SelectObject(m_dc, GetStockObject(BLACK_PEN));
    SelectObject(m_dc, GetStockObject(HOLLOW_BRUSH));
}

// To Windows a null window is the whole screen.
HDC Overlay::Borrow(HWND viewer) {
    return viewer ? m_borrowed.emplace(viewer).Get() : nullptr;
}

void Overlay::Invert(const Mark& mark) const {
    const RECT box = ToWin32(mark.Bounds());
    if (mark.shape == Mark::Line) {
        const POINT ends[] = {ToWin32(mark.from), ToWin32(mark.to)};
        Polyline(m_dc, ends, std::size(ends));
    } else if (mark.shape == Mark::Area) {
        InvertRect(m_dc, &box);
    } else if (mark.shape == Mark::Frame) {
        Rectangle(m_dc, box.left, box.top, box.right, box.bottom);
    } else {
        const UniquePen pen = MakeGdiObject(Pen::Solid(0, kThickPixels));
        const ScopedSelection selected(m_dc, pen.Get());
        Rectangle(m_dc, box.left, box.top, box.right, box.bottom);
    }
}

void Overlay::Replace(const Mark& shown, const Mark& next) const {
    if (shown.shape == Mark::Area && next.shape == Mark::Area && shown.from == next.from) {
        // Only the two strips that differ, so that a large area does not flicker.
        Invert({Mark::Area, {shown.to.x, shown.from.y}, next.to});
        Invert({Mark::Area, {shown.from.x, shown.to.y}, {shown.to.x, next.to.y}});
    } else {
        Invert(shown);
        Invert(next);
    }
}

void Overlay::Write(Point top, std::string_view text, const OverlayText& look) const {
    const UniqueFont font = MakeGdiObject(look.font);
    const ScopedSelection selected(m_dc, font.Get());
    SetBkMode(m_dc, OPAQUE);
    SetBkColor(m_dc, look.background);
    SetTextColor(m_dc, look.color);
    SetTextAlign(m_dc, look.align | TA_TOP);
    TextOutA(m_dc, top.x, top.y, text.data(), Saturate(text.size()));
}

}  // namespace qg
