// Puts the x/y records together with axes, painters and interaction, for the three kinds that have them.
#include "graphtypes/XyChart.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "graphtypes/XyImage.h"
#include "plot/Painters.h"
#include "plot/TableFilter.h"
#include "xygraph/WorkingSettings.h"

namespace qg {

bool XyChart::Reinitialize() {
    DropPopupMenu();
    if (!CheckCounts() || !SizeData()) {
        State().status.dataValid = false;
        return false;
    }
    if (!BaseGrph::Reinitialize()) {
        return false;
    }
    BuildPopupMenu(MenuBody());
    return true;
}

// The arrays in use get a cell for every subset and point, the new ones null, so that the host sees gaps
// rather than zeros. A graph's one row of X values is left alone.
bool XyChart::SizeData() {
    ChartData& floats = State().data;
    XyData& doubles = Xy().data;
    const std::optional<int> cells = CheckedProduct(std::max(floats.subsets, 1), std::max(floats.points, 1));
    return cells && Guarded([&] {
               doubles.doubleY ? doubles.y.SetSizeFilled(*cells) : floats.y.SetSizeFilled(*cells);
               if (ObjectType() != QGO_GRAPH) {
                   doubles.doubleX ? doubles.x.SetSizeFilled(*cells) : floats.x.SetSizeFilled(*cells);
               }
           });
}

void XyChart::DrawImage(Canvas& canvas, BuildLevel level) {
    ChartState& chart = State();
    XyState& xy = Xy();
    // Without a window the picture goes to the host, which may play it at any size.
    if (!canvas.HasWindow()) {
        canvas.MakePortable();
    }
    if (level != BuildLevel::Points && chart.work.scrollSubsets) {
        CalcSubsetsToGraph();
    }

    std::optional<WaitCursor> waitCursor;
    if (SatMul(Saturate(xy.graphed.subsets.size()), xy.graphed.points.Count()) > xy.plot.waitCursorCells) {
        waitCursor.emplace();
    }

    ResetHotSpots(chart, xy, canvas);
    MarkAxisSides(chart, xy);
    if (!Compose({chart, xy, canvas, CustomLabels(Handle(), chart.exchange.customAxisLabel)})) {
        Stage().ForgetLayers();
    }
}

// The new points go straight into the off-screen bitmap, and the chart then counts as up to date.
// A point at or past the last cell held has no value in any subset, so the cells bound the new points where
// the count that the host declared may not.
int XyChart::PartialResetImage(int firstPoint, int count) {
    count = std::min(count, SatSub(HeldCells(), firstPoint));
    DrawOverImage([&](Canvas& canvas) { PaintAppendedPoints(State(), Xy(), canvas, firstPoint, count); });
    return 1;
}

void XyChart::DrawTable(int table, HDC dc) {
    if (table >= 0 && table < kTableAnnotationCount && IsTableOnImage(State(), Xy(), table)) {
        BaseGrph::DrawTable(table, dc);
    }
}

CommandResult XyChart::OnMenuCommand(int command) {
    Tiered<XyChoices>& choices = Xy().choices;
    Tiered<Look>& look = State().look;

    const std::vector<MethodItem> methods = MethodItems();
    if (std::ranges::count(methods, command - cmd::kPlottingMethod, &MethodItem::method) > 0) {
        return ChooseMethod(command - cmd::kPlottingMethod);
    }
    if (command == cmd::kComparisonAsNormal) {
        return Flip(choices.working.comparisonAsNormal, choices.host.comparisonAsNormal);
    }
    if (command == cmd::kMarkDataPoints) {
        return Flip(look.working.markDataPoints, look.host.markDataPoints);
    }
    if (command == cmd::kIncludeDataLabels && ObjectType() != QGO_GRAPH) {
        return Flip(choices.working.includeDataLabels, choices.host.includeDataLabels);
    }
    return ApplyCommand(command,
                        {
                            {cmd::kGridLines, cmd::kGridLinesCount, choices.working.gridLines},
                            {cmd::kGridStyle, cmd::kGridStyleCount, Xy().axisOptions.gridStyle},
                        },
                        {{cmd::kGridInFront, choices.working.gridInFront}});
}

void XyChart::UndoZoom() {
    XyZoom& zoom = Xy().zoom;
    const bool wasZoomed = std::exchange(zoom.zoomed, 0) != 0;
    // A polar graph applies its zoom itself in every zoom mode.
    if (zoom.mode == QGZK_CHART || ObjectType() == QGO_PGRAPH) {
        if (wasZoomed && zoom.pagingSaved) {
            RestorePagingBeforeZoom(Xy());
        }
        State().tiers.changedByUser = 1;
        ReinitializeCustoms();
        ResetImage();
        Messenger().InvalidateImage();
    }
    Notify(QGWN_UNDOZOOM);
}

void XyChart::KeepHostSettings() {
    Tiered<XyChoices>& choices = Xy().choices;
    choices.host.gridLines = choices.working.gridLines;
    choices.host.gridInFront = choices.working.gridInFront;
    choices.host.pointLabelOrientation = choices.working.pointLabelOrientation;
}

CommandResult XyChart::ChooseMethod(int method) {
    Tiered<XyChoices>& choices = Xy().choices;
    if (choices.working.method[0] == method) {
        return CommandResult::Finished;
    }
    choices.working.method[0] = method;
    choices.Edited(State().tiers).method[0] = method;
    return CommandResult::Changed;
}

CommandResult XyChart::Flip(int& working, int& host) {
    working = !working;
    if (State().tiers.customizeHostSettings) {
        host = working;
    }
    return CommandResult::Changed;
}

}  // namespace qg
