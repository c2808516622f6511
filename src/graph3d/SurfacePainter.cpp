// Paints the polygons of a surface, of bars or of the host by the plotting method in force.
#include "graph3d/SurfacePainter.h"

#include <algorithm>
#include <array>
#include <span>

#include "chart/image/DeviceGrid.h"
#include "chart/image/GdiCache.h"
#include "chart/marks/DataMarks.h"
#include "graph3d/Contours3D.h"
#include "graph3d/PolygonBuilders.h"

namespace qg {
namespace {

using Role = PolygonSource::Role;

// All three parts are equal, so whatever the shading style, ShadeColor gives a pure grey. With
// colour shading it runs from 76 at shade 0 to about 150 at the brightest.
constexpr COLORREF kMonochromeShadingBase = RGB(128, 128, 128);
constexpr int kFullIntensity = 255;

// PreparePolygons, Paint and ForEachVisible must agree on this test, because shades are computed
// only when it holds. The pixel method counts as lit too, unless detail is reduced.
bool IsLit(const Graph3DState& graph) {
    return graph.options.working.plottingMethod != QGSPM_WIREFRAME && !graph.ReducedDetail();
}

COLORREF Chosen(COLORREF color, COLORREF automatic) {
    return color == QGCOLOR_AUTO ? automatic : color;
}

// White shading runs from the colour to white; colour shading from darker to brighter than the colour.
COLORREF ShadeColor(COLORREF base, int shade, int style) {
    const std::array<int, 3> parts{GetRValue(base), GetGValue(base), GetBValue(base)};
    // A colour with a part at 255 has no headroom, so its parts are not raised by a third; raising
    // only the others would shift the hue.
    const bool saturated = std::ranges::max(parts) == kFullIntensity;
    const auto shaded = [&](int part) {
        if (style == QGSS_WHITE)
            return part + (kFullIntensity - part) * shade / kBrightestShade;
        // For a part of 100 in an unsaturated colour these are 60, 75 and about 133, so the result
        // runs from 60 at shade 0 to about 118 at kBrightestShade. A part of 254 would reach about
        // 300, hence the cap at 255. Parts of 0 and 1 have a middle of 0 and stay black.
        const int darkest = part * 3 / 5;
        const int middle = part * 3 / 4;
        const int brightest = saturated ? part : Scale(part, 1.3333F);
        return middle == 0
                   ? 0
                   : std::min(darkest + (brightest - middle) * shade / kBrightestShade, kFullIntensity);
    };
    return RGB(shaded(parts[0]), shaded(parts[1]), shaded(parts[2]));
}

// A drawable polygon on the image.
class Outline {
public:
    // PreparePolygons has already turned the vertices, so they go through OfTurned; projecting
    // them as unturned points would apply the rotation twice.
    Outline(const Projection& project, const PolygonRecord& polygon) {
        for (const Vec3& vertex : VerticesOf(polygon))
            m_points[m_count++] = project.OfTurned(vertex).Truncated();
        // The first corner is repeated past the count, so that Closed() can end where it began
        // while Corners() leaves the repeat out.
        m_points[m_count] = m_points[0];
    }

    std::span<const Point> Corners() const { return {m_points.data(), m_count}; }
    std::span<const Point> Closed() const { return {m_points.data(), m_count + 1}; }

private:
    // Room for four corners and the repeated first one; a polygon with more vertices would overrun
    // it.
    std::array<Point, 5> m_points;
    std::size_t m_count = 0;
};

class SurfacePainter {
public:
    explicit SurfacePainter(const Scene3D& scene)
        : m_scene(scene),
          m_chart(scene.chart),
          m_graph(scene.graph),
          m_settings(scene.graph.surface),
          m_out(scene.out),
          m_hasPointColors(!scene.chart.subsetStyles.pointColors.IsEmpty()) {}

