// The date axis of the graph: labels at the points that begin a unit of time, and a row of dates on top.
#include <utility>

#include "axes/DateAxis.h"
#include "axes/DateMarks.h"
#include "axes/PlacedXAxis.h"

namespace qg {
namespace {

// Finds the points where units of time begin, then labels them below the graph and, when dates
// have their own row, writes dates along its top. MeasurePointDateAxis and DrawPointDateAxis both
// start from FindDateMarks and take their texts from LabelOf, so the room fits what is drawn.
// DateRow lives for one drawing call and remembers whether it has written anything. Its first text
// therefore carries the shared date parts, and its closing call must follow the last mark.
constexpr int kNoMonthLabel = 2;  // the QGP_nMONTHLABELTYPE that keeps the month out of the row of dates

// Dereferences `mark.text`, so callers check it first. Context goes into the label only when the
// dates have no row of their own to carry it.
std::string LabelOf(const AxisScene& scene, const DateLabels& labels, const DateMark& mark) {
    const bool withContext = labels.dates.labelRows < kDatesInOwnRow;
    return AskForDateLabel(scene, mark.serial,
                           labels.FormatDateTimeLabel(*mark.text, mark.date, withContext));
}

// The dates along the top of the graph. What all graphed points have in common is said once.
class DateRow {
public:
    // Each flag builds on the one before: days count as shared only within a shared month, and
    // months only within a shared year. Days 5 and 20 of one month set m_oneYear and m_oneMonth
    // but not m_oneDay. A first date later than the last counts as shared. The labels are kept by
    // reference and must outlive the row.
    DateRow(const AxisScene& scene, const DateAxisPainter& painter, const DateLabels& labels,
            const DateMarks& found)
        : m_scene(scene),
          m_metrics(scene),
          m_out(painter.Out()),
          m_font(painter.LabelsFont()),
          m_labels(labels),
          m_first(found.first),
          m_oneYear(found.first.year >= found.last.year),
          m_oneMonth(m_oneYear &&
                     (found.first.year != found.last.year || found.first.month >= found.last.month)),
          m_oneDay(m_oneMonth &&
                   (found.first.month != found.last.month || found.first.day >= found.last.day)) {}

    // Needs `mark.rowText` to be set.
    void Write(const DateMark& mark) {
        std::string text = m_labels.FormatDateTimeLabel(*mark.rowText, mark.date, true);
        // The exchange stands first so that m_empty is cleared on every call, even when the mark
        // begins a month. A first date in mid-month names its month only if all points share it;
        // otherwise the next mark that begins a month does.
        if (std::exchange(m_empty, false) || mark.beginsMonth) {
            const bool withMonth = mark.beginsMonth || m_oneMonth;
            AddContext(text, withMonth ? &mark.date : nullptr, withMonth || *mark.rowText < kDay);
        }
        if (m_font.escapement == 0)
            WriteFlat(text, mark.x);
        else
            WriteAt(text, TurnedOrigin(text, mark.x), TA_LEFT);
    }

    // For a stretch so short that no date began in it.
    void WriteCommonDateIfEmpty() const {
        if (!m_empty)
            return;
        std::string text;
        AddContext(text, m_oneMonth ? &m_first : nullptr, true);
        Point origin = XLabelOrigin(m_scene, m_font, text, {Graph().left + m_metrics.base.width / 4, Top()});
        origin.x += m_font.escapement != 0 ? m_font.width : 0;
        WriteAt(text, origin, TA_LEFT);
    }

private:
    const Rect& Graph() const { return m_scene.chart.layout.graph; }
    int Top() const { return m_scene.xy.layout.slots[0].region.top + m_metrics.base.height / 4; }

    // Appends day, month and year in this order, leaving out a part that the text already
    // contains. A null `month` leaves the month out. The year is taken from the first date, which
    // is why it needs m_oneYear.
    void AddContext(std::string& text, const DateTimeRecord* month, bool withYear) const {
        const auto add = [&](const std::string& part) {
            if (text.find(part) == std::string::npos)
                text += (text.empty() ? "" : " ") + part;
        };
        const DateSettings& dates = m_labels.dates;
        const bool showsMonth = dates.monthLabelType != kNoMonthLabel;
        const bool showsYear = dates.yearLabelType != QGYEAR_NONE;
        if (m_oneDay && dates.dayLabelType != QGDAY_LETTER && (showsMonth || showsYear))
            add(std::to_string(m_first.day));
        if (month && showsMonth)
            add(m_labels.MonthLabel(*month));
        if (withYear && m_oneYear && showsYear)
            add(m_labels.YearLabel(m_first));
    }

    // A text that would cross an edge is anchored there instead of being centred. With the left
    // limit at 10 and half a width of 15, a mark at 20 would begin at 5, so the text starts at 10.
    // The left edge is tested first.
    void WriteFlat(const std::string& text, int x) const {
        const Rect within = Graph().Inflated(-m_metrics.base.width / 4, 0);
        const int half = LabelWidth(m_scene, m_metrics.number, text) / 2;
        if (x - half < within.left)
            WriteAt(text, {within.left, Top()}, TA_LEFT);
        else if (x + half > within.right)
            WriteAt(text, {within.right, Top()}, TA_RIGHT);
        else
            WriteAt(text, {x, Top()}, TA_CENTER);
    }

