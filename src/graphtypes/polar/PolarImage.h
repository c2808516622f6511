// Composes the image of a polar graph: what is drawn, and in which order.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

// Needs the graphed subsets and points and their axis sides. A partial build keeps the last layout.
// False, with nothing drawn, when the data have no range or the circle has no room.
bool DrawPolarImage(const AxisScene& scene);

}  // namespace qg
