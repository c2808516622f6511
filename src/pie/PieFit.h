// Finds the largest pie whose labels stay inside the graph rectangle.
#pragma once

#include "pie/PieScene.h"

namespace qg {

// `labelWidth` is a first guess at the widest label.
Disc FitPie(const PieScene& scene, int labelWidth);

}  // namespace qg
