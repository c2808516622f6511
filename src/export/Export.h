// Hands a chart's image to the clipboard, a file, memory or a printer.
#pragma once

#include <windows.h>

#include <optional>

#include "core/Archive.h"
#include "core/Geometry.h"

namespace qg {

class RBaseEnt;

// Each of these builds the image once more at the given size, and leaves the window's image as it was. A
// refused argument gives a diagnostic. The caller keeps the chart alive, because a build notifies the host.

// Sizes in hundredths of a millimetre.
bool CopyMetaToClipboard(RBaseEnt& chart, Size size);
bool CopyMetaToFile(RBaseEnt& chart, Size size, const char* fileName);
bool CopyOleToClipboard(RBaseEnt& chart, Size size);

// The limits of a raster image, but for PNG files and blocks.
inline constexpr int kMinBitmapSide = 32;
inline constexpr int kMaxBitmapSide = 2000;

// Sizes in pixels.
bool CopyBitmapToClipboard(RBaseEnt& chart, Size size);
bool CopyBitmapToFile(RBaseEnt& chart, Size size, const char* fileName);
bool CopyJpegToFile(RBaseEnt& chart, Size size, const char* fileName);
std::optional<Bytes> CopyJpegToMemFile(RBaseEnt& chart, Size size);
bool CopyPngToClipboard(RBaseEnt& chart, Size size);
bool CopyPngToFile(RBaseEnt& chart, Size size, const char* fileName);
std::optional<Bytes> CopyPngToMemFile(RBaseEnt& chart, Size size);

// Prints one page without any user interface. The size is in hundredths of a millimetre, and 0 x 0 is the
// full page. A null `printer` stands for the default printer, which alone heeds the QGPO_ `orientation`.
bool PrintGraph(RBaseEnt& chart, HDC printer, Size size, int orientation);

}  // namespace qg
