// The pixels of a bitmap in device-independent form, and the BMP file that holds them.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <vector>

#include "core/Archive.h"

namespace qg {

inline constexpr int kPaletteBits = 8;
inline constexpr int kTrueColorBits = 24;  // blue, green, red
inline constexpr int kDeepBits = 32;       // blue, green, red and a byte unused

// The pixels of a DIB wherever they are held, such as in a DIB section.
struct DibView {
    Size size;
    int bitCount = 0;
    std::span<const RGBQUAD> palette;      // empty above kPaletteBits
    const std::uint8_t* pixels = nullptr;  // the bottom row first

    // Rows are padded to 32 bits.
    std::size_t Stride() const {
        return static_cast<std::size_t>((std::int64_t{size.width} * bitCount + 31) / 32 * 4);
    }
    // Counted from the top.
    const std::uint8_t* Row(int y) const { return pixels + (size.height - 1 - y) * Stride(); }
};

struct Dib {
    Size size;
    int bitCount = 0;
    std::vector<RGBQUAD> palette;  // empty above kPaletteBits
    Bytes pixels;                  // the bottom row first

    DibView View() const { return {size, bitCount, palette, pixels.data()}; }
    std::size_t Stride() const { return View().Stride(); }
    const std::uint8_t* Row(int y) const { return View().Row(y); }
};

// The pixels of a DIB section; nothing for another bitmap.
std::optional<DibView> SectionPixels(HBITMAP bitmap);

int BitsPerPixel(HBITMAP bitmap);

// The bitmap must not be selected into a device context. Nothing for a null one.
std::optional<Dib> BitmapToDIB(HBITMAP bitmap, int bitCount);

Bytes EncodeBmp(Dib dib);

}  // namespace qg
