// What every painter of data points needs: symbol sizes, hot spots, and keeping labels off lines.
#pragma once

#include <cstdlib>

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

// The greatest QGP_nDATASHADOWDEPTH.
inline constexpr int kMaxSymbolDensity = 9;

// Half the size of markers and data-point hot spots, for a QGP_nPOINTSIZE. Not yet aligned to pixels.
Size CalcPointSymbolSize(const ImageSize& image, int pointSize);

// Half the size, for a QGP_nDATALINEWIDTH, of the symbols on lines and bars...
int LineSymbolUnits(int lineWidth);
// ...and of those that stand for points, which have a fourth, tiny size and are at least one pixel.
int PointSymbolUnits(const ImageSize& image, int lineWidth);

// A half size made to look square, and aligned to pixels.
Size SymbolSize(const ImageSize& image, int units);

// Where a triangle or an arrow must stand for its tip to touch `at`. Other symbols stay.
Point BesidePoint(int symbol, Point at, Size half);

constexpr Point Midpoint(Point a, Point b) {
    return Rect{a.x, a.y, b.x, b.y}.Center();
}

// Whether the points are at most `distance` apart in x and in y. Coordinates lie within 16 bits.
inline bool IsWithin(Point a, Point b, int distance) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)) <= distance;
}

// Keeps the symbols that tell monochrome lines apart at a distance from each other.
class SymbolSpacer {
public:
    // From QGP_nDATASHADOWDEPTH: the higher, the closer.
    explicit SymbolSpacer(int density);

    bool HasRoomAt(Point at) const { return !IsWithin(at, m_last, m_spacing); }
    void Placed(Point at) { m_last = at; }

private:
    int m_spacing;
    Point m_last;
};

// Thins out a sequence of rectangles, so that dense data leave short lists.
class RectTrail {
public:
    explicit RectTrail(const Rect& graph) : m_graph(graph) {}

    // The part of `rect` within the graph; nothing if there is none or `rect` meets the last one taken.
    std::optional<Rect> Take(const Rect& rect);
    bool MeetsLast(const Rect& rect) const { return rect.Intersects(m_last); }

private:
    Rect m_graph;
    Rect m_last{0, 0, 1, 1};
};

// Records the hot spots of one pass over data points.
class PointHotSpots {
public:
    PointHotSpots(const ChartLayout& layout, Canvas& canvas, Size half, bool enabled)
        : m_hotSpots(canvas.HotSpots()), m_trail(layout.graph), m_half(half), m_enabled(enabled) {}

    void Add(Point at, int subset, int point) {
        if (m_enabled) {
            Record(at, subset, point);
        }
    }

private:
    void Record(Point at, int subset, int point);

    HotSpots& m_hotSpots;
    RectTrail m_trail;
    Size m_half;
    bool m_enabled;
};

// Occupies small rectangles along the segments of one pass, so that labels keep off the lines.
class LineObstacles {
public:
    LineObstacles(const ChartLayout& layout, Canvas& canvas, Size half);

    // Coordinates lie within 16 bits.
    void Add(Point from, Point to);

private:
    LabelSpace& m_labels;
    RectTrail m_trail;
    Size m_half;
    Size m_step;
};

}  // namespace qg
