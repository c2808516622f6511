// Encodes pixels with libjpeg and libpng. An error of either gives an empty result and nothing worse.
#pragma once

#include <optional>

#include "export/Dib.h"

namespace qg {

// Written into the files as their maker.
inline constexpr char kImageSoftware[] = "QGGraphs";

// Takes kTrueColorBits. The quality is limited to 1..100.
std::optional<Bytes> EncodeJpeg(const Dib& dib, int quality);

struct PngOptions {
    bool interlaced = false;
    std::optional<COLORREF> transparentColor;
};

// Takes kDeepBits, kTrueColorBits or kPaletteBits.
std::optional<Bytes> EncodePng(const DibView& dib, const PngOptions& options);

}  // namespace qg
