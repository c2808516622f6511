// Slides the windows of a zoom over the whole ranges of their axes.
#pragma once

#include "chart/window/ScrollExchange.h"
#include "xygraph/XyState.h"

namespace qg {

// A line is a twentieth of the window, a page all of it.
ScrollSteps XPanSteps(const XyState& xy);
ScrollSteps YPanSteps(const XyState& xy);

// `travelled` runs from 0, the left end or the top, to 1.
void PanX(XyState& xy, double travelled);
void PanY(XyState& xy, double travelled);

// The position of the bar at which the X window holds `x`, given in axis units, with a tenth of the window
// to spare. Nothing when the image shows it already or the window cannot move.
std::optional<int> XPanPositionFor(const XyState& xy, double x);

}  // namespace qg
