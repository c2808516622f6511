// Measures text in logical units, as it will come out in a picture of a given size.
#pragma once

#include <map>
#include <string_view>

#include "core/Geometry.h"
#include "win/DrawingTools.h"
#include "win/Handles.h"

namespace qg {

// Keeps the fonts that it has used, so measuring many texts in few fonts is cheap.
class TextMeasurer : Pinned {
public:
    TextMeasurer(Size logicalExtent, Size pixels);

    // What GDI reports for the font as it is given, turned or not.
    Size Extent(const Font& font, std::string_view text);
    int Width(const Font& font, std::string_view text) { return Extent(font, text).width; }

    // GDI's own rounding between the two spaces.
    Point ToDevice(Point logical) const;
    Point ToLogical(Point pixel) const;
    Rect ToDevice(const Rect& logical) const;
    Rect ToLogical(const Rect& pixels) const;

private:
    void Select(const Font& font);

    double m_aspect;                     // of a logical unit
    std::map<Font, UniqueFont> m_fonts;  // outlives the context, which has one of them selected
    const Font* m_selected = nullptr;
    UniqueDC m_dc;
};

}  // namespace qg
