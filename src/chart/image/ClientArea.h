// Converts between a window's client pixels and image units.
#pragma once

#include <windows.h>

#include <optional>

#include "core/Geometry.h"

namespace qg {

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
