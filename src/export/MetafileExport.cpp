// Exports a chart as a placeable metafile, a clipboard picture or an embedded object.
#include <array>

#include "chart/base/RBaseEnt.h"
#include "chart/stream/WholeStream.h"
#include "export/Delivery.h"
#include "export/Export.h"
#include "export/ExportImage.h"
#include "win/Storage.h"

namespace qg {
namespace {

constexpr std::uint32_t kPlaceableSignature = 0x9AC6CDD7;
constexpr int kPlaceableUnitsPerInch = 1000;
constexpr float kSizeUnitsPerPlaceableUnit = 2.54f;

constexpr WORD kNativeSignature = 0xDEDE;
constexpr WORD kNativeVersion = 1;
// The object's class, followed by an empty document name and an empty item name.
constexpr std::array<std::uint8_t, 40> kOwnerLink{'T', 'e', 's', 't'};

// A picture that will be shown at an unknown size can use neither clip regions nor fonts sized in pixels.
UniqueMetafile BuildScalableImage(RBaseEnt& chart, Size size) {
    ExportSession session(chart);
    UniqueMetafile image;
    {
        const ScopedValue unclipped(chart.Stage().suppressClip, true);
        const ScopedValue proportional(chart.State().fonts.fixedFonts, 0);
        image = session.Build(size);
    }
    session.RebuildWindowImage();
    return image;
}

Bytes PlaceableHeader(Size size) {
    double right = static_cast<float>(size.width) / kSizeUnitsPerPlaceableUnit;
    double bottom = static_cast<float>(size.height) / kSizeUnitsPerPlaceableUnit;
    int unitsPerInch = kPlaceableUnitsPerInch;
    // The bounds have 16 bits, so a larger picture needs coarser units.
    if (const double longest = std::max(right, bottom); ToInt(longest) > SHRT_MAX) {
        const double fit = SHRT_MAX / longest;
        unitsPerInch = std::max(Scale(kPlaceableUnitsPerInch, fit), 1);
        const double factor = std::min(fit, static_cast<double>(unitsPerInch) / kPlaceableUnitsPerInch);
        right *= factor;
        bottom *= factor;
    }
    // Signature, handle, left, top, right, bottom, units per inch, 32 reserved bits.
    std::array<WORD, 10> words{
        LOWORD(kPlaceableSignature), HIWORD(kPlaceableSignature), 0, 0, 0, LOWORD(ToInt(right)),
        LOWORD(ToInt(bottom)),       LOWORD(unitsPerInch)};
    WORD checksum = 0;
    for (const WORD word : words) {
        checksum ^= word;
    }
    Archive header;
    header.io(words, checksum);
    return header.TakeStored();
}

bool AppendMetafile(Bytes& file, HMETAFILE image) {
    const std::size_t start = file.size();
    const UINT length = GetMetaFileBitsEx(image, 0, nullptr);
    file.resize(start + length);
    return length != 0 && GetMetaFileBitsEx(image, length, file.data() + start) == length;
}

bool PutPicture(Clipboard& clipboard, UniqueMetafile image, Size size) {
    const METAFILEPICT picture{MM_ANISOTROPIC, size.width, size.height, image.Get()};
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(&picture), sizeof picture);
    if (!image || !clipboard.Put(CF_METAFILEPICT, CopyToGlobal(bytes))) {
        return false;
    }
    image.Release();
    return true;
}

UniqueGlobal NativeData(RBaseEnt& chart, Size size) {
    std::array<WORD, 5> header{kNativeSignature, kNativeVersion, LOWORD(chart.ObjectType()),
                               LOWORD(size.width), LOWORD(size.height)};
    Archive head;
    head.io(header);
    return StreamInGlobal(chart, false, head.Stored()).block;
}

}  // namespace

bool CopyMetaToClipboard(RBaseEnt& chart, Size size) {
    if (!CheckExportSize(size.width, size.height)) {
        return false;
    }
    Clipboard clipboard(chart.Handle());
    return clipboard && PutPicture(clipboard, BuildScalableImage(chart, size), size);
}

bool CopyMetaToFile(RBaseEnt& chart, Size size, const char* fileName) {
    if (!CheckExportSize(size.width, size.height) || !CheckFileName(fileName)) {
        return false;
    }
    const UniqueMetafile image = BuildScalableImage(chart, size);
    Bytes file = PlaceableHeader(size);
    return image && AppendMetafile(file, image.Get()) && WriteFileOrAsk(chart.Handle(), fileName, file);
}

bool CopyOleToClipboard(RBaseEnt& chart, Size size) {
    if (!CheckExportSize(size.width, size.height)) {
        return false;
    }
    // Emptied at once: a copy that fails leaves no older object behind for a paste to mistake for this one.
    Clipboard clipboard(chart.Handle());
    if (!clipboard || !clipboard.Empty()) {
        return false;
    }
    const UINT objectLink = RegisterClipboardFormatA("ObjectLink");  // registered for containers, never set
    const UINT ownerLink = RegisterClipboardFormatA("OwnerLink");
    const UINT native = RegisterClipboardFormatA("Native");
    if (!objectLink || !ownerLink || !native) {
        return false;
    }
    ExportSession session(chart);
    UniqueMetafile image = session.Build(size);
    session.RebuildWindowImage();
    if (!image) {
        return false;
    }
    UniqueGlobal nativeData = NativeData(chart, size);
    const bool complete = PutPicture(clipboard, std::move(image), size) &&
                          clipboard.Put(native, std::move(nativeData)) &&
                          clipboard.Put(ownerLink, CopyToGlobal(kOwnerLink));
    if (!complete) {
        clipboard.Empty();
    }
    return complete;
}

}  // namespace qg
