// Makes up the dates of a graph that has a date axis but no X data.
#pragma once

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// Fills the X data, if they are wanted and empty. QGP_dSESSIONSTART, the first date, is left holding only
// its time of day.
void GenerateDates(ChartState& chart, XyState& xy);

}  // namespace qg
