// Brings polylines and polygons within the limits of a classic metafile.
#pragma once

#include <windows.h>

#include <algorithm>
#include <climits>
#include <span>
#include <utility>
#include <vector>

#include "core/Geometry.h"

namespace qg {

using Vertices = std::vector<POINT>;

// A record counts its vertices in 15 bits; this leaves a wide margin.
inline constexpr std::size_t kMaxRecordVertices = 16000;
// Filling a polygon costs some players far more than its number of vertices: Wine takes 200 ms for one of
// 9000 whose edge crosses each scan line many times, and 17 ms for the same area in pieces of this size.
inline constexpr std::size_t kMaxFilledVertices = 250;

constexpr int To16Bits(int value) {
    return std::clamp(value, SHRT_MIN, SHRT_MAX);
}
constexpr POINT To16Bits(Point point) {
    return {To16Bits(point.x), To16Bits(point.y)};
}
constexpr Rect To16Bits(const Rect& rect) {
    return {To16Bits(rect.left), To16Bits(rect.top), To16Bits(rect.right), To16Bits(rect.bottom)};
}
constexpr bool Fits16Bits(const Rect& rect) {
    return To16Bits(rect) == rect;
}

// Of each run of vertices with equal x, keeps the first, the two extremes in their order, and the last: the
// first vertex of the run at its lowest y and the first at its highest. Takes the vertices one by one and
// writes those kept to `out`, each run once the next begins or `Finish` is called. A run never keeps more
// vertices than it has, so `out` may write over the vertices already taken.
template <typename Vertex, typename Out>
class ColumnThinner {
public:
    explicit ColumnThinner(Out out) : m_out(out) {}

    // The vertices of a run share their x, so only the y of each kept one is held. The state stays in local
    // variables through the loop, and selecting without branches keeps it fast on noisy data.
    void Add(std::span<const Vertex> vertices) {
        if (vertices.empty()) {
            return;
        }
        if (!m_holds) {
            m_run = Run::Of(vertices.front());
            m_holds = true;
            vertices = vertices.subspan(1);
        }
        Run run = m_run;
        Out out = m_out;
        for (const Vertex& vertex : vertices) {
            if (vertex.x != run.head.x) {
                out = run.Write(out);
                run = Run::Of(vertex);
                continue;
            }
            const std::size_t index = run.count++;
            const auto y = vertex.y;
            run.lowIndex = y < run.low ? index : run.lowIndex;
            run.highIndex = y > run.high ? index : run.highIndex;
            run.low = std::min(run.low, y);
            run.high = std::max(run.high, y);
            run.last = y;
        }
        m_run = run;
        m_out = out;
    }
    void Add(Vertex vertex) { Add(std::span(&vertex, 1)); }

    // Writes the run so far, and leaves the thinner empty.
    void Finish() {
        if (m_holds) {
            m_out = m_run.Write(m_out);
            m_holds = false;
        }
    }

    Out Output() const { return m_out; }

private:
    using Coordinate = decltype(Vertex::y);

    struct Run {
        Vertex head;
        Coordinate low;
        Coordinate high;
        Coordinate last;
        std::size_t lowIndex;
        std::size_t highIndex;
        std::size_t count;

        static Run Of(Vertex vertex) { return {vertex, vertex.y, vertex.y, vertex.y, 0, 0, 1}; }

        Out Write(Out out) const {
            *out++ = head;
            std::size_t previous = 0;
            const bool lowFirst = lowIndex < highIndex;
            const std::pair<std::size_t, Coordinate> kept[] = {
                lowFirst ? std::pair(lowIndex, low) : std::pair(highIndex, high),
                lowFirst ? std::pair(highIndex, high) : std::pair(lowIndex, low),
                {count - 1, last}};
            for (const auto& [index, y] : kept) {
                if (index != previous) {
                    Vertex vertex = head;
                    vertex.y = y;
                    *out++ = vertex;
                    previous = index;
                }
            }
            return out;
        }
    };

    Out m_out;
    bool m_holds = false;  // a run that is not written yet
    Run m_run{};
};

// The same in place, in one loop that the processor runs fast. The vertices before `start` are left alone.
template <typename Vertex>
void ThinColumns(std::vector<Vertex>& vertices, std::size_t start = 0) {
    std::size_t kept = start;
    for (std::size_t first = start, end = start; first < vertices.size(); first = end) {
        const Vertex head = vertices[first];
        auto low = head.y;
        auto high = head.y;
        std::size_t lowest = first;
        std::size_t highest = first;
        for (end = first + 1; end < vertices.size() && vertices[end].x == head.x; ++end) {
            const auto y = vertices[end].y;
            lowest = y < low ? end : lowest;
            highest = y > high ? end : highest;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        vertices[kept++] = head;
        std::size_t previous = first;
        for (const std::size_t index : {std::min(lowest, highest), std::max(lowest, highest), end - 1}) {
            if (index != previous) {
                vertices[kept++] = vertices[index];
                previous = index;
            }
        }
    }
    vertices.resize(kept);
}

// Of each run of vertices with equal x, keeps only the first and the last. The path between them runs up and
// down one vertical line and encloses nothing, so a filled figure covers the same ground at every size.
void ThinAreaColumns(Vertices& vertices);

// Pieces of at most `maxVertices` (3 or more) that together fill the same area, in either fill mode. Their
// edges are not the polygon's outline.
std::vector<Vertices> SplitPolygon(Vertices polygon, std::size_t maxVertices = kMaxRecordVertices);

}  // namespace qg
