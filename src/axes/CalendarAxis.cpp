// The date axis of the scientific graph: ticks and labels on the boundaries of the calendar.
#include <array>
#include <cmath>
#include <utility>

#include "axes/DateAxis.h"
#include "axes/PlacedXAxis.h"
#include "core/SerialDate.h"
#include "xygraph/Mapping.h"

namespace qg {
namespace {

constexpr double kOneHour = 1.0 / 24;
constexpr double kOneMinute = kOneHour / 60;
constexpr double kOneSecond = kOneMinute / 60;

struct Units {
    double spansAbove;  // days
    DateUnit tick;
    DateUnit label;
    double labelDistance;  // days
};

constexpr std::array<Units, 16> kUnits{{
    {36500, kFiveYears, kTwentyYears, 7300},
    {9125, kFiveYears, kTenYears, 3650},
    {3650, kYear, kFiveYears, 1825},
    {1095, kQuarter, kYear, 365},
    {365, kMonth, kQuarter, 96},
    {96, kWeek, kMonth, 32},
    {14, kDay, kWeek, 8},
    {3, kHalfDay, kDay, 1},
    {2.25, kThreeHours, kHalfDay, 0.5},
    {0.25, kHour, kThreeHours, 3 * kOneHour},
    {0.125, kHalfHour, kHour, kOneHour},
    {kOneHour, kQuarterHour, kHalfHour, 30 * kOneMinute},
    {15 * kOneMinute, kMinute, kFiveMinutes, 5 * kOneMinute},
    {kOneMinute, kQuarterMinute, kMinute, kOneMinute},
    {15 * kOneSecond, kSecond, kFiveSeconds, 5 * kOneSecond},
    {0, kSecond, kSecond, kOneSecond},
}};

// An unzoomed session axis spreads its few hours a day over the whole width, so it is ruled more finely.
Units ChooseUnits(const XyState& xy) {
    const bool compressed = xy.dates.sessionAxis && !xy.zoom.zoomed;
    const double span = xy.ranges.x.bottom.Span() - (compressed && xy.extents.session.sunday != 0 ? 2 : 0);
    Units units = *std::find_if(kUnits.begin(), kUnits.end() - 1,
                                [&](const Units& row) { return span > row.spansAbove; });
    if (compressed && span > 1) {
        units.tick = static_cast<DateUnit>(units.tick + 2);
        units.label = static_cast<DateUnit>(units.label + 2);
    }
    return units;
}

// Times of day alone lie on day 0, for which deciphering gives no date.
DateTimeRecord DateOrDayZero(double serial, int mode) {
    DateTimeRecord date = mode == QGSD_FROM0001 ? DateTimeRecord{1, 0, 1 - kRecordBaseYear, 0, 0, 0, 0, 0}
                                                : DateTimeRecord{12, 30, -1, 0, 0, 0, 0, 0};
    DecipherSerialDate(serial, date, mode);
    return date;
}

struct Boundary {
    int x;
    double serial;
    DateTimeRecord date;
    bool inDaylightTime;  // `date` is what the clock shows then, an hour ahead of `serial`
};

// A copy of what the walk reads, since the host has control between two boundaries.
class CalendarWalk {
public:
    explicit CalendarWalk(const AxisScene& scene)
        : m_dates(scene.xy.dates),
          m_range(scene.xy.ranges.x.bottom),
          m_unitsPerDay(scene.xy.layout.x.unitsPerValue),
          m_graph(scene.chart.layout.graph) {
        if (!m_dates.sessionAxis)
            return;
        const SessionExtent& session = scene.xy.extents.session;
        m_session = {{session.startHour, session.startMinute}, {session.endHour, session.endMinute}};
        m_sessionScale = {ToInt(scene.xy.extents.x.bottom.min), session.sunday, session.hiddenPart};
    }

    bool EndsSession(const DateTimeRecord& date) const { return m_session && m_session->end.Matches(date); }

    // Of boundaries that share an image unit only the first is visited.
    template <typename Visit>
    void ForEach(DateUnit unit, Visit visit) const {
        constexpr double kHiddenDays =
            5;  // a zoom window is given on the compressed scale, which lags behind
        const double last = std::min<double>(m_range.max + (m_session ? kHiddenDays : 0), kIntMax);
        // A range that ends before it starts, or starts beyond the last date, has no boundaries; the walk
        // would begin at day zero and step by seconds to the end.
        if (!(m_range.min <= last))
            return;
        // Far more than any axis can show; a unit far finer than the range, which no coarser one can replace
        // over millions of years, would otherwise take the walk through every one.
        constexpr int kMostSteps = 1 << 20;
        std::optional<double> previous;
        std::optional<int> previousX;
        DateTimeRecord date = TruncateDate(DateOrDayZero(m_range.min, m_dates.mode), unit, m_session);
        for (int step = 0; step < kMostSteps; ++step, date = AdvanceDate(date, unit, m_session)) {
            const std::optional<double> serial = CreateSerialDate(date, m_dates.mode);
            if (!serial || serial <= previous || !(*serial <= last))
                return;
            previous = serial;
            if (*serial < m_range.min || IsHidden(*serial, date))
                continue;
            const Boundary boundary = Locate(*serial, date, unit);
            if (boundary.x > m_graph.right)
                return;
            if (boundary.x >= m_graph.left && std::exchange(previousX, boundary.x) != boundary.x)
                visit(boundary);
        }
    }

private:
    bool IsHidden(double serial, const DateTimeRecord& date) const {
        if (!m_session)
            return false;
        constexpr int kSaturday = 6;
        const double time =
            serial - std::trunc(serial) + kOneSecond / 10;  // the serial has lost its last digits
        // The host may give the session with a date; only its time of day counts.
        const double start = m_dates.sessionStart - std::floor(m_dates.sessionStart);
        const double end = start + (m_dates.sessionEnd - m_dates.sessionStart);
        const int day = DayOfWeek(date);
        return time < start || time >= end || day == 0 || day == kSaturday;
    }

