// Puts an image on a printed page.
#pragma once

#include <windows.h>

#include <string>

#include "chart/dialogs/ChartDialogs.h"
#include "core/Geometry.h"

namespace qg {

// In printer pixels. A requested size is centred, and may reach beyond the page.
Rect PrintedArea(HDC printer, const PrintRequest& request);

bool StartDocument(HDC printer, const std::string& name);

// Starts, draws and ends one page.
bool PrintPage(const RBaseEnt& chart, HMETAFILE image, HDC printer, const Rect& area);

}  // namespace qg
