// What the graph and the scientific graph share beyond the polar graph: stacked Y axes and their zoom.
#include "graphtypes/CartesianChart.h"

#include "graphtypes/CartesianImage.h"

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

}  // namespace qg
