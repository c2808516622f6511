// The memory bitmap through which a chart paints when it is buffered.
#pragma once

#include <windows.h>

#include <cstdint>

#include "chart/image/ClientArea.h"
#include "core/Geometry.h"
#include "win/Handles.h"

namespace qg {

// The context is in anisotropic mapping. Hosts read both handles, so the bitmap is selected into the
// context only while somebody draws.
class OffScreen {
public:
    HDC DC() const { return m_dc.Get(); }              // QGP_nMEMORYDC
    HBITMAP Bitmap() const { return m_bitmap.Get(); }  // QGP_nMEMORYBITMAP
    Size Extent() const { return m_size; }

    // Whether a bitmap of the size could be filled in the time a paint may take (at 32 bits a pixel, the
    // largest is a quarter of a gigabyte), and the image drawn at that size.
    static bool Suits(Size size) {
        return std::int64_t{size.width} * size.height <= kMostPixels && DrawnPixels(size) == size;
    }

    // Leaves a white bitmap of that size, mapped one unit to the pixel; on failure, or for a size that does
    // not suit, there is nothing.
    bool Prepare(Size size);
    void MarkDrawn() { m_hasPicture = true; }
    bool HasPicture() const { return m_hasPicture; }
    void Free();

private:
    static constexpr std::int64_t kMostPixels = std::int64_t{1} << 26;

    UniqueBitmap m_bitmap;
    UniqueDC m_dc;
    Size m_size;
    bool m_hasPicture = false;
};

}  // namespace qg
