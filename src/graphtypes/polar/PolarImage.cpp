// Composes the image of a polar graph: what is drawn, and in which order.
#include "graphtypes/polar/PolarImage.h"

#include <ranges>

#include "chart/image/BorderBox.h"
#include "chart/image/DeviceGrid.h"
#include "chart/tables/TableDrawing.h"
#include "chart/text/Titles.h"
#include "graphtypes/XyImage.h"
#include "graphtypes/polar/PolarGrid.h"
#include "graphtypes/polar/PolarLayout.h"
#include "graphtypes/polar/RxGrid.h"
#include "graphtypes/polar/StackedPolar.h"
#include "plot/AxisAnnotations.h"
#include "plot/GraphAnnotations.h"
#include "plot/Painters.h"
#include "xygraph/XyLegend.h"

namespace qg {
namespace {

bool LayOut(const AxisScene& scene) {
    if (!scene.canvas.IsFullBuild()) {
        LayoutLegendItems(scene.canvas, scene.chart, scene.xy);
        return true;
    }
    return FitLayout(scene.chart, scene.canvas, [&] { return LayoutPolarGraph(scene); });
}

// Its choices are fixed for the image, whatever the host sets while it supplies labels.
class Composer : SceneComposer {
public:
    explicit Composer(const AxisScene& scene)
        : SceneComposer(scene),
          m_out(scene.canvas.Layer(Layer::Plot)),
          m_graph(scene.chart.layout.graph),
          m_outline{.whenOpen = !HasRegions(m_chart.backgrounds.graph[0])},
          m_stacked(m_xy.polar.IsStacked()),
          m_clip(ChooseClip()) {}

    void Draw() {
        DrawGround();
        if (m_clip == Clip::Box) {
            SelectClip();
        }
        m_xy.polar.IsRx() ? DrawRxGrid(m_scene) : DrawPolarGrid(m_scene);
        DrawWithinClip();
        DrawRoundGraph();
    }

private:
    enum class Clip { None, Box, Circle };

    // Over bitmaps and gradients the desk is left open, and cannot cover what runs out of the graph.
    Clip ChooseClip() const {
        if (m_chart.style.bitmapGradientMode) {
            return Clip::Box;
        }
        return !ClipsData(m_chart, m_canvas) ? Clip::None : m_xy.zoom.zoomed ? Clip::Box : Clip::Circle;
    }

    void SelectClip() {
        if (m_clip == Clip::Box) {
            m_out.SelectClipRect(BoxClipPixels(m_chart, m_graph));
        } else if (m_clip == Clip::Circle) {
            m_out.SelectClipEllipse(ClipPixels(m_chart.layout, m_xy.polarSquare));
        }
    }

    void DrawGround() {
        if (m_chart.allowHotSpots.graph) {
            m_canvas.HotSpots().Add(m_graph, QGHS_GRAPH);
        }
        m_canvas.Labels().BuildExclusionRects(m_graph);
        AddBackgroundRegions(m_chart, m_canvas, m_chart.backgrounds.graph[0], m_graph);
        DrawBorderBox(m_chart, m_canvas, BoxKind::GraphFill, m_graph, m_outline);
    }

    void DrawWithinClip() {
        SelectClip();
        DrawAxisAnnotations(m_chart, m_xy, m_canvas, AnnotationPass::Behind);
        if (!m_chart.annotations.inFront) {
            DrawAnnotations();
            SelectClip();  // the graph annotations bring their own, and lift it
        }
        m_stacked ? DrawStackedPolar(m_chart, m_xy, m_out) : PaintData(m_chart, m_xy, m_canvas);
        if (m_chart.annotations.inFront) {
            DrawAnnotations();
        }
        if (m_clip != Clip::None) {
            m_out.SelectClipRect(ImagePixels(m_chart.layout));
        }
    }

    void DrawAnnotations() {
        DrawAxisAnnotations(m_chart, m_xy, m_canvas, AnnotationPass::Front);
        DrawGraphAnnotations(m_chart, m_xy, m_canvas);
    }

    void DrawRoundGraph() {
        DrawGraphShadow(m_chart, m_canvas, m_graph);
        DrawBorderBox(m_chart, m_canvas, BoxKind::GraphOutline, m_graph, m_outline);
        if (m_canvas.IsFullBuild()) {
            DrawTitles(m_chart, m_canvas);
        }
        DrawTableText(m_chart, m_canvas, TableSet::InsideGraph);
        DrawTableText(m_chart, m_canvas, TableSet::Desk);
        if (m_canvas.Records(Layer::Legend)) {
            DrawXyLegend(m_canvas, m_chart, m_xy);
        }
    }

    Recorder& m_out;
    const Rect m_graph;
    const BoxOutline m_outline;
    const bool m_stacked;
    const Clip m_clip;
};

}  // namespace

bool DrawPolarImage(const AxisScene& scene) {
    // There is one circle, and it belongs to the first graphed axis.
    for (GraphedAxis& axis : scene.xy.graphed.axes | std::views::drop(1)) {
        axis.has = {};
    }
    // The key of a stacked chart lies outside the circle.
    if (scene.xy.polar.IsStacked()) {
        scene.canvas.SuppressClip();
    }
    if (!LayOut(scene)) {
        return false;
    }
    Composer(scene).Draw();
    return true;
}

}  // namespace qg
