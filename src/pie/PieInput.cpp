// Scrolls the pie chart from row to row, finds its hot spots, and explodes slices on a double-click.
#include <algorithm>

#include "pie/PieChart.h"

namespace qg {
namespace {

// A repaint leaves out the border, which does not change.
constexpr int kBorderInset = 16;
// Repainted in place of the graph area when the legend is shown, since that lies outside the graph
// and lists the slices of the row.
constexpr Rect kWholeImage{5, 5, kImageExtent - 5, kImageExtent - 5};

// Rows are the subsets, counted from 1.
ScrollSteps RowSteps(const ChartData& data) {
    // At least one row even without subsets, so that the range never ends before it starts, which
    // std::clamp requires.
    return {.first = 1, .last = std::max(data.subsets, 1)};
}

// From rows counted from 1 to subsets counted from 0. Of 3 subsets, row 2 gives 1, and the stray
// rows 0 and 9 give 0 and 2.
int SubsetOfRow(const ChartData& data, int row) {
    return std::clamp(row, 1, RowSteps(data).last) - 1;
}

Rect PieArea(const ChartState& chart) {
    return chart.layout.graph.Inflated(-kBorderInset, -kBorderInset);
}

}  // namespace

void PieChart::SetUpScrollBars() {
    ChartState& chart = State();
    // Cleared first, so that ScopedValue puts back false even if the flag had been left set.
    chart.status.settingScrollBars = false;
    const ScopedValue setting(chart.status.settingScrollBars, true);
    const ScrollBar rows(Handle(), SB_VERT);
    if (chart.work.scrollSubsets) {
        rows.SetRange(1, chart.data.subsets);
        // The remembered row may be past the end after the data has shrunk: row 5 of what are now
        // 3 subsets becomes position 3.
        rows.SetPosition(SubsetOfRow(chart.data, chart.work.currentScrollRow) + 1);
    } else {
        // Windows hides a scroll bar whose range has equal ends.
        rows.SetRange(0, 0);
    }
    ScrollBar(Handle(), SB_HORZ).SetRange(0, 0);
}

// The scroll bar decides, so a chart without a window always shows its first subset.
int PieChart::SubsetOnShow() const {
    const ChartState& chart = State();
    return chart.work.scrollSubsets ? SubsetOfRow(chart.data, ScrollBar(Handle(), SB_VERT).Position()) : 0;
}

void PieChart::OnScroll(int bar, ScrollRequest request) {
    // m_inRowScroll is set while ScrollToRow works, and keeps a scroll that arrives meanwhile from
    // starting another.
    if (bar != SB_VERT || m_inRowScroll || !State().work.scrollSubsets)
        return;
    // From here on the announced request counts, not the one passed in. An empty result ends the
    // scroll before the bar has moved.
    const auto announced = AnnounceScroll(*this, bar, request, ScrollBar(Handle(), bar).Position());
    if (!announced)
        return;
    const ScrollSteps steps = RowSteps(State().data);
    if (IsStuck(*announced, steps))
        return;

    if (const std::optional<int> row = ScrolledPosition(*announced, steps)) {
        // The bar moves before the image is reset, because SubsetOnShow reads the row from it.
        // While the thumb is dragged only the bar follows; the pie waits for a request with
        // another code.
        ScrollBar(Handle(), bar).SetPosition(*row);
        if (announced->code != SB_THUMBTRACK)
            ScrollToRow(*row);
    }
    PassOnScroll(*this, bar, announced->code, ScrollBar(Handle(), bar).Position());
}

void PieChart::ScrollToRow(int row) {
    ChartState& chart = State();
    const ScopedValue scrolling(m_inRowScroll, true);
    chart.tiers.changedByUser = 1;
    chart.work.currentScrollRow = row;
    ResetImage(BuildLevel::Subsets);

    Messenger().InvalidateImage(m_pie.showLegend ? kWholeImage : PieArea(chart));
    if (!chart.window.host)
        Messenger().UpdateViewer();
}

// The newest record wins. The cell of a table annotation is reported to the host without counting as a hit.
bool PieChart::GetHotSpot(Point image) {
    ChartState& chart = State();
    // A title wins over data under the same point, and is a hit by itself. For anything else the
    // base class decides.
    const std::optional<HotSpotRecord> title = chart.hotSpots.labels.LastAt(image);
    if (const std::optional<HotSpotRecord> hit = title ? title : chart.hotSpots.data.LastAt(image))
        chart.exchange.lastHotSpot = *hit;
    return title || RBaseEnt::GetHotSpot(image);
}

void PieChart::OnLButtonDblClk(Point point, WPARAM keys) {
    ChartState& chart = State();
    // Refreshes lastHotSpot, which the next line reads; without it the click would act on an older
    // hit.
    TestHotSpot(point);
    const HotSpotRecord hit = chart.exchange.lastHotSpot;
    // The slice of grouped values has no point of its own to explode.
    const bool onSlice = hit.kind == QGHS_POINT && hit.data1 != QGHS_OTHERSLICE;
    if (!onSlice || !chart.allow.Mouse() || m_pie.explodeOnDblClk == QGEX_NONE) {
        RBaseEnt::OnLButtonDblClk(point, keys);
        return;
    }
    ToggleExploded(hit.data1);
    ResetImage(BuildLevel::Subsets);
    chart.tiers.changedByUser = 1;
    // Exploding a slice leaves the legend as it is, so the graph area is enough.
    Messenger().InvalidateImage(PieArea(chart));
}

void PieChart::ToggleExploded(int point) {
    ChartData& data = State().data;
    if (point < 0 || point >= data.points)
        return;
    // The custom list holds point numbers without a subset. With 1 and 3 picked, a double-click on
    // 3 leaves 1, and another adds 3 again.
    if (m_pie.options.working.sliceParams == QGSP_EXPLODECUSTOM) {
        NCUIntArray& picked = m_pie.customExplodeSlices;
        if (const auto found = std::ranges::find(picked, point); found != picked.end())
            picked.RemoveAt(Saturate(found - picked.begin()));
        else
            picked.Add(point);
    } else if (m_pie.explodeOnDblClk == QGEX_ALLROWS || m_pie.explodeOnDblClk == QGEX_ONEROW) {
        data.y.GrowTo(data.x.GetSize());  // a flag for each value
        const std::int64_t cell =
            ExplodeFlagCell(data, m_pie, SubsetOfRow(data, State().work.currentScrollRow), point);
        // Any flag that isn't 0 as a whole number counts as set and becomes 0; otherwise it
        // becomes 1.
        data.y.SetAt(cell, ToInt(data.y.GetAt(cell)) != 0 ? 0.0F : 1.0F);
    }
}

}  // namespace qg
