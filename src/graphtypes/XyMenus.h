// The popup-menu rows that the graph, the scientific graph and the polar graph share.
#pragma once

#include <vector>

#include "chart/menus/ChartMenu.h"
#include "xygraph/XyState.h"

namespace qg {

// One plotting method in a kind's menu.
struct MethodItem {
    int method;
    int textId;
    bool offered;
};

// The item of `method`, offered where the host lets the end user choose it.
MethodItem Offer(const XyState& xy, int method, int textId);

// The item of the first axis's high/low style; not offered without one.
MethodItem HighLowItem(const XyState& xy);

MenuRow MethodMenu(const ChartState& chart, const XyState& xy, const std::vector<MethodItem>& items);

// `switches` head the sub-menu, above the choices of grid lines; the grid styles end it.
MenuRow GridMenu(const ChartState& chart, const XyState& xy, MenuRows switches, MenuRow gridLines);

// The grid menu of the graph and, with its X ticks, of the scientific graph.
MenuRow CartesianGridMenu(const ChartState& chart, const XyState& xy);

// LookMenus, with the legends inside and outside the axes if `axisLegends`.
MenuRow CartesianLookMenus(const ChartState& chart, const XyState& xy, bool axisLegends);

MenuRow MultiAxisMenu(const ChartState& chart, const XyState& xy);
MenuRow DataLabelsItem(const ChartState& chart, const XyState& xy);
MenuRow ComparisonItem(const ChartState& chart, const XyState& xy);
MenuRow MarkPointsItem(const ChartState& chart);

// The annotation switches and Undo Zoom, with which all three menus end.
MenuRow ClosingItems(const ChartState& chart, const XyState& xy);

}  // namespace qg
