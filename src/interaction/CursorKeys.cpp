// Moves the data cursor by a key: the step, the host's say in it, and scrolling the new point into view.
#include "interaction/CursorKeys.h"

#include <algorithm>

#include "interaction/CursorPlace.h"
#include "interaction/Panning.h"
#include "interaction/Scrolling.h"

namespace qg {
namespace {

// The position of the bar whose page holds a point; nothing when the present page does.
std::optional<int> PagePositionFor(const XyState& xy, int point) {
    const IndexList& page = xy.graphed.points;
    const int step = xy.scroll.pointStep;
    if (point < page.At(0)) {
        return SatAdd(SatDiv(point, step), 1);
    }
    if (point <= page.At(page.Count() - 1)) {
        return std::nullopt;
    }
    const int before = SatSub(SatAdd(point, SatSub(SatMul(step, 2), 1)), xy.choices.working.pointsToGraph);
    const int position = SatAdd(SatDiv(before, step), 1);
    return step == 1 ? position : std::min(position, xy.scroll.pointPositions);
}

// A graph pages and a scientific graph pans; a polar graph stays as it is.
void BringIntoView(BaseGrph& chart) {
    const ChartState& state = chart.State();
    std::optional<int> position;
    if (chart.ObjectType() == QGO_GRAPH) {
        position = PagePositionFor(chart.Xy(), state.cursor.point);
    } else if (chart.ObjectType() == QGO_SGRAPH) {
        position = XPanPositionFor(chart.Xy(), CursorAxisX(state, chart.Xy()));
    }
    if (position) {
        ScrollPointBar(chart, {SB_THUMBPOSITION, *position});
    }
}

}  // namespace

void MoveDataCursor(BaseGrph& chart, CursorMove move) {
    ChartState& state = chart.State();
    DataCursor& cursor = state.cursor;
    if (cursor.mode == QGCM_NONE) {
        return;
    }
    StepCursor(state, chart.Xy(), move);
    if (cursor.mode == QGCM_FREEY) {
        cursor.point = cursor.pointPosition;  // unused by its line, but the host reads it back
    }
    if (cursor.FollowsMouse() && cursor.mouseControl && chart.ObjectType() != QGO_PGRAPH) {
        cursor.subset = state.exchange.mousePosition.y;
    }
    ResolveCursor(state, chart.Xy());
    {
        const ScopedValue notifying(cursor.inKeyNotification, true);
        chart.Notify(QGWN_CURSORKEY);
    }
    ResolveCursor(state, chart.Xy());
    if (cursor.OnPoint()) {
        BringIntoView(chart);
    }
    chart.DrawCursor(nullptr, CursorDraw::Move);
}

}  // namespace qg
