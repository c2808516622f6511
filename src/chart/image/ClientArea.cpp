// Scales points and rectangles between client pixels and image units.
#include "chart/image/ClientArea.h"

#include <algorithm>
#include <climits>

#include "chart/ChartLayout.h"
#include "win/Window.h"

namespace qg {
namespace {

// The product comes first, so a result that is a whole number is exact.
int Rescale(int value, int from, int to) {
    return ToInt(static_cast<double>(value) * to / from);
}

}  // namespace

Size DrawnPixels(Size client) {
    const int longer = std::max(client.width, client.height);
    if (longer <= SHRT_MAX || client.width <= 0 || client.height <= 0) {
        return client;
    }
    const double factor = double{SHRT_MAX} / longer;
    const auto scaled = [&](int side) { return std::max(ToInt(side * factor), 1); };
    return {scaled(client.width), scaled(client.height)};
}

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
