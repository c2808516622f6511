// Builds and plays export images.
#include "export/ExportImage.h"

#include "chart/base/RBaseEnt.h"
#include "export/Dib.h"
#include "win/MetafilePlayer.h"

namespace qg {
namespace {

// Whether `area` covers every pixel of the bitmap that `target` draws on; false for other devices.
bool CoversBitmap(HDC target, const Rect& area) {
    BITMAP bitmap{};
    return GetObjectType(target) == OBJ_MEMDC &&
           GetObject(GetCurrentObject(target, OBJ_BITMAP), sizeof bitmap, &bitmap) == sizeof bitmap &&
           area.left <= 0 && area.top <= 0 && area.right >= bitmap.bmWidth && area.bottom >= bitmap.bmHeight;
}

// One readable bitmap that an export has finished with, for the next of its size. A fresh one costs a page
// fault for every 4 KB of it on the first figures that land there, which under Wine made a few milliseconds
// of each export at 1200 x 800. Larger bitmaps are not held.
class SpareSurface {
public:
    UniqueBitmap Take(Size size) { return m_size == size ? std::move(m_bitmap) : UniqueBitmap(); }

    void Keep(UniqueBitmap bitmap) {
        BITMAP description{};
        if (!bitmap || GetObject(bitmap.Get(), sizeof description, &description) != sizeof description ||
            static_cast<std::size_t>(description.bmWidthBytes) * description.bmHeight > kMaxBytes) {
            return;
        }
        m_bitmap = std::move(bitmap);
        m_size = {description.bmWidth, description.bmHeight};
    }

private:
    static constexpr std::size_t kMaxBytes = 16 << 20;

    UniqueBitmap m_bitmap;
    Size m_size;
};

SpareSurface& Spare() {
    static SpareSurface spare;
    return spare;
}

UniqueBitmap MakeSurface(HDC screen, Size size, Surface surface) {
    if (surface == Surface::Readable &&
        GetDeviceCaps(screen, PLANES) * GetDeviceCaps(screen, BITSPIXEL) == kDeepBits) {
        if (UniqueBitmap kept = Spare().Take(size)) {
            return kept;
        }
        BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                      .biWidth = size.width,
                                      .biHeight = size.height,
                                      .biPlanes = 1,
                                      .biBitCount = kDeepBits,
                                      .biCompression = BI_RGB}};
        void* pixels = nullptr;
        return UniqueBitmap(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    }
    return UniqueBitmap(CreateCompatibleBitmap(screen, size.width, size.height));
}

UniqueBitmap PlayIntoBitmap(const RBaseEnt& chart, HMETAFILE image, Size size, Surface surface) {
    const ClientDC screen(nullptr);
    const UniqueDC memory(CreateCompatibleDC(screen.Get()));
    UniqueBitmap bitmap = MakeSurface(screen.Get(), size, surface);
    if (!memory || !bitmap) {
        return {};
    }
    const ScopedSelection selection(memory.Get(), bitmap.Get());
    // A transparent desk leaves pixels untouched.
    PatBlt(memory.Get(), 0, 0, size.width, size.height, WHITENESS);
    DrawImage(chart, image, memory.Get(), Rect::FromSize({}, size));
    return bitmap;
}

}  // namespace

bool CanBuild(const RBaseEnt& chart) {
    const ChartStatus& status = chart.State().status;
    return !chart.Stage().Building() && (status.dataValid || status.forceReinit);
}

ExportSession::ExportSession(RBaseEnt& chart)
    : m_chart(chart), m_earlierSize(chart.State().layout.image), m_refused(!CanBuild(chart)) {}

UniqueMetafile ExportSession::Build(Size size) {
    if (m_refused || !m_chart.ResetImage(BuildLevel::Export, size.width, size.height)) {
        return {};
    }
    return m_chart.Stage().TakeExportImage();
}

bool ExportSession::RestoreSize() {
    if (!m_refused) {
        m_chart.State().layout.image = m_earlierSize;  // the size that a chart without a window is built at
    }
    return !m_refused;
}

void ExportSession::RebuildWindowImage() {
    if (RestoreSize()) {
        m_chart.ResetImage();
    }
}

void ExportSession::Finish() {
    if (!RestoreSize()) {
        return;
    }
    if (m_chart.Handle() && IsWindowVisible(m_chart.Messenger().Viewer())) {
        m_chart.ResetImage();
    } else {
        m_chart.State().status.forceReset = true;
        m_chart.Stage().ForgetLayers();
    }
}

void DrawImage(const RBaseEnt& chart, HMETAFILE image, HDC target, const Rect& area) {
    const ScopedSaveDC saved(target);
    if (chart.State().style.bitmapGradientMode) {
        chart.DrawBackgrounds(ClientDC(nullptr).Get(), target, area);
    }
    // A region clips every figure that is played, which costs time even where it clips nothing.
    if (CoversBitmap(target, area)) {
        SelectClipRgn(target, nullptr);
    } else {
        const UniqueRegion clip(CreateRectRgn(area.left, area.top, area.right, area.bottom));
        SelectClipRgn(target, clip.Get());
    }
    SetMapMode(target, MM_ANISOTROPIC);
    SetViewportOrgEx(target, area.left, area.top, nullptr);
    SetViewportExtEx(target, area.Width(), area.Height(), nullptr);
    PlayMetafile(target, image);
}

UniqueBitmap RenderBitmap(RBaseEnt& chart, Size size, Surface surface) {
    ExportSession session(chart);
    const UniqueMetafile image = session.Build(size);
    // The background regions are those of the last build, so the window's has to wait until they are drawn.
    UniqueBitmap bitmap = image ? PlayIntoBitmap(chart, image.Get(), size, surface) : UniqueBitmap();
    session.Finish();
    return bitmap;
}

void KeepSurface(UniqueBitmap bitmap) {
    Spare().Keep(std::move(bitmap));
}

}  // namespace qg
