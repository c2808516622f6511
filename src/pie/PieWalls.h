// The 3-D pie: a flat cylinder, drawn from the back to the front.
#pragma once

#include "pie/PieScene.h"

namespace qg {

// `disc` is the top of the cylinder. No wall ever hides a face, so all the walls come first.
void DrawPieWalls(const PieScene& scene, const Disc& disc);
void DrawTopFaces(const PieScene& scene, const Disc& disc);

}  // namespace qg
