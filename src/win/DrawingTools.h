// Pens, brushes and fonts described by value, and the GDI objects made from the descriptions.
#pragma once

#include <windows.h>

#include <compare>
#include <string>

#include "win/Handles.h"

namespace qg {

struct Pen {
    int style = PS_SOLID;
    int width = 1;  // logical units; 0 is one pixel at any scale
    COLORREF color = 0;

    static constexpr Pen Solid(COLORREF color, int width = 1) { return {PS_SOLID, width, color}; }
    static constexpr Pen Null() { return {PS_NULL, 0, 0}; }

    friend auto operator<=>(const Pen&, const Pen&) = default;
};

struct Brush {
    int style = BS_SOLID;
    COLORREF color = RGB(255, 255, 255);
    int detail = 0;  // the HS_ style of a hatch; the bitmap resource of a pattern

    static constexpr Brush Solid(COLORREF color) { return {BS_SOLID, color, 0}; }
    static constexpr Brush Hollow() { return {BS_HOLLOW, 0, 0}; }
    static constexpr Brush Hatch(COLORREF color, int hatchStyle) { return {BS_HATCHED, color, hatchStyle}; }
    // A monochrome pattern takes the text and background colours.
    static constexpr Brush Pattern(int bitmapId) { return {BS_PATTERN, 0, bitmapId}; }

    friend auto operator<=>(const Brush&, const Brush&) = default;
};

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

// A text record counts its characters in 15 bits, and far fewer fit on any picture: a text is drawn, and so
// measured, up to this many characters.
inline constexpr std::size_t kLongestDrawnText = 8192;

// Values of Font::escapement, in tenths of a degree.
inline constexpr int kReadingUp = 900;
inline constexpr int kReadingDown = 2700;

// The height is scaled like y and the width like x, also when the font is turned.
struct Font {
    std::string face;
    int height = 0;
    int width = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    int charset = ANSI_CHARSET;
    int escapement = 0;
    int quality = PROOF_QUALITY;

    Font Sized(int newHeight, int newWidth) const {
        Font font = *this;
        font.height = newHeight;
        font.width = newWidth;
        return font;
    }
    Font Turned(int newEscapement) const {
        Font font = *this;
        font.escapement = newEscapement;
        return font;
    }

    friend auto operator<=>(const Font&, const Font&) = default;
};

// Windows scales a font's width like x. Wine scales it like y, which distorts text unless the units are
// square.
bool FontWidthScalesLikeY();
// The font to ask this system for, where a logical unit is `aspect` times as wide as high.
Font ForThisSystem(const Font& font, double aspect);

// Sizes are limited to what a metafile can hold. The result is empty if GDI refuses.
UniquePen MakeGdiObject(const Pen& pen);
UniqueBrush MakeGdiObject(const Brush& brush);
UniqueFont MakeGdiObject(const Font& font);

}  // namespace qg
