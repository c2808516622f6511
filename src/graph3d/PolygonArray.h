// A list of polygons that is turned, lit and sorted in place.
#pragma once

#include <qggraphs.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "graph3d/World.h"

namespace qg {

// Shade levels run from kHiddenShade, which is not painted, to kBrightestShade.
inline constexpr int kHiddenShade = 0;
inline constexpr int kAmbientShade = 1;
inline constexpr int kBrightestShade = 31;

// A host's record may claim any number of vertices. It is kept, but nothing reads or moves them.
constexpr bool IsDrawable(const PolygonRecord& polygon) {
    return polygon.vertexCount == 3 || polygon.vertexCount == 4;
}

// Empty for a record that is not drawable.
inline std::span<const Vec3> VerticesOf(const PolygonRecord& polygon) {
    return {polygon.vertices, IsDrawable(polygon) ? static_cast<std::size_t>(polygon.vertexCount) : 0};
}

// The data cell that a polygon was made from, and which of its vertices stand for data points.
struct PolygonSource {
    enum class Role {
        None,      // a skirt or the side of a bar
        MeshCell,  // the vertices are the cell's four nodes
        BarTop,    // every vertex stands for the cell itself
    };

    int subset = 0;
    int point = 0;
    Role role = Role::None;
};

class CPolygonArray {
public:
    // Takes a host's records as they are, already turned by `rotation` degrees. A negative count is empty.
    void Assign(const PolygonRecord* records, int count, int rotation);

    // Starts an unturned list in the memory of the last one. Throws when there is no room for `count`
    // records.
    void Restart(std::int64_t count);
    void Add(const PolygonRecord& polygon, const PolygonSource& source);

    std::span<const PolygonRecord> Records() const { return m_records; }
    // One for each record, or none at all for a host's records.
    std::span<const PolygonSource> Sources() const { return m_sources; }

    // Turns the vertices by what is missing to reach this angle.
    void TurnTo(int degrees);

    // Gives every polygon its shade level. A quadrilateral that faces away from `eye` gets `backShade`.
    void Shade(Vec3 eye, int backShade);

    // Sorts from far to near by the mean of z + heightWeight * y; equal depths keep their order.
    void SortByDepth(float heightWeight);

private:
    std::vector<PolygonRecord> m_records;
    std::vector<PolygonSource> m_sources;
    int m_rotation = 0;
};

}  // namespace qg
