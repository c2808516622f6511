// The drawing of a swatch, and its handling of the mouse and the arrow keys.
#include "customize/ColorControl.h"

#include <commctrl.h>

#include "customize/SwatchPage.h"
#include "win/Recorder.h"

namespace qg {
namespace {

constexpr int kMarkWidth = 4;  // pixels
constexpr int kRowLength = 8;

// The arrow keys go on from the swatches into a third row: the first six quick styles, where there are any.
constexpr ControlRun kArrowTargets{IDC_SWATCH, IDC_SWATCH_COUNT + 6};

int ArrowTarget(int id, int key) {
    switch (key) {
        case VK_UP:
            return kArrowTargets.Contains(id - kRowLength) ? id - kRowLength : id;
        case VK_DOWN:
            return kArrowTargets.Contains(id + kRowLength) ? id + kRowLength : id;
        case VK_RIGHT:
            return id + 1;
        case VK_LEFT:
            return id > kArrowTargets.first ? id - 1 : kArrowTargets.Last();
        default:
            return id;
    }
}

}  // namespace

void ColorControl::Attach(SwatchPage& page, int id, COLORREF color) {
    m_page = &page;
    m_color = color;
    m_window = GetDlgItem(page.Handle(), id);
    if (m_window) {
        SetWindowSubclass(m_window, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
    }
}

void ColorControl::Mark(bool selected) {
    if (std::exchange(m_selected, selected) != selected && m_window) {
        RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void ColorControl::DrawItem(const DRAWITEMSTRUCT& item) const {
    const Rect box = FromWin32(item.rcItem);
    Recorder out(item.hDC);
    out.SelectPen(Pen::Solid(GetSysColor(COLOR_WINDOWFRAME)));
    out.SelectBrush(Brush::Solid(m_color));
    out.Rectangle(box);
    if (m_selected) {
        out.InvertRect(box);
        out.Rectangle(box.Inflated(-kMarkWidth, -kMarkWidth));
    }
}

LRESULT CALLBACK ColorControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) noexcept {
    auto& swatch = *reinterpret_cast<ColorControl*>(self);
    // A pick reaches the host, which may destroy the chart and the sheet with it.
    const std::shared_ptr<Dialog> keepAlive = swatch.m_page->weak_from_this().lock();
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, Procedure, 0);
        swatch.m_window = nullptr;
    } else if (const auto result = Guarded<std::optional<LRESULT>>(
                   0, [&] { return swatch.HandleMessage(message, wParam); })) {
        return *result;
    } else if (!swatch.m_window) {
        return 0;
    }
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    return message == WM_GETDLGCODE ? result | DLGC_WANTARROWS : result;
}

std::optional<LRESULT> ColorControl::HandleMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_SETFOCUS:
            // Coming back to the sheet picks nothing: the page may show another entry by now.
            if (!std::exchange(m_focusSuspended, false)) {
                Report();
            }
            return 0;
        case WM_KILLFOCUS:
            m_focusSuspended = !IsChild(GetAncestor(m_window, GA_ROOT), reinterpret_cast<HWND>(wParam));
            return std::nullopt;
        case WM_LBUTTONDOWN:
            Report();
            return std::nullopt;
        case WM_LBUTTONDBLCLK:
            Replace();
            return 0;
        case WM_KEYDOWN:
            MoveFocus(Saturate(wParam));
            return 0;
        default:
            return std::nullopt;
    }
}

void ColorControl::Report() const {
    SendMessageA(GetParent(m_window), QGWM_COLORPICKED, GetDlgCtrlID(m_window), 0);
}

void ColorControl::Replace() {
    const std::optional<COLORREF> chosen = m_page->AskForColor(m_color);
    if (chosen && m_window) {
        m_color = *chosen;
        InvalidateRect(m_window, nullptr, TRUE);
        Report();
    }
}

// A quick style that the focus lands on is ticked, but not applied.
void ColorControl::MoveFocus(int key) const {
    const HWND page = GetParent(m_window);
    const int id = ArrowTarget(GetDlgCtrlID(m_window), key);
    if (const HWND target = GetDlgItem(page, id); IsWindowVisible(target) && IsWindowEnabled(target)) {
        CheckRadioButton(page, kArrowTargets.first, kArrowTargets.Last(), id);
        SetFocus(target);
    }
}

}  // namespace qg
