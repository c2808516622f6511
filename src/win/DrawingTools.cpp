// Makes GDI objects from their descriptions.
#include "win/DrawingTools.h"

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
    return UniqueFont(::CreateFontIndirectA(&description));
}

}  // namespace qg
