// A list of polygons that is turned, lit and sorted in place.
#include "graph3d/PolygonArray.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <numeric>
#include <utility>

#include "core/Numeric.h"

namespace qg {
namespace {

// Level with the centre of the cube, behind it and to one side; unit length.
constexpr Vec3 kLight{0.70710678F, 0, -0.70710678F};

Vec3 Normal(Vec3 a, Vec3 b, Vec3 c) {
    return Cross(c - a, b - a);
}

int LitShade(Vec3 normal) {
    const double length = std::sqrt(Dot(normal, normal));
    const double light = length > 0 ? kBrightestShade / length * Dot(normal, kLight) : 0;
    return ToInt(std::min<double>(std::max(light, 0.0) + kAmbientShade, kBrightestShade));
}

// A mesh cell is rarely flat, so it is lit by the first of its corner triangles that the eye can see.
int ShadeOf(const PolygonRecord& polygon, Vec3 eye, int backShade) {
    const auto& v = polygon.vertices;
    if (polygon.vertexCount == 3)
        return LitShade(Normal(v[0], v[1], v[2]));
    for (int first = 0; first < 3; ++first) {
        const Vec3 normal = Normal(v[first], v[first + 1], v[(first + 2) % 4]);
        if (!(Dot(normal, eye - v[first]) >= 0))
            return LitShade(normal);
    }
    return backShade;
}

float DepthOf(std::span<const Vec3> vertices, float heightWeight) {
    double y = 0;
    double z = 0;
    for (const Vec3& vertex : vertices) {
        y += vertex.y;
        z += vertex.z;
    }
    return static_cast<float>((heightWeight == 0 ? z : z + y * heightWeight) / vertices.size());
}

// Orders as the floats do, and gives even a NaN a definite place.
std::uint32_t OrderedBits(float value) {
    constexpr std::uint32_t kSign = 0x80000000;
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0F);  // the sum turns -0 into 0
    return bits & kSign ? ~bits : bits | kSign;
}

struct DepthKey {
    std::uint32_t depth;
    std::uint32_t position;
};

// A stable radix sort, which on a large mesh is several times as fast as sorting by comparison.
void SortKeys(std::vector<DepthKey>& keys) {
    constexpr int kDigitBits = 8;
    constexpr std::uint32_t kDigits = 1 << kDigitBits;
    std::vector<DepthKey> sorted(keys.size());
    for (int shift = 0; shift < 32; shift += kDigitBits) {
        const auto digit = [shift](DepthKey key) { return (key.depth >> shift) % kDigits; };
        std::array<std::uint32_t, kDigits> next{};
        for (const DepthKey key : keys)
            ++next[digit(key)];
        std::exclusive_scan(next.begin(), next.end(), next.begin(), 0U);
        for (const DepthKey key : keys)
            sorted[next[digit(key)]++] = key;
        keys.swap(sorted);
    }
}

}  // namespace

void CPolygonArray::Assign(const PolygonRecord* records, int count, int rotation) {
    std::vector<PolygonRecord> copy(static_cast<std::size_t>(std::max(count, 0)));
    std::copy_n(records, copy.size(), copy.begin());
    m_records = std::move(copy);
    m_sources.clear();
    m_rotation = rotation;
}

void CPolygonArray::Restart(std::int64_t count) {
    m_records.clear();
    m_sources.clear();
    m_rotation = 0;
    if (!CheckedCount(count))
        throw std::bad_alloc();
    const auto capacity = static_cast<std::size_t>(count);
    m_records.reserve(capacity);
    m_sources.reserve(capacity);
}

void CPolygonArray::Add(const PolygonRecord& polygon, const PolygonSource& source) {
    m_records.push_back(polygon);
    m_sources.push_back(source);
}

void CPolygonArray::TurnTo(int degrees) {
    if (degrees == m_rotation)
        return;
    const Turn turn(degrees - m_rotation);
    for (PolygonRecord& polygon : m_records)
        std::ranges::transform(VerticesOf(polygon), polygon.vertices, turn);
    m_rotation = degrees;
}

void CPolygonArray::Shade(Vec3 eye, int backShade) {
    for (PolygonRecord& polygon : m_records) {
        if (IsDrawable(polygon))
            polygon.shade = ShadeOf(polygon, eye, backShade);
    }
}

void CPolygonArray::SortByDepth(float heightWeight) {
    std::vector<DepthKey> keys;
    keys.reserve(m_records.size());
    for (PolygonRecord& polygon : m_records) {
        if (IsDrawable(polygon))
            polygon.depth = DepthOf(VerticesOf(polygon), heightWeight);
        keys.push_back({OrderedBits(polygon.depth), static_cast<std::uint32_t>(keys.size())});
    }
    SortKeys(keys);

    // Follows each cycle of the permutation, so that the records need no second copy.
    for (std::uint32_t start = 0; start < keys.size(); ++start) {
        std::uint32_t place = start;
        for (std::uint32_t from; (from = std::exchange(keys[place].position, place)) != start; place = from) {
            std::swap(m_records[place], m_records[from]);
            if (!m_sources.empty())
                std::swap(m_sources[place], m_sources[from]);
        }
    }
}

}  // namespace qg
