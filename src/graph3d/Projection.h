// From the host's units into the cube, and from the cube onto the image.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "core/Geometry.h"
#include "core/GridSpacing.h"
#include "core/Interval.h"
#include "graph3d/World.h"

namespace qg {

// How the values of one axis lie along the cube.
struct WorldScale {
    Interval data;             // what the data cover
    Interval limits;           // what the axis covers: with margins and manual limits
    double unitsPerValue = 1;  // world units
    GridSteps steps;

    float ToWorld(double value) const {
        return static_cast<float>((value - limits.min) * unitsPerValue - kCubeEdge);
    }
    double ToValue(float world) const { return (world + kCubeEdge) / unitsPerValue + limits.min; }
};

using WorldScales = PerAxis<WorldScale>;

inline Vec3 ToWorld(const WorldScales& scales, const DataPoint3D& point) {
    return {scales.x.ToWorld(point.x), scales.y.ToWorld(point.y), scales.z.ToWorld(point.z)};
}

// Where the eye is.
struct Viewpoint {
    int rotation = 0;  // degrees, 0..359
    int height = 0;    // -50 (from below) .. 50 (from above)
    float depth = 0;   // of the cube's centre as seen from the eye; normally negative
};

// A position on the image, in logical units, before it is truncated.
struct ImagePoint {
    double x = 0;
    double y = 0;

    // Saturates to what a metafile can hold.
    Point Truncated() const {
        using Limits = std::numeric_limits<std::int16_t>;
        return {std::clamp<int>(ToInt(x), Limits::min(), Limits::max()),
                std::clamp<int>(ToInt(y), Limits::min(), Limits::max())};
    }
};

// The perspective of one image. As the depth is negative, x runs from right to left at rotation 0.
class Projection {
public:
    Projection(const Viewpoint& viewpoint, const Rect& graph);

    int Rotation() const { return m_rotation; }
    const Turn& Turning() const { return m_turn; }
    // In the coordinates of turned points.
    Vec3 Eye() const { return {0, m_eyeHeight, -m_depth}; }

    // For a point that has the rotation in it already, as the polygon lists do.
    ImagePoint OfTurned(Vec3 point) const {
        double distance = double{m_depth} + point.z;
        if (std::abs(distance) < kNearestDistance)
            distance = std::copysign(kNearestDistance, m_depth);
        return {kHorizontalScale * point.x / distance + m_center.x,
                (double{point.y} - m_eyeHeight) * m_verticalScale / distance + m_center.y};
    }
    ImagePoint Of(Vec3 point) const { return OfTurned(m_turn(point)); }
    // Whether turned points all lie on one side of the eye, where the line between any two is seen as the
    // line between their places.
    bool OnOneSide(std::span<const Vec3> points) const {
        const auto side = [this](Vec3 point) {
            const double distance = double{m_depth} + point.z;
            return distance >= kNearestDistance ? 1 : distance <= -kNearestDistance ? -1 : 0;
        };
        return !points.empty() && side(points.front()) != 0 &&
               std::ranges::all_of(points, [&](Vec3 point) { return side(point) == side(points.front()); });
    }
    Point operator()(Vec3 point) const { return Of(point).Truncated(); }

private:
    static constexpr double kHorizontalScale = 2500;  // whatever the width of the graph
    static constexpr double kNearestDistance = 1e-6;

    int m_rotation;
    Turn m_turn;
    float m_depth;
    float m_eyeHeight;
    float m_verticalScale;
    ImagePoint m_center;
};

}  // namespace qg
