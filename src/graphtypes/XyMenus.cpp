// The popup-menu rows that the graph, the scientific graph and the polar graph share.
#include "graphtypes/XyMenus.h"

#include <algorithm>
#include <utility>

#include "resources/StringIds.h"
#include "xygraph/PlotMethods.h"

namespace qg {
namespace {

// Builds popup-menu rows from the chart's current state. Offer and HighLowItem make the method
// items that a chart kind collects and MethodMenu turns into a sub-menu; CartesianGridMenu fills
// the more general GridMenu in the same way. The rows carry the host's menu switches and a
// condition on the data or settings, and the commands they send are carried out elsewhere, by the
// OnMenuCommand methods.
int HighLowTextId(int style) {
    switch (style) {
        case QGHL_BAR:
        case QGHL_LINE:
            return IDS_METHOD_HIGH_LOW;
        case QGHL_CLOSE:
            return IDS_METHOD_HIGH_LOW_CLOSE;
        case QGHL_OPENCLOSE:
            return IDS_METHOD_OPEN_HIGH_LOW_CLOSE;
        case QGHL_CANDLESTICK:
            return IDS_METHOD_CANDLE_STICK;
        // Also reached for QGHL_NONE, where HighLowItem builds the text but does not offer the
        // item.
        default:
            return IDS_METHOD_UNDEFINED;
    }
}

}  // namespace

MethodItem Offer(const XyState& xy, int method, int textId) {
    return {method, textId, IsOffered(xy, method)};
}

MethodItem HighLowItem(const XyState& xy) {
    const int style = xy.y[0].highLowStyle;
    // Unlike the items from Offer, this one depends on the style alone and does not ask IsOffered.
    return {QGPM_HIGHLOW, HighLowTextId(style), style != QGHL_NONE};
}

MenuRow MethodMenu(const ChartState& chart, const XyState& xy, const std::vector<MethodItem>& items) {
    MenuRows rows;
    for (const MethodItem& item : items) {
        // The check mark follows the working tier, which XyChart::ChooseMethod updates at once.
        // Methods not offered still get a row, marked as such.
        rows.push_back(Choice(cmd::kPlottingMethod, item.method, item.textId, xy.choices.working.method[0])
                           .If(item.offered));
    }
    // The menu sets the first axis only, so several axes are left to the dialog.
    const bool oneAxis = chart.objectType == QGO_PGRAPH || xy.multi.subsetsPerAxis.GetSize() == 1;
    return SubMenu(IDS_MENU_PLOTTING_METHOD, std::move(rows))
        .Switch(chart.menu.plottingMethod)
        .If(xy.allow.plottingMethods && oneAxis);
}

MenuRow GridMenu(const ChartState& chart, const XyState& xy, MenuRows switches, MenuRow gridLines) {
    // Must be worked out before `switches` is moved into the group below. Without an offered
    // switch the first separator goes too, so that the menu does not open with a line.
    const bool anySwitch = std::ranges::any_of(switches, &MenuRow::offered);
    MenuRows rows{
        Group(std::move(switches)),
        Separator().If(anySwitch),
        std::move(gridLines),
        Separator(),
        Choices(cmd::kGridStyle, IDS_GRID_THIN, cmd::kGridStyleCount, xy.axisOptions.gridStyle),
    };
    return SubMenu(IDS_MENU_GRID_OPTIONS, std::move(rows)).Switch(chart.menu.gridOptions);
}

MenuRow CartesianGridMenu(const ChartState& chart, const XyState& xy) {
    const XyChoices& working = xy.choices.working;
    // The check marks show the first axis's left side and the bottom X axis. The X row is kept to
    // the scientific graph, whose OnMenuCommand flips that same bottom setting.
    MenuRows switches{
        Toggle(cmd::kGridInFront, IDS_MENU_GRID_IN_FRONT, working.gridInFront).Switch(chart.menu.gridInFront),
        Toggle(cmd::kExtendYTicks, IDS_MENU_EXTEND_Y_TICKS, xy.y[0].left.extendTicks)
            .Switch(chart.menu.extendYTicks),
        Toggle(cmd::kExtendXTicks, IDS_MENU_EXTEND_X_TICKS, xy.x.bottom.extendTicks)
            .Switch(chart.menu.extendXTicks)
            .If(chart.objectType == QGO_SGRAPH),
    };
    return GridMenu(chart, xy, std::move(switches),
                    Choices(cmd::kGridLines, IDS_GRID_LINES_BOTH, cmd::kGridLinesCount, working.gridLines));
}

MenuRow CartesianLookMenus(const ChartState& chart, const XyState& xy, bool axisLegends) {
    // Counts groups of axes if there are any, and single axes otherwise. Three ungrouped axes give
    // three regions, so legends outside the axes are offered; the same three in one group give one
    // region, and they are not.
    const NCUIntArray& regions =
        xy.multi.axesPerGroup.IsEmpty() ? xy.multi.subsetsPerAxis : xy.multi.axesPerGroup;
    return LookMenus(
        chart, {.legendInsideAxis = axisLegends, .legendOutsideAxis = axisLegends && regions.GetSize() > 1});
}

MenuRow MultiAxisMenu(const ChartState& chart, const XyState& xy) {
    return SubMenu(IDS_MENU_MULTI_AXIS_STYLE, {Choices(cmd::kMultiAxisStyle, IDS_AXES_GROUPED,
                                                       cmd::kMultiAxisStyleCount, xy.multi.style)})
        .Switch(chart.menu.multiAxisStyle);
}

MenuRow DataLabelsItem(const ChartState& chart, const XyState& xy) {
    return Toggle(cmd::kIncludeDataLabels, IDS_MENU_DATA_LABELS, xy.choices.working.includeDataLabels)
        .Switch(chart.menu.dataLabels)
        .If(xy.allow.dataLabels != QGDL_NONE);
}

MenuRow ComparisonItem(const ChartState& chart, const XyState& xy) {
    // Only comparisons on the first axis bring up this row.
    return Toggle(cmd::kComparisonAsNormal, IDS_MENU_COMPARISON_AS_NORMAL,
                  xy.choices.working.comparisonAsNormal)
        .Switch(chart.menu.comparisonAsNormal)
        .If(xy.HasComparisons(0));
}

MenuRow MarkPointsItem(const ChartState& chart) {
    return Toggle(cmd::kMarkDataPoints, IDS_MENU_MARK_DATA_POINTS, chart.look.working.markDataPoints)
        .Switch(chart.menu.markDataPoints);
}

MenuRow ClosingItems(const ChartState& chart, const XyState& xy) {
    // Undo Zoom is offered wherever a zoom style is set, but grayed until something is zoomed. Its
    // condition holds a reference to the state, not a copy, so the state must outlive the row.
    return Group({
        TableAnnotationsItem(chart),
        ShowAnnotationsItem(chart),
        Item(cmd::kUndoZoom, IDS_MENU_UNDO_ZOOM)
            .Switch(chart.menu.undoZoom)
            .If(xy.zoom.style != QGZS_NONE)
            .GrayedWhen([&xy] { return !xy.zoom.zoomed; }),
    });
}

}  // namespace qg
