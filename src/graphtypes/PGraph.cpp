// The polar graph: data in a circle, by angle and radius, stacked outwards, or by resistance and reactance.
#include "graphtypes/PGraph.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/Numeric.h"
#include "graphtypes/polar/PolarImage.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Hosts send these two the other way round from the other graphs.
constexpr int kExtendDegreeTicks = cmd::kExtendYTicks;
constexpr int kExtendRadiusTicks = cmd::kExtendXTicks;

// Both tick toggles are crossed over on purpose: the radius ticks belong to the Y axis and the
// degree ticks to the X axis, and each row takes its state and its menu switch from that axis. The
// grid choice has only two rows, both or none, and the wording changes when the chart shows
// resistance and reactance.
MenuRow PolarGridMenu(const ChartState& chart, const XyState& xy) {
    const XyChoices& working = xy.choices.working;
    const bool rx = xy.polar.IsRx();
    MenuRows switches{
        Toggle(cmd::kGridInFront, rx ? IDS_MENU_RING_LABELS : IDS_MENU_RADIUS_LABELS, working.gridInFront)
            .Switch(chart.menu.gridInFront),
        Toggle(kExtendRadiusTicks, IDS_MENU_EXTEND_RADIUS_TICKS, xy.y[0].left.extendTicks)
            .Switch(chart.menu.extendYTicks),
        Toggle(kExtendDegreeTicks, IDS_MENU_EXTEND_DEGREE_TICKS, xy.x.bottom.extendTicks)
            .Switch(chart.menu.extendXTicks),
    };
    MenuRows gridLines{
        Choices(cmd::kGridLines, rx ? IDS_RX_GRID_BOTH : IDS_POLAR_GRID_BOTH, QGGL_NONE, working.gridLines),
        Choice(cmd::kGridLines, QGGL_NONE, IDS_GRID_LINES_NONE, working.gridLines),
    };
    return GridMenu(chart, xy, std::move(switches), Group(std::move(gridLines)));
}

// Data that were divided by their axis's power of ten go out as the host supplied them.
std::string ValueText(const ChartState& chart, const TextExportOptions& options, const DataGrid& values,
                      const AxisSettings& axis, int subset, int point) {
    // With a power of 3, a host value of 5000 is held as 5 and goes out as 5 * 1000. A null is
    // passed on untouched, since multiplying it would turn it into a number that the formatter
    // could no longer recognise as null.
    const double value = values.At(subset, point);
    const bool divided = chart.text.scaleDataByPowerOfTen && !values.IsNull(value);
    return FormatExportValue(chart, options, divided ? value * PowerOfTen(axis.powerOfTen) : value);
}

}  // namespace

// A wide range never turns logarithmic by itself.
bool PGraph::Reinitialize() {
    // Only the bottom X axis and the left side of the first Y axis are changed, and only from
    // automatic; a scale that the host chose stays. The change is made before the shared
    // reinitialisation, which then starts from the linear setting.
    for (AxisSettings* axis : {&Xy().x.bottom, &Xy().y[0].left}) {
        if (axis->scaleControl == QGAC_AUTO) {
            axis->scaleControl = QGAC_LINEAR;
        }
    }
    return XyChart::Reinitialize();
}

bool PGraph::Compose(const AxisScene& scene) {
    return DrawPolarImage(scene);
}

// A stacked polar graph has no choice of method, so the whole group of method, shadow, data label
// and mark items is dropped, and the look menu is told to leave out symbols in monochrome.
MenuRows PGraph::MenuBody() const {
    const ChartState& chart = State();
    const XyState& xy = Xy();
    const bool usesMethods = !xy.polar.IsStacked();
    return {
        LookMenus(chart, {.monoWithSymbols = usesMethods}),
        Group({MethodMenu(chart, xy, MethodItems()), DataShadowsMenu(chart), DataLabelsItem(chart, xy),
               MarkPointsItem(chart)})
            .If(usesMethods),
        PolarGridMenu(chart, xy),
        ComparisonItem(chart, xy),
        ClosingItems(chart, xy),
    };
}

