// Reads bitmaps out of GDI, and lays out BMP files.
#include "export/Dib.h"

#include "win/Handles.h"

namespace qg {
namespace {

// Turns GDI bitmaps into plain pixel blocks and those into BMP files. SectionPixels gives a view
// of memory that the bitmap keeps, while BitmapToDIB copies the pixels, converted to the wanted
// depth. HeaderOf describes such a copy both to GDI and in the file that EncodeBmp lays out.
constexpr WORD kBmpSignature = 0x4D42;  // "BM"
// EncodeBmp writes both structures as raw memory, so padding in them would spoil the file.
static_assert(sizeof(BITMAPFILEHEADER) == 14 && sizeof(BITMAPINFOHEADER) == 40);

// The positive height declares the bottom row first, as Dib keeps its rows.
BITMAPINFOHEADER HeaderOf(const Dib& dib) {
    return {.biSize = sizeof(BITMAPINFOHEADER),
            .biWidth = dib.size.width,
            .biHeight = dib.size.height,
            .biPlanes = 1,
            .biBitCount = static_cast<WORD>(dib.bitCount),
            .biCompression = BI_RGB,
            .biSizeImage = static_cast<DWORD>(dib.pixels.size())};
}

BITMAP Describe(HBITMAP bitmap) {
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    return description;
}

}  // namespace

std::optional<DibView> SectionPixels(HBITMAP bitmap) {
    GdiFlush();  // for all drawing to be done
    DIBSECTION section{};
    // For a bitmap that is no DIB section, GetObject fills in only a BITMAP and returns that
    // smaller size. Palette depths are refused, because the view made here carries no palette.
    if (GetObjectA(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits ||
        section.dsBmih.biCompression != BI_RGB || section.dsBmih.biHeight < 0 ||
        section.dsBm.bmBitsPixel <= kPaletteBits) {
        return std::nullopt;
    }
    return DibView{.size = {section.dsBm.bmWidth, section.dsBm.bmHeight},
                   .bitCount = section.dsBm.bmBitsPixel,
                   .pixels = static_cast<const std::uint8_t*>(section.dsBm.bmBits)};
}

int BitsPerPixel(HBITMAP bitmap) {
    const BITMAP description = Describe(bitmap);
    return description.bmPlanes * description.bmBitsPixel;
}

std::optional<Dib> BitmapToDIB(HBITMAP bitmap, int bitCount) {
    const BITMAP description = Describe(bitmap);
    Dib dib{.size = {description.bmWidth, description.bmHeight}, .bitCount = bitCount};
    // A null bitmap leaves the description at zero and ends here with 0 bytes. For 10 x 5 pixels
    // at 24 bits, a row of 240 bits takes 32 bytes, and the whole 160.
    const int bytes = CheckedProduct(Saturate(dib.Stride()), dib.size.height).value_or(0);
    if (bytes == 0) {
        return std::nullopt;
    }
    dib.pixels.resize(bytes);

    // BITMAPINFO has room for a single colour, but GetDIBits writes up to 256 behind the header at
    // 8 bits.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[1 << kPaletteBits];
    } info{HeaderOf(dib)};
    if (GetDIBits(ClientDC(nullptr).Get(), bitmap, 0, dib.size.height, dib.pixels.data(),
                  reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) == 0) {
        return std::nullopt;
    }
    if (bitCount <= kPaletteBits) {
        dib.palette.assign(info.colors, info.colors + (1 << bitCount));
    }
    return dib;
}

Bytes EncodeBmp(Dib dib) {
    BITMAPINFOHEADER info = HeaderOf(dib);
    const std::size_t paletteSize = std::span(dib.palette).size_bytes();
    // Without a palette the pixels start at 14 + 40 = 54, and with 256 colours at 1078. The parts
    // must be written below in this same order.
    const auto pixelOffset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof info + paletteSize);
    BITMAPFILEHEADER header{
        .bfType = kBmpSignature, .bfSize = pixelOffset + info.biSizeImage, .bfOffBits = pixelOffset};

    Archive file;
    file.Raw(&header, sizeof header);
    file.Raw(&info, sizeof info);
    file.Raw(dib.palette.data(), paletteSize);
    file.Raw(dib.pixels.data(), dib.pixels.size());
    return file.TakeStored();
}

}  // namespace qg
