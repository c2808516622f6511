// The one-item, owner-drawn menu that shows the value of a double-clicked point.
#pragma once

#include <windows.h>

#include <string>

#include "core/Geometry.h"

namespace qg {

class CTitleMenu {
public:
    // Returns when the menu has closed.
    void Show(HWND owner, Point screen, std::string text);

    // Answers the owner's WM_MEASUREITEM and WM_DRAWITEM; false when they are about something else.
    bool HandleOwnerDraw(UINT message, LPARAM lParam) const;

private:
    void MeasureItem(MEASUREITEMSTRUCT& item) const;
    void DrawItem(const DRAWITEMSTRUCT& item) const;

    std::string m_text;
};

}  // namespace qg
