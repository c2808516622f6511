// The graph: subsets over numbered or dated points, with a data table, stacks and horizontal bars.
#include "graphtypes/Graph.h"

#include <string>
#include <utility>

#include "core/DateText.h"
#include "graphtypes/GraphMode.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

constexpr int kExportWithPointNumbers = 1;  // the second of ExportTypes

MenuRow DataTableMenus(const ChartState& chart, const XyChoices& working) {
    return Group(
               {
                   SubMenu(IDS_MENU_GRAPH_TABLE, {Choices(cmd::kGraphTableMode, IDS_SHOW_GRAPH,
                                                          cmd::kGraphTableModeCount, working.graphTableMode)})
                       .Switch(chart.menu.graphTable),
                   SubMenu(IDS_MENU_TABLE_WHAT, {Choices(cmd::kTableWhat, IDS_TABLE_GRAPHED_SUBSETS,
                                                         cmd::kTableWhatCount, working.tableWhat)})
                       .Switch(chart.menu.tableWhat),
               })
        .If(chart.allow.graphTableOptions);
}

// The first Choices covers the QGLO_SLANTED codes that come before slanted, starting with
// automatic. Slanted is a separate row so that it can depend on the points being undated. The
// order of the codes therefore matters: a new orientation numbered below QGLO_SLANTED would join
// the first run.
MenuRow OrientationMenu(const ChartState& chart, const XyState& xy) {
    const int& orientation = xy.choices.working.pointLabelOrientation;
    MenuRows rows{
        Choices(cmd::kPointLabelOrientation, IDS_ORIENTATION_AUTO, QGLO_SLANTED, orientation),
        Choice(cmd::kPointLabelOrientation, QGLO_SLANTED, IDS_ORIENTATION_SLANTED, orientation)
            .If(xy.dates.mode == QGSD_NONE),
    };
    return SubMenu(IDS_MENU_POINT_LABEL_ORIENTATION, std::move(rows))
        .Switch(chart.menu.pointLabelOrientation);
}

// The subsets of a percent stack go out as their share of the point's total.
std::string ValueText(const ChartState& chart, const XyState& xy, const TextExportOptions& options,
                      int subset, int point) {
    // Only a subset on the stacked axis that is not a comparison becomes a share; the others leave
    // as plain values. A value of 30 in a point whose stack totals 120 is 30 / 120 * 100, so 25
    // goes to the formatter and a percent sign follows. Null values are not divided, since the
    // result would no longer be recognised as null, and a total of zero gives 0 instead of a
    // division by zero.
    const DataGrid values = YValues(chart, xy);
    double value = values.At(subset, point);
    const SubsetRole role = xy.Role(subset);
    if (!xy.mode.percentStacked || role.axis != xy.extents.stackedAxis || role.comparison) {
        return FormatExportValue(chart, options, value);
    }
    if (!values.IsNull(value)) {
        const double total = xy.extents.StackTotal(point);
        value = total == 0.0 ? 0.0 : value / total * 100.0;
    }
    return FormatExportValue(chart, options, value) + '%';
}

}  // namespace

// All that the shared drawing reads has to be settled before the call to the base class: the sides
// of the first axis, the point margin and the points to graph. A histogram removes the right side
// of the first graphed axis, and the check for an empty list guards the call to front().
bool Graph::Compose(const AxisScene& scene) {
    XyState& xy = Xy();
    if (xy.choices.working.method[0] == QGPM_HISTOGRAM && !xy.graphed.axes.empty()) {
        xy.graphed.axes.front().has.right = false;
    }
    xy.mode.pointMargin = ChoosePointMargin(State(), xy);
    // The points are picked again only when a scroll bar or a selection mode limits them, and only
    // when this build records the point labels. The comparison takes in QGRP_SELECTED and every
    // mode numbered above it.
    const bool picksPoints =
        State().work.scrollPoints || xy.choices.working.randomPointsMode >= QGRP_SELECTED;
    if (picksPoints && scene.canvas.Records(Layer::PointLabels)) {
        CalcPointsToGraph();
    }
    return CartesianChart::Compose(scene);
}

MenuRows Graph::MenuBody() const {
    const ChartState& chart = State();
    const XyState& xy = Xy();
    return {
        CartesianLookMenus(chart, xy, true),
        MethodMenu(chart, xy, MethodItems()),
        DataShadowsMenu(chart),
        CartesianGridMenu(chart, xy),
        MultiAxisMenu(chart, xy),
        DataTableMenus(chart, xy.choices.working),
        OrientationMenu(chart, xy),
        ComparisonItem(chart, xy),
        MarkPointsItem(chart),
        ClosingItems(chart, xy),
    };
}

