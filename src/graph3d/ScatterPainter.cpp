// Paints the subsets of a 3-D scatter as points, lines or curtains, with their marks and labels.
#include "graph3d/ScatterPainter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chart/image/DeviceGrid.h"
#include "chart/image/GdiCache.h"
#include "chart/image/LinePens.h"
#include "chart/marks/DataMarks.h"
#include "chart/marks/Symbols.h"
#include "chart/text/Fonts.h"
#include "core/Text.h"
#include "graph3d/Data3D.h"

namespace qg {
namespace {

// Paints a scatter straight from the data, without polygon lists. DrawScatter makes one painter
// for the ordinary subsets and then one for the comparison subsets. Paint works in passes over the
// subsets: data, then marks, then labels or line decorations. Each pass runs through
// ForEachSubset, and BeginSubset fills the members for the subset in hand, such as its colour, its
// line pen and its projected vertices, on which the drawing methods depend. Symbols reserve their
// places on the canvas as they are drawn, so the label pass must come after them.
constexpr COLORREF kMonochromeCurtain = RGB(192, 192, 192);
constexpr COLORREF kMarkOutline = RGB(0, 0, 0);
constexpr double kLabelScale = 0.85;
constexpr double kLabelGapInSymbols = 0.75;

// A data point that is drawn.
struct Vertex {
    Point at;
    // The index in the subset's data, not in m_vertices: points left out make the two differ, and
    // colours, labels and hot spots need the data index.
    int point = 0;
    bool joined = false;  // no gap lies between it and the vertex before
};

// An empty list means every subset; a list holding only 2 means subset 2 alone.
bool AppliesTo(const NCUIntArray& subsets, int subset) {
    return subsets.IsEmpty() || subsets.Contains(subset);
}

// Paints either the ordinary or the comparison subsets.
class ScatterPainter {
public:
    // Methods with lines start one point early, so that a partial redraw joins what is there: a
    // range from 10 starts at 9 and draws the segment from 9 to 10. Range start 0 would give -1
    // and is held at 0. Separate points need no such overlap. The end is exclusive and never
    // passes the data.
    ScatterPainter(const Scene3D& scene, int method, bool comparison, PointRange range)
        : m_scene(scene),
          m_chart(scene.chart),
          m_graph(scene.graph),
          m_styles(scene.chart.subsetStyles),
          m_out(scene.out),
          m_data(Data3D::Oriented(scene.chart.data, scene.graph)),
          m_method(method),
          m_comparison(comparison),
          m_first(std::max(method == QGSCM_POINTS ? range.first : SatSub(range.first, 1), 0)),
          m_end(std::min(range.end, m_data.points)),
          m_pens(scene.chart, scene.canvas),
          m_symbolHalf(SymbolSize(Image(), PointSymbolUnits(Image(), m_graph.scatter.dataLineWidth))),
          m_spotHalf(AlignToDeviceGrid(Image(), CalcPointSymbolSize(Image(), m_graph.scatter.pointSize))),
          m_hotSpots(m_chart.layout, scene.canvas, m_spotHalf, m_chart.allowHotSpots.data != 0),
          m_obstacles(m_chart.layout, scene.canvas, m_spotHalf),
          m_spacer(m_graph.scatter.dataShadowDepth),
          m_labelled(m_graph.options.working.includeDataLabels != 0) {
        ChooseColors();
    }

    // Marks lie over all data, and labels over all marks.
    void Paint() {
        const bool marked = m_chart.look.working.markDataPoints != 0;
        // Without labels, these symbols start the last pass only when there are several subsets.
        // Once labels have started it, DecorateLine looks at the viewing style alone.
        const bool symbolsOnLines = m_chart.look.working.viewingStyle == QGVS_MONOWITHSYMBOLS;
        ForEachSubset(&ScatterPainter::DrawData);
        if (marked && HasSymbols())
            ForEachSubset(&ScatterPainter::DrawMarks);

        // Marking the points of a plain line draws nothing, yet it takes the line's labels away.
        if (HasSymbols() && m_labelled)
            ForEachSubset(&ScatterPainter::DrawLabels);
        else if (m_method == QGSCM_LINE && !marked && (m_labelled || (symbolsOnLines && m_data.subsets > 1)))
            ForEachSubset(&ScatterPainter::DecorateLine);
    }

private:
    const ImageSize& Image() const { return m_chart.layout.image; }
    bool HasSymbols() const { return m_method == QGSCM_POINTS || m_method == QGSCM_POINTSPLUSLINE; }

