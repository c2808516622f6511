// Chooses and sets the mouse pointer.
#include "chart/window/MousePointer.h"

#include "resources/ImageIds.h"
#include "win/Handles.h"
#include "win/Resources.h"

namespace qg {

void SetCursorType(int code) {
    static const LPCSTR kSystemCursors[] = {IDC_ARROW,    IDC_IBEAM,  IDC_WAIT,  IDC_CROSS,
                                            IDC_UPARROW,  IDC_SIZE,   IDC_ICON,  IDC_SIZENWSE,
                                            IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS};
    if (code >= QGMP_ARROW && code <= QGMP_SIZENS) {
        SetCursor(LoadCursorA(nullptr, kSystemCursors[code - QGMP_ARROW]));
    } else if (code != QGMP_UNCHANGED) {
        SetCursor(HandleFromInt<HCURSOR>(code));
    }
}

bool IsOwnPointer(int code) {
    const auto is = [code](int id) { return code == HandleToInt(ResourceCursor(id)); };
    return is(IDC_HOT_SPOT) || is(IDC_ZOOM) || is(IDC_NO_ZOOM);
}

bool IsUsablePointer(int code) {
    // Only a live cursor can be copied.
    return (code >= QGMP_UNCHANGED && code <= QGMP_SIZENS) ||
           UniqueIcon(CopyIcon(HandleFromInt<HICON>(code)));
}

std::optional<int> HotSpotPointer(const ChartState& state, Point image) {
    const HotSpots& spots = state.hotSpots;
    const MouseCursors& cursors = state.mouseCursors;
    if (spots.subsetLabels.FirstAt(image) || spots.pointLabels.FirstAt(image) ||
        spots.labels.FirstAt(image)) {
        return cursors.hotSpot;
    }
    if (spots.axisBands.FirstAt(image)) {
        return state.allow.axisResize ? cursors.axisResize : cursors.hotSpot;
    }
    // Data points could not be told from the graph area round them if both had the same pointer.
    const bool onData =
        state.allowHotSpots.data ? spots.data.HasDetailAt(image) : spots.data.FirstAt(image).has_value();
    return onData ? std::optional(cursors.hotSpot) : std::nullopt;
}

}  // namespace qg