    Boundary Locate(double serial, const DateTimeRecord& date, DateUnit unit) const {
        const bool daylight =
            m_dates.daylightSaving && unit <= kThreeHours && AdjustForDaylightSaving(date, m_dates);
        const double shift = daylight ? kOneHour : 0;
        const double place = (m_session ? m_sessionScale.Compress(serial) : serial) - shift;
        return {Length((place - m_range.min) * m_unitsPerDay + m_graph.left), serial - shift, date, daylight};
    }

    DateSettings m_dates;
    Interval m_range;
    double m_unitsPerDay;
    Rect m_graph;
    std::optional<Session> m_session;
    SessionScale m_sessionScale;
};

std::string LabelOf(const AxisScene& scene, DateLabels labels, DateUnit unit, const Boundary& boundary) {
    if (boundary.inDaylightTime)
        labels.dates.daylightSaving = 0;
    return AskForDateLabel(scene, boundary.serial, labels.FormatDateTimeLabel(unit, boundary.date, true));
}

void DrawTicks(const AxisScene& scene, Recorder& out, const CalendarWalk& walk, DateUnit unit,
               AxisPass pass) {
    const int tickMarks = scene.xy.x.bottom.tickMarks;
    if (tickMarks != QGTM_OUTSIDE && (tickMarks != QGTM_INSIDE || pass == AxisPass::Outside))
        return;
    const int bottom = scene.chart.layout.graph.bottom;
    const int length = AxisMetrics(scene).base.height / 3;
    const int end = tickMarks == QGTM_INSIDE ? bottom - length : bottom + length;
    walk.ForEach(unit, [&](const Boundary& tick) { out.Line({tick.x, end}, {tick.x, bottom}); });
}

// Flat labels are given ten characters each.
FontSize LabelSize(const XyState& xy, const AxisMetrics& metrics, const Units& units) {
    constexpr int kCharacters = 10;
    const int distance = Length(xy.layout.x.unitsPerValue * units.labelDistance);
    const bool crowded = !TurnsXNumbers(xy) && distance < kCharacters * metrics.number.width;
    return crowded ? FontOfWidth(distance / kCharacters, metrics) : metrics.number;
}

}  // namespace

int MeasureCalendarAxis(const AxisScene& scene) {
    if (!(scene.xy.ranges.x.bottom.min >= 0) || !HasNumberBand(scene.xy.x.bottom.style))
        return 0;
    const AxisMetrics metrics(scene);
    const DateLabels labels = DateLabelsOf(scene, scene.xy.dates.sessionAxis);
    const DateUnit unit = ChooseUnits(scene.xy).label;
    const CalendarWalk walk(scene);
    int widest = 0;
    walk.ForEach(unit, [&](const Boundary& boundary) {
        if (!walk.EndsSession(boundary.date))
            widest =
                std::max(widest, LabelWidth(scene, metrics.number, LabelOf(scene, labels, unit, boundary)));
    });
    return metrics.Upright(widest);
}

void DrawCalendarAxis(const AxisScene& scene, AxisPass pass) {
    const XyState& xy = scene.xy;
    if (!(xy.ranges.x.bottom.min >= 0))
        return;
    const AxisMetrics metrics(scene);
    const DateLabels labels = DateLabelsOf(scene, xy.dates.sessionAxis);
    const Units units = ChooseUnits(xy);
    const CalendarWalk walk(scene);
    const DateAxisPainter painter(scene, pass, LabelSize(xy, metrics, units), TurnsXNumbers(xy));
    DrawTicks(scene, painter.Out(), walk, units.tick, pass);

    const std::optional<int> gridTop =
        HasXGrid(xy) ? std::optional(xy.layout.slots[0].region.top) : std::nullopt;
    bool captionDue = xy.dates.labelRows != kDatesWithoutCaption && xy.x.bottom.style == QGAS_ALL;
    walk.ForEach(units.label, [&](const Boundary& boundary) {
        if (walk.EndsSession(boundary.date))
            return;
        painter.DrawLine(boundary.x, gridTop);
        if (!painter.HasLabels())
            return;
        const std::string text = LabelOf(scene, labels, units.label, boundary);
        painter.WriteLabel(boundary.x, text, boundary.serial, xy.axisOptions.xNumberHotSpots);
        if (std::exchange(captionDue, false))
            painter.WriteCaption(labels, units.label, boundary.date, 2 * metrics.base.width,
                                 [&](const std::string& part) { return text.starts_with(part); });
    });
}

}  // namespace qg
