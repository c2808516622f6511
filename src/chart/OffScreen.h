// The memory bitmap through which a chart paints when it is buffered.
#pragma once

#include <windows.h>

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

    // Replaces both; on failure there is neither.
    bool Allocate(HDC reference, Size size);
    void Free();

private:
    UniqueBitmap m_bitmap;
    UniqueDC m_dc;
    Size m_size;
};

}  // namespace qg