std::vector<MethodItem> Graph::MethodItems() const {
    const XyState& xy = Xy();
    return {
        Offer(xy, QGPM_LINE, IDS_METHOD_LINE),
        Offer(xy, QGPM_STEP, IDS_METHOD_STEP),
        Offer(xy, QGPM_BAR, IDS_METHOD_BAR),
        Offer(xy, QGPM_HORIZONTALBAR, IDS_METHOD_HORZ_BAR),
        Offer(xy, QGPM_HORZBARSTACKED, IDS_METHOD_HORZ_BAR_STACKED),
        Offer(xy, QGPM_HORZBARSTACKEDPERCENT, IDS_METHOD_HORZ_BAR_STACKED_PERCENT),
        Offer(xy, QGPM_POINT, IDS_METHOD_POINT),
        Offer(xy, QGPM_AREA, IDS_METHOD_AREA),
        Offer(xy, QGPM_BARSTACKED, IDS_METHOD_BAR_STACKED),
        Offer(xy, QGPM_BARSTACKEDPERCENT, IDS_METHOD_BAR_STACKED_PERCENT),
        Offer(xy, QGPM_AREASTACKED, IDS_METHOD_AREA_STACKED),
        Offer(xy, QGPM_AREASTACKEDPERCENT, IDS_METHOD_AREA_STACKED_PERCENT),
        Offer(xy, QGPM_POINTSPLUSBESTFITLINE, IDS_METHOD_BEST_FIT_LINE),
        Offer(xy, QGPM_POINTSPLUSBESTFITLINEII, IDS_METHOD_BEST_FIT_LINE_II),
        Offer(xy, QGPM_POINTSPLUSBESTFITCURVE, IDS_METHOD_BEST_FIT_CURVE),
        Offer(xy, QGPM_POINTSPLUSBESTFITCURVEII, IDS_METHOD_BEST_FIT_CURVE_II),
        Offer(xy, QGPM_POINTSPLUSLINE, IDS_METHOD_POINTS_LINE),
        Offer(xy, QGPM_POINTSPLUSSPLINE, IDS_METHOD_POINTS_SPLINE),
        Offer(xy, QGPM_SPLINE, IDS_METHOD_SPLINE),
        Offer(xy, QGPM_HISTOGRAM, IDS_METHOD_HISTOGRAM),
        Offer(xy, QGPM_RIBBON, IDS_METHOD_RIBBON),
        HighLowItem(xy),
        {QGPM_BUBBLE, IDS_METHOD_BUBBLE, false},  // never offered, but taken as a command
    };
}

// The three runs of choices that only the graph has are tried first. Unless one of them finishes
// the command, it goes on to CartesianChart, which handles zoom, tick and multi-axis commands and
// hands the rest to XyChart.
CommandResult Graph::OnMenuCommand(int command) {
    XyChoices& working = Xy().choices.working;
    const CommandResult result = ApplyCommand(
        command,
        {
            {cmd::kGraphTableMode, cmd::kGraphTableModeCount, working.graphTableMode},
            {cmd::kTableWhat, cmd::kTableWhatCount, working.tableWhat},
            {cmd::kPointLabelOrientation, cmd::kPointLabelOrientationCount, working.pointLabelOrientation},
        },
        {});
    return result == CommandResult::Finished ? result : CartesianChart::OnMenuCommand(command);
}

// The graph keeps every working choice but the selections and the data labels.
void Graph::KeepHostSettings() {
    // Works on a copy of the working choices. The host's own selections and data label setting are
    // moved into that copy before it replaces the host tier; without this the assignment would
    // overwrite them with what the end user picked. A new field in XyChoices is carried over to
    // the host by default, and has to be restored here if it should not be.
    Tiered<XyChoices>& choices = Xy().choices;
    XyChoices kept = choices.working;
    kept.randomSubsets = std::move(choices.host.randomSubsets);
    kept.randomPoints = std::move(choices.host.randomPoints);
    kept.includeDataLabels = choices.host.includeDataLabels;
    choices.host = std::move(kept);

    Tiered<Look>& look = State().look;
    look.host.markDataPoints = look.working.markDataPoints;
    look.host.tieredFlag = look.working.tieredFlag;
}

// The captions stand in the order of the export type, so the second one, point and Y value,
// belongs to kExportWithPointNumbers.
TextExportTypes Graph::ExportTypes() const {
    return {.captions = {ResourceString(IDS_TEXT_Y_VALUE), ResourceString(IDS_TEXT_POINT_AND_Y_VALUE)},
            .selectable = true,
            .pointSelectionLocked = Xy().pointAxis.noSelection != 0};
}

TextCells Graph::ExportCells(const TextExportOptions& options) const {
    TextCells cells;
    // The callback holds the options by reference and also keeps this, so the returned cells must
    // not outlive either the options or the graph. Each call returns one text, or two with the
    // point number in front; points count from 0 inside and from 1 in the export, so point 0 goes
    // out as "1".
    cells.values = [this, &options](int subset, int point) {
        std::vector<std::string> texts;
        if (options.type == kExportWithPointNumbers) {
            texts.push_back(std::to_string(point + 1));
        }
        texts.push_back(ValueText(State(), Xy(), options, subset, point));
        return texts;
    };
    // The label callback is set for dated points only and is otherwise left empty. The date is
    // read from the X values of subset 0, whichever subset is being exported, so all subsets share
    // one date for a point.
    if (Xy().dates.mode != QGSD_NONE) {
        cells.pointLabel = [this](int point) {
            return FormatDateTime(XValues(State(), Xy()).At(0, point), Xy().dates, State().intl);
        };
    }
    return cells;
}

}  // namespace qg
