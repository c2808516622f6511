// The scientific graph: subsets of X and Y values, on linear, logarithmic and date axes, and contours.
#include "graphtypes/SGraph.h"

#include <string>

#include "core/DateText.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {

// Supplies the scientific graph's own menu rows, its plotting methods, its handling of the X tick
// switch and the text export of its points. XyChart::Reinitialize turns MenuBody into the popup
// menu, and XyChart::OnMenuCommand takes a method command only if MethodItems lists that method.
// Nothing is stored here: all of it works on the shared ChartState and XyState.
MenuRows SGraph::MenuBody() const {
    const ChartState& chart = State();
    const XyState& xy = Xy();
    const int method = xy.choices.host.method[0];
    // A contour method in the host tier counts even where Contours() says no. Either way the menu
    // loses the rows for legends inside and outside the axes.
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
    const XyState& xy = Xy();
    return {
        Offer(xy, QGPM_POINT, IDS_METHOD_POINT),
        Offer(xy, QGPM_LINE, IDS_METHOD_LINE),
        Offer(xy, QGPM_STEP, IDS_METHOD_STEP),
        Offer(xy, QGPM_BAR, IDS_METHOD_BAR),
        Offer(xy, QGPM_AREA, IDS_METHOD_AREA),
        {QGPM_SGRAPHSTICK, IDS_METHOD_STICK, xy.allow.stick != 0},
        Offer(xy, QGPM_POINTSPLUSBESTFITLINE, IDS_METHOD_BEST_FIT_LINE),
        Offer(xy, QGPM_POINTSPLUSBESTFITCURVE, IDS_METHOD_BEST_FIT_CURVE),
        Offer(xy, QGPM_POINTSPLUSLINE, IDS_METHOD_POINTS_LINE),
        Offer(xy, QGPM_POINTSPLUSSPLINE, IDS_METHOD_POINTS_SPLINE),
        Offer(xy, QGPM_SPLINE, IDS_METHOD_SPLINE),
        Offer(xy, QGPM_BUBBLE, IDS_METHOD_BUBBLE),
        Offer(xy, QGPM_RIBBON, IDS_METHOD_RIBBON),
        Offer(xy, QGPM_CONTOURLINES, IDS_METHOD_CONTOUR_LINES),
        Offer(xy, QGPM_CONTOURCOLORS, IDS_METHOD_CONTOUR_COLORS),
        HighLowItem(xy),
    };
}

CommandResult SGraph::OnMenuCommand(int command) {
    // Flips the flag that CartesianGridMenu shows as checked. The command still goes on to the
    // base class, whose result is the answer for it as for other commands.
    if (command == cmd::kExtendXTicks) {
        Xy().x.bottom.extendTicks = !Xy().x.bottom.extendTicks;
    }
    return CartesianChart::OnMenuCommand(command);
}

TextExportTypes SGraph::ExportTypes() const {
    return {.captions = {ResourceString(IDS_TEXT_Y_VALUE)},
            .pointSelectionLocked = Xy().pointAxis.noSelection != 0};
}

TextCells SGraph::ExportCells(const TextExportOptions& options) const {
    // The function keeps `this` and a reference to `options`, so both must outlive the returned
    // cells.
    return {.values = [this, &options](int subset, int point) {
        const ChartState& chart = State();
        const DataGrid xValues = XValues(chart, Xy());
        const double x = xValues.At(subset, point);
        // A null X is kept from the date formatter and goes through FormatExportValue, like a
        // plain number. The X text comes first, the Y text second.
        const bool isDate = Xy().dates.mode != QGSD_NONE && !xValues.IsNull(x);
        return std::vector{
            isDate ? FormatDateTime(x, Xy().dates, chart.intl) : FormatExportValue(chart, options, x),
            FormatExportValue(chart, options, YValues(chart, Xy()).At(subset, point))};
    }};
}

}  // namespace qg
