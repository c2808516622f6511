// A memory context in the picture's mapping, and the fonts that have been measured on it.
#include "win/TextMeasurer.h"

#include <new>

namespace qg {
namespace {

constexpr std::size_t kMaxFonts = 128;

}  // namespace

TextMeasurer::TextMeasurer(Size logicalExtent, Size pixels)
    : m_aspect(1.0 * pixels.width * logicalExtent.height / (1.0 * pixels.height * logicalExtent.width)),
      m_dc(::CreateCompatibleDC(nullptr)) {
    if (!m_dc) {
        throw std::bad_alloc();
    }
    ::SetMapMode(m_dc.Get(), MM_ANISOTROPIC);
    ::SetWindowExtEx(m_dc.Get(), logicalExtent.width, logicalExtent.height, nullptr);
    ::SetViewportExtEx(m_dc.Get(), pixels.width, pixels.height, nullptr);
}

void TextMeasurer::Select(const Font& font) {
    if (m_selected && *m_selected == font) {
        return;
    }
    m_selected = nullptr;
    if (m_fonts.size() >= kMaxFonts) {
        ::SelectObject(m_dc.Get(), ::GetStockObject(SYSTEM_FONT));
        m_fonts.clear();
    }
    auto& [description, object] = *m_fonts.try_emplace(font).first;
    if (!object) {
        object = MakeGdiObject(ForThisSystem(font, m_aspect));
    }
    ::SelectObject(m_dc.Get(), object.Get());
    m_selected = &description;
}

// What lies beyond the drawn part would only cost time: a text that long overflows every picture.
Size TextMeasurer::Extent(const Font& font, std::string_view text) {
    text = text.substr(0, kLongestDrawnText);
    Select(font);
    SIZE extent{};
    ::GetTextExtentPoint32A(m_dc.Get(), text.empty() ? "" : text.data(), Saturate(text.size()), &extent);
    return FromWin32(extent);
}

Point TextMeasurer::ToDevice(Point logical) const {
    POINT point = ToWin32(logical);
    ::LPtoDP(m_dc.Get(), &point, 1);
    return FromWin32(point);
}

Point TextMeasurer::ToLogical(Point pixel) const {
    POINT point = ToWin32(pixel);
    ::DPtoLP(m_dc.Get(), &point, 1);
    return FromWin32(point);
}

Rect TextMeasurer::ToDevice(const Rect& logical) const {
    return Rect::FromCorners(ToDevice(logical.TopLeft()), ToDevice(logical.BottomRight()));
}

Rect TextMeasurer::ToLogical(const Rect& pixels) const {
    return Rect::FromCorners(ToLogical(pixels.TopLeft()), ToLogical(pixels.BottomRight()));
}

}  // namespace qg
