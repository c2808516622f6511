// Makes the polygons of a surface mesh or of a field of bars from the data.
#include "graph3d/PolygonBuilders.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph3d/Data3D.h"

namespace qg {
namespace {

using Role = PolygonSource::Role;

// The top and four sides; a bar has no underside. BuildBars reserves room by this number, so it
// must agree with what AddBar adds.
constexpr int kFacesPerBar = 5;

// The corners must follow one another round the edge, and their direction matters:
// CPolygonArray::Shade tells front from back by it. Shade and depth are only starting values,
// which shading and sorting replace.
PolygonRecord Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, COLORREF fill) {
    return {{a, b, c, d}, 4, fill, kAmbientShade, 0};
}

Vec3 AtHeight(Vec3 point, float height) {
    return {point.x, height, point.z};
}

// Once the host gives any point colours, they decide for every cell and `otherwise` is not used.
COLORREF CellColor(const SubsetStyles& styles, std::int64_t cell, COLORREF otherwise) {
    return styles.pointColors.IsEmpty() ? otherwise : styles.pointColors.GetAt(cell);
}

// The nodes of one subset. Only the mesh is mirrored by an inverted axis; bars and scatter are not.
void ReadMeshRow(const Data3D& data, const Graph3DState& graph, int subset, std::vector<Vec3>& nodes) {
    // The sign is applied after scaling, so an inverted axis mirrors the node about the origin of
    // the world and leaves the scales alone.
    const auto direction = [](const Axis3D& axis) { return axis.settings.inverted ? -1.0F : 1.0F; };
    const Vec3 sign{direction(graph.axes.x), direction(graph.axes.y), direction(graph.axes.z)};
    nodes.clear();
    for (int point = 0; point < data.points; ++point) {
        const Vec3 node = ToWorld(graph.scales, data.At(subset, point));
        nodes.push_back({sign.x * node.x, sign.y * node.y, sign.z * node.z});
    }
}

// Hangs a panel from each edge of the cell that lies on the rim of the mesh.
void AddSkirt(CPolygonArray& mesh, const PolygonRecord& cell, const PolygonSource& source, const Data3D& data,
              COLORREF color) {
    const auto hangFrom = [&](int from, int to) {
        const Vec3 a = cell.vertices[from];
        const Vec3 b = cell.vertices[to];
        // The empty source has Role::None, so a panel's vertices are not taken for data points.
        mesh.Add(Quad(a, b, AtHeight(b, kCubeFloor), AtHeight(a, kCubeFloor), color), {});
    };
    // Corners 0 and 3 lie on the cell's own subset, 1 and 2 on the next one; 0 and 1 lie on its
    // own point. The tests are independent, as a corner cell needs two panels and the single cell
    // of a 2 by 2 mesh all four.
    if (source.subset == 0)
        hangFrom(0, 3);
    if (source.subset == data.subsets - 2)
        hangFrom(2, 1);
    if (source.point == 0)
        hangFrom(1, 0);
    if (source.point == data.points - 2)
        hangFrom(3, 2);
}

// The stretch that bar number `index` of `count` takes along an axis: the middle two thirds of its cell.
std::pair<float, float> BarExtent(int index, int count) {
    // `count` is at least 1, since the callers loop below it. Bar 1 of 4 has the cell from 1/4 to
    // 1/2 of the side; an inset of 1/24 starts it at 7/24, and a width of 1/6 ends it at 11/24.
    const float cell = kCubeSide / static_cast<float>(count);
    const float inset = cell * 0.3333F / 2;
    const float start = cell * static_cast<float>(index) + inset - kCubeEdge;
    return {start, start + cell - cell * 0.333333F};
}

// Each side joins a top corner to the next, and the remainder closes the ring from corner 3 to 0.
// Only the top keeps the data source; the sides share its fill.
void AddBar(CPolygonArray& bars, const PolygonRecord& top, const PolygonSource& source, float base) {
    bars.Add(top, source);
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 a = top.vertices[corner];
        const Vec3 b = top.vertices[(corner + 1) % 4];
        bars.Add(Quad(a, AtHeight(a, base), AtHeight(b, base), b, top.fill), {});
    }
}

