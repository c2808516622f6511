// Makes and clears a chart's memory bitmap.
#include "chart/image/OffScreen.h"

namespace qg {

bool OffScreen::Prepare(Size size) {
    if (!Suits(size)) {
        Free();
        return false;
    }
    // A bitmap of the same size is reused and only whitened again. Free leaves m_size as it was,
    // so the handle has to be tested as well as the size.
    if (!m_bitmap || size != m_size) {
        Free();
        const ClientDC screen(nullptr);
        m_dc.Reset(CreateCompatibleDC(screen.Get()));
        // Made from the screen's context, as a new memory context holds a monochrome bitmap.
        m_bitmap.Reset(CreateCompatibleBitmap(screen.Get(), size.width, size.height));
        if (!m_dc || !m_bitmap) {
            Free();
            return false;
        }
        m_size = size;
    }
    SetMapMode(DC(), MM_ANISOTROPIC);
    SetWindowExtEx(DC(), 1, 1, nullptr);
    SetViewportExtEx(DC(), 1, 1, nullptr);
    const ScopedSelection bitmap(DC(), Bitmap());
    PatBlt(DC(), 0, 0, size.width, size.height, WHITENESS);
    m_hasPicture = false;
    return true;
}

void OffScreen::Free() {
    m_dc.Reset();
    m_bitmap.Reset();
    m_hasPicture = false;
}

}  // namespace qg
