// What every chart does with the mouse, the keyboard and the focus.
#include "chart/base/RBaseEnt.h"
#include "chart/image/ClientArea.h"
#include "chart/window/Keyboard.h"
#include "chart/window/MousePointer.h"

namespace qg {
namespace {

// Carries mouse, key and focus messages to one handler each; HandleInput's result tells
// HandleMessage whether any default handling is still needed. The handlers write what the host may
// want to read into m_state before they call Notify. A key press is first reported to the host and
// then offered to the cursor, the scroll code and the shortcuts, in that order. Scrolls and
// several shortcuts go back to the chart's own window as messages, so they take the same path as
// the scroll bars and the menu.
constexpr int kFocusFrameWidth = 2;
constexpr Point kKeyboardMenuPlace{1, 1};

bool IsDown(int key) {
    // GetKeyState sets the high bit of its short result while the key is held, which makes the
    // value negative.
    return GetKeyState(key) < 0;
}

// The inner rectangle lies within the outer one, so RGN_XOR leaves just the ring between them. For
// a client of 100 by 80 the hole spans 2 to 98 and 2 to 78, and the chart's interior is not
// repainted for a focus change.
void InvalidateFocusFrame(HWND window) {
    const Rect outer = ClientRect(window);
    const Rect inner = outer.Inflated(-kFocusFrameWidth, -kFocusFrameWidth);
    const UniqueRegion frame(CreateRectRgn(outer.left, outer.top, outer.right, outer.bottom));
    const UniqueRegion inside(CreateRectRgn(inner.left, inner.top, inner.right, inner.bottom));
    CombineRgn(frame.Get(), frame.Get(), inside.Get(), RGN_XOR);
    InvalidateRgn(window, frame.Get(), FALSE);
}

void ToggleMonochrome(ChartState& state) {
    // A reference into the look in force, so the assignment below changes that tier itself. Both
    // monochrome styles go back to colour; monoWithSymbols matters only on the way out of colour.
    int& style = state.look.InForce(state.tiers).viewingStyle;
    const int monochrome = state.style.monoWithSymbols ? QGVS_MONOWITHSYMBOLS : QGVS_MONO;
    style = style == QGVS_COLOR ? monochrome : QGVS_COLOR;
}

}  // namespace

bool RBaseEnt::HandleInput(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the mouse messages carry a point here; for keys lParam holds the repeat count and
    // flags, and those cases leave the point unused.
    const Point point = PointFromLParam(lParam);
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(point, wParam);
            break;
        case WM_LBUTTONDOWN:
            OnLButtonDown(point, wParam);
            break;
        case WM_LBUTTONUP:
            OnLButtonUp(point, wParam);
            break;
        case WM_LBUTTONDBLCLK:
            OnLButtonDblClk(point, wParam);
            break;
        case WM_RBUTTONDOWN:
            OnRButtonDown(point);
            break;
        case WM_RBUTTONUP:
            Notify(QGWN_RBUTTONUP);
            break;
        case WM_RBUTTONDBLCLK:
            TestHotSpot(point);
            Notify(QGWN_RBUTTONDBLCLK);
            break;
        case WM_KEYDOWN:
            OnKeyDown(static_cast<int>(wParam), lParam);
            break;
        case WM_KEYUP:
            OnKeyUp(static_cast<int>(wParam));
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            OnFocusChange(message == WM_SETFOCUS);
            break;
        default:
            return false;
    }
    return true;
}

void RBaseEnt::OnMouseMove(Point point, WPARAM /*keys*/) {
    m_state.exchange.mousePosition = point;
    // The pointer of a drag comes first, then that of a hot spot, then the normal one. Hot spots
    // are looked up in image coordinates, while the host gets the position in client pixels.
    std::optional<int> pointer = DragPointer();
    const std::optional<Point> image = ClientArea::Of(Handle()).ToImage(point);
    if (!pointer && image) {
        pointer = HotSpotPointer(m_state, *image);
    }
    SetCursorType(pointer.value_or(m_state.mouseCursors.normal));
    Notify(QGWN_MOUSEMOVE);
}

void RBaseEnt::OnLButtonDown(Point point, WPARAM /*keys*/) {
    // The hot spot is tested even where the mouse is not allowed; that setting governs only the
    // focus.
    TestHotSpot(point);
    if (m_state.allow.Mouse()) {
        Messenger().FocusViewer();
    }
    Notify(QGWN_LBUTTONDOWN);
}

void RBaseEnt::OnLButtonUp(Point /*point*/, WPARAM /*keys*/) {
    Notify(QGWN_LBUTTONUP);
}