    // One more than there are subsets: a curtain takes the next subset's colour, and the first outlines all.
    void ChooseColors() {
        // One ink will do only if every subset has a point type of its own to tell it by; with
        // fewer types the colour cycle is used even in monochrome.
        const bool toldApartBySymbols =
            m_scene.Monochrome() && m_styles.pointTypes.GetSize() >= m_data.subsets;
        const COLORREF common = m_method == QGSCM_AREA ? kMonochromeCurtain : MonochromeInk(m_chart);
        ColorCycle cycle;
        // With three subsets there are four colours: the curtains are filled with colours 1 to 3
        // and outlined with colour 0, while lines and symbols use 0 to 2.
        m_colors.resize(static_cast<std::size_t>(m_data.subsets) + 1);
        for (COLORREF& color : m_colors)
            color = toldApartBySymbols ? common : cycle.NextSubsetColor(m_chart);
    }

    void ForEachSubset(void (ScatterPainter::*draw)()) {
        const int rotation = m_scene.project.Rotation();
        // Curtains are filled and hide what lies behind them, so the furthest must be painted
        // first. From one to three quarter turns that is the last subset, and three subsets go in
        // the order 2, 1, 0. Other methods keep the data order at any angle.
        const bool lastIsFurthest =
            m_method == QGSCM_AREA && rotation >= kQuarterTurn && rotation <= 3 * kQuarterTurn;
        for (int step = 0; step < m_data.subsets && !m_scene.Stopped(); ++step) {
            const int subset = lastIsFurthest ? m_data.subsets - 1 - step : step;
            // Both painters walk through all subsets and each takes its own kind, so subset
            // numbers, and with them colours and styles, mean the same in both.
            if (m_graph.IsComparison(subset, m_data.subsets) == m_comparison) {
                BeginSubset(subset);
                (this->*draw)();
            }
        }
    }

    // Runs anew for each subset in each pass, because drawing changes the selected pen and brush.
    // ProjectSubset comes last and reads m_subset, which must be set by then.
    void BeginSubset(int subset) {
        const bool curtain = m_method == QGSCM_AREA;
        m_subset = subset;
        m_color = m_colors[subset + (curtain ? 1 : 0)];
        m_pointColors = !m_styles.pointColors.IsEmpty() && AppliesTo(m_styles.pointColorSubsets, subset);
        m_linePen =
            m_pens.CreateLineTypePen(m_styles.lineStyles.GetAt(subset), m_color, m_graph.cube.gridStyle);
        m_out.SelectPen(curtain ? Pen::Solid(m_colors.front()) : m_linePen);
        m_out.SelectBrush(Brush::Solid(m_color));
        ProjectSubset();
    }

    // Leaves out null points, and those that fall on the one before.
    void ProjectSubset() {
        m_vertices.clear();
        Point previous;
        bool joined = false;
        for (int point = m_first; point < m_end; ++point) {
            const DataPoint3D value = m_data.At(m_subset, point);
            if (m_data.IsNull(value) || !IsFinite(value)) {
                // A value that is not finite breaks the line just as a null does: the next vertex
                // kept starts a new stretch.
                joined = false;
                continue;
            }
            // Noted before the tolerance test, so that a curtain still reaches the last real point
            // when that point yields no vertex.
            m_lastPoint = point;
            const Point at = m_scene.PlaceOf(value);
            // Measured from the last vertex kept, not from the last point, so small steps in one
            // direction add up until a vertex is due. Leaving here does not touch joined, so a gap
            // just before a dropped point is not forgotten.
            if (IsWithin(at, previous, m_graph.scatter.skipTolerance))
                continue;
            m_vertices.push_back({at, point, joined});
            previous = at;
            joined = true;
        }
    }

