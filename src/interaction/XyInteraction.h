// What the mouse does on an x/y chart, and the marks that it and the data cursor leave on the screen.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interaction/Drag.h"
#include "interaction/Overlay.h"
#include "xygraph/BaseGrph.h"

namespace qg {

class XyInteraction : Pinned {
public:
    explicit XyInteraction(BaseGrph& chart) : m_chart(chart) {}

    // Each gives true when it has dealt with the message, and the handling of every chart is not to follow.
    bool OnButtonDown(Point pixel, bool shift);
    bool OnMouseMove(Point pixel);
    bool OnButtonUp();

    // The values that a double click pops up, if it does.
    std::optional<std::string> DoubleClickText(Point pixel);

    // Takes a running drag off the screen, without acting on it.
    void CancelDrag() { EndDrag(); }
    std::optional<int> DragPointer() const { return m_drag ? m_drag->Pointer() : std::nullopt; }

    // Painting also restores the band of a drag. The context may be null.
    void DrawCursor(HDC dc, CursorDraw reason);

private:
    bool IsPolar() const { return m_chart.ObjectType() == QGO_PGRAPH; }
    bool Dragging(Drag::Kind kind) const { return m_drag && m_drag->What() == kind; }

    bool BeginDrag(DragPtr drag);
    void MoveDrag(Point pixel);
    DragPtr EndDrag();
    void InvertBand(const Drag& drag, HDC dc = nullptr) const;

    void ClickCursor(Point pixel);
    void TrackCursor(Point pixel);
    void ReplaceCursorMarks(HDC dc, CursorDraw reason);
    void ReportCursor();

    BaseGrph& m_chart;
    DragPtr m_drag;
    std::vector<Mark> m_cursorMarks;                // those on the screen
    std::optional<std::pair<int, int>> m_reported;  // the subset and point of the last QGWN_CURSORMOVED
};

}  // namespace qg
