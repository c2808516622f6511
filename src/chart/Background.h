// Gradient and bitmap backgrounds, which a classic metafile cannot carry and which travel beside it.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>

namespace qg {

constexpr int kMaxAxes = 6;

// Only a Background owns its bitmap. Regions hold a weak_type, so they never draw a dropped one.
using SharedBitmap = std::shared_ptr<std::remove_pointer_t<HBITMAP>>;

struct Background {
    COLORREF gradientStart = 0;   // QGP_dw...GRADIENTSTART
    COLORREF gradientEnd = 0;     // QGP_dw...GRADIENTEND
    int gradientStyle = 0;        // QGP_n...GRADIENTSTYLE
    std::string bitmapName;       // QGP_sz...BMPFILENAME: a file, or the number of a built-in bitmap
    int bitmapStyle = 0;          // QGP_n...BMPSTYLE
    mutable SharedBitmap loaded;  // cache of Bitmap(); reset it when the name changes

    // The named bitmap, loaded on first use. Null when it cannot be had; the next call tries again.
    SharedBitmap Bitmap() const;
};

struct Backgrounds {
    Background desk;
    std::array<Background, kMaxAxes> graph;  // one per axis; charts without stacked axes use the first
    Background table;

    void DropBitmaps();
};

}  // namespace qg
