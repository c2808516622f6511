// How finely the device shows the image, for painters that need draw no finer than its pixels.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "chart/ChartLayout.h"
#include "chart/image/Canvas.h"

namespace qg {

// The pixels that the image's square of units is shown on. A portable picture is taken to show every unit.
inline Size ShownSize(const Canvas& canvas, const ImageSize& image) {
    if (canvas.IsPortable()) {
        return {kImageExtent, kImageExtent};
    }
    return {std::clamp(image.width, 1, kImageExtent), std::clamp(image.height, 1, kImageExtent)};
}

// The length of the outline through the four corners, in the device's pixels, each edge measured along its
// longer direction.
inline std::size_t OutlinePixels(const std::array<Point, 4>& corners, Size device) {
    std::int64_t scaled = 0;  // in pixels times image units
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Point from = corners[corner];
        const Point to = corners[(corner + 1) % corners.size()];
        scaled += std::max(std::abs(std::int64_t{to.x} - from.x) * device.width,
                           std::abs(std::int64_t{to.y} - from.y) * device.height);
    }
    const std::int64_t pixels = (scaled + kImageExtent - 1) / kImageExtent;
    return static_cast<std::size_t>(std::min<std::int64_t>(pixels, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace qg
