// Thinning of the vertex columns of areas, and the halving of polygons that are too long for one record.
#include "win/Figures.h"

namespace qg {
namespace {

using Axis = LONG POINT::*;

constexpr Axis Across(Axis axis) {
    return axis == &POINT::x ? &POINT::y : &POINT::x;
}

// Vertices between two others on the same vertical or horizontal line add nothing to the filled area.
void AppendCorner(Vertices& polygon, POINT vertex) {
    if (const std::size_t size = polygon.size(); size >= 2) {
        const POINT a = polygon[size - 2];
        const POINT b = polygon[size - 1];
        if ((a.x == b.x && b.x == vertex.x) || (a.y == b.y && b.y == vertex.y)) {
            polygon.pop_back();
        }
    }
    polygon.push_back(vertex);
}

// Where an edge meets the line `axis` = `cut`; the same whichever way the edge runs.
POINT Crossing(POINT a, POINT b, Axis axis, LONG cut) {
    if (a.*axis > b.*axis) {
        std::swap(a, b);
    }
    const Axis across = Across(axis);
    const double fraction = static_cast<double>(cut - a.*axis) / (b.*axis - a.*axis);
    POINT crossing{};
    crossing.*axis = cut;
    crossing.*across = a.*across + RoundToInt(fraction * (b.*across - a.*across));
    return crossing;
}

// The part of a polygon below the cut (side -1) or above it (side 1). Winding numbers there are unchanged.
Vertices Half(const Vertices& polygon, Axis axis, LONG cut, int side) {
    const auto inside = [&](POINT vertex) { return (vertex.*axis - cut) * side > 0; };
    Vertices half;
    POINT previous = polygon.back();
    for (const POINT vertex : polygon) {
        if (inside(previous) != inside(vertex)) {
            AppendCorner(half, Crossing(previous, vertex, axis, cut));
        }
        if (inside(vertex)) {
            AppendCorner(half, vertex);
        }
        previous = vertex;
    }
    return half;
}

// The last resort, for a scribble that crosses every cut: triangles from the first vertex.
void SplitAsFan(const Vertices& polygon, std::size_t maxVertices, std::vector<Vertices>& pieces) {
    const std::size_t step = maxVertices - 2;
    for (std::size_t start = 1; start + 1 < polygon.size(); start += step) {
        const auto rim = std::span(polygon).subspan(start, std::min(step + 1, polygon.size() - start));
        pieces.emplace_back(rim.begin(), rim.end()).push_back(polygon.front());
    }
}

void Split(Vertices polygon, std::size_t maxVertices, std::vector<Vertices>& pieces) {
    if (polygon.size() <= maxVertices) {
        pieces.push_back(std::move(polygon));
        return;
    }
    for (const Axis axis : {&POINT::x, &POINT::y}) {
        Vertices sorted = polygon;
        const auto median = sorted.begin() + std::ssize(sorted) / 2;
        std::ranges::nth_element(sorted, median, {}, axis);
        Vertices low = Half(polygon, axis, (*median).*axis, -1);
        Vertices high = Half(polygon, axis, (*median).*axis, 1);
        // Insisting on real progress bounds the depth of the recursion and the total number of vertices.
        if (std::max(low.size(), high.size()) <= polygon.size() / 4 * 3) {
            Split(std::move(low), maxVertices, pieces);
            Split(std::move(high), maxVertices, pieces);
            return;
        }
    }
    SplitAsFan(polygon, maxVertices, pieces);
}

}  // namespace

void ThinAreaColumns(Vertices& vertices) {
    std::size_t kept = 0;
    for (std::size_t first = 0, end = 0; first < vertices.size(); first = end) {
        for (end = first + 1; end < vertices.size() && vertices[end].x == vertices[first].x; ++end) {
        }
        vertices[kept++] = vertices[first];
        if (end - first > 1) {
            vertices[kept++] = vertices[end - 1];
        }
    }
    vertices.resize(kept);
}

std::vector<Vertices> SplitPolygon(Vertices polygon, std::size_t maxVertices) {
    std::vector<Vertices> pieces;
    Split(std::move(polygon), std::max<std::size_t>(maxVertices, 3), pieces);
    return pieces;
}

}  // namespace qg