    // The order of the tests matters. Pixels come first because they are drawn as pixels even at
    // reduced detail, where every other method falls back to the wire frame.
    void Paint() {
        const int method = m_graph.options.working.plottingMethod;
        if (method == QGSPM_PIXELS)
            PaintPixels();
        else if (!IsLit(m_graph))
            PaintWireFrame();
        else if (method == QGSPM_SURFACESHADING)
            PaintShaded();
        else if (method == QGSPM_SURFACECONTOUR)
            PaintContoured();
        else
            PaintSolid();
    }

private:
    template <typename Visit>
    void ForEachVisible(Visit visit) const {
        // Without lighting, PreparePolygons leaves the shades alone, so a shade may be consulted
        // only when the polygons are lit.
        const bool lit = IsLit(m_graph);
        const auto polygons = m_graph.Polygons().Records();
        // Stopped() is asked again before each polygon, so a long drawing can be broken off part
        // way.
        for (std::size_t index = 0; index < polygons.size() && !m_scene.Stopped(); ++index) {
            const PolygonRecord& polygon = polygons[index];
            if (IsDrawable(polygon) && !(lit && polygon.shade == kHiddenShade))
                visit(polygon, index);
        }
    }

    template <typename ColorOf>
    void Fill(const Pen& pen, ColorOf colorOf) {
        m_out.SelectPen(pen);
        // Starts empty, which differs from any colour, so the first polygon always selects a
        // brush. After that a brush is selected only when the colour changes.
        std::optional<COLORREF> selected;
        ForEachVisible([&](const PolygonRecord& polygon, std::size_t) {
            if (const COLORREF color = colorOf(polygon); std::exchange(selected, color) != color)
                m_tools.SelectCachedBrush(m_out, color);
            m_out.Polygon(Outline(m_scene.project, polygon).Corners());
        });
    }

    COLORREF WireColor() const {
        return m_scene.Monochrome() ? kBlack : Chosen(m_settings.wireFrameColor, SubsetColorAt(m_chart, 0));
    }

    void PaintPixels() const {
        const COLORREF color = WireColor();
        ForEachVisible([&](const PolygonRecord& polygon, std::size_t) {
            const Outline outline(m_scene.project, polygon);
            for (const Point corner : outline.Corners())
                m_out.SetPixel(corner, color);
        });
    }

    void PaintWireFrame() const {
        // Hot spots are left out while the graph rotates; they come from the wire frame only, not
        // from the filled methods.
        const bool hotSpots = m_chart.allowHotSpots.data && !m_graph.motion.Rotating();
        const ImageSize& image = m_chart.layout.image;
        const Size half = AlignToDeviceGrid(image, CalcPointSymbolSize(image, m_graph.scatter.pointSize));
        m_out.SelectPen(Pen::Solid(WireColor()));
        ForEachVisible([&](const PolygonRecord& polygon, std::size_t index) {
            const Outline outline(m_scene.project, polygon);
            if (hotSpots)
                RecordHotSpots(outline.Closed(), SourceOf(index), half);
            m_out.Polyline(outline.Closed());
        });
    }

    void PaintSolid() {
        const bool mono = m_scene.Monochrome();
        // Bars and point colours keep the fill stored in each polygon, even in monochrome;
        // otherwise one colour serves the whole surface.
        const bool ownColors = m_graph.IsBars() || m_hasPointColors;
        const COLORREF solid = mono ? SubsetColorAt(m_chart, 0) : SurfaceColor(m_chart, m_graph);
        Fill(Pen::Solid(mono ? kBlack : Chosen(m_settings.outlineColor, SubsetColorAt(m_chart, 1))),
             [&](const PolygonRecord& polygon) { return ownColors ? polygon.fill : solid; });
    }

    void PaintShaded() {
        // Stays empty when there are point colours, or when a colour graph is not in surface mode;
        // each polygon's own fill is then the base for shading.
        std::optional<COLORREF> common;
        if (!m_hasPointColors && m_scene.Monochrome())
            common = kMonochromeShadingBase;
        else if (!m_hasPointColors && m_graph.polyMode == QGPLY_SURFACE)
            common = SurfaceColor(m_chart, m_graph);
        Fill(m_settings.shadingMeshLines ? Pen::Solid(Chosen(m_settings.outlineColor, kBlack)) : Pen::Null(),
             [&](const PolygonRecord& polygon) {
                 return ShadeColor(common.value_or(polygon.fill), polygon.shade, m_settings.shadingStyle);
             });
    }