// The stick item takes its permission straight from allow.stick, while the others go through
// Offer.
std::vector<MethodItem> PGraph::MethodItems() const {
    const XyState& xy = Xy();
    return {
        Offer(xy, QGPM_POINT, IDS_METHOD_POINT),
        Offer(xy, QGPM_LINE, IDS_METHOD_LINE),
        {QGPM_PGRAPHSTICK, IDS_METHOD_STICK, xy.allow.stick != 0},
        Offer(xy, QGPM_POINTSPLUSLINE, IDS_METHOD_POINTS_LINE),
    };
}

// Undoing a zoom ends the command here, but only while a zoom style is set. The tick toggles do
// not end it: after they are applied, the command still goes on to XyChart, as it does for the Y
// ticks in CartesianChart.
CommandResult PGraph::OnMenuCommand(int command) {
    XyState& xy = Xy();
    if (command == cmd::kUndoZoom && xy.zoom.style != QGZS_NONE) {
        UndoZoom();
        return CommandResult::Finished;
    }
    ApplyCommand(
        command, {},
        {{kExtendDegreeTicks, xy.x.bottom.extendTicks}, {kExtendRadiusTicks, xy.y[0].left.extendTicks}});
    return XyChart::OnMenuCommand(command);
}

// The polar menu offers no point labels, tables or point selection, so their copies stay as they were.
void PGraph::KeepHostSettings() {
    Tiered<XyChoices>& choices = Xy().choices;
    choices.host.gridLines = choices.working.gridLines;
    choices.host.gridInFront = choices.working.gridInFront;
}

// Copies field by field from the working tier to the user tier, so a setting that the polar menu
// gains has to be added here to be kept. Of the methods only those of axis 0 are taken.
void PGraph::KeepUserSettings() {
    Look& look = State().look.user;
    const Look& shown = State().look.working;
    look.markDataPoints = shown.markDataPoints;
    look.showAnnotations = shown.showAnnotations;
    look.tieredFlag = shown.tieredFlag;

    Tiered<XyChoices>& choices = Xy().choices;
    XyChoices& user = choices.user;
    const XyChoices& working = choices.working;
    user.method[0] = working.method[0];
    user.comparisonMethod[0] = working.comparisonMethod[0];
    user.gridLines = working.gridLines;
    user.gridInFront = working.gridInFront;
    user.includeDataLabels = working.includeDataLabels;
    user.comparisonAsNormal = working.comparisonAsNormal;
    // The end user's first choice starts from the subsets that the host fixed.
    if (!State().tiers.useUserSettings) {
        user.randomSubsets = choices.host.randomSubsets;
    }
}

TextExportTypes PGraph::ExportTypes() const {
    return {.captions = {ResourceString(Xy().polar.IsRx() ? IDS_TEXT_R_AND_X : IDS_TEXT_DEGREES_RADIUS)},
            .pointSelectionLocked = Xy().pointAxis.noSelection != 0};
}

// Each cell gives two texts, the X value and then the Y value, in the order of the caption. Each
// is scaled by its own axis: the X side and the Y axis and side come from the role of the subset.
// The callback refers to the options and to this graph, so both have to outlive the returned
// cells.
TextCells PGraph::ExportCells(const TextExportOptions& options) const {
    return {.values = [this, &options](int subset, int point) {
        const ChartState& chart = State();
        const XyState& xy = Xy();
        const SubsetRole role = xy.Role(subset);
        return std::vector{
            ValueText(chart, options, XValues(chart, xy), xy.x[role.xSide], subset, point),
            ValueText(chart, options, YValues(chart, xy), xy.y[role.axis][role.ySide], subset, point)};
    }};
}

}  // namespace qg
