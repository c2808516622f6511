// The 3-D graph's rows of the popup menu, and the commands behind them.
#pragma once

#include "chart/ChartState.h"
#include "chart/menus/ChartMenu.h"
#include "graph3d/Graph3DState.h"

namespace qg {

// The rows refer to both records.
MenuRows MenuRows3D(const ChartState& chart, const Graph3DState& graph);

CommandResult ApplyCommand3D(Graph3DState& graph, int command);

}  // namespace qg
