// What the graph and the scientific graph share beyond the polar graph: stacked Y axes and their zoom.
#include "graphtypes/CartesianChart.h"

#include <utility>

#include "graphtypes/CartesianImage.h"
#include "xygraph/WorkingSettings.h"

namespace qg {

bool CartesianChart::Compose(const AxisScene& scene) {
    return DrawCartesianImage(scene);
}

CommandResult CartesianChart::OnMenuCommand(int command) {
    XyState& xy = Xy();
    if (command == cmd::kUndoZoom && xy.zoom.style != QGZS_NONE) {
        UndoZoom();
        return CommandResult::Finished;
    }
    if (command == cmd::kExtendYTicks) {
        const int extend = !xy.y[0].left.extendTicks;
        for (YAxis& axis : xy.y) {
            axis.left.extendTicks = extend;
        }
    }
    if (command == cmd::kLegendOutsideAxis) {
        xy.multi.style = QGMA_SEPARATED;
    }
    if (cmd::InRun(command, cmd::kMultiAxisStyle, cmd::kMultiAxisStyleCount)) {
        return ApplyCommand(command, {{cmd::kMultiAxisStyle, cmd::kMultiAxisStyleCount, xy.multi.style}}, {});
    }
    return XyChart::OnMenuCommand(command);
}

// Unlike other commands it writes neither tier. A host that applies zooms itself is only told.
void CartesianChart::UndoZoom() {
    const bool wasZoomed = std::exchange(Xy().zoom.zoomed, 0) != 0;
    if (Xy().zoom.mode == QGZK_CHART) {
        if (wasZoomed && Xy().zoom.pagingSaved) {
            RestorePagingBeforeZoom(Xy());
        }
        State().tiers.changedByUser = 1;
        ReinitializeCustoms();
        ResetImage();
        Messenger().InvalidateImage();
    }
    Notify(QGWN_UNDOZOOM);
}

}  // namespace qg
