// The two captions of a pie: the subset's label above it, and the list of omitted values under it.
#pragma once

#include "pie/PieScene.h"

namespace qg {

// Each draws nothing where it has nothing to say, and records its own hot spots.
void DrawRowCaption(const PieScene& scene, const Disc& disc);
void DrawOmittedCaption(const PieScene& scene);

}  // namespace qg
