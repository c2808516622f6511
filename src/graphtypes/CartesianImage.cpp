// Composes the image of a graph or a scientific graph: what is drawn, and in which order.
#include "graphtypes/CartesianImage.h"

#include <initializer_list>

#include "axes/Axes.h"
#include "axes/AxisKit.h"
#include "axes/AxisTitles.h"
#include "axes/DataTable.h"
#include "axes/PointLabels.h"
#include "chart/tables/TableDrawing.h"
#include "chart/text/Titles.h"
#include "graphtypes/AxisBoxes.h"
#include "graphtypes/GraphMode.h"
#include "graphtypes/XyImage.h"
#include "plot/Annotations.h"
#include "plot/AxisAnnotations.h"
#include "plot/Painters.h"
#include "plot/TableFilter.h"
#include "xygraph/AxisRanges.h"
#include "xygraph/PlotMethods.h"
#include "xygraph/XyLegend.h"

namespace qg {
namespace {

// A partial build refreshes only the legend items and the point columns and reports success, so
// the ranges and boxes of the last layout stay in force. On a full build the graph settles its
// stacking before the ranges are set up, because that step can replace the list of graphed
// subsets.
bool LayOut(const AxisScene& scene) {
    if (!scene.canvas.IsFullBuild()) {
        LayoutLegendItems(scene.canvas, scene.chart, scene.xy);
        UpdatePointColumns(scene.chart, scene.xy);
        return true;
    }
    return FitLayout(scene.chart, scene.canvas, [&] {
        if (scene.chart.objectType == QGO_GRAPH) {
            SettleStacking(scene.chart, scene.xy);
        }
        return SetupAxisRanges(scene.chart, scene.xy) ? CalcGraphLayout(scene) : LayoutResult::Failed;
    });
}

// Made after the layout, which may do away with the data table.
class Composer : SceneComposer {
public:
    // The flags read m_chart and m_xy, which come from the base class; C++ initialises the base
    // before the members, so both are ready here.
    explicit Composer(const AxisScene& scene)
        : SceneComposer(scene),
          m_isGraph(m_chart.objectType == QGO_GRAPH),
          m_showsGraph(!ShowsTableOnly(m_chart)),
          m_showsTable(ShowsDataTable(m_chart)),
          m_gridInFront(m_xy.choices.working.gridInFront != 0) {}

    // The order of the calls decides what hides what: boxes and a grid behind, then the data, then
    // the desk, then the titles, headings and legend that stand on the desk. Label space is
    // reserved before any of the drawing, so that the labels placed later find the gaps already
    // taken. A table that stands alone skips the graph steps but still gets annotations in front,
    // the desk, titles and desk tables.
    void Draw() {
        AddAreaHotSpots();
        ReserveLabelSpace(m_chart, m_xy, m_canvas.Labels());
        m_canvas.Colors().Restart();

        if (m_showsGraph) {
            DrawBehindData();
            if (!m_chart.annotations.inFront) {
                DrawAnnotations(m_chart, m_xy, m_canvas);
            }
            PaintData(m_chart, m_xy, m_canvas);
        }
        // Hosts see these over a table that stands alone, too.
        if (m_chart.annotations.inFront) {
            DrawAnnotations(m_chart, m_xy, m_canvas);
        }
        DrawDesk();
        if (m_showsGraph) {
            // A grid behind the data still lacks its outer half, which is drawn now that the desk
            // is down. A grid in front has had no axis pass yet and waits for DrawRoundGraph.
            if (!m_gridInFront) {
                FinishGridBehind();
            }
            DrawAxisAnnotations(m_chart, m_xy, m_canvas, AnnotationPass::Front);
        }
        if (m_canvas.IsFullBuild()) {
            DrawTitles(m_chart, m_canvas);
        }
        DrawTableText(m_chart, m_canvas, TableSet::Desk);
        if (m_showsGraph) {
            DrawRoundGraph();
        }
        if (m_showsTable) {
            DrawTablePart();
        }
    }

private:
    void AddAreaHotSpots() {
        if (m_xy.mode.histogram) {
            return;
        }
        if (m_chart.allowHotSpots.table && m_showsTable) {
            m_canvas.HotSpots().Add(m_chart.layout.table, QGHS_TABLE);
        }
        if (m_chart.allowHotSpots.graph && m_chart.work.graphTableMode != QGGT_TABLE) {
            m_canvas.HotSpots().Add(m_chart.layout.graph, QGHS_GRAPH);
        }
    }

