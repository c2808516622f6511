// The scientific graph: subsets of X and Y values, on linear, logarithmic and date axes, and contours.
#include "graphtypes/SGraph.h"

#include <string>

#include "core/DateText.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {

MenuRows SGraph::MenuBody() const {
    const ChartState& chart = State();
    const XyState& xy = Xy();
    const int method = xy.choices.host.method[0];
    const bool contours = xy.allow.Contours() || method == QGPM_CONTOURLINES || method == QGPM_CONTOURCOLORS;
    return {
        CartesianLookMenus(chart, xy, !contours),
        MethodMenu(chart, xy, MethodItems()),
        DataShadowsMenu(chart),
        CartesianGridMenu(chart, xy),
        MultiAxisMenu(chart, xy),
        DataLabelsItem(chart, xy),
        ComparisonItem(chart, xy),
        MarkPointsItem(chart),
        ClosingItems(chart, xy),
    };
}

std::vector<MethodItem> SGraph::MethodItems() const {
    const AllowedMethods& allow = Xy().allow;
    return {
        {QGPM_POINT, IDS_METHOD_POINT, allow.point != 0},
        {QGPM_LINE, IDS_METHOD_LINE, allow.line != 0},
        {QGPM_STEP, IDS_METHOD_STEP, allow.step != 0},
        {QGPM_BAR, IDS_METHOD_BAR, allow.bar != 0},
        {QGPM_AREA, IDS_METHOD_AREA, allow.area != 0},
        {QGPM_SGRAPHSTICK, IDS_METHOD_STICK, allow.stick != 0},
        {QGPM_POINTSPLUSBESTFITLINE, IDS_METHOD_BEST_FIT_LINE, allow.bestFitLine != 0},
        {QGPM_POINTSPLUSBESTFITCURVE, IDS_METHOD_BEST_FIT_CURVE, allow.bestFitCurve != 0},
        {QGPM_POINTSPLUSLINE, IDS_METHOD_POINTS_LINE, allow.pointsPlusLine != 0},
        {QGPM_POINTSPLUSSPLINE, IDS_METHOD_POINTS_SPLINE, allow.pointsPlusSpline != 0},
        {QGPM_SPLINE, IDS_METHOD_SPLINE, allow.spline != 0},
        {QGPM_BUBBLE, IDS_METHOD_BUBBLE, allow.bubble != 0},
        {QGPM_RIBBON, IDS_METHOD_RIBBON, allow.ribbon != 0},
        {QGPM_CONTOURLINES, IDS_METHOD_CONTOUR_LINES, allow.contourLines != 0},
        {QGPM_CONTOURCOLORS, IDS_METHOD_CONTOUR_COLORS, allow.contourColors != 0},
        HighLowItem(Xy()),
    };
}

CommandResult SGraph::OnMenuCommand(int command) {
    if (command == cmd::kExtendXTicks) {
        Xy().x.bottom.extendTicks = !Xy().x.bottom.extendTicks;
    }
    return CartesianChart::OnMenuCommand(command);
}

TextExportTypes SGraph::ExportTypes() const {
    return {.captions = {ResourceString(IDS_TEXT_Y_VALUE)},
            .pointSelectionLocked = Xy().pointAxis.labelSet != 0};
}

TextCells SGraph::ExportCells(const TextExportOptions& options) const {
    return {.values = [this, &options](int subset, int point) {
        const ChartState& chart = State();
        const DataGrid xValues = XValues(chart, Xy());
        const double x = xValues.At(subset, point);
        const bool isDate = Xy().dates.mode != QGSD_NONE && !xValues.IsNull(x);
        return std::vector{
            isDate ? FormatDateTime(x, Xy().dates, chart.intl) : FormatExportValue(chart, options, x),
            FormatExportValue(chart, options, YValues(chart, Xy()).At(subset, point))};
    }};
}

}  // namespace qg
