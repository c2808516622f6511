// The world of the 3-D graph: a cube round the origin that turns about its vertical axis.
#pragma once

#include <qggraphs.h>

#include <array>
#include <cmath>

namespace qg {

// X runs along the points, Z along the subsets, and Y, the values, upwards.
enum class WorldAxis { X, Y, Z };
inline constexpr std::array kWorldAxes{WorldAxis::X, WorldAxis::Y, WorldAxis::Z};

// One value for each axis of the cube.
template <typename T>
struct PerAxis {
    T x{};
    T y{};
    T z{};

    T& operator[](WorldAxis axis) { return axis == WorldAxis::X ? x : axis == WorldAxis::Y ? y : z; }
    const T& operator[](WorldAxis axis) const {
        return axis == WorldAxis::X ? x : axis == WorldAxis::Y ? y : z;
    }
};

// A position or direction in world units.
using Vec3 = PolygonVertex;
// A position in the host's units.
using DataPoint3D = PerAxis<double>;

// Every axis maps its range onto -kCubeEdge..kCubeEdge.
inline constexpr float kCubeEdge = 10;
inline constexpr float kCubeSide = 2 * kCubeEdge;
inline constexpr float kCubeFloor = -kCubeEdge;
inline constexpr float kCubeTop = kCubeEdge;

inline constexpr int kTurnDegrees = 360;
inline constexpr int kQuarterTurn = kTurnDegrees / 4;
inline constexpr int kMaxViewingHeight = 50;

// An angle outside 0..359 counts as 0; it does not wrap.
constexpr int ValidRotation(int degrees) {
    return degrees >= 0 && degrees < kTurnDegrees ? degrees : 0;
}

constexpr int ValidViewingHeight(int height) {
    return height >= -kMaxViewingHeight && height <= kMaxViewingHeight ? height : 0;
}

template <typename Point3D>
bool IsFinite(const Point3D& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline float Dot(Vec3 a, Vec3 b) {
    return static_cast<float>(double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z);
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A rotation about the vertical axis.
class Turn {
public:
    explicit Turn(int degrees)
        : m_cos(std::cos(degrees / kDegreesPerRadian)), m_sin(std::sin(degrees / kDegreesPerRadian)) {}

    Vec3 operator()(Vec3 v) const {
        return {static_cast<float>(m_cos * v.x + m_sin * v.z), v.y,
                static_cast<float>(m_cos * v.z - m_sin * v.x)};
    }
    double Cos() const { return m_cos; }

private:
    static constexpr double kDegreesPerRadian = 57.29578;

    double m_cos;
    double m_sin;
};

}  // namespace qg
