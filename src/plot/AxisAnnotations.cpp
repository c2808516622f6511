// Marks at values of the Y and X axes: a line across the graph, a ring or a tick, with a text.
#include "plot/AxisAnnotations.h"

#include <algorithm>
#include <optional>
#include <string>

#include "chart/image/ColorCycle.h"
#include "chart/image/LinePens.h"
#include "core/Text.h"
#include "plot/AnnotationStyle.h"
#include "plot/AxisAnnotationText.h"
#include "xygraph/AxisGaps.h"

namespace qg {
namespace {

constexpr int kHotSpotReach = 15;  // to either side of the mark

// One annotation that has a place on its axis.
struct Entry {
    int index = 0;
    int lineType = QGLT_THIN;
    COLORREF color = 0;
    std::string stored;
    LetteredText text;
    bool textInPass = false;

    bool IsTick() const { return lineType == QGLT_GRIDTICK || lineType == QGLT_GRIDLINE; }
};

// The edge of the graph that a tick stands on. Lengths have the sign of the way out of the graph.
struct Edge {
    int at;
    int opposite;
    int length;
    int tickMarks;

    int Out(int distance) const { return SatAdd(at, distance); }
    int InnerEnd() const { return tickMarks == QGTM_INSIDE ? SatSub(at, length) : at; }
};

class MarkDrawer {
public:
    MarkDrawer(const ChartState& chart, const XyState& xy, Canvas& canvas, AnnotationPass pass, bool onXAxis)
        : m_chart(chart),
          m_xy(xy),
          m_canvas(canvas),
          m_out(canvas.Layer(Layer::Plot)),
          m_graph(chart.layout.graph),
          m_pens(chart, canvas),
          m_list(onXAxis ? xy.annotations.xAxis : xy.annotations.yAxis),
          m_behind(pass == AnnotationPass::Behind),
          m_onXAxis(onXAxis),
          m_upright(onXAxis != chart.work.axesSwapped) {}

    void Draw() {
        if (!m_list.show && !m_chart.look.working.showAnnotations) {
            return;
        }
        m_out.SetBkMode(TRANSPARENT);  // or the gaps of dashes show what a painter left behind
        for (int index = 0; index < m_list.values.GetSize(); ++index) {
            m_onXAxis ? DrawXAnnotation(index) : DrawYAnnotation(index);
        }
    }

private:
    void DrawYAnnotation(int index) {
        const int axis = m_xy.annotations.yAxisAxes.GetAt(index);
        const std::optional<int> slot = m_xy.graphed.SlotOf(axis);
        const int type = m_list.types.GetAt(index);
        const YSide side = type >= QGLT_RIGHTAXIS ? YSide::Right : YSide::Left;
        if (!slot || !m_xy.graphed.axes[*slot].has[side]) {
            return;
        }
        const Mapping mapping =
            MappingFor(m_chart, m_xy, {.slot = *slot, .ySide = side, .swapped = m_upright});
        const double value = m_list.values.GetAt(index);
        if (!IsOnAxis(mapping.y, value)) {
            return;
        }

        const Entry entry = Begin(index, side == YSide::Right ? type - QGLT_RIGHTAXIS : type);
        if (mapping.IsRound()) {
            const Point foot = DrawRing(entry, side, mapping.y.Offset(value) * mapping.y.scale);
            if (WantsHotSpot(entry)) {
                const int reach = HotSpotReach();
                AddHotSpot(entry, Rect::Around(foot, reach, reach));
            }
            return;
        }
        const int position = Along(mapping.Place({0, mapping.y.Offset(value)}));
        if (entry.IsTick()) {
            DrawYTick(entry, position, m_xy.y[axis]);
        } else if (m_behind) {
            Across(position);
        }
        Finish(entry, position);
    }

    void DrawXAnnotation(int index) {
        const Mapping mapping = MappingFor(m_chart, m_xy, {.swapped = !m_upright});
        const double value = m_list.values.GetAt(index) - FirstShownPoint(m_chart, m_xy);
        if (!IsOnAxis(mapping.x, value)) {
            return;
        }
        const Entry entry = Begin(index, m_list.types.GetAt(index));
        const int position = Along(mapping.Place({mapping.x.Offset(value), 0}));
        if (m_upright && entry.IsTick()) {
            DrawXTick(entry, position);
        } else if (m_upright && m_behind) {
            Gapped(position, m_xy.layout.slots[0].region.top, m_graph.bottom);
        } else if (m_behind) {
            Across(position);
        }
        Finish(entry, position);
    }

