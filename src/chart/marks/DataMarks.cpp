// What every painter of data points needs: symbol sizes, hot spots, and keeping labels off lines.
#include "chart/marks/DataMarks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/image/DeviceGrid.h"

namespace qg {
namespace {

// Logical units per pixel along the image's longer side, rounded up.
int UnitsPerPixel(const ImageSize& image) {
    // The inner 1 keeps an image without extent from dividing by zero.
    return ToInt(std::ceil(static_cast<double>(kImageExtent) / std::max({image.width, image.height, 1})));
}

// Not rounded, so that callers can compare fractions of a pixel. An empty image gives 0, which
// makes their minimum sizes take over.
double ToPixels(const ImageSize& image, int units) {
    return static_cast<double>(units) * std::max(image.width, image.height) / kImageExtent;
}

// Calls `visit(u, v)` every `step` units of u along the line from (u0, v0) to (u1, v1), short of its far end.
template <typename Visit>
void WalkLine(int u0, int v0, int u1, int v1, int step, Visit visit) {
    // `step` must be positive or the walk never ends. It runs upwards whichever end comes first:
    // from (10, 0) to (0, 20) in steps of 4 it visits u = 0, 4, 8 with v = 20, 12, 4. Equal ends
    // give no visit, hence no division by zero.
    for (int u = std::min(u0, u1); u < std::max(u0, u1); u = SatAdd(u, step)) {
        visit(u, ToInt(v0 + static_cast<double>(v1 - v0) * (u - u0) / (u1 - u0)));
    }
}

}  // namespace

Size CalcPointSymbolSize(const ImageSize& image, int pointSize) {
    constexpr double kSmallUnits = 15;
    constexpr double kGrowthPerSize = 0.125;
    const int size = std::clamp(pointSize, QGSZ_SMALL, QGSZ_LARGE);
    const int units = ToInt(kSmallUnits * (1 + kGrowthPerSize * size));
    // The least size grows with the setting too, so that sizes stay distinct on small images: size
    // 0 needs 2 pixels, size 2 needs 3.
    const double leastPixels = 2 + 0.5 * size;
    return ScaleByAspect(
        image, ToPixels(image, units) < leastPixels ? Scale(UnitsPerPixel(image), leastPixels) : units);
}

int LineSymbolUnits(int lineWidth) {
    constexpr int kSmall = 15;
    constexpr int kMedium = 22;
    constexpr int kLarge = 35;
    // Every other width, the tiny one included, gets the medium size, so PointSymbolUnits() must
    // test for tiny before it calls this.
    return lineWidth == QGSZ_SMALL ? kSmall : lineWidth == QGSZ_LARGE ? kLarge : kMedium;
}

int PointSymbolUnits(const ImageSize& image, int lineWidth) {
    constexpr int kTiny = 5;
    const int units = lineWidth == QGSZ_TINY ? kTiny : LineSymbolUnits(lineWidth);
    return ToPixels(image, units) < 1 ? UnitsPerPixel(image) : units;
}

Size SymbolSize(const ImageSize& image, int units) {
    // The aspect comes first: scaling an aligned size would take it off the pixel grid again.
    return AlignToDeviceGrid(image, ScaleByAspect(image, units));
}

Point BesidePoint(int symbol, Point at, Size half) {
    // Against the direction of each arrow, clockwise from the one that points up.
    constexpr std::array<Point, 8> kBehindArrow{
        {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};
    Point direction;
    if (symbol == QGPT_UPTRIANGLE || symbol == QGPT_SOLIDUPTRIANGLE) {
        // y grows downwards, so a triangle with its tip on top has to stand half its height below
        // the point.
        direction.y = 1;
    } else if (symbol == QGPT_DOWNTRIANGLE || symbol == QGPT_SOLIDDOWNTRIANGLE) {
        direction.y = -1;
    } else if (symbol >= QGPT_ARROWUP && symbol <= QGPT_ARROWUPLEFT) {
        // Relies on the arrow codes being consecutive and clockwise. The third arrow points right
        // and moves half a width to the left.
        direction = kBehindArrow[static_cast<std::size_t>(symbol - QGPT_ARROWUP)];
    }
    return at + Point{SatMul(direction.x, half.width), SatMul(direction.y, half.height)};
}

SymbolSpacer::SymbolSpacer(int density) {
    constexpr double kWidest = 0.21F;  // of the image
    constexpr double kPerDensity = 0.02F;
    // Density 0 keeps symbols 21% of the image apart and density 9 keeps them 3% apart. The clamp
    // keeps the share positive.
    m_spacing = Scale(kImageExtent, kWidest - kPerDensity * std::clamp(density, 0, kMaxSymbolDensity));
}

std::optional<Rect> RectTrail::Take(const Rect& rect) {
    const Rect inside = rect.Intersection(m_graph);
    // A refused rectangle does not become the last one, so a dense run is measured against the
    // last one taken, not against its neighbour.
    if (MeetsLast(rect) || inside.IsEmpty()) {
        return std::nullopt;
    }
    m_last = inside;
    return inside;
}

void PointHotSpots::Record(Point at, int subset, int point) {
    // A point whose rectangle meets the last recorded one, or lies off the graph, gets no hot
    // spot.
    if (const auto rect = m_trail.Take(Rect::Around(at, m_half.width, m_half.height))) {
        m_hotSpots.Add(*rect, QGHS_DATAPOINT, subset, point);
    }
}

// Steps are one character across and half a line down. Their minimum of 1 is what lets WalkLine()
// finish with a tiny font.
LineObstacles::LineObstacles(const ChartLayout& layout, Canvas& canvas, Size half)
    : m_labels(canvas.Labels()),
      m_trail(layout.graph),
      m_half(half),
      m_step{std::max(layout.baseFont.width, 1), std::max(layout.baseFont.height / 2, 1)} {}

void LineObstacles::Add(Point from, Point to) {
    const auto occupy = [this](int x, int y) {
        if (const auto rect = m_trail.Take(Rect::Around({x, y}, m_half.width, m_half.height))) {
            m_labels.Occupy(*rect);
        }
    };
    // Walking the longer direction keeps the rectangles close together on steep lines as well. For
    // those x and y trade places, and the lambda swaps them back. A segment of no length occupies
    // nothing.
    if (std::abs(to.x - from.x) > std::abs(to.y - from.y)) {
        WalkLine(from.x, from.y, to.x, to.y, m_step.width, occupy);
    } else {
        WalkLine(from.y, from.x, to.y, to.x, m_step.height, [&](int y, int x) { occupy(x, y); });
    }
}

}  // namespace qg
