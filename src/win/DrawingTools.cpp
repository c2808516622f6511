// Makes GDI objects from their descriptions.
#include "win/DrawingTools.h"

#include <map>

#include "core/Text.h"
#include "win/Figures.h"
#include "win/Resources.h"

namespace qg {
namespace {

// In logical units, which are `stretch` pixels wide and one pixel high.
int AverageCharWidth(int stretch) {
    const UniqueFont font = MakeGdiObject(Font{.face = "Arial", .height = 40, .width = 20});
    const UniqueDC dc(::CreateCompatibleDC(nullptr));
    ::SetMapMode(dc.Get(), MM_ANISOTROPIC);
    ::SetWindowExtEx(dc.Get(), 1, 1, nullptr);
    ::SetViewportExtEx(dc.Get(), stretch, 1, nullptr);
    const ScopedSelection selection(dc.Get(), font.Get());
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc.Get(), &metrics);
    return metrics.tmAveCharWidth;
}

LOGFONTA Describe(const Font& font) {
    LOGFONTA description{.lfHeight = To16Bits(font.height),
                         .lfWidth = To16Bits(font.width),
                         .lfEscapement = font.escapement,
                         .lfOrientation = font.escapement,
                         .lfWeight = font.weight,
                         .lfItalic = font.italic,
                         .lfUnderline = font.underline,
                         .lfCharSet = static_cast<BYTE>(font.charset),
                         .lfOutPrecision = OUT_CHARACTER_PRECIS,
                         .lfClipPrecision = CLIP_CHARACTER_PRECIS,
                         .lfQuality = static_cast<BYTE>(font.quality),
                         .lfPitchAndFamily = DEFAULT_PITCH | FF_ROMAN};
    SetFieldText(description.lfFaceName, font.face);
    return description;
}

TEXTMETRICA MetricsOf(const Font& font) {
    const LOGFONTA description = Describe(font);
    const UniqueFont object(::CreateFontIndirectA(&description));
    const UniqueDC dc(::CreateCompatibleDC(nullptr));
    TEXTMETRICA metrics{};
    if (object && dc) {
        const ScopedSelection selection(dc.Get(), object.Get());
        ::GetTextMetricsA(dc.Get(), &metrics);
    }
    return metrics;
}

// Wine divides by zero when it measures or draws text in a font that has a width and a cell height at which
// the em has no pixels. A face with very tall lines has no em at a cell of a pixel or two, which a picture
// played small reaches, so its fonts are asked for by the height of their em, which draws the same. An em of
// no pixels asked for so gets the default size, as a font of any other face does that is far too small.
// Such a face is known by a cell one pixel high that is 0 tall; for any other face the share is 0.
double EmShareOfTallFace(const Font& font) {
    constexpr std::size_t kMaxFaces = 64;
    constexpr int kLargeCell = 1000;
    static std::map<Font, double> known;  // the library runs on its host's one thread
    const Font face = font.Sized(1, 0).Turned(0);
    if (const auto found = known.find(face); found != known.end()) {
        return found->second;
    }
    if (known.size() >= kMaxFaces) {
        known.clear();
    }
    double share = 0;
    if (MetricsOf(face).tmHeight == 0) {
        const TEXTMETRICA large = MetricsOf(face.Sized(kLargeCell, 0));
        share = large.tmHeight > 0 ? 1.0 * (large.tmHeight - large.tmInternalLeading) / large.tmHeight : 0;
    }
    return known[face] = share;
}

Font ForItsFace(const Font& font) {
    if (font.height <= 0 || font.width == 0) {
        return font;
    }
    const double share = EmShareOfTallFace(font);
    return share > 0 ? font.Sized(-std::max(RoundToInt(font.height * share), 1), font.width) : font;
}

}  // namespace

bool FontWidthScalesLikeY() {
    static const bool likeY = AverageCharWidth(4) < AverageCharWidth(1) / 2;
    return likeY;
}

Font ForThisSystem(const Font& font, double aspect) {
    if (font.width <= 0 || !FontWidthScalesLikeY()) {
        return font;
    }
    return font.Sized(font.height, std::max(RoundToInt(font.width * aspect), 1));
}

UniquePen MakeGdiObject(const Pen& pen) {
    return UniquePen(::CreatePen(pen.style, To16Bits(SatAbs(pen.width)), pen.color));
}

UniqueBrush MakeGdiObject(const Brush& brush) {
    if (brush.style == BS_PATTERN) {
        return UniqueBrush(::CreatePatternBrush(ResourceBitmap(brush.detail).Get()));
    }
    const LOGBRUSH description{static_cast<UINT>(brush.style), brush.color,
                               static_cast<ULONG_PTR>(brush.detail)};
    return UniqueBrush(::CreateBrushIndirect(&description));
}

UniqueFont MakeGdiObject(const Font& font) {
    const LOGFONTA description = Describe(ForItsFace(font));
    return UniqueFont(::CreateFontIndirectA(&description));
}

}  // namespace qg
