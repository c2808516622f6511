// Sends a chart's notifications and repaint requests to the windows that should get them.
#pragma once

#include <windows.h>

#include "core/Geometry.h"

namespace qg {

// A snapshot of two handles; take a new one after the host has had control. Every send is
// synchronous, and the host may change, reload or destroy the chart inside it.
class Notifier {
public:
    Notifier() = default;  // sends nothing
    Notifier(HWND chart, HWND host) : m_chart(chart), m_host(host) {}

    // Sends a QGWN_ code: three of them to the host window when there is one, all else to the parent.
    void Notify(int code) const;

    // The window that shows the image: the host window, else the chart's own.
    HWND Viewer() const { return m_host ? m_host : m_chart; }
    // The host window, else the chart's parent.
    HWND Listener() const;

    void FocusViewer() const;
    // Paints what is invalid at once.
    void UpdateViewer() const;
    // Invalidates the whole viewer, without erasing.
    void InvalidateViewer() const;
    // Asks a host window with QGWM_INVALIDATE to redraw the image, or else invalidates the chart.
    void InvalidateImage() const;
    // The same for a rectangle in image units.
    void InvalidateImage(const Rect& area) const;

private:
    HWND m_chart = nullptr;
    HWND m_host = nullptr;
};

}  // namespace qg
