// Conversions between logical units and the pixels of the image.
#include "chart/image/DeviceGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qg {
namespace {

// A position this far past a pixel, or this far before the next, counts as lying on it.
constexpr double kJustPast = 0.2F;
constexpr double kJustBefore = 0.8F;

// How far the searches go, in pixels.
constexpr double kCenterReach = 1.8F;
constexpr double kEdgeReach = 2.8F;

double UnitsPerPixel(int pixels) {
    return static_cast<double>(kImageExtent) / pixels;
}

// Truncation keeps the sign, so a negative position has a fraction of zero or less and counts as
// aligned at once.
double PixelFraction(int units, double unitsPerPixel) {
    const double pixels = units / unitsPerPixel;
    return pixels - std::trunc(pixels);
}

// With 2.5 units to a pixel, a centre at 11 lies at 4.4 pixels and moves to 12, at 4.8, which is
// close enough to the next pixel. The step limit ends the search when no position qualifies.
int AlignCenter(int center, int pixels) {
    const double unit = UnitsPerPixel(pixels);
    for (int steps = ToInt(unit * kCenterReach); steps > 0; --steps) {
        const double fraction = PixelFraction(center, unit);
        // Compared as floats, so that a fraction of exactly 0.2 or 0.8 stays where it is.
        if (static_cast<float>(fraction) <= kJustPast || static_cast<float>(fraction) >= kJustBefore) {
            break;
        }
        center = SatAdd(center, 1);
    }
    return center;
}

// Only a position just past a pixel will do here, not one just before it. With 2.5 units to a
// pixel, a left edge at 11 moves up to 13, at 5.2 pixels, and a right edge at 11 moves down to 10,
// at 4.0.
int AlignEdge(int edge, int pixels, int direction) {
    const double unit = UnitsPerPixel(pixels);
    for (int steps = ToInt(unit * kEdgeReach); steps > 0 && PixelFraction(edge, unit) > kJustPast; --steps) {
        edge = SatAdd(edge, direction);
    }
    return edge;
}

// The product is formed in 64 bits, so a large coordinate cannot overflow before the division.
int ToPixel(int units, int pixels) {
    return Saturate(std::int64_t{units} * pixels / kImageExtent);
}

}  // namespace

// Both axes span the same number of units, so on an image twice as wide as high a unit covers
// twice as many pixels across as down. With aspect 2, size 10 gives 10 by 20; with aspect 0.5 it
// gives 20 by 10.
Size ScaleByAspect(const ImageSize& image, int size) {
    const double aspect = image.aspect;
    return aspect > 1 ? Size{size, Scale(size, aspect)} : Size{ToInt(size / aspect), size};
}

Size AlignToDeviceGrid(const ImageSize& image, Size half) {
    const double unitX = UnitsPerPixel(image.width);
    const double unitY = UnitsPerPixel(image.height);
    for (int steps = ToInt(std::max(unitX, unitY) * kEdgeReach); steps > 0; --steps) {
        if (PixelFraction(half.width, unitX) <= kJustPast || PixelFraction(half.height, unitY) <= kJustPast) {
            break;
        }
        // Steps the smaller side by one unit and derives the other from it again, so the symbol
        // keeps its proportions while it grows.
        half = ScaleByAspect(image, SatAdd(image.aspect > 1 ? half.width : half.height, 1));
    }
    return half;
}

Point AlignCenterToDeviceGrid(const ImageSize& image, Point center) {
    return {AlignCenter(center.x, image.width), AlignCenter(center.y, image.height)};
}

Rect AlignRectToDeviceGrid(const ImageSize& image, const Rect& rect) {
    return {AlignEdge(rect.left, image.width, 1), AlignEdge(rect.top, image.height, 1),
            AlignEdge(rect.right, image.width, -1), AlignEdge(rect.bottom, image.height, -1)};
}

Rect ToPixels(const Rect& rect, Size pixels) {
    return {ToPixel(rect.left, pixels.width), ToPixel(rect.top, pixels.height),
            ToPixel(rect.right, pixels.width), ToPixel(rect.bottom, pixels.height)};
}

Rect OnLastPixels(const ChartLayout& layout, Rect rect) {
    const Size pixels = ImagePixels(layout).Extent();
    // With 400 pixels the limit is 399/400 of the extent, where the last pixel begins. A count of
    // one would give 0 and flatten the rectangle, so the full extent stands in for it.
    const auto last = [](int count) {
        return count > 1 ? static_cast<int>(std::int64_t{kImageExtent} * (count - 1) / count) : kImageExtent;
    };
    rect.right = std::min(rect.right, last(pixels.width));
    rect.bottom = std::min(rect.bottom, last(pixels.height));
    return rect;
}

Rect ImagePixels(const ChartLayout& layout) {
    const ForcedImage& forced = layout.forced;
    // The forced width alone decides; the height is not tested.
    return forced.width != 0 ? Rect::FromSize({forced.left, forced.top}, {forced.width, forced.height})
                             : Rect::FromSize({}, layout.image.Pixels());
}

Rect ClipPixels(const ChartLayout& layout, const Rect& rect) {
    const Rect image = ImagePixels(layout);
    return ToPixels(rect, image.Extent()).Offset(image.left, image.top);
}

Rect BoxClipPixels(const ChartState& state, const Rect& box) {
    const Rect pixels = ClipPixels(state.layout, box);
    // Pixels of 10, 10, 50, 50 become 11, 11, 50, 50 for an inset border and 10, 10, 51, 51 for
    // the others.
    const Rect moved = pixels.Offset(1, 1);
    return state.style.borderStyle == QGBS_INSET ? Rect{moved.left, moved.top, pixels.right, pixels.bottom}
                                                 : Rect{pixels.left, pixels.top, moved.right, moved.bottom};
}

bool ClipsData(const ChartState& state, const Canvas& canvas) {
    return !state.style.noClipping && !canvas.ClipSuppressed();
}

void ClipToBox(const ChartState& state, Canvas& canvas, const Rect& box) {
    if (ClipsData(state, canvas)) {
        canvas.Layer(Layer::Plot).SelectClipRect(BoxClipPixels(state, box));
    }
}

void ClipToImage(const ChartState& state, Canvas& canvas) {
    // The same test as in ClipToBox, so the region is opened up under the condition under which it
    // was narrowed.
    if (ClipsData(state, canvas)) {
        canvas.Layer(Layer::Plot).SelectClipRect(ImagePixels(state.layout));
    }
}

}  // namespace qg
