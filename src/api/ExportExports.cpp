// The exported functions that copy a chart's image to the clipboard, a file, memory or a printer.
#include "api/Frame.h"
#include "export/Export.h"
#include "win/Storage.h"

using namespace qg;

namespace {

template <typename Exporter, typename... Arguments>
int Export(Exporter exporter, HWND handle, const SIZE* size, Arguments... arguments) {
    return WithChart(
        handle, 0, [&](RBaseEnt& chart) { return size && exporter(chart, FromWin32(*size), arguments...); });
}

// Returns the length of the file, which the block may exceed. A failure stores a null handle.
template <typename Encoder>
DWORD ExportToBlock(Encoder encoder, HWND handle, const SIZE* size, HGLOBAL* block) {
    return WithChart(handle, DWORD{0}, [&](RBaseEnt& chart) -> DWORD {
        if (!block) {
            return 0;
        }
        *block = nullptr;
        const std::optional<Bytes> file = size ? encoder(chart, FromWin32(*size)) : std::nullopt;
        if (file) {
            *block = CopyToGlobal(*file).Release();
        }
        return *block ? static_cast<DWORD>(file->size()) : 0;
    });
}

}  // namespace

int WINAPI QGcopymetatoclipboard(HWND handle, const SIZE* size) {
    return Export(CopyMetaToClipboard, handle, size);
}

int WINAPI QGcopymetatofile(HWND handle, const SIZE* size, const char* fileName) {
    return Export(CopyMetaToFile, handle, size, fileName);
}

int WINAPI QGcopyoletoclipboard(HWND handle, const SIZE* size) {
    return Export(CopyOleToClipboard, handle, size);
}

int WINAPI QGcopybitmaptoclipboard(HWND handle, const SIZE* size) {
    return Export(CopyBitmapToClipboard, handle, size);
}

int WINAPI QGcopybitmaptofile(HWND handle, const SIZE* size, const char* fileName) {
    return Export(CopyBitmapToFile, handle, size, fileName);
}

// The clipboard has no standard format for JPEG, so it gets a bitmap.
int WINAPI QGcopyjpegtoclipboard(HWND handle, const SIZE* size) {
    return Export(CopyBitmapToClipboard, handle, size);
}

int WINAPI QGcopyjpegtofile(HWND handle, const SIZE* size, const char* fileName) {
    return Export(CopyJpegToFile, handle, size, fileName);
}

DWORD WINAPI QGcopyjpegtohglobal(HWND handle, const SIZE* size, HGLOBAL* block) {
    return ExportToBlock(CopyJpegToMemFile, handle, size, block);
}

int WINAPI QGcopypngtoclipboard(HWND handle, const SIZE* size) {
    return Export(CopyPngToClipboard, handle, size);
}

int WINAPI QGcopypngtofile(HWND handle, const SIZE* size, const char* fileName) {
    return Export(CopyPngToFile, handle, size, fileName);
}

DWORD WINAPI QGcopypngtohglobal(HWND handle, const SIZE* size, HGLOBAL* block) {
    return ExportToBlock(CopyPngToMemFile, handle, size, block);
}

int WINAPI QGprintgraph(HWND handle, HDC printer, int width, int height, int orientation) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        return PrintGraph(chart, printer, {width, height}, orientation);
    });
}
