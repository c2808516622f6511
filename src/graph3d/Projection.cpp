// From the host's units into the cube, and from the cube onto the image.
#include "graph3d/Projection.h"

namespace qg {
namespace {

constexpr double kHighestEye = 55;  // world units

// The higher the eye, the flatter the picture and the further its centre moves to keep the cube in view.
constexpr double kLevelScale = 2000;
constexpr double kScaleLoss = 700;
constexpr double kCenterShift = 4000;

}  // namespace

Projection::Projection(const Viewpoint& viewpoint, const Rect& graph)
    : m_rotation(viewpoint.rotation), m_turn(viewpoint.rotation), m_depth(viewpoint.depth) {
    const double lift = static_cast<double>(viewpoint.height) / kMaxViewingHeight;
    const Point center = graph.Center();
    m_eyeHeight = static_cast<float>(lift * kHighestEye);
    m_verticalScale = static_cast<float>(kLevelScale - std::abs(lift) * kScaleLoss);
    m_center.x = center.x;
    m_center.y = static_cast<float>(center.y - lift * kCenterShift * (2 - std::abs(lift)));
}

}  // namespace qg
