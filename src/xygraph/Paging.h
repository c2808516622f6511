// Pages through subsets and points, and sets up the scroll bars that do so or that pan a zoom.
#pragma once

#include <windows.h>

#include <optional>

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// One bar of a chart's window. Without a window it does nothing and has no position.
struct PagingBar {
    HWND window = nullptr;
    int bar = SB_HORZ;

    // Positions run from 1 to `last`.
    void Show(int last, int position) const;
    void MoveTo(int position) const;
    void Hide() const;
    std::optional<int> Position() const;
};

// The subsets scroll vertically and the points horizontally, unless the bars of the graph are horizontal.
struct PagingBars {
    HWND window = nullptr;
    bool swapped = false;

    PagingBar Subsets() const { return {window, swapped ? SB_HORZ : SB_VERT}; }
    PagingBar Points() const { return {window, swapped ? SB_VERT : SB_HORZ}; }
};

// Works out the pages for the working settings and shows, moves or hides both bars.
void SetUpPaging(ChartState& chart, XyState& xy, const PagingBars& bars);

// Graphs the page of subsets that the subset bar stands at, followed by the selected subsets.
void CalcSubsetsToGraph(ChartState& chart, XyState& xy, const PagingBars& bars);

// Graphs the page of points that the point bar stands at, and fits the X range to a page.
void CalcPointsToGraph(const ChartState& chart, XyState& xy, const PagingBars& bars);

}  // namespace qg
