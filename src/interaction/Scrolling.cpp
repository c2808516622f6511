// Carries out the scroll messages of an x/y chart: paging through subsets and points, and panning a zoom.
#include "interaction/Scrolling.h"

#include <algorithm>

#include "interaction/PageAreas.h"
#include "interaction/Panning.h"

namespace qg {
namespace {

enum class Outcome { Done, AtLimit };

void Invalidate(const BaseGrph& chart, const std::vector<Rect>& areas) {
    for (const Rect& area : areas) {
        chart.Messenger().InvalidateImage(area);
    }
}

// Builds and shows what a scroll has changed. Scroll messages that come meanwhile are dropped.
void ShowPage(BaseGrph& chart, BuildLevel level) {
    ChartState& state = chart.State();
    XyState& xy = chart.Xy();
    const ScopedValue busy(xy.scroll.busy, true);
    state.tiers.changedByUser = 1;
    if (xy.mode.histogram || state.layout.tableFollowsPoints) {
        level = BuildLevel::Full;
    }
    // Only a full build records the hot spots of the axes.
    chart.ResetImage(xy.axisOptions.axisHotSpots ? BuildLevel::Full : level);
    if (level == BuildLevel::Full) {
        Invalidate(chart, {kWholeImage});
    } else {
        Invalidate(chart,
                   level == BuildLevel::Subsets ? SubsetPageAreas(state, xy) : PointPageAreas(state, xy));
    }
    if (!state.window.host) {
        chart.Messenger().UpdateViewer();
    }
}

void ScrollSubsets(BaseGrph& chart, int position) {
    ChartState& state = chart.State();
    state.work.currentScrollRow = position;
    const bool whole = state.work.axesSwapped || state.style.bitmapGradientMode || chart.Xy().scroll.panningY;
    ShowPage(chart, whole ? BuildLevel::Full : BuildLevel::Subsets);
}

// Where a position stands for several points, the last page still ends with the last point.
void SetFirstPoint(const ChartState& chart, XyState& xy, int position) {
    XyScroll& scroll = xy.scroll;
    if (scroll.pointStep == 1) {
        scroll.firstPoint = position;
        return;
    }
    scroll.pointPosition = position;
    const bool lastPage = position > 1 && position >= scroll.pointPositions;
    const int before = lastPage ? SatSub(chart.data.points, xy.choices.working.pointsToGraph)
                                : SatMul(position - 1, scroll.pointStep);
    scroll.firstPoint = SatAdd(before, 1);
}

// Moves the bar as the request says, and calls `show` with its position unless the thumb is still held.
template <typename Show>
Outcome MoveBar(const PagingBar& bar, const ScrollRequest& request, const ScrollSteps& steps, Show show) {
    const std::optional<int> position = ScrolledPosition(request, steps);
    if (!position) {
        return Outcome::Done;
    }
    if (IsStuck(request, steps)) {
        return Outcome::AtLimit;
    }
    bar.MoveTo(*position);
    if (request.code != SB_THUMBTRACK) {
        show(*position);
    }
    return Outcome::Done;
}

Outcome PageSubsets(BaseGrph& chart, const ScrollRequest& request) {
    const ScrollSteps steps{1, chart.Xy().scroll.Rows(), 1, chart.State().look.working.subsetsToGraph};
    return MoveBar(chart.Bars().Subsets(), request, steps,
                   [&](int position) { ScrollSubsets(chart, position); });
}

Outcome PagePoints(BaseGrph& chart, const ScrollRequest& request) {
    XyState& xy = chart.Xy();
    const PagingBar bar = chart.Bars().Points();
    const int page = std::max(SatDiv(xy.choices.working.pointsToGraph, xy.scroll.pointStep), 1);
    const Outcome outcome = MoveBar(bar, request, {1, xy.scroll.pointPositions, 1, page}, [&](int position) {
        SetFirstPoint(chart.State(), xy, position);
        ShowPage(chart, xy.scroll.partialRedraw ? BuildLevel::Points : BuildLevel::Full);
    });
    // A coarse bar cannot name every point, so the first point follows it even when nothing is drawn.
    if (xy.scroll.pointStep != 1 && (outcome == Outcome::AtLimit || request.code == SB_THUMBTRACK)) {
        SetFirstPoint(chart.State(), xy, bar.Position().value_or(1));
    }
    return outcome;
}

// The first position is a hair short of the start, which only the jump to it reaches.
double Travelled(const ScrollRequest& request, int position) {
    return request.code == SB_TOP ? 0.0 : static_cast<double>(position) / kPanPositions;
}

Outcome PanAlongX(BaseGrph& chart, const ScrollRequest& request) {
    XyState& xy = chart.Xy();
    return MoveBar(chart.Bars().Points(), request, XPanSteps(xy), [&](int position) {
        PanX(xy, Travelled(request, position));
        xy.scroll.firstPoint = position;
        ShowPage(chart, BuildLevel::Full);
    });
}

// Under horizontal bars the top of the Y range is at the bar's right end.
Outcome PanAlongY(BaseGrph& chart, ScrollRequest request) {
    const PagingBars bars = chart.Bars();
    if (bars.swapped && (request.code == SB_TOP || request.code == SB_BOTTOM)) {
        request.code = request.code == SB_TOP ? SB_BOTTOM : SB_TOP;
    }
    return MoveBar(bars.Subsets(), request, YPanSteps(chart.Xy()), [&](int position) {
        const double travelled = Travelled(request, position);
        PanY(chart.Xy(), bars.swapped ? 1.0 - travelled : travelled);
        ScrollSubsets(chart, position);
    });
}

// The host may redirect or cancel the scroll before it, and is sent the message after it.
template <typename Action>
void ScrollWithHost(BaseGrph& chart, const PagingBar& bar, int reportedAs, ScrollRequest asked, Action act) {
    if (chart.Xy().scroll.busy || !chart.Handle()) {
        return;
    }
    const std::optional<ScrollRequest> request = AnnounceScroll(chart, reportedAs, asked, *bar.Position());
    if (request && chart.Handle() && act(*request) == Outcome::Done && chart.Handle()) {
        PassOnScroll(chart, reportedAs, request->code, *bar.Position());
    }
}

}  // namespace

void ScrollSubsetBar(BaseGrph& chart, ScrollRequest request) {
    const XyState& xy = chart.Xy();
    if (!chart.State().work.scrollSubsets && !xy.scroll.panningY) {
        return;
    }
    ScrollWithHost(chart, chart.Bars().Subsets(), SB_VERT, request, [&](const ScrollRequest& granted) {
        return xy.scroll.panningY && xy.zoom.Applied() ? PanAlongY(chart, granted)
                                                       : PageSubsets(chart, granted);
    });
}

void ScrollPointBar(BaseGrph& chart, ScrollRequest request) {
    const XyZoom& zoom = chart.Xy().zoom;
    if (!chart.State().work.scrollPoints) {
        return;
    }
    ScrollWithHost(chart, chart.Bars().Points(), SB_HORZ, request, [&](const ScrollRequest& granted) {
        const bool pans = chart.ObjectType() == QGO_SGRAPH && zoom.Applied() && zoom.scrollsHorz;
        return pans ? PanAlongX(chart, granted) : PagePoints(chart, granted);
    });
}

void InvalidatePointAreas(const BaseGrph& chart) {
    Invalidate(chart, PointPageAreas(chart.State(), chart.Xy()));
}

}  // namespace qg
