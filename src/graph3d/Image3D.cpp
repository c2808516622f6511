// Lays out and draws one image of the 3-D graph.
#include "graph3d/Image3D.h"

#include <cmath>

#include "chart/annotations/AnnotationPainter.h"
#include "chart/image/BorderBox.h"
#include "chart/image/DeviceGrid.h"
#include "chart/tables/TableDrawing.h"
#include "chart/text/Fonts.h"
#include "chart/text/Titles.h"
#include "core/Text.h"
#include "graph3d/Axes3D.h"
#include "graph3d/Contours3D.h"
#include "graph3d/Cube.h"
#include "graph3d/Legend3D.h"
#include "graph3d/ScatterPainter.h"
#include "graph3d/SurfacePainter.h"

namespace qg {
namespace {

// Graph annotations are projected like data points; their Z is never tested against its limits.
class CubeAnnotationSpace final : public AnnotationSpace {
public:
    // Keeps only a reference, so the scene must outlive this object; DrawGraphAnnotations creates
    // it for a single call.
    explicit CubeAnnotationSpace(const Scene3D& scene) : m_scene(scene) {}

    Rules GetRules() const override {
        return {.alwaysReserves = true, .measuresPlainFont = true, .negativeIsText = true};
    }

    // Gives a site for every index. A value outside the limits clears the flag but keeps its
    // place, whereas one that is not finite has no place at all.
    std::optional<AnnotationSite> Find(int /*pane*/, int index) const override {
        const GraphAnnotations& list = m_scene.chart.annotations;
        const WorldScales& scales = m_scene.graph.scales;
        const DataPoint3D value{list.x.GetAt(index), list.y.GetAt(index),
                                m_scene.graph.annotationZ.GetAt(index)};
        const auto inside = [&](WorldAxis axis) {
            // Both limits are exclusive: with limits of 0 and 10, a value of exactly 10 is
            // outside.
            return value[axis] > scales[axis].limits.min && value[axis] < scales[axis].limits.max;
        };
        return AnnotationSite{list.types.GetAt(index), inside(WorldAxis::X) && inside(WorldAxis::Y),
                              IsFinite(value) ? std::optional(m_scene.PlaceOf(value)) : std::nullopt};
    }

private:
    const Scene3D& m_scene;
};

// Called twice for each image, behind and in front of the data; the chart's own setting lets just
// one of the calls paint.
void DrawGraphAnnotations(const Scene3D& scene, bool inFront) {
    const Graph3DState& graph = scene.graph;
    // Filled surfaces hide what lies within the cube, so they show annotations only if
    // annotateSurfaces is set. The comparison relies on the methods up to QGSPM_WIREFRAME being
    // unfilled.
    const bool seeThrough =
        graph.IsScatter() || graph.options.working.plottingMethod <= QGSPM_WIREFRAME || graph.ReducedDetail();
    if (scene.chart.look.working.showAnnotations && !graph.annotationZ.IsEmpty() &&
        (scene.chart.annotations.inFront != 0) == inFront && (seeThrough || graph.annotateSurfaces)) {
        CubeAnnotationSpace space(scene);
        PaintAnnotations(scene.chart, scene.canvas, space);
    }
}

void DrawRotationAngle(const Scene3D& scene) {
    constexpr int kTopGap = 10;
    const ChartState& chart = scene.chart;
    const FontSize size = Scaled(chart.layout.baseFont, chart.fonts.axisLabelScale);
    scene.out.SelectFont(PlainFont(chart, chart.look.working.labelFont.face, size));
    scene.out.SetTextColor(chart.work.colors.graphFore);
    scene.out.SetTextAlign(TA_LEFT | TA_TOP);
    scene.out.Text(chart.layout.graph.TopLeft() + Point{chart.layout.baseFont.width, kTopGap},
                   FormatFixed(scene.project.Rotation(), 1) + "  ");
}

// Polygons may reach one pixel over an inset border's left edge, where a scatter stays one pixel inside it.
void ClipToGraph(const Scene3D& scene) {
    if (!ClipsData(scene.chart, scene.canvas))
        return;
    Rect pixels = BoxClipPixels(scene.chart, scene.chart.layout.graph);
    // The two pixels lead from one inside the border to one over it: a left edge of 100 becomes
    // 98. SatSub stops at the end of the number range instead of wrapping.
    if (scene.graph.HasPolygons() && scene.chart.style.borderStyle == QGBS_INSET)
        pixels.left = SatSub(pixels.left, 2);
    scene.out.SelectClipRect(pixels);
}

// Selects the box's pen if there is a box to draw.
bool BeginBoundingBox(const Scene3D& scene) {
    // Asked once before the surface and once after it, since the drawing in between selects pens
    // of its own.
    const Graph3DState& graph = scene.graph;
    const int when = graph.view.showBoundingBox;
    if (!graph.HasPolygons() ||
        !(when == QGBB_ALWAYS || (when == QGBB_WHILEROTATING && graph.motion.Rotating())))
        return false;
    scene.out.SelectPen(Pen::Solid(scene.chart.work.colors.graphFore));
    return true;
}

// From the back to the front.
void DrawGraph3D(const ChartState& chart, Graph3DState& graph, Canvas& canvas,
                 const CustomLabels& customLabels) {
    const Scene3D scene(chart, graph, canvas);
    scene.out.SetBkMode(TRANSPARENT);
    // The angle is written before the clipping to the graph is set, so that clipping cannot cut
    // it.
    if (graph.view.showRotationAngle)
        DrawRotationAngle(scene);
    ClipToGraph(scene);

    // The whole box goes behind the data; its front edges are drawn again after the surface, which
    // may have covered them.
    if (BeginBoundingBox(scene))
        DrawBoundingBox(scene);
    DrawAxes3D(scene, customLabels);
    // Both passes are always called, here and after the data, and DrawContour2D decides from the
    // viewing height which of them draws.
    DrawContour2D(scene, PlanePass::BehindSurface);
    DrawGraphAnnotations(scene, false);

    if (graph.HasPolygons()) {
        // The polygons must be prepared for this projection before DrawSurface uses them; this is
        // why the graph is not const here.
        PreparePolygons(graph, scene.project);
        DrawSurface(scene);
    } else {
        DrawScatter(scene);
    }

    if (BeginBoundingBox(scene))
        DrawFrontEdges(scene);
    DrawContour2D(scene, PlanePass::InFrontOfSurface);
    DrawGraphAnnotations(scene, true);
    // Widens the clipping again, as the shadow, the legend and the titles drawn next lie outside
    // the graph.
    ClipToImage(chart, canvas);
}

// Moves only the right and bottom edges. A shadow of 4 by 4 takes 4 from each, and 8 in all when a
// legend leads to the second call.
void TakeShadowRoom(ChartLayout& layout) {
    layout.graph.right = SatSub(layout.graph.right, layout.shadow.dx);
    layout.graph.bottom = SatSub(layout.graph.bottom, layout.shadow.dy);
}

// Each step narrows the rectangle that the one before has left, so the order matters. The font
// sizes come first because the texts are laid out with them.
void LayOut(ChartState& chart, const Graph3DState& graph, Canvas& canvas) {
    ChartLayout& layout = chart.layout;
    CalcFontSizes(chart, canvas);
    LayoutTitles(chart);
    LayoutTableAnnotations(chart, canvas, TableSet::Desk);
    TakeShadowRoom(layout);
    if (HasLegend(chart, graph)) {
        ShrinkGraphForLegend(chart, graph, canvas);
        TakeShadowRoom(layout);  // once more
        // Aligned only after the last subtraction, which could otherwise move the edges off the
        // device grid again.
        layout.graph = AlignRectToDeviceGrid(layout.image, layout.graph);
    }
    // The labels need the final rectangle, so this has to stay last.
    canvas.Labels().BuildExclusionRects(layout.graph);
}

}  // namespace

// Layout comes before any drawing, and then the parts are painted over one another: the fill, the
// graph, its shadow, the legend and texts, and the outline on top.
void BuildImage3D(ChartState& chart, Graph3DState& graph, Canvas& canvas, const CustomLabels& customLabels) {
    // Hot spots of the previous image would otherwise remain beside the new ones.
    canvas.HotSpots().Clear();
    LayOut(chart, graph, canvas);
    // Taken after the layout, so that the fill, the shadow and the outline share one rectangle.
    const Rect box = chart.layout.graph;
    const bool hasLegend = HasLegend(chart, graph);

    const Background& background = chart.backgrounds.graph.front();
    const BoxOutline outline{.whenOpen = !HasRegions(background)};
    AddBackgroundRegions(chart, canvas, background, box);
    DrawBorderBox(chart, canvas, BoxKind::GraphFill, box, outline);

    DrawGraph3D(chart, graph, canvas, customLabels);

    DrawGraphShadow(chart, canvas, box);
    if (hasLegend)
        DrawLegend3D(chart, graph, canvas);
    DrawTitles(chart, canvas);
    DrawTableText(chart, canvas, TableSet::Desk);
    // Drawn last, so the outline covers data that run onto the border.
    DrawBorderBox(chart, canvas, BoxKind::GraphOutline, box, outline);
}

}  // namespace qg
