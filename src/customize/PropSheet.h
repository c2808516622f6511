// Makes the sheet on which the end user customises a chart.
#pragma once

#include "chart/dialogs/ChartDialogs.h"

namespace qg {

// `firstPage` is a position among the chart's CustomizePages.
ChartDialogs::Made MakeCustomizeSheet(RBaseEnt& chart, int firstPage);

}  // namespace qg
