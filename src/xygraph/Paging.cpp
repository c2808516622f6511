// Pages through subsets and points, and sets up the scroll bars that do so or that pan a zoom.
#include "xygraph/Paging.h"

#include <algorithm>
#include <vector>

#include "win/Window.h"
#include "xygraph/AxisRanges.h"
#include "xygraph/WorkingSettings.h"

namespace qg {
namespace {

// A scroll message carries its position in 16 bits, so longer data move several points per position.
constexpr int kMostPointPositions = 32000;
constexpr int kLargestPointStep = 250;

// By subset: it is selected, and so stays on every page.
std::vector<bool> FixedSubsets(const XyState& xy) {
    std::vector<bool> fixed(xy.roles.size());
    for (const int subset : xy.choices.working.randomSubsets) {
        // An index outside the roles would write past the end of the vector, so it is skipped.
        if (subset >= 0 && subset < std::ssize(fixed)) {
            fixed[subset] = true;
        }
    }
    return fixed;
}

// Comparison subsets never scroll: they show when they are selected, and else not at all.
void PlanSubsetRows(ChartState& chart, XyState& xy) {
    const std::vector<bool> fixed = FixedSubsets(xy);
    std::vector<int>& rows = xy.scroll.rowSubsets;
    rows.clear();
    for (int subset = 0; subset < std::ssize(fixed); ++subset) {
        if (!fixed[subset] && !xy.Role(subset).comparison) {
            rows.push_back(subset);
        }
    }
    // A reference, so the clamp below changes the working setting that CalcSubsetsToGraph reads as
    // its page size.
    int& perPage = chart.look.working.subsetsToGraph;
    perPage = std::min(perPage, xy.scroll.Rows());
    // Keeps just the rows that can start a full page: of 10 scrolling subsets at 4 per page, 10 +
    // 1 - 4 = 7 remain, and a page from the seventh still has 4 subsets.
    rows.resize(rows.size() + 1 - perPage);
    xy.scroll.fixedSubsets = xy.choices.working.randomSubsets.GetSize();
}

// Gives the position of the bar.
int PlanPointPositions(const ChartState& chart, XyState& xy) {
    XyScroll& scroll = xy.scroll;
    const int points = chart.data.points;
    const int perPage = xy.choices.working.pointsToGraph;
    const int oldPositions = scroll.pointPositions;

    const bool coarse = chart.objectType == QGO_GRAPH && points - perPage >= kMostPointPositions;
    // With 100,000 points and 100 per page the step is 100,000 / 32,000 + 1 = 4, which leaves
    // 25,000 - 25 + 1 = 24,976 positions.
    scroll.pointStep = coarse ? std::min(points / kMostPointPositions + 1, kLargestPointStep) : 1;
    scroll.pointPositions = points / scroll.pointStep - perPage / scroll.pointStep + 1;

    // A first point of 1 counts as no choice, so startAtLastPoint then picks the end to start
    // from.
    const int start = scroll.startAtLastPoint == 1 ? scroll.pointPositions : 1;
    if (!coarse) {
        return scroll.firstPoint == 1 ? start : scroll.firstPoint;
    }
    if (scroll.firstPoint == 1) {
        scroll.pointPosition = start;
    } else if (scroll.pointPosition == 0 || scroll.pointPositions != oldPositions) {
        // The saved position stands until the number of positions changes. Then it is worked out
        // again: a first point of 5,001 at a step of 4 gives 5,000 / 4 + 1 = 1,251.
        const int before = std::max(scroll.firstPoint, 1) - 1;
        scroll.pointPosition = std::min(before / scroll.pointStep + 1, scroll.pointPositions);
    }
    return scroll.pointPosition;
}

// Where a zoom window lies within the whole range, counted from its low or its high end.
int PanPosition(const Interval& window, const Interval& whole, bool fromHighEnd) {
    const double travel = whole.Span() - window.Span();
    // The negated test also catches NaN, and a window as wide as the whole range leaves no travel
    // to divide by.
    if (!(travel > 0.0)) {
        return 1;
    }
    // A window of 20..40 in a range of 0..100 has a travel of 80 and stands at 20 / 80, a quarter
    // of the way from the low end or three quarters from the high end.
    const double position = (window.min - whole.min) / travel * kPanPositions;
    return std::clamp(ToInt(fromHighEnd ? kPanPositions - position : position), 1, kPanPositions);
}

// Hosts read a pan position from QGP_nFIRSTPOINT.
void ShowPan(XyState& xy, const PagingBar& bar, int position) {
    xy.scroll.firstPoint = position;
    bar.Show(kPanPositions, position);
}

void SetUpPointBar(ChartState& chart, XyState& xy, const PagingBar& bar) {
    const bool pans = chart.objectType == QGO_SGRAPH && xy.zoom.mode == QGZK_CHART && xy.zoom.scrollsHorz;
    if (pans) {
        // The zoom overrules the flag both ways, so the bar is hidden again once the chart is no
        // longer zoomed.
        chart.work.scrollPoints = xy.zoom.zoomed != 0;
    }
    if (!chart.work.scrollPoints) {
        bar.Hide();
    } else if (pans) {
        ShowPan(xy, bar, PanPosition(xy.zoom.x.bottom, FullXRange(xy, XSide::Bottom), false));
    } else {
        const int position = PlanPointPositions(chart, xy);
        bar.Show(xy.scroll.pointPositions, position);
    }
}

// The first Y window belongs to the first axis that the zoom keeps, which need not be axis 0.
Interval RangeOfTopWindow(const XyState& xy) {
    const int kept = xy.zoom.axes.IsEmpty() ? 0 : static_cast<int>(xy.zoom.axes.GetAt(0));
    const int axis = kept >= 0 && kept < kMaxAxes ? kept : 0;
    const bool ofStack = axis == xy.extents.stackedAxis;
    return FullYRange(xy, axis, ofStack ? xy.mode.stacked.value_or(YSide::Left) : YSide::Left);
}

void SetUpSubsetBar(ChartState& chart, XyState& xy, const PagingBars& bars) {
    xy.scroll.panningY = !chart.work.scrollSubsets && xy.zoom.scrollsVert && xy.zoom.Applied();
    if (chart.work.scrollSubsets) {
        PlanSubsetRows(chart, xy);
        bars.Subsets().Show(xy.scroll.Rows(), chart.work.currentScrollRow);
        // Must follow Show, because it reads the row back from the bar and would otherwise page by
        // the bar's previous position.
        CalcSubsetsToGraph(chart, xy, bars);
    } else if (xy.scroll.panningY) {
        // A vertical bar has its first position at the top, where the Y values are highest, so it
        // counts from the high end; a horizontal one counts from the low end.
        ShowPan(xy, bars.Subsets(), PanPosition(xy.zoom.y[0].left, RangeOfTopWindow(xy), !bars.swapped));
    } else {
        bars.Subsets().Hide();
    }
}

}  // namespace

void PagingBar::Show(int last, int position) const {
    const ScrollBar scrollBar(window, bar);
    scrollBar.SetRange(1, last, false);
    scrollBar.SetPosition(position);
}

void PagingBar::MoveTo(int position) const {
    ScrollBar(window, bar).SetPosition(position);
}

void PagingBar::Hide() const {
    // Windows hides a window's scroll bar when both ends of its range are equal.
    ScrollBar(window, bar).SetRange(0, 0);
}

std::optional<int> PagingBar::Position() const {
    return window ? std::optional(ScrollBar(window, bar).Position()) : std::nullopt;
}

void SetUpPaging(ChartState& chart, XyState& xy, const PagingBars& bars) {
    // When both bars pan a zoom, each stores its position in firstPoint, and the subset bar's
    // remains because it is set up last.
    SetUpPointBar(chart, xy, bars.Points());
    SetUpSubsetBar(chart, xy, bars);
}

void CalcSubsetsToGraph(ChartState& chart, XyState& xy, const PagingBars& bars) {
    int& row = chart.work.currentScrollRow;
    row = bars.Subsets().Position().value_or(row);

    const std::vector<bool> fixed = FixedSubsets(xy);
    std::vector<int> page;
    // The row gives the first subset, and the page then runs on through the subsets that are not
    // selected. With six plain subsets, subset 1 selected and 2 per page, row 2 starts at subset 2
    // and the page becomes 2, 3, 1.
    for (int subset = row >= 1 && row <= xy.scroll.Rows() ? xy.scroll.rowSubsets[row - 1] : 0;
         subset < std::ssize(fixed) && std::ssize(page) < chart.look.working.subsetsToGraph; ++subset) {
        if (!fixed[subset]) {
            page.push_back(subset);
        }
    }
    const NCUIntArray& selected = xy.choices.working.randomSubsets;
    page.insert(page.end(), selected.begin(), selected.end());
    xy.scroll.pageSubsets.SetData(page.data(), Saturate(page.size()));

    // Only a chart with a single axis pages its subsets.
    if (!xy.graphed.axes.empty()) {
        // Copied before the move below, which leaves the page without its contents.
        xy.graphed.axes.front().subsets = page;
    }
    xy.graphed.subsets = std::move(page);
    ChooseTabledSubsets(xy);
}

void CalcPointsToGraph(const ChartState& chart, XyState& xy, const PagingBars& bars) {
    const XyChoices& working = xy.choices.working;
    if (chart.work.scrollPoints && chart.objectType == QGO_GRAPH) {
        XyScroll& scroll = xy.scroll;
        const std::optional<int> position = bars.Points().Position();
        // At a step above 1 a bar position stands for several points, so a first point already
        // above 1 is kept rather than rounded to the bar.
        if (position && (scroll.pointStep == 1 || scroll.firstPoint <= 1)) {
            scroll.firstPoint = SatAdd(SatMul(SatSub(*position, 1), scroll.pointStep), 1);
        }
        const int lastStart = SatAdd(SatSub(chart.data.points, working.pointsToGraph), 1);
        // The lower bound is applied last: a page longer than the data gives a last start below 1,
        // and the first point must still be 1.
        scroll.firstPoint = std::max(std::min(scroll.firstPoint, lastStart), 1);
        if (!working.randomPointsMode) {
            xy.graphed.points = IndexList::Run(scroll.firstPoint - 1, working.pointsToGraph);
        }
    }
    // Depends on the length of the page and not on its first point, so the range stays the same
    // from page to page.
    xy.ranges.x.bottom.Set(PointNumberRange(working.pointsToGraph, xy.mode.pointMargin));
}

}  // namespace qg
