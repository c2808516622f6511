// An area of the image that is painted beside the metafile, which cannot carry gradients, bitmaps or
// blending.
#pragma once

#include <windows.h>

#include "chart/Background.h"
#include "core/Geometry.h"

namespace qg {

struct BackgroundRegion {
    enum class Kind { Gradient, Bitmap, Shadow };

    Kind kind = Kind::Gradient;
    Rect pixels{};        // from the image's top-left corner; right and bottom are inside the region
    bool framed = false;  // a gradient or bitmap gets a one-pixel outline

    COLORREF gradientStart = 0;
    COLORREF gradientEnd = 0;
    int gradientStyle = 0;

    SharedBitmap::weak_type bitmap{};
    int bitmapStyle = 0;

    bool shadowUnderBox = false;  // the strip along a box's lower edge, not the one at its right
    bool shadowOnTop = false;     // blended after the gradients and bitmaps, not before them
};

}  // namespace qg
