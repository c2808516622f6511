// What the keys mean to a chart.
#pragma once

#include <windows.h>

#include <optional>

#include "chart/ChartState.h"

namespace qg {

// The steps by which keys move the data cursor.
enum class CursorMove {
    Redraw = -1,
    FirstPoint,
    LastPoint,
    NextPoint,
    PointPageForward,
    PreviousPoint,
    PointPageBack,
    FirstSubset,
    LastSubset,
    NextSubset,
    SubsetPageForward,
    PreviousSubset,
    SubsetPageBack,
};

struct KeyScroll {
    UINT message;  // WM_HSCROLL or WM_VSCROLL
    int code;
};

std::optional<CursorMove> CursorMoveForKey(int cursorMode, int key, bool shift);
std::optional<KeyScroll> ScrollForKey(int key, bool shift);

// Whether the key is Space or a letter with a meaning that the host permits.
bool IsShortcutAllowed(const Permissions& allow, int key);

// The DLGC_ flags with which a chart in a dialog claims a message; none for a null one.
UINT WantedDialogInput(const ChartState& state, const MSG* message);

}  // namespace qg
