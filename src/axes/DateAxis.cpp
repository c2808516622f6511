// What the two X axes for serial dates share.
#include "axes/DateAxis.h"

#include <utility>

#include "axes/PlacedXAxis.h"
#include "core/Text.h"
#include "resources/StringIds.h"
#include "win/Resources.h"
#include "xygraph/AxisGaps.h"

namespace qg {

DateLabels DateLabelsOf(const AxisScene& scene, bool tradingClock) {
    // A reference, so the lowered marks stay in the chart's settings after the call. They must be
    // lowered before the labels are built from them.
    IntlSettings& intl = scene.chart.intl;
    if (tradingClock) {
        intl.am = ToLower(intl.am);
        intl.pm = ToLower(intl.pm);
    }
    DateLabels labels{
        scene.xy.dates,
        intl,
        {ResourceString(IDS_MONTH_NAMES), ResourceString(IDS_DAY_NAMES), ResourceString(IDS_DAY_LETTERS)},
        std::nullopt,
        tradingClock};
    if (tradingClock)
        labels.intl.clock24 = 0;
    // Depends on the session axis and not on the clock; without such an axis the start stays
    // unset.
    if (labels.dates.sessionAxis)
        labels.sessionStart = {scene.xy.extents.session.startHour, scene.xy.extents.session.startMinute};
    return labels;
}

// Callers must use the returned text, which need not be the one they passed in.
std::string AskForDateLabel(const AxisScene& scene, double serial, std::string text) {
    return scene.labels.Ask({scene.xy.x.bottom.customNumbers != 0, QGAK_X}, serial, std::move(text));
}

// Selects the grid pen once for all lines. DrawLine and the calendar's tick drawing rely on it and
// select none themselves, so the painter must exist before either runs.
DateAxisPainter::DateAxisPainter(const AxisScene& scene, AxisPass pass, FontSize size, bool turned)
    : m_scene(scene),
      m_metrics(scene),
      m_out(scene.canvas.Layer(GridLayer(scene.xy))),
      m_font(LabelFont(scene.chart, size).Turned(turned ? TurnedEscapement(scene.xy) : 0)),
      m_pass(pass),
      m_style(scene.xy.x.bottom.style),
      m_bottom(scene.chart.layout.graph.bottom) {
    SelectDeskText(m_out, scene.chart, scene.xy.x.bottom.color, m_font, XLabelAlign(m_font));
    m_out.SelectPen(AxisPens(scene).grid);
    AddXAxisHotSpot(scene, m_bottom);
}

// With a base height of 12 and the axis at 500, an inside tick runs from 494 to 500 and an outer
// one ends at 506. A grid line replaces the inside tick, and the outside pass draws nothing above
// the axis.
void DateAxisPainter::DrawLine(int x, std::optional<int> gridTop) const {
    const int tick = m_metrics.base.height / 2;
    const int tickTop = m_scene.xy.x.bottom.tickMarks == QGTM_INSIDE ? m_bottom - tick : m_bottom;
    DrawGappedVertLine(m_out, m_scene.xy.layout, x,
                       m_pass == AxisPass::Outside ? m_bottom : gridTop.value_or(tickTop),
                       HasOuterTicks(m_style, m_pass) ? m_bottom + tick : m_bottom);
}

void DateAxisPainter::WriteLabel(int x, const std::string& text, double serial, bool withHotSpot) const {
    const Size size{LabelWidth(m_scene, {m_font.height, m_font.width}, text), m_font.height};
    // A flat label 60 wide has its centre held at least 30 from the edge of the image.
    if (m_font.escapement == 0)  // the layout keeps no room for a date at the very end
        x = std::min(x, kImageExtent - size.width / 2);
    const Point origin =
        XLabelOrigin(m_scene, m_font, text, {x, m_bottom + m_scene.xy.layout.bottom.ticks / 2});
    // Selected again for every label, because a caption written in between leaves its own flat
    // font and left alignment behind.
    SelectDeskText(m_out, m_scene.chart, m_scene.xy.x.bottom.color, m_font, XLabelAlign(m_font));
    m_out.Text(origin, text);
    if (withHotSpot) {
        AddNumberHotSpot(m_scene, XLabelBox(m_metrics, m_font.escapement, origin, size), QGHS_XAXISNUMBER, 0,
                         serial);
    }
}

void DateAxisPainter::WriteCaption(const DateLabels& labels, DateUnit unit, const DateTimeRecord& date, int x,
                                   const std::function<bool(const std::string&)>& repeats) const {
    // A part is compared whole, trailing space included, and dropped if the label already shows
    // it.
    const auto unlessRepeated = [&](const std::string& part) { return repeats(part) ? std::string() : part; };
    std::string text;
    if (unit > kHalfDay) {
        const std::string number = std::to_string(date.day) + ' ';
        const std::string name = labels.DayName(date) + ' ';
        // The 14th reads "Mon 14" when clock24 is 1, otherwise "14 Mon".
        text = unlessRepeated(labels.intl.clock24 == 1 ? name + number : number + name);
    }
    if (unit > kYear) {
        const std::string month = labels.MonthName(date);
        // The month is tested alone first, so a label that repeats just the month still leaves the
        // year in the caption.
        text += unlessRepeated((repeats(month) ? "" : month + ' ') + labels.YearLabel(date));
    }
    const AxisRooms& rooms = m_scene.xy.layout.bottom;
    // The text hangs from its top, so it is held one line above the lowest place where text may
    // end.
    const int y =
        std::min(m_bottom + rooms.ticks / 2 + rooms.numbers, kLowestTextBottom - m_metrics.base.height);
    SelectDeskText(m_out, m_scene.chart, m_scene.xy.x.bottom.color, m_font.Turned(0), TA_LEFT | TA_TOP);
    m_out.Text({x, y}, text);
}

}  // namespace qg