    // Returns the colour of the point.
    COLORREF SelectPointColor(Pen pen, int point) {
        // Without point colours nothing is selected, and the pen and brush in force stay.
        // Otherwise the given pen keeps its style and takes the colour of the point's cell, and
        // the brush follows it.
        if (!m_pointColors)
            return m_color;
        pen.color = m_styles.pointColors.GetAt(m_data.Cell(m_subset, point));
        m_tools.SelectCachedPen(m_out, pen);
        m_tools.SelectCachedBrush(m_out, pen.color);
        return pen.color;
    }

    void DrawData() {
        if (m_method == QGSCM_AREA)
            DrawCurtain();
        else if (m_method != QGSCM_POINTS)
            DrawLine();
        // Symbols come after the line, so that in QGSCM_POINTSPLUSLINE they lie over its segments.
        if (HasSymbols())
            DrawSymbols();
    }

    void DrawCurtain() {
        // An empty list has no front, and m_lastPoint would still belong to an earlier subset.
        if (m_vertices.empty())
            return;
        // The foot of a point: the same x and z on the cube's floor, put through the same
        // projection, so that the curtain's sides follow the perspective.
        const auto floorUnder = [&](int point) {
            const Vec3 top = ToWorld(m_graph.scales, m_data.At(m_subset, point));
            return m_scene.project({top.x, kCubeFloor, top.z});
        };
        // The outline runs from the first foot over the tops to the last foot, and Polygon closes
        // it along the floor. Gaps are not looked at: if point 2 of 0 to 4 is null and point 4
        // falls on point 3, it is foot 0, tops 0, 1 and 3, then foot 4.
        std::vector<Point> outline{floorUnder(m_vertices.front().point)};
        for (const Vertex& vertex : m_vertices)
            outline.push_back(vertex.at);
        outline.push_back(floorUnder(m_lastPoint));
        // Point colours outline the curtain as they would draw a line.
        SelectPointColor(m_linePen, m_lastPoint);
        m_out.Polygon(outline);
    }

    // A segment has the colour of the point at which it ends.
    void DrawLine() {
        const bool avoided = m_chart.placement.avoidSubsetLines.GetAt(m_subset) != 0;
        Point previous;
        for (const Vertex& vertex : m_vertices) {
            // Only a plain line adds its hot spots here. With symbols, DrawSymbols adds them, and
            // doing both would record each point twice.
            if (m_method == QGSCM_LINE)
                m_hotSpots.Add(vertex.at, m_subset, vertex.point);
            // The first vertex is never joined, so MoveTo always sets the start before any LineTo,
            // and previous is never read before it has been set. Single segments let each have its
            // own colour; selecting a pen leaves the current position alone.
            if (vertex.joined) {
                SelectPointColor(m_linePen, vertex.point);
                m_out.LineTo(vertex.at);
                if (avoided)
                    m_obstacles.Add(previous, vertex.at);
            } else {
                m_out.MoveTo(vertex.at);
            }
            previous = vertex.at;
        }
    }

    void DrawSymbols() {
        const bool textsFollow = m_labelled || m_chart.look.working.showAnnotations;
        // Types for single points count only in the subsets listed for them; elsewhere the
        // subset's one type serves all its points.
        const bool pointTypes =
            !m_styles.perPointTypes.IsEmpty() && AppliesTo(m_styles.pointTypeSubsets, m_subset);
        for (const Vertex& vertex : m_vertices) {
            const int symbol = pointTypes ? m_styles.perPointTypes.GetAt(m_data.Cell(m_subset, vertex.point))
                                          : m_styles.pointTypes.GetAt(m_subset);
            const COLORREF color = SelectPointColor(Pen::Solid(m_color), vertex.point);
            DrawAlignedSymbol(m_chart, m_out, symbol, vertex.at, m_symbolHalf, color);
            m_hotSpots.Add(vertex.at, m_subset, vertex.point);
            // Reserves the hot spot's size rather than the symbol's, and only when labels or
            // annotations are still to be placed.
            if (textsFollow)
                m_scene.canvas.Labels().Occupy(Rect::Around(vertex.at, m_spotHalf.width, m_spotHalf.height));
        }
    }

