// Composes the image of a graph or a scientific graph: what is drawn, and in which order.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

// Needs the graphed subsets and points and their axis sides. A partial build keeps the last layout.
// False, with nothing drawn, when the axes have no range or no room.
bool DrawCartesianImage(const AxisScene& scene);

}  // namespace qg