    // The scientific graph shows regions for Y limits or X limits. The graph looks at Y limits
    // alone, and shows them only without a histogram and while the method of its stacked axis does
    // not stack.
    bool HasLimitRegions() const {
        if (!m_isGraph) {
            return m_xy.limits.shown > 0 || m_xy.xLimits.shown > 0;
        }
        const int method = m_xy.choices.working.method[m_xy.extents.stackedAxis];
        return m_xy.limits.shown > 0 && !m_xy.mode.histogram && MethodOf(method).stacking == Stacking::None;
    }

    void DrawBehindData() {
        FillAxisBoxes(m_chart, m_xy, m_canvas);
        if (HasLimitRegions()) {
            DrawLimitRegions(m_scene);
        }
        // The axes are prepared here for both routes: the Inside passes just below, and the passes
        // that DrawGridInFront makes after the data.
        PrepareAxes(m_scene);
        if (!m_gridInFront) {
            DrawYAxes(m_scene, AxisPass::Inside);
            DrawXAxes(m_scene, AxisPass::Inside);
        }
        DrawTableText(m_chart, m_canvas, TableSet::InsideGraph);
        DrawAxisTables({QGTL_INSIDEAXIS, QGTL_OVERLAPAXIS}, TablePart::Body);
    }

    // Covers whatever ran over the edges of the boxes.
    void DrawDesk() {
        const ChartLayout& layout = m_chart.layout;
        if (m_showsGraph && m_showsTable) {
            DrawGraphShadow(m_chart, m_canvas, layout.graph, layout.table);
        } else {
            DrawGraphShadow(m_chart, m_canvas, m_showsGraph ? layout.graph : layout.table);
        }
    }

    // The gaps are filled before the outside tables and the outlines are drawn, since a fill that
    // came later could cover both. Axes that are not separated have no gaps, and their outside
    // tables are not drawn here.
    void DrawBoxesOverData(Layer layer) {
        if (AxesSeparated(m_xy)) {
            FillAxisGaps(m_scene);
            DrawAxisTables({QGTL_OUTSIDEAXIS}, TablePart::Body);
        }
        OutlineAxisBoxes(m_chart, m_xy, m_canvas, BoxKind::GraphOutline, layer);
    }

    // This completes the axes whose Inside pass DrawBehindData put under the data, so each of them
    // is drawn in two parts with the data in between. The boxes come first, which leaves the
    // Outside parts on top of their outlines.
    void FinishGridBehind() {
        DrawBoxesOverData(Layer::Plot);
        DrawYAxes(m_scene, AxisPass::Outside);
        DrawXAxes(m_scene, AxisPass::Outside);
        if (m_xy.dates.mode == QGSD_NONE) {
            DrawExtraXAxes(m_scene);
        }
    }

    // The gaps between separated axes cut the X grid lines, so those are drawn first.
    void DrawGridInFront() {
        // Separated axes take the X axes in two passes round the gap fill: the Inside part before
        // it, so that the fill can cut the lines, and the Outside part after it, so that the fill
        // cannot cover that part. Without gaps one Whole pass does the same work.
        const bool separated = AxesSeparated(m_xy);
        DrawXAxes(m_scene, separated ? AxisPass::Inside : AxisPass::Whole);
        DrawBoxesOverData(Layer::Frame);
        if (separated) {
            DrawXAxes(m_scene, AxisPass::Outside);
        }
        DrawExtraXAxes(m_scene);
        DrawYAxes(m_scene, AxisPass::Whole);
    }

