// The shape of the mouse pointer over a chart.
#pragma once

#include <optional>

#include "chart/ChartState.h"

namespace qg {

// Takes a QGMP_ code or a cursor handle.
void SetCursorType(int code);

// Whether it is the handle of one of the library's own cursors.
bool IsOwnPointer(int code);
// Whether it is a QGMP_ code or the handle of a cursor that exists.
bool IsUsablePointer(int code);

// The pointer for the hot spot at a point in image units; nothing when there is none.
std::optional<int> HotSpotPointer(const ChartState& state, Point image);

}  // namespace qg
