// Integer points, sizes and rectangles. Y grows downward, and all arithmetic saturates.
#pragma once

#include <algorithm>

#include "core/Numeric.h"

namespace qg {

// Small value types for layout in whole coordinates, with Rect built from and taken apart into
// Point and Size. Rect does not enforce the order of its edges: corners given in reverse, or
// shrinking too far, make a reversed rectangle, which counts as empty until Normalized sorts it.
// Operations return new values and leave their operands as they were.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {SatAdd(a.x, b.x), SatAdd(a.y, b.y)}; }
    friend constexpr Point operator-(Point a, Point b) { return {SatSub(a.x, b.x), SatSub(a.y, b.y)}; }
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// The right and bottom edges are outside the rectangle, as in Win32.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect FromSize(Point origin, Size size) {
        return {origin.x, origin.y, SatAdd(origin.x, size.width), SatAdd(origin.y, size.height)};
    }
    static constexpr Rect FromCorners(Point a, Point b) { return {a.x, a.y, b.x, b.y}; }
    // `dx` and `dy` are half the size: 3 around x = 10 gives the edges 7 and 13, a width of 6.
    static constexpr Rect Around(Point center, int dx, int dy) {
        return Rect{center.x, center.y, center.x, center.y}.Inflated(dx, dy);
    }

    constexpr int Width() const { return SatSub(right, left); }
    constexpr int Height() const { return SatSub(bottom, top); }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomRight() const { return {right, bottom}; }
    constexpr Point Center() const {
        // Adds in 64 bits, since two large edges can exceed an int. The division rounds toward
        // zero: edges 0 and 5 give 2, -5 and 0 give -2.
        return {Saturate((std::int64_t{left} + right) / 2), Saturate((std::int64_t{top} + bottom) / 2)};
    }

    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const {
        // Of two rectangles that share an edge, just one contains a point on it.
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Touching is not enough: a right edge at 10 and a left edge at 10 have nothing in common.
    constexpr bool Intersects(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // Compares edges alone, so a rectangle encloses itself.
    constexpr bool Encloses(const Rect& other) const {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }

    // All zero when the two have nothing in common.
    constexpr Rect Intersection(const Rect& other) const {
        const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.IsEmpty() ? Rect{} : common;
    }
    // Each edge saturates by itself, so a move up to the limits of int can change the size.
    constexpr Rect Offset(int dx, int dy) const {
        return {SatAdd(left, dx), SatAdd(top, dy), SatAdd(right, dx), SatAdd(bottom, dy)};
    }
    // Negative amounts shrink: edges 0 and 10 with -6 become 6 and 4, which is reversed.
    constexpr Rect Inflated(int dx, int dy) const {
        return {SatSub(left, dx), SatSub(top, dy), SatAdd(right, dx), SatAdd(bottom, dy)};
    }
    constexpr Rect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace qg
