// The ticks and numbers of a logarithmic X axis.
#include "axes/LogXAxis.h"

#include <array>

#include "xygraph/AxisGaps.h"

namespace qg {
namespace {

using Role = PlacedXAxis::Role;

// The host is asked about the value at the number's place, as the data hold it; a power of ten that the
// data were divided by shows in the exponent only.
LogNumber NumberOf(const PlacedXAxis& placed, const LogTicks& ticks, const LogTick& tick) {
    return LogarithmicNumber(placed.scene, placed.axis, ticks, tick, tick.value);
}

// Lives for a single pass and keeps references to the placed axis, the recorder and the font, so
// it must not outlive them. One walk over the ticks draws both lines and numbers, which keeps a
// number at the same snapped position as its tick.
class LogXDrawer {
public:
    // An extra axis puts its numbers on the side it belongs to; other axes go by `above`, which
    // swapped X axes reverse.
    LogXDrawer(const PlacedXAxis& placed, Recorder& out, const Font& font, AxisPass pass)
        : m_at(placed),
          m_out(out),
          m_font(font),
          m_pass(pass),
          m_pens(placed.scene),
          m_ticks(placed.axis.ruling.range),
          m_grid(HasXGrid(placed.scene.xy)),
          m_numbersAbove(placed.role == Role::Extra ? placed.side == XSide::Top : placed.above) {}

    void Draw() const {
        const Ruling& ruling = m_at.axis.ruling;
        const std::array edges{m_at.graph.left, m_at.graph.right};
        // A range of `logMinorTickDecades` or more gets lines at whole decades only. Numbers don't
        // depend on this: a numbered multiple keeps its number even where its tick is left out.
        const bool marksMultiples = m_ticks.DecadeCount() < m_at.scene.xy.axisOptions.logMinorTickDecades;
        for (const LogTick& tick : m_ticks) {
            // The ruling counts in decades here. With a minimum of 0 and 100 units per decade, a
            // tick whose `logValue` is 2 lies 200 units from the left edge.
            const double offset = (tick.logValue - ruling.range.min) * ruling.unitsPerValue;
            const int x = SnapLogTick(m_at.graph.left + offset, edges, m_at.metrics.aspect);
            if (marksMultiples || tick.IsDecade())
                DrawTick(tick, x);
            if (tick.numbered && m_at.HasNumbers(m_pass))
                WriteNumber(tick, x);
        }
    }

private:
    void Line(const Pen& pen, int x, int fromY, int toY) const {
        m_out.SelectPen(pen);
        DrawGappedVertLine(m_out, m_at.scene.xy.layout, x, fromY, toY);
    }

    // How far the tick reaches out from the axis. One with a number gets the major length, except
    // on a ruler, and this comes first, so it holds even for inside tick marks.
    int OuterLength(const LogTick& tick) const {
        const PlacedXAxis& at = m_at;
        const int plain = at.FontHeights(0.35f);
        if (tick.numbered && m_pass != AxisPass::Inside && HasNumberBand(at.axis.style))
            return at.role == Role::Ruler ? plain : at.MajorTickLength();
        // Only an axis below the graph loses its outer ticks to the grid or to QGTM_NONE; one
        // above keeps the plain length in both cases.
        const bool markedInside =
            !at.above && (at.tickMarks == QGTM_NONE || (at.role == Role::Edge && m_grid));
        return at.tickMarks == QGTM_INSIDE || markedInside ? 0 : plain;
    }

    void DrawTick(const LogTick& tick, int x) const {
        const PlacedXAxis& at = m_at;
        int start = at.y;
        // Grid line and inside tick exclude each other. The grid line ends at the axis, where the
        // tick goes on outwards in its own pen; without a grid, an inside tick simply starts
        // further in.
        if (m_pass != AxisPass::Outside && m_grid && at.CrossesGraph())
            Line(m_pens.Grid(tick.minor), x, at.farY, at.y);
        else if (m_pass != AxisPass::Outside && at.tickMarks == QGTM_INSIDE)
            start = at.Outward(-at.FontHeights(0.35f));
        Line(m_pens.Tick(tick.minor), x, start, at.Outward(OuterLength(tick)));
    }

    // The side of the numbers' band that is next to the axis.
    int NearSide() const {
        // Half a base height separates axis and numbers, plus a tenth below the axis: with a
        // height of 20 the band starts 10 units above the axis or 12 below it.
        const int gap = m_at.metrics.base.height;
        return m_numbersAbove ? m_at.y - gap / 2 : m_at.y + gap / 2 + gap / 10;
    }

    // Flat text hangs from its top, so above the axis the whole band has to be subtracted. The
    // band is at least one font height, so that text taller than the reserved room still ends
    // before the near side.
    int FlatTop() const {
        const int band = std::max(m_at.scene.xy.layout.Rooms(m_at.side).numbers, m_font.height);
        return NearSide() - (m_numbersAbove ? band : 0);
    }

