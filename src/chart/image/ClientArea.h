// Converts between a window's client pixels and image units.
#pragma once

#include <windows.h>

#include <optional>

#include "core/Geometry.h"

namespace qg {

// The size at which a window of this client size has its image built and drawn: the client itself, or, for
// a client beyond what a device's 16-bit coordinates reach, the largest of its shape that fits. Playing an
// image at the client's size would raster every text and figure whole at that scale, though only a corner
// of it can ever be seen.
Size DrawnPixels(Size client);

// Conversions truncate toward zero.
struct ClientArea {
    int width = 0;
    int height = 0;

    // Empty for a null window.
    static ClientArea Of(HWND window);

    bool Empty() const { return width <= 0 || height <= 0; }

    // Nothing when the area is empty.
    std::optional<Point> ToImage(Point pixel) const;
    Point ToPixels(Point image) const;
    Rect ToPixels(const Rect& image) const;
};

}  // namespace qg