void RBaseEnt::OnLButtonDblClk(Point point, WPARAM /*keys*/) {
    TestHotSpot(point);
    // Read straight after TestHotSpot, so it speaks of this click and not an earlier one.
    const bool onNothing = m_state.exchange.lastHotSpot.kind == QGHS_NONE;
    if (onNothing && m_state.allow.Mouse() && m_state.allow.customization && ObjectType() != QGO_SGRAPH3D) {
        LaunchCustomize();
    }
    Notify(QGWN_LBUTTONDBLCLK);
}

void RBaseEnt::OnRButtonDown(Point point) {
    if (m_state.allow.Mouse() && m_state.allow.popupMenu) {
        Messenger().FocusViewer();
        LaunchPopupMenu(point);
    } else if (m_state.allow.Mouse()) {
        TestHotSpot(point);
    }
    Notify(QGWN_RBUTTONDOWN);
}

void RBaseEnt::ShowValuePopup(Point client, const std::string& text) {
    m_valuePopup.Show(Handle(), ScreenRect(Handle()).TopLeft() + client, text);
}

void RBaseEnt::OnFocusChange(bool focused) {
    // Set before the frame is invalidated, because Paint inverts the frame only while this flag is
    // set.
    m_state.status.hasFocus = focused;
    InvalidateFocusFrame(Handle());
    Notify(focused ? QGWN_SETFOCUS : QGWN_KILLFOCUS);
}

void RBaseEnt::OnKeyDown(int key, LPARAM details) {
    m_state.exchange.keyDown = {key, LOWORD(details), HIWORD(details)};
    const HWND parent = GetParent(Handle());
    if (key == VK_ESCAPE && m_state.allow.escapeClosesParent && parent) {
        // Posted rather than sent, so the parent closes after this handler has returned and not in
        // the middle of it.
        PostMessageA(parent, WM_CLOSE, 0, 0);
    }
    Notify(QGWN_KEYDOWN);
    // The host may have destroyed the window during the notification, hence the test of the handle
    // here. Keys pressed with Ctrl stop here too, so Ctrl+C does not open the colour page.
    if (!Handle() || !m_state.allow.Keyboard() || IsDown(VK_CONTROL)) {
        return;
    }

    const bool shift = IsDown(VK_SHIFT);
    if (const std::optional<CursorMove> move = CursorMoveForKey(m_state.cursor.mode, key, shift)) {
        MoveCursor(*move);
    } else if (const std::optional<KeyScroll> scroll = ScrollForKey(key, shift)) {
        SendMessageA(Handle(), scroll->message, scroll->code, 0);
    } else if (IsShortcutAllowed(m_state.allow, key)) {
        RunShortcut(key);
    }
}

void RBaseEnt::RunShortcut(int key) {
    // Ends in OnCommand, just as a choice from the menu does.
    const auto sendCommand = [this](int command) { SendMessageA(Handle(), WM_COMMAND, command, 0); };
    // For shortcuts that change the state directly and so miss the redraw that ShowMenuChange
    // gives to menu commands.
    const auto showAtOnce = [this] {
        ApplySettings();
        Messenger().UpdateViewer();
    };
    switch (key) {
        case VK_SPACE:
            LaunchCustomize();
            break;
        case 'C':
            sendCommand(cmd::kColorPage);
            break;
        case 'D':
            LaunchTextExport(false, nullptr);
            break;
        case 'F':
            sendCommand(cmd::kFontPage);
            break;
        case 'M':
            LaunchMaximize();
            break;
        case 'P':
            LaunchPrintDialog({});
            break;
        case 'S':
            ToggleMonochrome(m_state);
            showAtOnce();
            break;
        case 'T':
            // Switches between the host's settings and the user's, which has a point only once the
            // user has customised something.
            if (m_state.tiers.userCustomized) {
                m_state.tiers.useUserSettings = !m_state.tiers.useUserSettings;
                showAtOnce();
            }
            break;
        case 'U':
            SendMessageA(GetParent(Handle()), WM_CLEAR, 0, 0);
            break;
        case 'X':
            LaunchExportDialog();
            break;
        case 'Z':
            sendCommand(cmd::kUndoZoom);
            break;
    }
}

void RBaseEnt::OnKeyUp(int key) {
    // The codes run left, up, right, down without a gap, so the range holds exactly the four
    // arrows. ScrollForKey has to know each of them without shift, as its result is used untested
    // below.
    const bool arrow = key >= VK_LEFT && key <= VK_DOWN;
    if (arrow && ObjectType() == QGO_SGRAPH3D) {
        // Ends the rotation that the key began, whatever the user interface allows.
        SendMessageA(Handle(), ScrollForKey(key, false)->message, SB_ENDSCROLL, 0);
    } else if (key == 'Q' && m_state.allow.Keyboard() && m_state.allow.popupMenu) {
        LaunchPopupMenu(kKeyboardMenuPlace);
    }
}

}  // namespace qg
