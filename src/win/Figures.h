// Brings polylines and polygons within the limits of a classic metafile.
#pragma once

#include <windows.h>

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

#include "core/Geometry.h"

namespace qg {

using Vertices = std::vector<POINT>;

// A record counts its vertices in 15 bits; this leaves a wide margin.
inline constexpr std::size_t kMaxRecordVertices = 16000;

constexpr int To16Bits(int value) {
    return std::clamp(value, SHRT_MIN, SHRT_MAX);
}
constexpr POINT To16Bits(Point point) {
    return {To16Bits(point.x), To16Bits(point.y)};
}
constexpr Rect To16Bits(const Rect& rect) {
    return {To16Bits(rect.left), To16Bits(rect.top), To16Bits(rect.right), To16Bits(rect.bottom)};
}

// Of each run of vertices with equal x, keeps the first, the two extremes in their order, and the last.
void ThinColumns(Vertices& vertices);

// Pieces of at most kMaxRecordVertices that together fill the same area, in either fill mode. Their edges are
// not the polygon's outline.
std::vector<Vertices> SplitPolygon(Vertices polygon);

}  // namespace qg
