// Paints the subsets of a 3-D scatter as points, lines or curtains, with their marks and labels.
#pragma once

#include "graph3d/Scene3D.h"

namespace qg {

// The points from `first` up to, but not including, `end`.
struct PointRange {
    int first = 0;
    int end = kIntMax;
};

// The ordinary subsets, then the comparison subsets. A line also comes from the point before the range.
void DrawScatter(const Scene3D& scene, PointRange range = {});

}  // namespace qg
