// Orders the slices of a 3-D pie by depth, and draws their walls and faces.
#include "pie/PieWalls.h"

#include <algorithm>
#include <vector>

namespace qg {
namespace {

// Bearings run clockwise from 3 o'clock, so the front half of the pie lies between 0 and kLeft.
constexpr double kFront = 1.570795;
constexpr double kLeft = 3.141593;
constexpr double kBack = 4.712385;
// A little short of a turn, which keeps an edge at 3 o'clock inside the range.
constexpr double kWrap = 6.28;

constexpr double kArcStep = 0.002;
constexpr double kArcOverlap = 0.004;
constexpr int kMostArcPoints = 3600;  // more than a full turn

constexpr int kDepthLeap = 9000;  // more than any two slices differ in depth
constexpr double kWallShade = 0.75;

enum class Phase { Back, Front };

constexpr bool Between(double low, double angle, double high) {
    return low < angle && angle < high;
}

// The bearings of a slice's edges: of its start and its end, or the other way round if it crosses 3 o'clock.
struct Edges {
    double a;
    double b;
    bool wraps = false;

    void Lift(double& bearing, bool needed) {
        if (needed) {
            bearing += kWrap;
            wraps = !wraps;
        }
    }
    Edges Ordered() const { return wraps ? Edges{b, a, true} : *this; }
    bool BothBetween(double low, double high) const { return Between(low, a, high) && Between(low, b, high); }
};

Edges EdgesForDepth(const Slice& slice, double offset) {
    Edges edges{slice.start + offset, slice.end + offset};
    edges.Lift(edges.a, edges.a < 0);
    edges.Lift(edges.b, edges.b < 0);
    return edges.Ordered();
}

Edges EdgesForRim(const Slice& slice, double offset) {
    Edges edges{slice.start + offset, slice.end + offset};
    edges.Lift(edges.a, edges.a <= 0);
    edges.Lift(edges.b, edges.b <= 0);
    edges.Lift(edges.b, edges.b <= 0);
    return edges.Ordered();
}

bool SpansBack(const Edges& edges) {
    const auto [a, b, wraps] = edges;
    return wraps ? a < kBack && (Between(kBack, b, kFullTurn) || (b >= 0 && b < a)) : a > kBack && b < kBack;
}

bool SpansFront(const Edges& edges) {
    const auto [a, b, wraps] = edges;
    if (wraps)
        return b < a && (b > kFront || a < kFront);
    return a < kFront ? b > kFront : a > kFront && ((b >= 0 && b < kFront) || Between(a, b, kFullTurn));
}

// A slice round the back goes first, and one round the front last, wherever its edges lie.
int DepthLeap(const Edges& edges, Phase phase) {
    if (phase == Phase::Front && SpansFront(edges))
        return kDepthLeap;
    return (phase == Phase::Back || edges.wraps) && SpansBack(edges) ? -kDepthLeap : 0;
}

struct Ranked {
    const Slice* slice;
    std::int64_t depth = 0;
};
using DepthOrder = std::vector<Ranked>;

void SortByDepth(DepthOrder& order, const SliceList& row, const Disc& disc, Phase phase) {
    for (auto& [slice, depth] : order) {
        const std::int64_t startY = disc.Edge(slice->start + row.startOffset).y;
        const std::int64_t endY = disc.Edge(slice->end + row.startOffset).y;
        depth = (startY + endY) / 2 + DepthLeap(EdgesForDepth(*slice, row.lastOffset), phase);
    }
    std::ranges::stable_sort(order, {}, &Ranked::depth);
}

DepthOrder BackOrder(const SliceList& row, const Disc& disc) {
    DepthOrder order;
    for (const Slice& slice : row.slices)
        order.push_back({&slice});
    SortByDepth(order, row, disc, Phase::Back);
    return order;
}

// The part of a slice's rim that has a wall, as angles from the first slice's start.
struct Rim {
    double from;
    double to;
    bool visible = true;
    bool goesRound = false;  // the slice leaves only a gap in one front quarter: it has a wall on both sides
};

Rim RimOf(const SliceList& row, const Slice& slice, Phase phase) {
    const double offset = row.lastOffset;
    const double atRight = -offset;
    const double atLeft = kLeft - offset > 0 ? -offset - kLeft : kLeft - offset;
    const Edges edges = EdgesForRim(slice, offset);
    const bool alone = row.slices.size() == 1;
    const bool gapAtRight = edges.wraps && edges.BothBetween(0, kFront);
    const bool gapAtLeft = edges.wraps && edges.BothBetween(kFront, kLeft);

    Rim rim{.from = slice.start, .to = slice.end, .goesRound = alone || gapAtRight || gapAtLeft};
    if (gapAtRight || gapAtLeft) {
        // The wall beyond the gap is the one at the back.
        if (gapAtRight == (phase == Phase::Back))
            rim.to = atRight;
        else
            rim.from = atLeft;
    } else if (alone || (edges.wraps && edges.BothBetween(0, kLeft))) {
        return rim;
    } else if (edges.wraps) {
        rim.to = atRight < slice.start ? atRight : atRight - kFullTurn;
        rim.from = edges.b > kLeft ? atLeft : rim.from;
    } else {
        rim.visible = !edges.BothBetween(kLeft, kFullTurn);
        rim.from = edges.a > kLeft ? atLeft : rim.from;
    }
    return rim;
}

void AppendArc(std::vector<Point>& points, const Disc& disc, double from, double to) {
    double angle = from;
    for (int count = 0; count < kMostArcPoints && angle >= to - kArcOverlap; ++count, angle -= kArcStep)
        points.push_back(disc.Edge(angle));
}

Point Raised(Point point) {
    return point - Point{0, kPieDepth};
}

void DrawRimWall(const PieScene& scene, const Disc& base, const Rim& rim) {
    std::vector<Point> wall;
    AppendArc(wall, base, rim.from + scene.row.lastOffset, rim.to + scene.row.lastOffset);
    if (wall.size() < 2)
        return;
    for (std::size_t index = wall.size() - 1; index > 0; --index)
        wall.push_back(Raised(wall[index]));
    scene.Out().Polygon(wall);
}

COLORREF WallColor(COLORREF face) {
    return RGB(Scale(GetRValue(face), kWallShade), Scale(GetGValue(face), kWallShade),
               Scale(GetBValue(face), kWallShade));
}

void DrawSliceWalls(const PieScene& scene, const Disc& disc, const Slice& slice, Phase phase) {
    Recorder& out = scene.Out();
    out.SelectPen(kSliceOutline);
    out.SelectBrush(Brush::Solid(WallColor(slice.color)));

    const Disc base = disc.Moved(scene.Displacement(slice) + Point{0, kPieDepth});
    const Point hub = base.box.Center();
    const auto drawCut = [&](Point edge) { out.Polygon({Raised(hub), Raised(edge), edge, hub}); };
    Point further = base.Edge(slice.start + scene.row.startOffset);
    Point nearer = base.Edge(slice.end + scene.row.startOffset);
    if (nearer.y < further.y)
        std::swap(further, nearer);

    const Rim rim = RimOf(scene.row, slice, phase);
    if (rim.goesRound) {
        drawCut(phase == Phase::Back ? further : nearer);
    } else {
        for (const Point edge : {further, nearer}) {
            if ((Raised(edge).y < disc.box.Center().y) == (phase == Phase::Back))
                drawCut(edge);
        }
    }
    if (rim.visible && (rim.goesRound || phase == Phase::Front))
        DrawRimWall(scene, base, rim);
}

}  // namespace

void DrawPieWalls(const PieScene& scene, const Disc& disc) {
    DepthOrder order = BackOrder(scene.row, disc);
    for (const Ranked& ranked : order)
        DrawSliceWalls(scene, disc, *ranked.slice, Phase::Back);
    SortByDepth(order, scene.row, disc, Phase::Front);
    for (const Ranked& ranked : order)
        DrawSliceWalls(scene, disc, *ranked.slice, Phase::Front);
}

// Neighbours overlap a little, so the order shows at their edges.
void DrawTopFaces(const PieScene& scene, const Disc& disc) {
    const SliceList& row = scene.row;
    DepthOrder order = BackOrder(row, disc);
    SortByDepth(order, row, disc, Phase::Front);

    std::vector<Point> face;
    for (const Ranked& ranked : order) {
        const Slice& slice = *ranked.slice;
        const Disc top = disc.Moved(scene.Displacement(slice));
        scene.SelectFaceTools(slice);
        if (order.size() == 1) {
            scene.Out().Ellipse(top.box);
        } else {
            face.assign(1, top.box.Center());
            AppendArc(face, top, slice.start + row.lastOffset, slice.end + row.lastOffset);
            scene.Out().Polygon(face);
        }
    }
}

}  // namespace qg
