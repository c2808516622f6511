// Routes notifications and repaint requests.
#include "chart/window/Notifier.h"

#include <qggraphs.h>

#include "chart/image/ClientArea.h"
#include "win/Handles.h"

namespace qg {

// Sends notifications and repaint requests to the window that should act on them. Where a host
// window is set, it receives image invalidations as messages; otherwise the chart's own windows
// are invalidated directly. Notify uses this fallback to the parent for three codes only.
HWND Notifier::Listener() const {
    return m_host ? m_host : GetParent(m_chart);
}

void Notifier::Notify(int code) const {
    const bool forHost = code == QGWN_REINITIALIZED || code == QGWN_HSCROLL || code == QGWN_VSCROLL;
    if (const HWND target = forHost ? Listener() : GetParent(m_chart)) {
        // Has the form of a control's notification: identifier and code in wParam, window in
        // lParam. SendMessageA returns only after the receiver has handled it.
        SendMessageA(target, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_chart), code),
                     reinterpret_cast<LPARAM>(m_chart));
    }
}

// To Windows a null window is the whole screen, or no focus at all: hence the tests.

void Notifier::InvalidateViewer() const {
    if (Viewer()) {
        InvalidateRect(Viewer(), nullptr, FALSE);
    }
}

void Notifier::UpdateViewer() const {
    if (Viewer()) {
        UpdateWindow(Viewer());
    }
}

void Notifier::FocusViewer() const {
    if (Viewer() && GetFocus() != Viewer()) {
        SetFocus(Viewer());
    }
}

void Notifier::InvalidateImage() const {
    if (m_host) {
        SendMessageA(m_host, QGWM_INVALIDATE, 0, 0);
    } else {
        InvalidateViewer();
    }
}

void Notifier::InvalidateImage(const Rect& area) const {
    if (m_host) {
        RECT image = ToWin32(area);
        // The rectangle is a local variable, so the message must be sent, not posted. The host
        // gets image units, while InvalidateRect below needs pixels.
        SendMessageA(m_host, QGWM_INVALIDATE, 0, reinterpret_cast<LPARAM>(&image));
    } else if (m_chart) {
        const RECT pixels = ToWin32(ClientArea::Of(m_chart).ToPixels(area));
        InvalidateRect(m_chart, &pixels, FALSE);
    }
}

}  // namespace qg
