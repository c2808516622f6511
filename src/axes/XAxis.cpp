// The numeric X axes, linear or logarithmic, and the ticks of a point-number axis.
#include "axes/XAxis.h"

#include <array>
#include <optional>
#include <utility>

#include "axes/LogXAxis.h"
#include "axes/PlacedXAxis.h"
#include "axes/PointLabelLayout.h"
#include "xygraph/AxisGaps.h"

namespace qg {
namespace {

using Role = PlacedXAxis::Role;

// The walk goes `overrun` units past the graph's right edge, so that rounding cannot lose the last tick.
TickWalk WalkAlong(const PlacedXAxis& placed, int overrun) {
    // Starting left of the graph by the labels' phase keeps the ticks in step with the labels,
    // which LabelPositions moves by the same amount.
    const double shift = LabelPositions(placed.scene.chart, placed.scene.xy).Shift();
    return {placed.axis.ruling, placed.graph.left - shift, static_cast<double>(placed.graph.right + overrun),
            TickWalk::Direction::Ascending};
}

// Station notation applies to turned numbers only. WriteNumber compares the result with the plain
// number to tell whether it was applied, so text must come back unchanged in all other cases.
std::string AsWritten(const PlacedXAxis& placed, const std::string& number) {
    const XyState& xy = placed.scene.xy;
    return TurnsXNumbers(xy) && xy.axisOptions.stationNumbers
               ? StationText(number, placed.axis.numbers.decimalPoint)
               : number;
}

// Draws the ticks, grid lines and numbers of one linear axis in one pass. It keeps references to
// the placed axis, the recorder and the font, so it must not outlive them; Draw below uses it as a
// temporary. The font and text alignment have to be selected in the recorder beforehand, as only
// pens are selected here.
class LinearXDrawer {
public:
    LinearXDrawer(const PlacedXAxis& placed, Recorder& out, const Font& font, AxisPass pass)
        : m_at(placed),
          m_out(out),
          m_font(font),
          m_pass(pass),
          m_pens(placed.scene),
          m_grid(HasXGrid(placed.scene.xy)) {}

    void Draw() const {
        constexpr int kOverrun = 15;
        const XyState& xy = m_at.scene.xy;
        const std::array edges{m_at.graph.left, m_at.graph.right};
        const int labelCount = xy.layout.pointLabels.count;
        int majors = 0;
        TickWalk walk = WalkAlong(m_at, kOverrun);
        // A label count of 0 means no limit. Otherwise the walk ends as soon as that many major
        // ticks are drawn, and minor ticks after the last one are left out with it.
        for (std::optional<Tick> tick; (labelCount == 0 || majors < labelCount) && (tick = walk.Next());) {
            // Ticks on the frame are dropped before they are counted, so they use up none of the
            // label count. On a graph from 100 to 900, positions up to 106 and from 894 on are
            // skipped.
            if (xy.data.xByPointNumber && IsOnFrame(ToInt(tick->position), m_at.graph.left, m_at.graph.right))
                continue;
            const int x = walk.SnapTo(edges, m_at.metrics.aspect);
            if (!tick->major) {
                DrawMinor(x);
                continue;
            }
            ++majors;
            DrawMajor(x);
            if (m_at.HasNumbers(m_pass))
                WriteNumber(x, tick->value);
        }
    }

private:
    void Line(const Pen& pen, int x, int fromY, int toY) const {
        m_out.SelectPen(pen);
        DrawGappedVertLine(m_out, m_at.scene.xy.layout, x, fromY, toY);
    }

    // Minor ticks have three forms: a grid line across the graph, a short tick in the grid's pen,
    // and an ordinary short tick. The Outside pass draws them only for outward tick marks. With
    // extended ticks, the full line needs an axis on the graph's edge; where it is not drawn, only
    // the top axis above the graph gets the short form.
    void DrawMinor(int x) const {
        const PlacedXAxis& at = m_at;
        if (at.tickMarks == QGTM_NONE || (m_pass == AxisPass::Outside && at.tickMarks != QGTM_OUTSIDE))
            return;
        const bool extended = at.axis.extendTicks && at.ownsGrid && m_grid;
        const bool inward = at.tickMarks == QGTM_INSIDE || at.role != Role::Edge;
        const int length = at.metrics.base.height / 2;
        if (extended && m_pass != AxisPass::Outside && at.role == Role::Edge)
            Line(m_pens.minorGrid, x, at.y, at.farY);
        else if (!extended || (at.above && at.side == XSide::Top))
            Line(extended ? m_pens.minorGrid : m_pens.minorTick, x, at.y,
                 at.Outward(inward ? -length : length));
    }

    // The grid line goes first and the axis pen is drawn over its outer part. Extra axes and
    // rulers end the grid line at the shorter length; for the axis pen, only rulers do.
    void DrawMajor(int x) const {
        const PlacedXAxis& at = m_at;
        const bool hasOuter = HasOuterTicks(at.axis.style, m_pass);
        const int longEnd = at.Outward(hasOuter ? at.MajorTickLength() : 0);
        const int shortEnd = at.Outward(hasOuter ? at.FontHeights(at.above ? 0.25f : 0.35f) : 0);
        if (m_grid)
            Line(m_pens.grid, x, GridStart(), at.role == Role::Edge ? longEnd : shortEnd);
        // Where the grid crosses the graph from this axis, an inner part would cover the grid line
        // with the axis pen, so the tick starts on the axis itself.
        const bool noInnerPart = at.CrossesGraph() && (m_grid || at.tickMarks == QGTM_OUTSIDE);
        Line(m_pens.axis, x, at.Outward(noInnerPart ? 0 : -at.metrics.base.height / 2),
             at.role == Role::Ruler ? shortEnd : longEnd);
    }