    void PaintContoured() {
        const COLORREF edges = Chosen(m_settings.outlineColor, m_chart.work.colors.graphFore);
        m_out.SelectPen(m_settings.contourNoMeshLines ? Pen::Null() : Pen::Solid(edges));
        // One polygon may need several colours, so the bands choose their own brushes from the
        // shared cache instead of going through Fill.
        SurfaceBands bands(m_scene, m_tools);
        ForEachVisible([&](const PolygonRecord& polygon, std::size_t) { bands.FillContourBands(polygon); });
    }

    // A host's polygons are taken for the cells of a mesh, in order.
    PolygonSource SourceOf(std::size_t index) const {
        if (const auto sources = m_graph.Polygons().Sources(); !sources.empty())
            return sources[index];
        // With fewer than two points there is no cell, and the division below would be by zero.
        if (m_chart.data.points < 2)
            return {};
        // Five points make four columns, so polygon 9 is the cell in row 2, column 1. This relies
        // on the index being the host's own order.
        const int columns = m_chart.data.points - 1;
        return {Saturate(index) / columns, Saturate(index) % columns, Role::MeshCell};
    }

    // Each node of a mesh is recorded once: by the cell that it begins, or else by the last one.
    void RecordHotSpots(std::span<const Point> corners, const PolygonSource& source, Size half) const {
        const auto record = [&](std::size_t corner, int subset, int point) {
            const Rect rect =
                Rect::Around(corners[corner], half.width, half.height).Intersection(m_chart.layout.graph);
            if (!rect.IsEmpty())
                m_scene.canvas.HotSpots().Add(rect, QGHS_DATAPOINT, subset, point);
        };
        const auto [subset, point, role] = source;
        if (role == Role::BarTop) {
            // The corners come closed, so the last one repeats the first and is skipped; every
            // other corner of the top stands for the same bar.
            for (std::size_t corner = 0; corner + 1 < corners.size(); ++corner)
                record(corner, subset, point);
        } else if (role == Role::MeshCell) {
            // Three subsets make two rows of cells, so the last row is 1, and 1 + 2 equals 3. With
            // four points the six cells record 6 + 3 + 2 + 1 = 12 nodes, one for each value.
            const bool lastRow = subset + 2 == m_chart.data.subsets;
            const bool lastColumn = point + 2 == m_chart.data.points;
            record(0, subset, point);
            if (lastRow)
                record(1, subset + 1, point);
            if (lastColumn)
                record(3, subset, point + 1);
            if (lastRow && lastColumn)
                record(2, subset + 1, point + 1);
        }
    }

    const Scene3D& m_scene;
    const ChartState& m_chart;
    const Graph3DState& m_graph;
    const SurfaceSettings& m_settings;
    Recorder& m_out;
    const bool m_hasPointColors;
    GdiCache m_tools;
};

}  // namespace

// Must run before DrawSurface, and with the same rotation. Turning comes first, as the later steps
// work on the turned polygons; sorting comes last, so that nearer polygons are painted over
// farther ones.
void PreparePolygons(Graph3DState& graph, const Projection& project) {
    CPolygonArray& polygons = graph.Polygons();
    polygons.TurnTo(project.Rotation());
    if (!IsLit(graph))
        return;
    // A skirt closes the surface, so its far side cannot be seen.
    polygons.Shade(project.Eye(), graph.surface.skirt ? kHiddenShade : kAmbientShade);

    // Seen from above, the top of a bar must follow its sides.
    constexpr float kHeightPerDepth = 350;
    // For bars the factor follows the viewing height: 50 gives about 0.14, 0 gives none, and a
    // height below the floor makes it negative. Surfaces sort with 0.
    polygons.SortByDepth(graph.IsBars() ? static_cast<float>(graph.view.viewingHeight) / kHeightPerDepth : 0);
}

// The painter and its cache of brushes live only for this call, so nothing is carried over to the
// next drawing.
void DrawSurface(const Scene3D& scene) {
    SurfacePainter(scene).Paint();
}

}  // namespace qg
