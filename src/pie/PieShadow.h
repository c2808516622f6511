// The shadow beneath a pie: hard and black, or fading out in steps.
#pragma once

#include "pie/PieScene.h"

namespace qg {

// Draws nothing in a style without a shadow.
void DrawPieShadow(const PieScene& scene, const Disc& disc);

// A hard shadow's offset follows the image's shape and the font scale, but only from the next build on.
void UpdateShadowOffset(ChartState& chart, const PieState& pie);

}  // namespace qg