    // The end of a major grid line that lies towards the graph. The line spans the graph only if
    // the axis crosses it; otherwise it is a stub of a fraction of a line, or starts on the axis.
    // The Outside pass stays out of the graph in any case.
    int GridStart() const {
        const PlacedXAxis& at = m_at;
        if (m_pass == AxisPass::Outside)
            return at.y;
        if (at.CrossesGraph())
            return at.farY;
        const bool inward = at.tickMarks == QGTM_INSIDE || (!at.above && at.role != Role::Edge);
        return inward ? at.Outward(-at.FontHeights(at.above ? 0.5f : 0.35f)) : at.y;
    }

    void WriteNumber(int x, double tickValue) const {
        const PlacedXAxis& at = m_at;
        const int height = at.metrics.base.height;
        // Flat numbers hang from this distance; turned ones begin or end there.
        const int distance = m_font.escapement == 0 ? (at.above ? height + at.FontHeights(0.3f) : height / 2)
                                                    : height / 2 + (at.above ? 0 : at.FontHeights(0.2f));
        const AxisNumber number = LinearNumber(at.scene, at.axis, tickValue);
        const std::string text = AsWritten(at, number.text);
        const Point origin = XLabelOrigin(at.scene, m_font, text,
                                          {x, at.Outward(distance + at.metrics.xNumberOffset)}, at.above);
        m_out.Text(origin, text);
        if (text == number.text) {  // station numbers have no hot spots
            const Size size{LabelWidth(at.scene, at.metrics.base, text), height};
            at.AddHotSpot(XLabelBox(at.metrics, m_font.escapement, origin, size), number.value);
        }
    }

    const PlacedXAxis& m_at;
    Recorder& m_out;
    const Font& m_font;
    AxisPass m_pass;
    AxisPens m_pens;
    bool m_grid;
};

// An extra axis does not lie on the graph's frame, so it brings its own line, closed at both ends
// by a short bar.
void DrawOwnLine(const PlacedXAxis& placed, Recorder& out) {
    const int bar = placed.scene.xy.layout.bottom.ticks / 3;
    out.SelectPen(AxisPens(placed.scene).axis);
    out.Line({placed.graph.left, placed.y}, {placed.graph.right, placed.y});
    for (const int x : {placed.graph.left, placed.graph.right})
        out.Line({x, placed.y + bar}, {x, placed.y - bar});
}

void Draw(PlacedXAxis placed, AxisPass pass, int extraNumber = 0) {
    const AxisScene& scene = placed.scene;
    if (!HasTicks(placed.axis.style) || !scene.canvas.Records(GridLayer(scene.xy)))
        return;
    // Only flat numbers of a linear axis can run into their neighbours sideways and have their
    // font fitted; the others keep the number font.
    const bool sideBySide = !placed.axis.log && !TurnsXNumbers(scene.xy);
    const Font font = placed.NumberFont(sideBySide ? FitNumbersSideBySide(placed.axis, placed.metrics)
                                                   : placed.metrics.number);

    Recorder& out = scene.canvas.Layer(GridLayer(scene.xy));
    // Font, color and alignment are set once here, and both drawers rely on them for their text.
    SelectDeskText(out, scene.chart, placed.axis.color, font, XLabelAlign(font));
    AddXAxisHotSpot(scene, placed.y, placed.above, extraNumber);
    if (placed.role == Role::Extra)
        DrawOwnLine(placed, out);
    if (placed.axis.log)
        DrawLogXTicks(placed, out, font, pass);
    else
        LinearXDrawer(placed, out, font, pass).Draw();
}

}  // namespace

// Turned text takes up height by its length, so the longest number decides. Numbers pass through
// the same LinearNumber and AsWritten as in drawing, which keeps the room in line with what is
// written. An axis without numbers still gets the plain number space, but an unusable ruling gives
// 0.
int MeasureXAxis(const AxisScene& scene, XSide side) {
    const PlacedXAxis placed(scene, side, XAxisOf(scene, side));
    if (!placed.HasNumbers(AxisPass::Outside))
        return placed.metrics.xNumberSpace;
    if (placed.axis.log)
        return LongestLogXNumber(placed);

    TickWalk walk = WalkAlong(placed, 1);
    int longest = 0;
    while (const std::optional<Tick> tick = walk.Next()) {
        if (!tick->major)
            continue;
        const std::string text = AsWritten(placed, LinearNumber(scene, placed.axis, tick->value).text);
        longest = std::max(longest, TurnedLength(scene, placed.metrics.number, text));
    }
    return walk.IsUsable() ? longest + placed.metrics.xNumberSpace : 0;
}

void DrawXAxis(const AxisScene& scene, XSide side, AxisPass pass) {
    Draw(PlacedXAxis(scene, side, XAxisOf(scene, side)), pass);
}

// The role and the line's height must be set before Draw, which reads both. The index is passed on
// plus 1, because 0 stands for the axis that is not an extra one.
void DrawExtraXAxis(const AxisScene& scene, XSide side, int index, int y) {
    PlacedXAxis placed(scene, side, ExtraXAxisOf(scene, side, index));
    placed.role = Role::Extra;
    placed.y = y;
    Draw(std::move(placed), AxisPass::Whole, index + 1);
}

// DrawSeparator uses this to repeat the X ticks along the line between two slots. The Ruler role
// makes minor ticks point inwards and shortens the major ones.
void DrawXRuler(const AxisScene& scene, int y) {
    const XSide side = scene.xy.mode.hasX.bottom ? XSide::Bottom : XSide::Top;
    PlacedXAxis placed(scene, side, XAxisOf(scene, side));
    placed.role = Role::Ruler;
    placed.y = y;
    Draw(std::move(placed), AxisPass::Whole);
}

}  // namespace qg
