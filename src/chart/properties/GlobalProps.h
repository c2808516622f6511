// The common settings of a chart as one record, which passes by every check of the property table.
#pragma once

#include <qggraphs.h>

#include "chart/ChartState.h"

namespace qg {

void SetGlobalProps(ChartState& state, const GlobalPropsRecord& record);
void GetGlobalProps(const ChartState& state, GlobalPropsRecord& record);

}  // namespace qg
