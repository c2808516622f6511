// Hands the end user's actions on an x/y chart to the code that carries them out.
#include "graphtypes/XyChart.h"
#include "interaction/CursorKeys.h"
#include "interaction/HitTest.h"
#include "interaction/Scrolling.h"

namespace qg {

// Offers mouse actions to m_interaction first and passes them to BaseGrph only if they were not
// taken there, while scrolling and the data cursor go straight to their own helpers. Drags live in
// m_interaction, so the handlers for button, move and capture messages must all reach the same
// object.
LRESULT XyChart::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A drag cannot go on without the capture or the window, so it is dropped before the base
    // class sees the message.
    if (message == WM_CAPTURECHANGED || message == WM_DESTROY) {
        m_interaction.CancelDrag();
    }
    return BaseGrph::HandleMessage(message, wParam, lParam);
}

bool XyChart::GetHotSpot(Point image) {
    const Hit hit = FindXyHotSpot(State(), Xy(), image);
    // The order ranks the hits: a final one skips the base search, while a provisional one counts
    // only after the base has found nothing.
    return hit == Hit::Final || BaseGrph::GetHotSpot(image) || hit == Hit::Provisional;
}

void XyChart::OnMouseMove(Point point, WPARAM keys) {
    if (!m_interaction.OnMouseMove(point)) {
        BaseGrph::OnMouseMove(point, keys);
    }
}

void XyChart::OnLButtonDown(Point point, WPARAM keys) {
    if (!m_interaction.OnButtonDown(point, (keys & MK_SHIFT) != 0)) {
        BaseGrph::OnLButtonDown(point, keys);
    }
}

void XyChart::OnLButtonUp(Point point, WPARAM keys) {
    if (!m_interaction.OnButtonUp()) {
        BaseGrph::OnLButtonUp(point, keys);
    }
}

void XyChart::OnLButtonDblClk(Point point, WPARAM keys) {
    if (const std::optional<std::string> text = m_interaction.DoubleClickText(point)) {
        ShowValuePopup(point, *text);
    } else {
        BaseGrph::OnLButtonDblClk(point, keys);
    }
}

void XyChart::OnScroll(int bar, ScrollRequest request) {
    // A bar other than the point bar is taken for the subset bar.
    bar == Bars().Points().bar ? ScrollPointBar(*this, request) : ScrollSubsetBar(*this, request);
}

std::optional<int> XyChart::DragPointer() const {
    return m_interaction.DragPointer();
}

void XyChart::DrawCursor(HDC dc, CursorDraw reason) {
    m_interaction.DrawCursor(dc, reason);
}

void XyChart::MoveCursor(CursorMove move) {
    MoveDataCursor(*this, move);
}

void XyChart::InvalidatePointPage() {
    InvalidatePointAreas(*this);
}

}  // namespace qg
