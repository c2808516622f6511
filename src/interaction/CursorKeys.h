// Moves the data cursor by a key: the step, the host's say in it, and scrolling the new point into view.
#pragma once

#include "xygraph/BaseGrph.h"

namespace qg {

void MoveDataCursor(BaseGrph& chart, CursorMove move);

}  // namespace qg