    // Only the pen is replaced here; the brush comes from BeginSubset, which has run again for
    // this pass.
    void DrawMarks() {
        m_out.SelectPen(Pen::Solid(kMarkOutline));
        for (const Vertex& vertex : m_vertices)
            DrawAlignedSymbol(m_chart, m_out, QGPT_SOLIDCIRCLE, vertex.at, m_spotHalf);
    }

    // Point by point: its label, then the symbol halfway from the point before, which may cover the label.
    void DecorateLine() {
        const bool symbols = m_chart.look.working.viewingStyle == QGVS_MONOWITHSYMBOLS;
        // Making a LabelWriter selects the font and the text settings, so it is made only when
        // labels are wanted.
        const std::optional<LabelWriter> labels =
            m_labelled ? std::optional(LabelWriter(*this)) : std::nullopt;
        for (std::size_t k = 0; k < m_vertices.size(); ++k) {
            if (labels)
                labels->Write(m_vertices[k]);
            // The first vertex has none before it, so n vertices offer n - 1 places. Vertices at
            // (100, 200) and (140, 260) put the symbol at (120, 230).
            if (symbols && k > 0)
                DrawLineSymbol(Midpoint(m_vertices[k - 1].at, m_vertices[k].at));
        }
    }

    // The spacer hears only of symbols really drawn, so a refused place does not hold off the next
    // one. It is not reset between subsets.
    void DrawLineSymbol(Point middle) {
        if (!m_spacer.HasRoomAt(middle))
            return;
        DrawAlignedSymbol(m_chart, m_out, m_styles.pointTypes.GetAt(m_subset), middle, m_symbolHalf, m_color);
        m_spacer.Placed(middle);
    }

    void DrawLabels() {
        const LabelWriter labels(*this);
        for (const Vertex& vertex : m_vertices)
            labels.Write(vertex);
    }

    // Selects the label font and colours, and writes the labels of the subset in hand.
    class LabelWriter {
    public:
        // The size must be known before the measuring font is made, so m_size has to stay declared
        // ahead of m_measuring. The gap is three quarters of the symbol's half size: a half width
        // of 40 gives 30.
        explicit LabelWriter(ScatterPainter& painter)
            : m_painter(painter),
              m_size(Scaled(painter.m_chart.layout.baseFont,
                            painter.m_chart.fonts.axisLabelScale * kLabelScale)),
              m_measuring(PlainFont(painter.m_chart, painter.m_chart.look.working.tableFont.face, m_size)),
              m_gap{Scale(painter.m_symbolHalf.width, kLabelGapInSymbols),
                    Scale(painter.m_symbolHalf.height, kLabelGapInSymbols)} {
            Recorder& out = painter.m_out;
            out.SelectFont(LabelFont(painter.m_chart, m_size));
            out.SetTextColor(painter.m_chart.work.colors.graphFore);
            // A transparent background keeps the text's box from covering the data, and the
            // alignment matches Write, which passes the rectangle's top left corner.
            out.SetBkMode(TRANSPARENT);
            out.SetTextAlign(TA_LEFT | TA_TOP);
        }