    // Reads the entry and selects its pen.
    Entry Begin(int index, int lineType) {
        Entry entry{.index = index, .lineType = lineType, .color = ColorOf(index)};
        if (!m_list.texts.IsEmpty()) {
            entry.stored = Cut(m_list.texts.GetLabel(index), kLongestAnnotationText);
        }
        entry.text = LetteredText::Parse(entry.stored);
        // A polar graph writes the text as stored, so that a text of a letter alone shows.
        entry.textInPass = !entry.stored.empty() && StandsOutside(entry.text, m_onXAxis) != m_behind;
        m_out.SelectPen(m_pens.CreateLineTypePen(lineType, entry.color, m_xy.axisOptions.gridStyle));
        return entry;
    }

    void Finish(const Entry& entry, int position) {
        if (entry.textInPass && !entry.text.shown.empty()) {
            m_out.SetTextColor(TextColor(entry));
            DrawAxisMarkText(m_chart, m_xy, m_canvas, {m_onXAxis, entry.lineType == QGLT_GRIDLINE, position},
                             entry.text);
        }
        if (WantsHotSpot(entry)) {
            const int reach = HotSpotReach();
            AddHotSpot(entry, m_upright
                                  ? Rect{position, m_graph.top, position, m_graph.bottom}.Inflated(reach, 0)
                                  : Rect{m_graph.left, position, m_graph.right, position}.Inflated(0, reach));
        }
    }

    bool WantsHotSpot(const Entry& entry) const {
        const HotSpotSwitches& switches = m_chart.allowHotSpots;
        const NCUIntArray& wanted = m_onXAxis ? switches.xAxisAnnotationFlags : switches.yAxisAnnotationFlags;
        return m_behind && m_list.allowHotSpots && (wanted.IsEmpty() || wanted.GetAt(entry.index));
    }

    int HotSpotReach() const { return Scale(kHotSpotReach, std::max(m_chart.layout.image.aspect, 1.0F)); }

    void AddHotSpot(const Entry& entry, const Rect& band) {
        if (band.Intersects(m_graph.Inflated(1, 1))) {
            m_canvas.HotSpots().Add(band, m_onXAxis ? QGHS_XAXISANNOTATION : QGHS_YAXISANNOTATION,
                                    entry.index);
        }
    }

    // The letter, not the annotation's side, chooses the edge.
    void DrawYTick(const Entry& entry, int position, const YAxis& axis) {
        const ChartLayout& layout = m_chart.layout;
        const int length = m_upright ? UprightTickLength(layout) : layout.baseFont.width;
        const int first = m_upright ? m_graph.top : m_graph.left;
        const int last = m_upright ? m_graph.bottom : m_graph.right;
        const bool onFarEdge = entry.text.letter == 'R';
        const Edge edge = onFarEdge ? Edge{last, first, length, axis.right.tickMarks}
                                    : Edge{first, last, -length, axis.left.tickMarks};

        if (entry.lineType == QGLT_GRIDLINE) {
            const int shadow = !onFarEdge ? 0 : m_upright ? layout.shadow.dy : layout.shadow.dx;
            Stroke(position, GridLineEnd(edge, QGGL_YAXIS), edge.Out(SatAdd(edge.length, shadow)));
        }
        DrawTick(entry, position, edge, QGGL_YAXIS, edge.length);
    }

    void DrawXTick(const Entry& entry, int position) {
        const int half = m_chart.layout.baseFont.height / 2;
        const bool top = entry.text.letter == 'T' || entry.text.letter == 'H';
        const Edge edge = top ? Edge{m_graph.top, m_graph.bottom, -half, m_xy.x.top.tickMarks}
                              : Edge{m_graph.bottom, m_graph.top, half, m_xy.x.bottom.tickMarks};

        if (entry.lineType == QGLT_GRIDLINE) {
            // Above the first region lie only its legend and tables.
            const int regionTop = m_xy.layout.slots[0].region.top;
            Edge inner = edge;
            (top ? inner.at : inner.opposite) = regionTop;
            const int end = m_behind ? GridLineEnd(inner, QGGL_XAXIS) : edge.at;
            Gapped(position, std::min(edge.at, end), std::max(edge.at, end));
        }
        DrawTick(entry, position, edge, QGGL_XAXIS, top ? -half : UprightTickLength(m_chart.layout));
    }

    // Where the line of a grid-line mark ends inside the graph.
    int GridLineEnd(const Edge& edge, int gridLines) const {
        return !m_behind ? edge.at : ShowsGrid(gridLines) ? edge.opposite : edge.InnerEnd();
    }