    // The legend and the point labels have layers of their own and can be recorded on a partial
    // build, while the axis titles and a grid in front need a full one. The final outline comes
    // last, over everything drawn round the graph.
    void DrawRoundGraph() {
        if (m_canvas.IsFullBuild()) {
            DrawXAxisTitles(m_scene);
            DrawYAxisTitles(m_scene);
            if (m_gridInFront) {
                DrawGridInFront();
            }
        }
        DrawPointHeadings();
        DrawAxisTables({QGTL_OUTSIDEAXIS, QGTL_INSIDEAXIS, QGTL_OVERLAPAXIS}, TablePart::Headings);
        if (m_canvas.Records(Layer::Legend)) {
            DrawXyLegend(m_canvas, m_chart, m_xy);
        }
        OutlineAxisBoxes(m_chart, m_xy, m_canvas, BoxKind::GraphFinal);
    }

    // The point labels, and the X title in the corner beside them when they head a data table.
    void DrawPointHeadings() {
        // DrawRoundGraph calls this when the graph is shown, and DrawTablePart only when the table
        // stands alone, so the headings are drawn once in either case.
        if (m_showsTable && m_canvas.IsFullBuild()) {
            DrawTableCornerTitle(m_scene);
        }
        if (m_isGraph && m_canvas.Records(Layer::PointLabels)) {
            DrawPointLabels(m_scene);
        }
    }

    // The fill and the background regions go down first, then the headings and the data, and the
    // outline follows so that the cells do not cover it. Table annotations placed in the data
    // table are split the same way: headings before the data, bodies after the outline.
    void DrawTablePart() {
        const Background& background = m_chart.backgrounds.table;
        DrawBorderBox(m_chart, m_canvas, BoxKind::TableFill, m_chart.layout.table,
                      {.whenOpen = !HasRegions(background)});
        AddBackgroundRegions(m_chart, m_canvas, background, m_chart.layout.table);
        DrawTablesAt(QGTL_DATATABLE, TablePart::Headings);
        if (!m_showsGraph) {
            if (m_canvas.IsFullBuild()) {
                DrawXAxisTitles(m_scene);
            }
            DrawPointHeadings();
        }
        DrawDataTable(m_scene, m_canvas.Records(Layer::Legend));
        DrawBorderBox(m_chart, m_canvas, BoxKind::TableOutline, m_chart.layout.table);
        DrawTablesAt(QGTL_DATATABLE, TablePart::Body);
    }

    void DrawAxisTables(std::initializer_list<int> places, TablePart part) {
        // A location code is the code of a place plus the axis number, so the tables inside axis 2
        // have QGTL_INSIDEAXIS + 2. The axis is the outer loop: every listed place of axis 0 is
        // done before axis 1 begins.
        for (int axis = 0; axis < kMaxAxes; ++axis) {
            for (const int place : places) {
                DrawTablesAt(place + axis, part);
            }
        }
    }

    void DrawTablesAt(int location, TablePart part) {
        for (int index = 0; index < kTableAnnotationCount; ++index) {
            if (m_chart.tables[index].location == location && IsTableOnImage(m_chart, m_xy, index)) {
                DrawTableText(m_chart, m_canvas, index, part);
            }
        }
    }

    // Fixed for the image, whatever the host sets while it supplies axis labels.
    const bool m_isGraph;
    const bool m_showsGraph;
    const bool m_showsTable;
    const bool m_gridInFront;
};

}  // namespace

bool DrawCartesianImage(const AxisScene& scene) {
    if (!LayOut(scene)) {
        return false;
    }
    Composer(scene).Draw();
    return true;
}

}  // namespace qg
