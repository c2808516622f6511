// Finds the hot spot of an x/y chart at a point, and works out what the host is told about it.
#pragma once

#include "xygraph/XyState.h"

namespace qg {

enum class Hit {
    None,
    Provisional,  // a subset or point label at the same place goes first
    Final,
};

// Searches all but the subset and point labels. A hit goes into exchange.lastHotSpot, and for an axis or the
// graph area the values at the point into results.location.
Hit FindXyHotSpot(ChartState& chart, XyState& xy, Point image);

}  // namespace qg
