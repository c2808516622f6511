// Exports a chart as a bitmap, a BMP file, a JPEG or a PNG: render, encode, deliver.
#include "chart/Diagnostics.h"
#include "chart/base/RBaseEnt.h"
#include "export/Codecs.h"
#include "export/Delivery.h"
#include "export/Export.h"
#include "export/ExportImage.h"
#include "win/Storage.h"

namespace qg {
namespace {

// Each exporter checks the size before it renders the chart, then turns the bitmap into encoded
// bytes and passes them to a file, the clipboard or the caller. A refused or failed step shows up
// as an empty bitmap or optional, which the next condition turns into false or nothing. JPEG and
// PNG files are built by the same functions that fill memory blocks. PNG takes any positive size,
// except on its way to the clipboard, where the limits of the other formats hold.
bool CheckSides(Size size, int shortest, int longest) {
    // The shorter side meets the lower limit and the longer one the upper, so two tests cover both
    // sides: 0 x 500 with a lower limit of 1 fails because min gives 0.
    const bool valid =
        std::min(size.width, size.height) >= shortest && std::max(size.width, size.height) <= longest;
    if (!valid) {
        Diagnose(QGERR_BITMAPDIMENSION);
    }
    return valid;
}

bool CheckBitmapSize(Size size) {
    return CheckSides(size, kMinBitmapSide, kMaxBitmapSide) && CheckExportAspect(size.width, size.height);
}

bool HasPaletteScreen() {
    const ClientDC screen(nullptr);
    return GetDeviceCaps(screen.Get(), PLANES) == 1 && GetDeviceCaps(screen.Get(), BITSPIXEL) == kPaletteBits;
}

// Unlike the other formats, JPEG and PNG files fail without asking the user.
bool WriteIfEncoded(const char* fileName, const std::optional<Bytes>& file) {
    return file && WriteWholeFile(fileName, *file);
}

}  // namespace

bool CopyBitmapToClipboard(RBaseEnt& chart, Size size) {
    // An empty bitmap stands for a refused size as well as a failed rendering, and either one ends
    // the work before the clipboard is touched.
    UniqueBitmap bitmap = CheckBitmapSize(size) ? RenderBitmap(chart, size) : UniqueBitmap();
    return bitmap && Clipboard(chart.Handle()).Put(CF_BITMAP, std::move(bitmap));
}

bool CopyBitmapToFile(RBaseEnt& chart, Size size, const char* fileName) {
    if (!CheckBitmapSize(size) || !CheckFileName(fileName)) {
        return false;
    }
    const UniqueBitmap bitmap = RenderBitmap(chart, size);
    // A BMP keeps the depth of the rendered bitmap, whereas a JPEG is converted to kTrueColorBits
    // whatever the screen has.
    std::optional<Dib> dib = BitmapToDIB(bitmap.Get(), BitsPerPixel(bitmap.Get()));
    return dib && WriteFileOrAsk(chart.Handle(), fileName, EncodeBmp(std::move(*dib)));
}

std::optional<Bytes> CopyJpegToMemFile(RBaseEnt& chart, Size size) {
    if (!CheckBitmapSize(size)) {
        return std::nullopt;
    }
    // The rendered bitmap is a temporary that lives to the end of this statement, so its handle
    // stays valid during the conversion.
    const std::optional<Dib> dib = BitmapToDIB(RenderBitmap(chart, size).Get(), kTrueColorBits);
    return dib ? EncodeJpeg(*dib, chart.State().exports.jpegQuality) : std::nullopt;
}

bool CopyJpegToFile(RBaseEnt& chart, Size size, const char* fileName) {
    return CheckBitmapSize(size) && CheckFileName(fileName) &&
           WriteIfEncoded(fileName, CopyJpegToMemFile(chart, size));
}

// Hosts rely on a PNG file or block having any size and shape.
std::optional<Bytes> CopyPngToMemFile(RBaseEnt& chart, Size size) {
    if (!CheckSides(size, 1, kIntMax)) {
        return std::nullopt;
    }
    // Most screens have 32 bits per pixel, and then the pixels are encoded where they were drawn.
    UniqueBitmap bitmap = RenderBitmap(chart, size, Surface::Readable);
    // The view refers to pixels that the bitmap owns, so the bitmap must stay alive and in place
    // while the view is in use. The copy is made only when there is no such view.
    const std::optional<DibView> section = SectionPixels(bitmap.Get());
    const std::optional<Dib> dib =
        section ? std::nullopt
                : BitmapToDIB(bitmap.Get(),
                              BitsPerPixel(bitmap.Get()) <= kPaletteBits ? kPaletteBits : kTrueColorBits);

    const ExportSettings& settings = chart.State().exports;
    PngOptions options{.interlaced = settings.pngInterlace != 0};
    if (settings.pngTransparent) {
        options.transparentColor = settings.pngTransparentColor;
    }
    if (section) {
        // Encoding has to finish before KeepSurface takes the bitmap, since the section still
        // reads its pixels.
        std::optional<Bytes> file = EncodePng(*section, options);
        KeepSurface(std::move(bitmap));
        return file;
    }
    return dib ? EncodePng(dib->View(), options) : std::nullopt;
}

bool CopyPngToFile(RBaseEnt& chart, Size size, const char* fileName) {
    return CheckFileName(fileName) && !HasPaletteScreen() &&
           WriteIfEncoded(fileName, CopyPngToMemFile(chart, size));
}

bool CopyPngToClipboard(RBaseEnt& chart, Size size) {
    const std::optional<Bytes> file = CheckBitmapSize(size) ? CopyPngToMemFile(chart, size) : std::nullopt;
    return file && CopyBytesToClipboard(chart.Handle(), RegisterClipboardFormatA("PNG"), *file);
}

}  // namespace qg
