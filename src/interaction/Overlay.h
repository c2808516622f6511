// Draws on the screen, over the painted image: marks that invert what lies under them, and prompts.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "core/Geometry.h"
#include "win/DrawingTools.h"
#include "win/Handles.h"

namespace qg {

// Drawing a mark a second time removes it. Its corners are client pixels, in any order.
struct Mark {
    enum Shape { Line, Frame, ThickFrame, Area };

    Shape shape = Line;
    Point from;
    Point to;

    Rect Bounds() const { return Rect::FromCorners(from, to).Normalized(); }

    friend bool operator==(const Mark&, const Mark&) = default;
};

struct OverlayText {
    Font font;
    COLORREF color = 0;
    COLORREF background = 0;
    UINT align = TA_LEFT;
};

// Leaves the device context as it found it. Let it end before the host gets control.
class Overlay : Pinned {
public:
    // Draws into `dc` or, if that is null, into the viewer's client area. Without either it draws nothing.
    explicit Overlay(HWND viewer, HDC dc = nullptr);

    void Invert(const Mark& mark) const;
    // Removes one mark and shows another.
    void Replace(const Mark& shown, const Mark& next) const;
    void Write(Point top, std::string_view text, const OverlayText& look) const;

private:
    HDC Borrow(HWND viewer);

    std::optional<ClientDC> m_borrowed;
    HDC m_dc;
    ScopedSaveDC m_saved;
};

}  // namespace qg