    // A plain tick stands inside or outside the edge; that of a grid line always reaches `outward`. A plain
    // tick of the X axis is drawn towards the edge, one of a Y axis away from it.
    void DrawTick(const Entry& entry, int position, const Edge& edge, int gridLines, int outward) {
        m_out.SelectPen(m_pens.Axis(m_xy.axisOptions.gridStyle, entry.color));
        if (entry.lineType == QGLT_GRIDLINE) {
            Stroke(position, ShowsGrid(gridLines) ? edge.at : edge.InnerEnd(), edge.Out(outward));
            return;
        }
        const int end = edge.tickMarks == QGTM_INSIDE ? edge.InnerEnd() : edge.Out(edge.length);
        m_onXAxis ? Stroke(position, end, edge.at) : Stroke(position, edge.at, end);
    }

    // On a polar graph the left axis runs to the right of the pole, and the right axis below it. Returns
    // where the ring meets its axis, in either pass.
    Point DrawRing(const Entry& entry, YSide side, double radius) {
        const Rect& square = m_xy.polarSquare;
        const FontSize base = m_chart.layout.baseFont;
        const Point pole = square.Center();
        const Rect ring = Rect::Around(pole, ToInt(radius), ToInt(radius * square.Height() / square.Width()));
        const bool left = side == YSide::Left;
        const Point foot = left ? Point{ring.right, pole.y} : Point{pole.x, ring.bottom};
        if (entry.IsTick() != m_behind) {
            return foot;
        }

        const bool ownsRings = left || !m_xy.graphed.axes.front().has.left;
        if (!entry.IsTick() || (entry.lineType == QGLT_GRIDLINE && ownsRings && ShowsGrid(QGGL_XAXIS))) {
            m_out.Arc(ring, {square.right, pole.y}, {square.left, pole.y});
            m_out.Arc(ring, {square.left, pole.y}, {square.right, pole.y});
        } else {
            const Point half = left ? Point{0, base.height / 8} : Point{base.width / 3, 0};
            m_out.Line(foot - half, foot + half);
        }

        // The grid-in-front switch is the polar graph's switch for radius labels. Hosts see their letter too.
        if (entry.textInPass && m_xy.choices.working.gridInFront) {
            m_out.SelectFont(AnnotationFont(m_chart, m_xy.annotations.axisTextSize));
            m_out.SetTextColor(TextColor(entry));
            m_out.SetBkColor(m_chart.work.colors.graphBack);
            m_out.SetBkMode(m_chart.work.colors.graphBack == kMarkerColor ? TRANSPARENT : OPAQUE);
            m_out.SetTextAlign((left ? TA_CENTER : TA_LEFT) | TA_TOP);
            const Point offset =
                left ? Point{0, base.height / 5} : Point{base.width, -ToInt(base.height / 2.5)};
            m_out.Text(foot + offset, entry.stored);
        }
        return foot;
    }

    bool ShowsGrid(int gridLines) const {
        return m_xy.choices.working.gridLines == QGGL_BOTH || m_xy.choices.working.gridLines == gridLines;
    }

    bool IsMonochrome() const { return m_chart.look.working.viewingStyle != QGVS_COLOR; }

    COLORREF ColorOf(int index) const {
        if (IsMonochrome()) {
            return MonochromeInk(m_chart);
        }
        const COLORREF color = m_list.colors.IsEmpty() ? kMarkerColor : m_list.colors.GetAt(index);
        return color == kMarkerColor ? m_chart.work.colors.graphFore : color;
    }

    // The text of a tick stands among the axis numbers, and looks like them.
    COLORREF TextColor(const Entry& entry) const {
        return entry.IsTick() && !IsMonochrome() ? m_chart.work.colors.deskText : entry.color;
    }

    int Along(Position position) const {
        return ToInt(static_cast<float>(m_upright ? position.x : position.y));
    }

    void Stroke(int position, int from, int to) {
        m_upright ? m_out.Line({position, from}, {position, to})
                  : m_out.Line({from, position}, {to, position});
    }

    void Across(int position) {
        m_upright ? Stroke(position, m_graph.top, m_graph.bottom)
                  : Stroke(position, m_graph.left, m_graph.right);
    }

    void Gapped(int position, int top, int bottom) {
        DrawGappedVertLine(m_out, m_xy.layout, position, top, bottom);
    }

    const ChartState& m_chart;
    const XyState& m_xy;
    Canvas& m_canvas;
    Recorder& m_out;
    const Rect& m_graph;
    const LinePens m_pens;
    const AxisAnnotations& m_list;
    const bool m_behind;
    const bool m_onXAxis;
    const bool m_upright;  // the marks run up and down the image
};

}  // namespace

void DrawAxisAnnotations(const ChartState& chart, const XyState& xy, Canvas& canvas, AnnotationPass pass) {
    if (xy.mode.histogram) {
        return;
    }
    MarkDrawer(chart, xy, canvas, pass, false).Draw();
    if (chart.objectType != QGO_PGRAPH) {
        MarkDrawer(chart, xy, canvas, pass, true).Draw();
    }
}

}  // namespace qg
