// Paints the desk, gradients, bitmaps and blended shadows that lie under an image's metafile.
#pragma once

#include <windows.h>

#include <span>

#include "chart/ChartState.h"
#include "chart/image/BackgroundRegion.h"

namespace qg {

// `area` is where the image lies in the target, in pixels; the regions are shifted there, not scaled.
// Memory contexts are made compatible with `reference`.
void PaintBackgrounds(const ChartState& state, std::span<const BackgroundRegion> regions, HDC reference,
                      HDC target, const Rect& area);

}  // namespace qg
