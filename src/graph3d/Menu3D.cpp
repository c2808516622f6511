// The 3-D graph's rows of the popup menu, and the commands behind them.
#include "graph3d/Menu3D.h"

#include "resources/StringIds.h"

namespace qg {
namespace {

// Describes the popup menu as rows bound to settings, and writes a chosen command back to the same
// settings. MenuRows3D assembles the rows from the chart and graph records; ApplyCommand3D pairs
// commands with the fields that those rows display. The two meet in the command ids and counts, so
// a row added here with a command of its own also needs an entry in ApplyCommand3D. Both sides use
// the working set of the options.
constexpr int kMethodCount = QGSPM_SURFACECONTOUR + 1;

// Scatter and polygon graphs keep their method in one field and send one command, though their
// codes come from two sets, so a menu offers the codes of one set alone.
MenuRows MethodRows(const Graph3DState& graph) {
    const Permissions3D& allow = graph.allow;
    const auto method = [&](int code, int textId, bool offered) {
        return Choice(cmd::kPlottingMethod, code, textId, graph.options.working.plottingMethod).If(offered);
    };
    if (graph.IsScatter()) {
        return {method(QGSCM_POINTS, IDS_METHOD_POINT, allow.point),
                method(QGSCM_LINE, IDS_METHOD_LINE, allow.line),
                method(QGSCM_POINTSPLUSLINE, IDS_METHOD_POINTS_LINE, allow.pointsPlusLine)};
    }
    // Contour and pixels need more than the permission: bars drop both, and a graph of the host's
    // own polygons drops the contour but can keep pixels.
    return {method(QGSPM_WIREFRAME, IDS_METHOD_WIRE_FRAME, allow.wireFrame),
            method(QGSPM_SURFACE, IDS_METHOD_SURFACE, allow.surface),
            method(QGSPM_SURFACESHADING, IDS_METHOD_SURFACE_SHADING, allow.surfaceShading),
            method(QGSPM_SURFACECONTOUR, IDS_METHOD_SURFACE_CONTOUR,
                   allow.surfaceContour && !graph.IsBars() && graph.polyMode != QGPLY_USERPOLYGONS),
            method(QGSPM_PIXELS, IDS_METHOD_PIXELS, allow.pixels && !graph.IsBars())};
}

MenuRows RotationRows(const Graph3DState& graph) {
    const View3DSettings& view = graph.view;
    // The text id is the first id plus the code, so the detail strings must have consecutive ids
    // in the order of the codes. The rows are made singly because a scatter leaves one out.
    const auto detail = [&](int code) {
        return Choice(cmd::kRotationDetail, code, IDS_DETAIL_WIRE_FRAME + code, view.rotationDetail);
    };
    return {
        Toggle(cmd::kRotationAnimation, IDS_MENU_ROTATION_ANIMATION, view.animation),
        SubMenu(IDS_MENU_ROTATION_INCREMENT, {Choices(cmd::kRotationIncrement, IDS_INCREMENT_15,
                                                      cmd::kRotationIncrementCount, view.rotationIncrement)}),
        SubMenu(IDS_MENU_ROTATION_DETAIL, {detail(QGRD_WIREFRAME).If(!graph.IsScatter()),
                                           detail(QGRD_PLOTTINGSTYLE), detail(QGRD_FULLDETAIL)})};
}

// `value` stays a reference all the way to Choices, because the rows refer to the records; a
// parameter taken by value would end with this call.
MenuRow ChoiceMenu(int textId, int firstCommand, int firstTextId, int count, const int& value) {
    return SubMenu(textId, {Choices(firstCommand, firstTextId, count, value)});
}

}  // namespace

MenuRows MenuRows3D(const ChartState& chart, const Graph3DState& graph) {
    const MenuSwitches& menu = chart.menu;
    const Graph3DOptions& options = graph.options.working;
    // Switch takes the host's menu settings, while If takes permissions and what suits the kind of
    // graph. The contour row compares polygon modes by number, so it depends on the order of the
    // QGPLY constants.
    return {
        LookMenus(chart, {.monoWithSymbols = graph.IsScatter()}),
        Toggle(cmd::kIncludeDataLabels, IDS_MENU_DATA_LABELS, options.includeDataLabels)
            .Switch(menu.dataLabels)
            .If(graph.allow.dataLabels),
        ChoiceMenu(IDS_MENU_GRID_OPTIONS, cmd::kGridLines, IDS_GRID_LINES_BOTH, cmd::kGridLinesCount,
                   options.gridLineControl)
            .Switch(menu.gridOptions),
        ChoiceMenu(IDS_MENU_BOUNDING_BOX, cmd::kBoundingBox, IDS_BOX_WHILE_ROTATING, cmd::kBoundingBoxCount,
                   graph.view.showBoundingBox)
            .Switch(menu.boundingBox),
        TableAnnotationsItem(chart),
        ShowAnnotationsItem(chart),
        Group(RotationRows(graph)).Switch(menu.rotation).If(graph.allow.rotationAnimation),
        Group({SubMenu(IDS_MENU_PLOTTING_METHOD, MethodRows(graph)),
               ChoiceMenu(IDS_MENU_SHADING_STYLE, cmd::kShadingStyle, IDS_SHADING_WHITE,
                          cmd::kShadingStyleCount, graph.surface.shadingStyle)
                   .If(!graph.IsScatter())})
            .Switch(menu.plottingMethod)
            .If(graph.allow.plottingMethods),
        ChoiceMenu(IDS_MENU_CONTOUR_2D, cmd::kContour2D, IDS_CONTOUR_OFF, cmd::kContour2DCount,
                   graph.contours.plane)
            .Switch(menu.contour2D)
            .If(graph.allow.contour2D && graph.polyMode <= QGPLY_SURFACE),
    };
}

CommandResult ApplyCommand3D(Graph3DState& graph, int command) {
    Graph3DOptions& options = graph.options.working;
    View3DSettings& view = graph.view;
    // The first table holds ranges of choices, as first command, count and field; the second holds
    // toggles. A count must match the one that built the rows.
    return ApplyCommand(
        command,
        {{cmd::kPlottingMethod, kMethodCount, options.plottingMethod},
         {cmd::kGridLines, cmd::kGridLinesCount, options.gridLineControl},
         {cmd::kRotationIncrement, cmd::kRotationIncrementCount, view.rotationIncrement},
         {cmd::kBoundingBox, cmd::kBoundingBoxCount, view.showBoundingBox},
         {cmd::kRotationDetail, cmd::kRotationDetailCount, view.rotationDetail},
         {cmd::kContour2D, cmd::kContour2DCount, graph.contours.plane},
         {cmd::kShadingStyle, cmd::kShadingStyleCount, graph.surface.shadingStyle}},
        {{cmd::kIncludeDataLabels, options.includeDataLabels}, {cmd::kRotationAnimation, view.animation}});
}

}  // namespace qg
