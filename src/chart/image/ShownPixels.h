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

// Of `count` levels that meet a cell, every how many-th is drawn: levels packed closer than the device shows
// apart look the same while each costs a figure. The cell's outline, through its four corners, shows no more
// of them apart than it has pixels, each edge measured along its longer direction, and one more. A level's
// lines cross the outline, and an edge shows no more crossings than its own pixels and one more, nor more
// than the levels between the heights at its ends; so a cell narrower than a pixel, which the levels cross
// along its length, shows few of them however long it is. That count is taken only where the stride it gives
// leaves no gap of more than a pixel between the levels drawn along any edge that they cross, as levels
// that lie far apart on one edge may crowd another. Heights that are not numbers leave only the outline.
inline std::size_t CellLevelStride(std::size_t count, const std::array<Point, 4>& corners,
                                   const CellHeights& heights, std::span<const float> levels, Size device) {
    std::int64_t scaled = 0;  // in pixels times image units
    std::int64_t crossings = 0;
    std::size_t unbroken = std::numeric_limits<std::size_t>::max();  // the most stride that leaves no gap
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const std::size_t next = (corner + 1) % corners.size();
        const Point from = corners[corner];
        const Point to = corners[next];
        const std::int64_t edge = std::max(std::abs(std::int64_t{to.x} - from.x) * device.width,
                                           std::abs(std::int64_t{to.y} - from.y) * device.height);
        scaled += edge;
        const std::int64_t shown = (edge + kImageExtent - 1) / kImageExtent + 1;
        if (std::isnan(heights[corner]) || std::isnan(heights[next])) {
            crossings += shown;
            unbroken = 1;
            continue;
        }
        const auto [low, high] =
            std::minmax({static_cast<float>(heights[corner]), static_cast<float>(heights[next])});
        const std::int64_t crossed =
            std::ranges::upper_bound(levels, high) - std::ranges::lower_bound(levels, low);
        crossings += std::min(shown, crossed);
        if (low < high && crossed > 0) {
            unbroken =
                std::min(unbroken, static_cast<std::size_t>(std::max<std::int64_t>(crossed / shown, 1)));
        }
    }
    constexpr std::int64_t kMostRoom = std::numeric_limits<std::int32_t>::max();
    const std::size_t byOutline = LevelStride(
        count, static_cast<std::size_t>(std::min((scaled + kImageExtent - 1) / kImageExtent + 1, kMostRoom)));
    const std::size_t byCrossings =
        LevelStride(count, static_cast<std::size_t>(std::clamp<std::int64_t>(crossings, 1, kMostRoom)));
    return std::max(byOutline, std::min(byCrossings, unbroken));
}

}  // namespace qg