        void Write(const Vertex& vertex) const {
            Canvas& canvas = m_painter.m_scene.canvas;
            // The leading space sets the text off from its point and is measured with it, so the
            // rectangle asked for covers it too.
            const std::string text = ' ' + m_painter.LabelOf(vertex.point);
            const Size extent{canvas.MeasureTextWidth(m_measuring, text), m_size.height};
            // When no rectangle comes back, the label is left out rather than drawn over something
            // else.
            if (const auto rect = canvas.Labels().PlaceLabelRect(vertex.at, extent, m_gap))
                m_painter.m_out.Text(rect->TopLeft(), text);
        }

    private:
        ScatterPainter& m_painter;
        FontSize m_size;
        Font m_measuring;
        Size m_gap;
    };

    // Values show X and Y but not Z. Point labels are looked up by point and so are shared by all
    // subsets, whereas data point labels are looked up by cell.
    std::string LabelOf(int point) const {
        switch (m_graph.allow.dataLabels) {
            case QGDL_VALUES:
                return ValueText(WorldAxis::X, point) + m_chart.intl.list + ValueText(WorldAxis::Y, point);
            case QGDL_POINTLABELS:
                return m_chart.data.pointLabels.GetLabel(point);
            case QGDL_DATAPOINTLABELS:
                return m_graph.scatter.dataPointLabels.GetLabel(m_data.Cell(m_subset, point));
            default:
                return {};
        }
    }

    std::string ValueText(WorldAxis axis, int point) const {
        // Data that CalcAxisScales has rescaled hold the reduced values already, and dividing
        // again would count the power twice. Otherwise the division happens here: with a power of
        // 3, the value 250000 is shown as 250.
        const int power = m_chart.text.scaleDataByPowerOfTen ? 0 : m_graph.axes[axis].settings.powerOfTen;
        const double value = m_data[axis].At(m_subset, point) / PowerOfTen(power);
        return LocalizeDecimalPoint(FormatFixed(value, m_chart.look.working.dataPrecision), m_chart.intl);
    }

    // Members are initialised in this order, whatever the constructor's list says. m_data must
    // stay ahead of m_end, and m_spotHalf ahead of the hot spots and the obstacles, which are
    // built from them.
    const Scene3D& m_scene;
    const ChartState& m_chart;
    const Graph3DState& m_graph;
    const SubsetStyles& m_styles;
    Recorder& m_out;
    const Data3D m_data;
    const int m_method;
    const bool m_comparison;
    const int m_first;
    const int m_end;
    const LinePens m_pens;
    const Size m_symbolHalf;
    const Size m_spotHalf;  // of hot spots, marks and the room that labels leave
    PointHotSpots m_hotSpots;
    LineObstacles m_obstacles;
    SymbolSpacer m_spacer;
    const bool m_labelled;
    GdiCache m_tools;
    std::vector<COLORREF> m_colors;

    // The subset in hand.
    int m_subset = 0;
    COLORREF m_color = 0;
    Pen m_linePen;  // the subset's line type; a curtain takes it only with point colours
    bool m_pointColors = false;
    // Made anew by ProjectSubset for each subset in each pass, so nothing in it lasts from one
    // pass to the next.
    std::vector<Vertex> m_vertices;
    int m_lastPoint = 0;  // that is not null
};

}  // namespace

// The comparison subsets are painted second and so lie over the ordinary ones, labels included.
// Their hot spots are also the newer ones, which GetHotSpot prefers.
void DrawScatter(const Scene3D& scene, PointRange range) {
    const Graph3DOptions& options = scene.graph.options.working;
    if (options.plottingMethod >= QGSCM_POINTS && options.plottingMethod <= QGSCM_AREA)
        ScatterPainter(scene, options.plottingMethod, false, range).Paint();
    // The test relies on the numeric order of the QGSCM constants. A method outside its range
    // leaves those subsets undrawn; the range here ends at QGSCM_POINTSPLUSLINE, not at QGSCM_AREA
    // as above.
    if (options.comparisonMethod >= QGSCM_POINTS && options.comparisonMethod <= QGSCM_POINTSPLUSLINE)
        ScatterPainter(scene, options.comparisonMethod, true, range).Paint();
}

}  // namespace qg
