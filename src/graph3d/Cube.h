// The cube round the data: its walls, its edges, and the lines that mark a value on them.
#pragma once

#include "graph3d/Scene3D.h"

namespace qg {

// A point of the floor: `along` the X or the Z axis, and `across` it.
constexpr Vec3 FloorPoint(WorldAxis axis, float along, float across) {
    return axis == WorldAxis::X ? Vec3{along, kCubeFloor, across} : Vec3{across, kCubeFloor, along};
}

// How far a short tick reaches from the edge into the cube.
inline constexpr float kTickLength = 0.2F;

// The vertical edge furthest from the eye, where the two back walls meet.
Vec3 BackEdgeAt(int rotation, float height);

// These draw with the selected pen; the first also with the selected brush.

// The floor for X, the two back walls for Y, nothing for Z.
void DrawAxisWalls(const Scene3D& scene, WorldAxis axis);

void DrawBoundingBox(const Scene3D& scene);
// The edges of the box that lie between the eye and the data.
void DrawFrontEdges(const Scene3D& scene);

bool HasGridLines(const Graph3DState& graph, WorldAxis axis);

// The marks at a world position on an axis: a line across its walls...
void DrawCrossLine(const Scene3D& scene, WorldAxis axis, float position);
// ...short ticks at their ends, or that line where the ticks are extended...
void DrawMinorTick(const Scene3D& scene, WorldAxis axis, float position);
// ...and what a numbered tick has besides.
void DrawMajorTick(const Scene3D& scene, WorldAxis axis, float position);

}  // namespace qg
