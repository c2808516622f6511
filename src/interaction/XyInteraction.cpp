// What the mouse does on an x/y chart, and the marks that it and the data cursor leave on the screen.
#include "interaction/XyInteraction.h"

#include <algorithm>

#include "core/Text.h"
#include "interaction/CursorPlace.h"
#include "interaction/Prompt.h"

namespace qg {
namespace {

// Passes presses, moves and releases to at most one running drag and to the data cursor, and keeps
// their marks on the screen. Marks are drawn by inversion, so the same mark has to be inverted
// again to vanish; m_drag and m_cursorMarks remember what is shown. BeginDrag shows the band,
// MoveDrag replaces it, and EndDrag removes it before Release acts. The cursor's marks stay hidden
// while a zoom is dragged.
constexpr std::size_t kLongestPopupText = 39;

}  // namespace

bool XyInteraction::OnButtonDown(Point pixel, bool shift) {
    CancelDrag();
    if (!m_chart.State().allow.Mouse()) {
        return IsPolar();  // a polar graph does not even tell its host
    }
    if (IsPolar()) {
        ClickCursor(pixel);
        BeginDrag(StartPolarZoomDrag(m_chart, pixel, shift));
        return false;
    }
    // An annotation is picked where the mouse was last seen to move.
    if (BeginDrag(StartAnnotationDrag(m_chart, m_chart.State().exchange.mousePosition))) {
        return true;
    }
    ClickCursor(pixel);
    if (BeginDrag(StartSeparatorDrag(m_chart, pixel))) {
        return true;
    }
    // Gives false even when a zoom drag begins, unlike the two drags above.
    BeginDrag(StartZoomDrag(m_chart, pixel, shift));
    return false;
}

bool XyInteraction::OnMouseMove(Point pixel) {
    m_chart.State().exchange.mousePosition = pixel;
    if (Dragging(Drag::Kind::Annotation)) {
        MoveDrag(pixel);
        return true;
    }
    if (!IsPolar()) {
        TrackCursor(pixel);
    }
    DrawTrackingPrompt(m_chart, pixel);
    MoveDrag(pixel);
    return false;
}

bool XyInteraction::OnButtonUp() {
    // m_drag is already empty when Release notifies the host, so a message handled meanwhile finds
    // no drag; the local pointer keeps the object alive.
    const DragPtr drag = EndDrag();
    if (drag) {
        drag->Release();
    }
    return drag != nullptr;
}

std::optional<std::string> XyInteraction::DoubleClickText(Point pixel) {
    const ChartState& state = m_chart.State();
    if (!state.allow.Mouse() || !state.allowHotSpots.dblClkShowValue ||
        state.work.graphTableMode == QGGT_TABLE) {
        return std::nullopt;
    }
    const std::string text = GetPromptText(m_chart, pixel).value_or("");
    return text.empty() ? std::nullopt : std::optional(Cut(text, kLongestPopupText));
}

bool XyInteraction::BeginDrag(DragPtr drag) {
    if (!drag) {
        return false;
    }
    // Taking the capture tells its last holder, which may be this very window.
    SetCapture(m_chart.Handle());
    if (drag->What() == Drag::Kind::Zoom) {
        ReplaceCursorMarks(nullptr, CursorDraw::Erase);
    }
    InvertBand(*drag);
    // Set only after SetCapture, so that a cancel set off by the change of capture cannot end the
    // new drag.
    m_drag = std::move(drag);
    return true;
}

void XyInteraction::MoveDrag(Point pixel) {
    // The copy keeps the drag alive should m_drag be emptied during the move.
    const DragPtr drag = m_drag;
    if (!drag) {
        return;
    }
    const std::optional<Mark> shown = drag->Band();
    drag->MoveTo(pixel);
    // A drag that showed a band must still have one after MoveTo, since it is dereferenced here.
    if (shown && shown != drag->Band()) {
        Overlay(m_chart.Messenger().Viewer()).Replace(*shown, *drag->Band());
    }
}

DragPtr XyInteraction::EndDrag() {
    DragPtr drag = std::exchange(m_drag, nullptr);
    if (!drag) {
        return nullptr;
    }
    InvertBand(*drag);
    if (drag->What() == Drag::Kind::Zoom) {
        // Shows the cursor where the mouse has taken it during the zoom but, unlike DrawCursor,
        // does not report it.
        ReplaceCursorMarks(nullptr, CursorDraw::Move);
    }
    // Another window may hold the capture by now, and must not lose it.
    if (GetCapture() == m_chart.Handle()) {
        ReleaseCapture();
    }
    return drag;
}

void XyInteraction::InvertBand(const Drag& drag, HDC dc) const {
    if (const std::optional<Mark> band = drag.Band()) {
        Overlay(m_chart.Messenger().Viewer(), dc).Invert(*band);
    }
}

void XyInteraction::ClickCursor(Point pixel) {
    ChartState& state = m_chart.State();
    const XyState& xy = m_chart.Xy();
    if (!state.cursor.mouseControl || !state.cursor.OnSubset() || xy.mode.histogram ||
        xy.choices.working.randomPointsMode) {
        return;
    }
    const HotSpotRecord& hit = state.exchange.lastHotSpot;
    if (m_chart.TestHotSpot(pixel) && hit.kind == QGHS_DATAPOINT) {
        PutCursorOn(state, xy, hit.data1, hit.data2);
        DrawCursor(nullptr, CursorDraw::Move);
    }
}

void XyInteraction::TrackCursor(Point pixel) {
    DataCursor& cursor = m_chart.State().cursor;
    if (!cursor.FollowsMouse()) {
        return;
    }
    // The subset takes the pixel's y and the point its x: at (120, 45), QGCM_FREEXY sets 45 and
    // 120, QGCM_FREEX only the 120.
    if (cursor.mouseControl && cursor.mode != QGCM_FREEX) {
        cursor.subset = pixel.y;
    }
    if (cursor.mouseControl && (cursor.mode == QGCM_FREEXY || cursor.mode == QGCM_FREEX)) {
        cursor.point = pixel.x;
    }
    DrawCursor(nullptr, CursorDraw::Move);
}

// The data cursor makes way for a zoom box.
void XyInteraction::DrawCursor(HDC dc, CursorDraw reason) {
    // Painting has wiped the band, so inverting it shows it again; for any other reason it is
    // still there and would vanish.
    if (m_drag && reason == CursorDraw::Paint) {
        InvertBand(*m_drag, dc);
    }
    if (Dragging(Drag::Kind::Zoom)) {
        return;
    }
    ReplaceCursorMarks(dc, reason);
    if (reason == CursorDraw::Move) {
        ReportCursor();
    }
}

void XyInteraction::ReplaceCursorMarks(HDC dc, CursorDraw reason) {
    ChartState& state = m_chart.State();
    const std::vector<Mark> old = std::exchange(m_cursorMarks, {});
    // With the cursor switched off, marks left from before still have to go.
    if (state.cursor.mode == QGCM_NONE && old.empty()) {
        return;
    }
    const Overlay overlay(m_chart.Messenger().Viewer(), dc);
    // Painting has wiped the old marks already.
    if (reason == CursorDraw::Move || reason == CursorDraw::Erase) {
        std::ranges::for_each(old, [&](const Mark& mark) { overlay.Invert(mark); });
    }
    ResolveCursor(state, m_chart.Xy());
    if (reason == CursorDraw::Erase) {
        return;
    }
    CursorView view = ViewCursor(state, m_chart.Xy(), ClientArea::Of(m_chart.Handle()));
    if (view.promptAxes) {
        DrawCursorPrompt(overlay, state, m_chart.Xy(), *view.promptAxes);
    }
    // The list must match what is inverted next, or the next removal leaves traces.
    m_cursorMarks = std::move(view.marks);
    std::ranges::for_each(m_cursorMarks, [&](const Mark& mark) { overlay.Invert(mark); });
}

void XyInteraction::ReportCursor() {
    const DataCursor& cursor = m_chart.State().cursor;
    const std::pair place{cursor.subset, cursor.point};
    // The place is stored before the host is told, and only while there is a cursor. Moves to (2,
    // 5), (2, 5) and (2, 6) send two messages if none was reported before.
    if (cursor.mode != QGCM_NONE && std::exchange(m_reported, place) != place) {
        m_chart.Notify(QGWN_CURSORMOVED);
    }
}

}  // namespace qg
