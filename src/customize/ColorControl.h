// A swatch: the owner-drawn button that shows one colour of the Color and Style pages.
#pragma once

#include <windows.h>

#include <optional>

#include "win/Handles.h"

namespace qg {

class SwatchPage;

// Sends QGWM_COLORPICKED to its page when it is clicked, gets the focus or is given another colour.
class ColorControl : Pinned {
public:
    // The page must own the control.
    void Attach(SwatchPage& page, int id, COLORREF color);

    COLORREF Color() const { return m_color; }
    void Mark(bool selected);
    void DrawItem(const DRAWITEMSTRUCT& item) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self) noexcept;
    // No result leaves the message to the button.
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam);
    void Report() const;
    void Replace();
    void MoveFocus(int key) const;

    SwatchPage* m_page = nullptr;
    HWND m_window = nullptr;
    COLORREF m_color = RGB(255, 255, 255);
    bool m_selected = false;
    bool m_focusSuspended = false;  // it had the focus when another window was activated
};

}  // namespace qg
