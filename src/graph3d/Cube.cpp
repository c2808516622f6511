// The cube round the data: its walls, its edges, and the lines that mark a value on them.
#include "graph3d/Cube.h"

#include <algorithm>
#include <array>

namespace qg {
namespace {

using Face = std::array<Vec3, 4>;

// The first lies on the cube's edge, the second 0.2 inside it and the third 0.25 outside, so a
// floor tick from kTickEnd to kMajorTickEnd is 0.45 long.
constexpr float kEdge = kCubeEdge;
constexpr float kTickEnd = kCubeEdge - kTickLength;
constexpr float kMajorTickEnd = kCubeEdge + 0.25F;

constexpr Face LevelFace(float y) {
    return {{{-kEdge, y, kEdge}, {kEdge, y, kEdge}, {kEdge, y, -kEdge}, {-kEdge, y, -kEdge}}};
}
// The corners go round the wall in order, so wall[0] and wall[2] are diagonal opposites;
// DrawFrontEdges relies on that to find the wall's middle.
constexpr Face WallAtX(float x) {
    return {{{x, kCubeTop, kEdge}, {x, kCubeTop, -kEdge}, {x, kCubeFloor, -kEdge}, {x, kCubeFloor, kEdge}}};
}
constexpr Face WallAtZ(float z) {
    return {{{-kEdge, kCubeTop, z}, {kEdge, kCubeTop, z}, {kEdge, kCubeFloor, z}, {-kEdge, kCubeFloor, z}}};
}

constexpr std::array kWalls{WallAtZ(kEdge), WallAtX(kEdge), WallAtZ(-kEdge), WallAtX(-kEdge)};

// Repeats the first corner as a fifth point, since a polyline, unlike a polygon, does not close
// itself.
std::array<Point, 5> Outline(const Projection& project, const Face& face) {
    return {project(face[0]), project(face[1]), project(face[2]), project(face[3]), project(face[0])};
}

void DrawOutline(const Scene3D& scene, const Face& face) {
    scene.out.Polyline(Outline(scene.project, face));
}

// Lines on both back walls; `from` and `to` run along each wall.
void DrawOnBackWalls(const Scene3D& scene, float y, float from, float to) {
    // One wall keeps the edge's x and runs along Z, the other keeps its z and runs along X.
    const Vec3 back = BackEdgeAt(scene.project.Rotation(), y);
    scene.Line({back.x, y, from}, {back.x, y, to});
    scene.Line({from, y, back.z}, {to, y, back.z});
}

void DrawAcross(const Scene3D& scene, WorldAxis axis, float position, float from, float to) {
    if (axis == WorldAxis::Y)
        DrawOnBackWalls(scene, position, from, to);
    else
        scene.Line(FloorPoint(axis, position, from), FloorPoint(axis, position, to));
}

}  // namespace

// The edge moves on by one corner with each quarter turn: quadrants 0 to 3 give x and z the signs
// + -, + +, - + and - -. The rotation must lie within one full turn from 0, because the quadrant
// is not wrapped.
Vec3 BackEdgeAt(int rotation, float height) {
    const int quadrant = rotation / kQuarterTurn;
    return {quadrant < 2 ? kEdge : -kEdge, height, quadrant == 1 || quadrant == 2 ? kEdge : -kEdge};
}

void DrawAxisWalls(const Scene3D& scene, WorldAxis axis) {
    if (axis == WorldAxis::X) {
        scene.out.Polygon(Outline(scene.project, LevelFace(kCubeFloor)));
    } else if (axis == WorldAxis::Y) {
        // Only x and z of the edge are used, so the height passed does not matter.
        const Vec3 back = BackEdgeAt(scene.project.Rotation(), 0);
        scene.out.Polygon(Outline(scene.project, WallAtX(back.x)));
        scene.out.Polygon(Outline(scene.project, WallAtZ(back.z)));
    }
}

void DrawBoundingBox(const Scene3D& scene) {
    for (const Face& wall : kWalls)
        DrawOutline(scene, wall);
    DrawOutline(scene, LevelFace(kCubeTop));
    DrawOutline(scene, LevelFace(kCubeFloor));
}

void DrawFrontEdges(const Scene3D& scene) {
    const Turn& turn = scene.project.Turning();
    // The depths of two opposite corners add up to twice the depth of the wall's middle, and the
    // largest z is nearest to the eye. Of two walls equally near, the first in kWalls wins.
    DrawOutline(scene, std::ranges::max(kWalls, {},
                                        [&](const Face& wall) { return turn(wall[0]).z + turn(wall[2]).z; }));

    // The top or the floor is in front once the eye looks onto it, past its nearest corner.
    const int height = scene.graph.view.viewingHeight;
    if (height == 0)
        return;
    const float level = height > 0 ? kCubeTop : kCubeFloor;
    const Vec3 back = BackEdgeAt(scene.project.Rotation(), level);
    // The nearest corner lies diagonally across from the back edge, hence both signs are swapped.
    const double nearest = scene.project.Of({-back.x, level, -back.z}).y;
    const Face face = LevelFace(level);
    // From above, a corner with a smaller y than the nearest one shows that the top is seen: with
    // the nearest at 80, one at 75 is enough. From below, the floor needs a larger y.
    if (std::ranges::any_of(face, [&](Vec3 corner) {
            const double y = scene.project.Of(corner).y;
            return height > 0 ? y < nearest : y > nearest;
        })) {
        DrawOutline(scene, face);
    }
}

bool HasGridLines(const Graph3DState& graph, WorldAxis axis) {
    const int control = graph.options.working.gridLineControl;
    // X and Z share one switch, QGGL_XAXIS.
    return control == QGGL_BOTH || control == (axis == WorldAxis::Y ? QGGL_YAXIS : QGGL_XAXIS);
}

void DrawCrossLine(const Scene3D& scene, WorldAxis axis, float position) {
    DrawAcross(scene, axis, position, -kEdge, kEdge);
}

void DrawMinorTick(const Scene3D& scene, WorldAxis axis, float position) {
    if (scene.graph.axes[axis].settings.extendTicks && HasGridLines(scene.graph, axis)) {
        DrawCrossLine(scene, axis, position);
        return;
    }
    // Both ends get a tick that stays inside the cube; for Y that makes four strokes, two on each
    // back wall.
    DrawAcross(scene, axis, position, kTickEnd, kEdge);
    DrawAcross(scene, axis, position, -kTickEnd, -kEdge);
}

// A Y axis without grid lines gets nothing here, as its minor tick is the whole mark.
void DrawMajorTick(const Scene3D& scene, WorldAxis axis, float position) {
    const bool gridLine = HasGridLines(scene.graph, axis);
    if (axis != WorldAxis::Y) {
        const int style = scene.graph.axes[axis].settings.style;
        // With grid lines the line starts 0.25 outside the opposite side; without them it starts
        // 0.2 inside the near edge.
        DrawAcross(scene, axis, position, gridLine ? -kMajorTickEnd : kTickEnd,
                   style == QGAS_TITLE || style == QGAS_GRID ? kEdge : kMajorTickEnd);
    } else if (gridLine) {
        // The minor tick at the same height completes the second line.
        const Vec3 back = BackEdgeAt(scene.project.Rotation(), position);
        scene.Line({back.x, position, -kEdge}, {back.x, position, kEdge});
        scene.Line({kEdge, position, back.z}, {-kTickEnd, position, back.z});
    }
}

}  // namespace qg
