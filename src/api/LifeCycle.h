// Creates and destroys registered charts.
#pragma once

#include <windows.h>

#include "core/Geometry.h"

namespace qg {

struct Placement {
    DWORD style = 0;
    Rect rect;
    HWND parent = nullptr;  // null: no window
    UINT controlId = 0;
};

// False, with the diagnostic, for a placement that no chart may take.
bool IsPlaceable(const Placement& placement);

// Makes a chart of a QGO_ type, or gives a live chart a new window and handle. Null on failure, which is
// also the end of a live chart.
HWND CreateChart(UINT_PTR typeOrChart, const Placement& placement);

// Does nothing for an unknown handle.
void DestroyChart(HWND handle);

}  // namespace qg