    // Over a bitmap or gradient the text hides nothing, so it steps aside from its line.
    Point TurnedOrigin(const std::string& text, int x) const {
        Point origin = XLabelOrigin(m_scene, m_font, text, {x, Top()});
        if (m_scene.chart.style.bitmapGradientMode) {
            // The step aside stops two character widths before the right edge. With width 11 and
            // the edge at 1000 the limit is 978: a text at 900 moves to 911, one at 975 to 978.
            const int lastX = Graph().right - 2 * m_font.width;
            origin.x = origin.x + Length(m_font.width / 1.1) >= lastX ? lastX : origin.x + m_font.width;
        }
        return origin;
    }

    void WriteAt(const std::string& text, Point origin, UINT align) const {
        const ColorSet& colors = m_scene.chart.work.colors;
        m_out.SelectFont(m_font);
        m_out.SetTextColor(colors.graphFore);
        m_out.SetBkColor(colors.graphBack);
        // An opaque background keeps the date legible over its grid line. A graph background of
        // kMarkerColor gets none, and the mode goes back to transparent for whatever is written
        // next.
        m_out.SetBkMode(colors.graphBack == kMarkerColor ? TRANSPARENT : OPAQUE);
        m_out.SetTextAlign(align | TA_TOP);
        m_out.Text(origin, text);
        m_out.SetBkMode(TRANSPARENT);
    }

    const AxisScene& m_scene;
    AxisMetrics m_metrics;
    Recorder& m_out;
    const Font& m_font;
    const DateLabels& m_labels;
    DateTimeRecord m_first;
    bool m_oneYear;
    bool m_oneMonth;
    bool m_oneDay;
    bool m_empty = true;
};

// A date in the top row always has its line, which starts below a flat one.
std::optional<int> GridTop(const XyState& xy, const DateMark& mark, const Font& font) {
    // No value means no grid line at this mark. Without an X grid, only marks with a text in the
    // row get one.
    if (!mark.hasLine || !(mark.rowText || HasXGrid(xy)))
        return std::nullopt;
    return xy.layout.slots[0].region.top + (mark.rowText && font.escapement == 0 ? font.height : 0);
}

}  // namespace

int MeasurePointDateAxis(const AxisScene& scene) {
    const AxisMetrics metrics(scene);
    const std::optional<DateMarks> found = FindDateMarks(scene, metrics);
    if (!found)
        return 0;
    const DateLabels labels = DateLabelsOf(scene, true);
    int widest = 0;
    for (const DateMark& mark : found->marks) {
        if (mark.text)
            widest = std::max(widest, LabelWidth(scene, metrics.number, LabelOf(scene, labels, mark)));
    }
    // The widest label is measured flat and then converted to a vertical length, as it is the
    // height that turned labels take up.
    return metrics.Upright(widest);
}

void DrawPointDateAxis(const AxisScene& scene, AxisPass pass) {
    const XyState& xy = scene.xy;
    const AxisMetrics metrics(scene);
    // Cleared before the search for marks, so that old hot spots do not survive when none are
    // found. The inside pass leaves the list alone.
    if (pass != AxisPass::Inside)
        scene.canvas.HotSpots().pointLabels.Clear();
    const std::optional<DateMarks> found = FindDateMarks(scene, metrics);
    if (!found)
        return;

    const DateLabels labels = DateLabelsOf(scene, true);
    const DateAxisPainter painter(scene, pass, metrics.number, xy.layout.pointLabels.turned);
    DateRow row(scene, painter, labels, *found);
    const bool hasRow = labels.dates.labelRows == kDatesInOwnRow && pass != AxisPass::Outside;
    bool captionDue = labels.dates.labelRows == kDatesWithCaption && !ShowsDataTable(scene.chart) &&
                      xy.x.bottom.style == QGAS_ALL;

    // The line of a mark is drawn before its date, so that the date's opaque background covers the
    // line and not the other way round.
    for (const DateMark& mark : found->marks) {
        painter.DrawLine(mark.x, GridTop(xy, mark, painter.LabelsFont()));
        if (hasRow && mark.rowText && HasNumberBand(xy.x.bottom.style))
            row.Write(mark);
        if (!mark.text || !painter.HasLabels())
            continue;
        const std::string text = LabelOf(scene, labels, mark);
        painter.WriteLabel(mark.x, text, mark.serial, scene.chart.allowHotSpots.points);
        // The caption goes with the first label written and is not repeated. If the painter has no
        // labels, this is not reached and no caption appears.
        if (std::exchange(captionDue, false))
            painter.WriteCaption(labels, found->unit, mark.date, 2 * metrics.number.width,
                                 [&](const std::string& part) { return part.starts_with(text); });
    }
    if (hasRow)
        row.WriteCommonDateIfEmpty();
}

}  // namespace qg
