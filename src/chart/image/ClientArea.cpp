// Scales points and rectangles between client pixels and image units.
#include "chart/image/ClientArea.h"

#include "chart/ChartLayout.h"
#include "win/Window.h"

namespace qg {
namespace {

// The product comes first, so a result that is a whole number is exact.
int Rescale(int value, int from, int to) {
    return ToInt(static_cast<double>(value) * to / from);
}

}  // namespace

ClientArea ClientArea::Of(HWND window) {
    const Rect client = ClientRect(window);
    return {client.Width(), client.Height()};
}

std::optional<Point> ClientArea::ToImage(Point pixel) const {
    if (Empty()) {
        return std::nullopt;
    }
    return Point{Rescale(pixel.x, width, kImageExtent), Rescale(pixel.y, height, kImageExtent)};
}

Point ClientArea::ToPixels(Point image) const {
    return {Rescale(image.x, kImageExtent, width), Rescale(image.y, kImageExtent, height)};
}

Rect ClientArea::ToPixels(const Rect& image) const {
    const Point from = ToPixels(image.TopLeft());
    const Point to = ToPixels(image.BottomRight());
    return {from.x, from.y, to.x, to.y};
}

}  // namespace qg
