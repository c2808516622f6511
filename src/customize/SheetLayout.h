// Fits the customisation sheet round its pages, which a resource module may have made larger.
#pragma once

#include <windows.h>

#include "core/Geometry.h"

namespace qg {

// Sizes the sheet and its tab control for pages of `pageUnits` dialog units and sets the buttons in a row.
// Returns the place of the pages in the sheet's client area.
Rect LayOutSheet(HWND sheet, Size pageUnits);

}  // namespace qg
