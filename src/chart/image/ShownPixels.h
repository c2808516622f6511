// How finely the device shows the image, for painters that need draw no finer than its pixels.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>

#include "chart/ChartLayout.h"
#include "chart/image/Canvas.h"
#include "core/Contours.h"

namespace qg {

// The pixels that the image's square of units is shown on. A portable picture is taken to show every unit.
inline Size ShownSize(const Canvas& canvas, const ImageSize& image) {
    if (canvas.IsPortable()) {
        return {kImageExtent, kImageExtent};
    }
    return {std::clamp(image.width, 1, kImageExtent), std::clamp(image.height, 1, kImageExtent)};
}

// How many levels the outline through a cell's four corners can show apart on the device: no more than the
// outline has pixels, each edge measured along its longer direction, and one more. A level's lines cross
// the outline, and an edge shows no more crossings than its own pixels and one more, nor more than the levels
// between the heights at its ends where both are numbers. So a cell narrower than a pixel, which the same
// levels cross along its length, shows few of them however long it is.
inline std::size_t OutlineRoom(const std::array<Point, 4>& corners, const CellHeights& heights,
                               std::span<const float> levels, Size device) {
    std::int64_t scaled = 0;  // in pixels times image units
    std::int64_t crossings = 0;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const std::size_t next = (corner + 1) % corners.size();
        const Point from = corners[corner];
        const Point to = corners[next];
        const std::int64_t edge = std::max(std::abs(std::int64_t{to.x} - from.x) * device.width,
                                           std::abs(std::int64_t{to.y} - from.y) * device.height);
        scaled += edge;
        std::int64_t shown = (edge + kImageExtent - 1) / kImageExtent + 1;
        if (!std::isnan(heights[corner]) && !std::isnan(heights[next])) {
            const auto [low, high] =
                std::minmax({static_cast<float>(heights[corner]), static_cast<float>(heights[next])});
            shown = std::min<std::int64_t>(
                shown, std::ranges::upper_bound(levels, high) - std::ranges::lower_bound(levels, low));
        }
        crossings += shown;
    }
    const std::int64_t room = std::min((scaled + kImageExtent - 1) / kImageExtent + 1, crossings);
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(room, 1, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace qg
