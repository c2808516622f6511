// The tables of navigation keys and shortcuts.
#include "chart/window/Keyboard.h"

namespace qg {
namespace {

using enum CursorMove;

// Translates keys into data cursor moves and scroll commands, and decides which messages a chart
// in a dialog claims. CursorMoveForKey and ScrollForKey read the same table row, found from the
// key code. WantedDialogInput asks WantsKey or WantsCharacter about keys and characters, and these
// fall back on IsShortcutAllowed for keys without a navigation meaning. The functions only read
// the state they are given.
constexpr UINT kBarByShift = 0;

struct NavigationKey {
    CursorMove move;
    CursorMove shiftedMove;
    KeyScroll scroll;
};

// In the order of the key codes from VK_PRIOR to VK_DOWN.
constexpr NavigationKey kNavigationKeys[] = {
    {PointPageBack, SubsetPageForward, {kBarByShift, SB_PAGEUP}},    // Page Up
    {PointPageForward, SubsetPageBack, {kBarByShift, SB_PAGEDOWN}},  // Page Down
    {LastPoint, LastSubset, {kBarByShift, SB_BOTTOM}},               // End
    {FirstPoint, FirstSubset, {kBarByShift, SB_TOP}},                // Home
    {PreviousPoint, PreviousPoint, {WM_HSCROLL, SB_LINEUP}},         // Left
    {PreviousSubset, PreviousSubset, {WM_VSCROLL, SB_LINEUP}},       // Up
    {NextPoint, NextPoint, {WM_HSCROLL, SB_LINEDOWN}},               // Right
    {NextSubset, NextSubset, {WM_VSCROLL, SB_LINEDOWN}},             // Down
};

// The table is indexed by the distance from VK_PRIOR, so its rows must stay in key code order:
// VK_END is two codes further and finds the third row. Other keys give null, which callers must
// test for.
const NavigationKey* FindNavigationKey(int key) {
    return key >= VK_PRIOR && key <= VK_DOWN ? &kNavigationKeys[key - VK_PRIOR] : nullptr;
}

// FirstSubset and LastSubset do not count as steps, so CursorMoveForKey lets them through in every
// mode it accepts.
bool StepsThroughSubsets(CursorMove move) {
    return move == NextSubset || move == PreviousSubset || move == SubsetPageForward ||
           move == SubsetPageBack;
}

bool WantsHorizontal(const ChartState& state) {
    const WorkingState& work = state.work;
    return work.scrollPoints || (work.scrollSubsets && work.axesSwapped) || state.cursor.mode != QGCM_NONE;
}

bool WantsVertical(const ChartState& state) {
    const WorkingState& work = state.work;
    // The comparison relies on the numeric order of the QGCM_ codes, unlike the horizontal test,
    // which accepts every mode but QGCM_NONE.
    return work.scrollSubsets || (work.scrollPoints && work.axesSwapped) || state.cursor.mode >= QGCM_CROSS;
}

bool WantsKey(const ChartState& state, int key) {
    switch (key) {
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
            // Shift decides which bar these four keys move, so scrolling in either direction is
            // reason enough to claim them.
            return state.work.scrollSubsets || WantsHorizontal(state);
        case VK_LEFT:
        case VK_RIGHT:
            return WantsHorizontal(state);
        case VK_UP:
        case VK_DOWN:
        case 'C':  // these two even when they do nothing
        case 'F':
            return true;
        default:
            return IsShortcutAllowed(state.allow, key);
    }
}

bool WantsCharacter(const ChartState& state, int character) {
    const int upper = character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
    // The letter test keeps character codes from being taken for key codes: "&" has the same value
    // as VK_UP, which WantsKey always claims. Small letters are raised first because key codes
    // match the capitals.
    return upper >= 'A' && upper <= 'Z' && WantsKey(state, upper);
}

}  // namespace

std::optional<CursorMove> CursorMoveForKey(int cursorMode, int key, bool shift) {
    const NavigationKey* row = FindNavigationKey(key);
    if (!row || cursorMode < QGCM_POINT || cursorMode > QGCM_POINTFREEY) {
        return std::nullopt;
    }
    const CursorMove move = shift ? row->shiftedMove : row->move;
    const bool cursorHasSubset = cursorMode == QGCM_CROSS || cursorMode == QGCM_BOX;
    // In a mode whose cursor has no subset, a key such as Up yields nothing rather than a move.
    return cursorHasSubset || !StepsThroughSubsets(move) ? std::optional(move) : std::nullopt;
}

std::optional<KeyScroll> ScrollForKey(int key, bool shift) {
    const NavigationKey* row = FindNavigationKey(key);
    if (!row) {
        return std::nullopt;
    }
    KeyScroll scroll = row->scroll;
    // Page Up, Page Down, Home and End scroll vertically, and horizontally with Shift; the arrow
    // keys have their bar fixed in the table.
    if (scroll.message == kBarByShift) {
        scroll.message = shift ? WM_HSCROLL : WM_VSCROLL;
    }
    return scroll;
}

bool IsShortcutAllowed(const Permissions& allow, int key) {
    switch (key) {
        case VK_SPACE:
        case 'C':
        case 'F':
            return allow.customization;
        case 'D':
        case 'P':
        case 'X':
            return allow.exporting;
        case 'M':
            return allow.maximization;
        case 'U':
            return allow.uKeyClearsParent;
        default:
            // These four letters depend on no permission.
            return key == 'Q' || key == 'S' || key == 'T' || key == 'Z';
    }
}

UINT WantedDialogInput(const ChartState& state, const MSG* message) {
    if (!message) {
        return 0;
    }
    // Without shortcuts the chart claims every key, so that the host gets them all as QGWN_KEYDOWN.
    const bool everything = !state.allow.Keyboard();
    // For WM_KEYDOWN this is a virtual key code, for WM_CHAR a character code; the scroll messages
    // do not use it.
    const int key = static_cast<int>(message->wParam);
    switch (message->message) {
        case WM_KEYDOWN:
            return everything || WantsKey(state, key) ? DLGC_WANTMESSAGE : 0;
        case WM_CHAR:
            return everything || WantsCharacter(state, key) ? DLGC_WANTCHARS : 0;
        case WM_HSCROLL:
            return WantsHorizontal(state) ? DLGC_WANTMESSAGE : 0;
        case WM_VSCROLL:
            return WantsVertical(state) ? DLGC_WANTMESSAGE : 0;
        default:
            return 0;
    }
}

}  // namespace qg