void BuildMesh(const ChartState& chart, const Graph3DState& graph, CPolygonArray& mesh) {
    const Data3D data = Data3D::BySubset(chart.data, graph);
    const std::int64_t rows = data.subsets - 1;
    const std::int64_t columns = data.points - 1;
    // An upper bound, counted in 64 bits so that large meshes do not overflow. Four subsets of six
    // points give 3 * 5 = 15 cells, and a skirt adds 2 * (3 + 5) = 16 panels.
    mesh.Restart(rows * columns + (graph.surface.skirt ? 2 * (rows + columns) : 0));

    const COLORREF color = SurfaceColor(chart, graph);
    std::vector<Vec3> row;
    std::vector<Vec3> nextRow;
    // Subset 0 is read ahead so that the loop can swap it into `row`; each subset is then read
    // once, though two rows of cells use it.
    ReadMeshRow(data, graph, 0, nextRow);
    for (int subset = 0; subset < rows; ++subset) {
        row.swap(nextRow);
        ReadMeshRow(data, graph, subset + 1, nextRow);
        for (int point = 0; point < columns; ++point) {
            // AddSkirt relies on this corner order. The cell takes the point colour of its first
            // corner, while its skirt keeps the surface colour.
            const PolygonRecord cell = Quad(row[point], nextRow[point], nextRow[point + 1], row[point + 1],
                                            CellColor(chart.subsetStyles, data.Cell(subset, point), color));
            // One corner that is not finite drops the cell and its skirt panels, so a bad node
            // inside the mesh leaves a hole of four cells.
            if (!std::ranges::all_of(cell.vertices, IsFinite<Vec3>))
                continue;
            const PolygonSource source{subset, point, Role::MeshCell};
            mesh.Add(cell, source);
            if (graph.surface.skirt)
                AddSkirt(mesh, cell, source, data, color);
        }
    }
}

void BuildBars(const ChartState& chart, const Graph3DState& graph, CPolygonArray& bars) {
    const Data3D data = Data3D::BySubset(chart.data, graph);
    const WorldScale& scale = graph.scales.y;
    // Bars stand on zero only when the axis reaches below it. With a minimum of 5, zero would lie
    // under the cube, so they stand on the floor.
    const float base = graph.surface.barBaseZero && scale.limits.min < 0 ? scale.ToWorld(0) : kCubeFloor;

    bars.Restart(std::int64_t{data.subsets} * data.points * kFacesPerBar);
    for (int subset = 0; subset < data.subsets; ++subset) {
        const auto [z0, z1] = BarExtent(subset, data.subsets);
        for (int point = 0; point < data.points; ++point) {
            const double value = data.y.At(subset, point);
            const float y = scale.ToWorld(value);
            // Null is tested on the data value, but finiteness on the scaled height, which is what
            // the vertices use.
            if (data.y.IsNull(value) || !std::isfinite(y))
                continue;
            const auto [x0, x1] = BarExtent(point, data.points);
            const COLORREF color = CellColor(chart.subsetStyles, data.Cell(subset, point),
                                             chart.subsetStyles.colors.GetAt(subset));
            AddBar(bars, Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, color),
                   {subset, point, Role::BarTop}, base);
        }
    }
}

}  // namespace

COLORREF SurfaceColor(const ChartState& chart, const Graph3DState& graph) {
    const COLORREF chosen = graph.surface.solidColor;
    return chosen == QGCOLOR_AUTO ? chart.subsetStyles.colors.GetAt(0) : chosen;
}

// Rebuilds the list from scratch and unturned; turning, shading and sorting are left to the
// caller. Modes that build nothing here empty it, so that no polygons of an earlier mode remain.
void BuildPolygons(const ChartState& chart, Graph3DState& graph) {
    if (graph.polyMode == QGPLY_SURFACE)
        BuildMesh(chart, graph, graph.builtPolygons);
    else if (graph.IsBars())
        BuildBars(chart, graph, graph.builtPolygons);
    else
        graph.builtPolygons = {};
}

}  // namespace qg