    void WriteNumber(const LogTick& tick, int x) const {
        const LogNumber number = NumberOf(m_at, m_ticks, tick);
        const bool raised = m_at.axis.exponentForm;
        const bool flat = m_font.escapement == 0;
        // In exponent form the text is only the base, so one digit is added to stand for the
        // exponent in the measured width.
        const Size size{
            LabelWidth(m_at.scene, m_at.metrics.number, Unraised(m_at.axis, number) + (raised ? "1" : "")),
            m_font.height};
        const Point origin = !raised ? WritePlain(number, x)
                             : flat  ? WriteRaised(number, x)
                                     : WriteRaisedTurned(number, x);
        // A flat number in exponent form is written rightwards from its origin, so its box starts
        // there. XLabelBox would centre the box on that point, which suits only flat plain
        // numbers.
        m_at.AddHotSpot(raised && flat ? Rect::FromSize(origin, size)
                                       : XLabelBox(m_at.metrics, m_font.escapement, origin, size),
                        tick.value);
    }

    Point WritePlain(const LogNumber& number, int x) const {
        // Only turned numbers above the axis are lifted, by roughly 7 units for a font height of
        // 100.
        const int lift = m_numbersAbove ? Length(m_font.height / 1.15) - Scale(m_font.height, 0.8) : 0;
        const int y = m_font.escapement == 0 ? FlatTop() : NearSide() - lift;
        const Point origin = XLabelOrigin(m_at.scene, m_font, number.text, {x, y}, m_numbersAbove);
        m_out.Text(origin, number.text);
        return origin;
    }

    Point WriteRaised(const LogNumber& number, int x) const {
        // The pieces are written from the left, so the start is moved back from the tick to bring
        // the number over it: with a base width of 8 and a tick at 100, to 92 for decades alone
        // and to 84 otherwise.
        const int lead = m_ticks.Detail() == LogDetail::Decades ? 1 : 2;
        const Point origin{x - lead * m_at.metrics.base.width, FlatTop()};
        WriteExponentForm(m_out, m_at.axis, number, m_font, origin, false);
        return origin;
    }

    // The exponent goes into a gap of two blanks, so that the whole length is known beforehand.
    Point WriteRaisedTurned(const LogNumber& number, int x) const {
        const std::string head = m_at.axis.numbers.prefix + number.text;
        const std::string whole = head + "  " + m_at.axis.numbers.suffix;
        const int headLength = TurnedLength(m_at.scene, m_at.metrics.number, head);
        const int length = TurnedLength(m_at.scene, m_at.metrics.number, whole);
        const bool up = m_font.escapement == kReadingUp;
        const int forward = up ? -1 : 1;
        const int outward = m_numbersAbove ? -1 : 1;
        const int clearance = up || m_numbersAbove ? m_font.height / 10 : 0;
        // Text that runs away from the axis starts at the near side; text that runs towards it
        // starts its whole length further out. Reading up below the axis with a length of 60, it
        // begins 60 units plus the clearance below the near side and ends next to the axis.
        const Point origin{x + forward * m_font.width,
                           NearSide() + outward * (clearance + (forward != outward ? length : 0))};
        m_out.SelectFont(m_font);
        m_out.Text(origin, whole);
        m_out.SelectFont(ExponentFont(m_font));
        // This lands in the blanks left by the text before. Reading up from 300 with a head of 40,
        // the exponent starts at 260.
        m_out.Text({origin.x, origin.y + forward * headLength}, number.exponent);
        return origin;
    }

    const PlacedXAxis& m_at;
    Recorder& m_out;
    const Font& m_font;
    AxisPass m_pass;
    AxisPens m_pens;
    LogTicks m_ticks;
    bool m_grid;
    bool m_numbersAbove;
};

}  // namespace

// Asks the host about every numbered tick, since its answer may be longer than the original text.
// The result is 0 if no tick is numbered.
int LongestLogXNumber(const PlacedXAxis& placed) {
    const LogTicks ticks(placed.axis.ruling.range);
    int longest = 0;
    for (const LogTick& tick : ticks) {
        if (!tick.numbered)
            continue;
        const std::string text = Unraised(placed.axis, NumberOf(placed, ticks, tick));
        longest = std::max(longest, TurnedLength(placed.scene, placed.metrics.number,
                                                 text + (placed.axis.exponentForm ? "X" : "")));
    }
    return longest;
}

void DrawLogXTicks(const PlacedXAxis& placed, Recorder& out, const Font& font, AxisPass pass) {
    LogXDrawer(placed, out, font, pass).Draw();
}

}  // namespace qg
