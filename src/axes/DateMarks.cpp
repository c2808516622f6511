// Chooses the points of a graph with dates that get a line or a label, and what the label says.
#include "axes/DateMarks.h"

#include <array>
#include <utility>

#include "core/SerialDate.h"

namespace qg {
namespace {

// FindDateMarks settles one unit of time for the whole axis, then shows the dated points in order
// to a MarkRules object, which decides which of them are marked. ChooseUnit takes the unit from
// the spacing of the points and the room that labels need. Judge passes a point to the rules for
// long intervals, session starts or clock times, and these fill one shared mark. The rules
// remember the previous date, the last noted month and the Januaries counted, so points must come
// in order, once each, and after SetPreceding.
constexpr int kMinutesPerDay = 1440;
constexpr int kMonday = 1;

// In trading days, of which a week has five. Half a day is taken to be no longer than six hours.
constexpr std::array<float, kMinute + 1> kUnitDays{
    5300,   2650,   1325,      530,       265,       66.25f,    22,         5,          1,
    0.125f, 0.125f, 1.0f / 12, 1.0f / 24, 1.0f / 48, 1.0f / 96, 1.0f / 288, 1.0f / 1440};
constexpr std::array<int, kYear + 1> kUnitYears{20, 10, 5, 2, 1};

// Negative intervals stand for points a day, a week or a month apart, positive ones for minutes.
// With 5-minute points an hour gives 1/24 * 1440 / 5 = 12 points, capped at what a day holds.
// Interval 0 gives a whole day's points for any unit below a day.
double PointsPerUnit(const DateSettings& dates, DateUnit unit) {
    const double days = kUnitDays[unit];
    // The divisors lie a trace below 5 and 22, so a week of weekly points, or a month of monthly
    // ones, comes to just over one point and not just under.
    if (dates.interval < 0)
        return days / (dates.interval == QGDI_DAY ? 1 : dates.interval == QGDI_WEEK ? 4.999999f : 21.99999f);
    if (days >= 1)
        return days * dates.pointsPerDay;
    const double wholeDay = dates.pointsPerDay;
    return dates.interval == 0 ? wholeDay : std::min(days * kMinutesPerDay / dates.interval, wholeDay);
}

// How long the labels of a unit get, with the space between them.
int LabelCharacters(const DateSettings& dates, DateUnit unit) {
    if (dates.labelRows == kDatesInOwnRow)
        return unit >= kDay && unit <= kHour ? 3 : 6;
    if (unit == kQuarter || unit == kMonth)
        return dates.monthLabelType == QGMONTH_LETTER ? 3 : 8;
    if (unit == kWeek || unit == kDay) {
        const int type = dates.dayLabelType;
        return type == QGDAY_LETTERNUMBER ? 5 : type == QGDAY_NUMBER || type == QGDAY_LETTER ? 3 : 8;
    }
    return unit > kDay && dates.hourFormat > 0 ? 6 : 8;
}

// Turned labels stand side by side, so their length does not matter.
int LabelDistance(const XyState& xy, const AxisMetrics& metrics, int characters) {
    return xy.layout.pointLabels.turned ? 2 * metrics.number.width : characters * metrics.base.width;
}

// Starts at the finest unit and widens it until its labels fit. With 5-minute points, 78 a day and
// 10 units apart, and characters 100 wide, three hours give 24 * 10 = 240, too little for 8
// characters. A day gives 780, enough for the 5 characters of a letter with a number. The widest
// unit is taken untested.
DateUnit ChooseUnit(const XyState& xy, const AxisMetrics& metrics) {
    const DateSettings& dates = xy.dates;
    const double unitsPerPoint = xy.layout.x.unitsPerValue;
    if (dates.interval != 0 && ToInt(unitsPerPoint) >= LabelDistance(xy, metrics, 6))  // room at every point
        return dates.interval > 0            ? kMinute
               : dates.interval == QGDI_DAY  ? kDay
               : dates.interval == QGDI_WEEK ? kWeek
                                             : kMonth;

    DateUnit unit = dates.interval >= 0 ? kMinute : kDay;
    while (unit > kTwentyYears && ToInt(unitsPerPoint * PointsPerUnit(dates, unit)) <=
                                      LabelDistance(xy, metrics, LabelCharacters(dates, unit)))
        unit = static_cast<DateUnit>(unit - 1);
    // With dates in their own row, the units between a day and an hour are not used; the day
    // replaces them.
    return dates.labelRows == kDatesInOwnRow && unit > kDay && unit < kHour ? kDay : unit;
}

bool IsClockMark(DateUnit unit, const DateTimeRecord& time) {
    switch (unit) {
        case kHalfDay:
            return time.minute == 0 && time.hour == 12;
        case kSixHours:
            // Midnight is left out, so the marks fall at 6, 12 and 18 o'clock.
            return time.minute == 0 && time.hour != 0 && time.hour % 6 == 0;
        case kThreeHours:  // hosts know them at 2, 5, 8 ... o'clock
            return time.minute == 0 && time.hour % 3 == 2;
        case kHour:
            return time.minute == 0;
        case kHalfHour:
            return time.minute % 30 == 0;
        case kQuarterHour:
            return time.minute % 15 == 0;
        case kFiveMinutes:
            return time.minute % 5 == 0;
        default:
            return time.second == 0;
    }
}

// Is shown the dates of the graphed points in turn, and says which of them are marked.
class MarkRules {
public:
    MarkRules(const XyState& xy, const AxisMetrics& metrics, DateUnit unit)
        : m_xy(xy), m_dates(xy.dates), m_metrics(metrics), m_unit(unit) {
        constexpr double kAnyDay = 35000;
        // A start below 1 is a bare time of day; a whole day is added so that it deciphers as a
        // date. Just the hour and minute are kept.
        const double start = m_dates.sessionStart + (m_dates.sessionStart < 1 ? kAnyDay : 0);
        const DateTimeRecord time = DecipherSerialDate(start, QGSD_FROM1899);
        m_sessionStart = {time.hour, time.minute};
    }

    // The date in the data before the first graphed one.
    void SetPreceding(const DateTimeRecord& date) { m_previous = date; }

    std::optional<DateMark> Judge(const DateTimeRecord& date) {
        m_mark.date = date;
        m_mark.text = m_unit;
        m_mark.rowText.reset();
        m_mark.hasLine = true;
        m_mark.beginsMonth = false;
        const bool marked = m_dates.interval < QGDI_DAY    ? JudgeLongIntervals(date)
                            : m_sessionStart.Matches(date) ? JudgeSessionStart(date)
                                                           : m_unit > kDay && IsClearClockMark(date);
        // Set after the judging, and for unmarked points too, because the rules compare a date
        // with the point directly before it.
        m_previous = date;
        m_isFirst = false;
        // A session that starts at 9:30 cannot be labelled with a bare hour. The line stays and
        // the text goes, unless Show has already put a wider unit in its place.
        if (m_mark.text.value_or(kDay) == kHour && date.minute != 0)
            m_mark.text.reset();
        return marked ? std::optional(m_mark) : std::nullopt;
    }

private:
    // With a separate row the wider unit is added there and the axis keeps its own text; otherwise
    // it replaces that text.
    void Show(DateUnit wider) {
        (m_dates.labelRows == kDatesInOwnRow ? m_mark.rowText : m_mark.text) = wider;
    }

    // Against the month at the last call.
    bool MonthChanges(const DateTimeRecord& date) {
        // Asking also notes the month, so a second call for the same date says no. In a condition
        // it must stand first, or the month goes unnoted when an earlier test fails.
        return std::exchange(m_notedMonth, date.month) != date.month;
    }

    // Against the point before.
    bool BeginsMonth(const DateTimeRecord& date) const {
        return HasValidMonth(m_previous) ? m_previous.month != date.month : date.day <= 7;
    }

    // The noted month is still 0 at the first point and would always count as a change, so that
    // point is compared with the one before it in the data. MonthChanges runs regardless, to note
    // the month for later calls.
    bool EntersMonth(const DateTimeRecord& date) {
        const bool changes = MonthChanges(date);
        return m_isFirst ? BeginsMonth(date) : changes;
    }

    bool JudgeYear(const DateTimeRecord& date) {
        // Counts Januaries from the first one met, not round calendar years: at five years, a
        // graph whose first January is 2001 marks 2001, 2006 and 2011.
        return MonthChanges(date) && date.month == 1 && m_years++ % kUnitYears[m_unit] == 0;
    }

    bool JudgeNewMonth(const DateTimeRecord& date) {
        if (date.month == 1)
            Show(kYear);
        return m_unit == kMonth || date.month % 3 == 1;
    }

    // Points a week or a month apart.
    bool JudgeLongIntervals(const DateTimeRecord& date) {
        const bool early = date.day <= 7;
        if (m_unit <= kYear)
            return JudgeYear(date);
        // At the month unit, weekly points must also fall in the first seven days. A graph that
        // opens on the 20th thus notes that month without marking it.
        if (m_unit <= kMonth)
            return MonthChanges(date) && (m_unit == kQuarter || m_dates.interval <= QGDI_MONTH || early) &&
                   JudgeNewMonth(date);
        if (m_unit == kDay)
            return m_sessionStart.Matches(date) && JudgeSessionStart(date);
        if (early)
            Show(kMonth);
        return true;
    }

    bool JudgeSessionStart(const DateTimeRecord& date) {
        if (m_unit <= kYear)
            return JudgeYear(date);
        if (m_unit <= kMonth)
            return BeginsMonth(date) && JudgeNewMonth(date);
        if (m_unit == kWeek)
            return JudgeWeek(date);
        const bool newMonth = EntersMonth(date);
        if (m_unit > kDay) {
            Show(kDay);
            m_mark.beginsMonth = newMonth;
        } else if (newMonth) {
            Show(kMonth);
        }
        return true;
    }

    // Weeks get the text, and months the line.
    bool JudgeWeek(const DateTimeRecord& date) {
        // A weekday lower than the one before means a new week, so a week that opens on Tuesday
        // after a holiday still counts. Without a preceding date, only a Monday does.
        const bool newWeek =
            HasValidMonth(m_previous) ? date.dayOfWeek < m_previous.dayOfWeek : date.dayOfWeek == kMonday;
        // A month that begins in midweek goes on only if it has a separate row to stand in.
        // Otherwise it stays unnoted here, and the next new week brings its line and name.
        if (!newWeek && (m_dates.labelRows != kDatesInOwnRow || !HasValidMonth(m_previous)))
            return false;
        m_mark.hasLine = EntersMonth(date);
        if (!newWeek)
            m_mark.text.reset();
        if (m_mark.hasLine)
            Show(kMonth);
        return newWeek || m_mark.hasLine;
    }

    // A time must keep its distance from the labels at the start of its own session and of the next.
    bool IsClearClockMark(const DateTimeRecord& date) const {
        if (m_dates.interval == 0 || !IsClockMark(m_unit, date))
            return false;
        // Bare hours are measured from the full hour of the session start. For a 9:30 start and
        // 5-minute points, 11:00 lies 120 / 5 = 24 points in, otherwise 90 / 5 = 18.
        const bool bareHours =
            m_unit == kHour && (m_dates.labelRows == kDatesInOwnRow || m_dates.hourFormat != 0);
        const int minutes =
            (date.hour - m_sessionStart.hour) * 60 + date.minute - (bareHours ? 0 : m_sessionStart.minute);
        const double points = static_cast<double>(minutes) / m_dates.interval;
        const int distance = bareHours ? 3 * m_metrics.number.width : LabelDistance(m_xy, m_metrics, 6);
        const auto isClear = [&](double apart) {
            return ToInt(apart * m_xy.layout.x.unitsPerValue) > distance;
        };
        return isClear(points) && (bareHours || isClear(m_dates.pointsPerDay - points));
    }

    const XyState& m_xy;
    const DateSettings& m_dates;
    const AxisMetrics& m_metrics;
    DateUnit m_unit;
    TimeOfDay m_sessionStart;

    DateMark m_mark;
    DateTimeRecord m_previous{};  // without a month while there is none
    bool m_isFirst = true;
    int m_notedMonth = 0;
    int m_years = 0;
};

}  // namespace

std::optional<DateMarks> FindDateMarks(const AxisScene& scene, const AxisMetrics& metrics) {
    const XyState& xy = scene.xy;
    const DataGrid serials = XValues(scene.chart, xy);
    const auto dateOf = [&](int point) -> std::optional<DateTimeRecord> {
        const DateTimeRecord date = DecipherSerialDate(serials.At(0, point), xy.dates.mode);
        return point >= 0 && HasValidMonth(date) ? std::optional(date) : std::nullopt;
    };
    if (serials.Empty())
        return std::nullopt;

    const DateUnit unit = ChooseUnit(xy, metrics);
    MarkRules rules(xy, metrics, unit);
    std::optional<DateMarks> found;
    for (int position = 0; position < xy.graphed.points.Count(); ++position) {
        const int point = xy.graphed.points[position];
        const std::optional<DateTimeRecord> date = dateOf(point);
        // Undated points never reach the rules, so they do not disturb the comparison with the
        // previous date.
        if (!date)
            continue;
        if (!found) {
            found = DateMarks{unit, *date, *date, {}};
            rules.SetPreceding(dateOf(point - 1).value_or(DateTimeRecord{}));
        }
        found->last = *date;
        if (std::optional<DateMark> mark = rules.Judge(*date)) {
            // Uses the place among the graphed points, undated ones included, not the index in the
            // data. With the edge at 500, 40 units per point and a minimum of 0.5, the first point
            // stands at 520.
            mark->x = Length(scene.chart.layout.graph.left +
                             xy.layout.x.unitsPerValue * (position + 1 - xy.ranges.x.bottom.min));
            mark->serial = serials.At(0, point);
            found->marks.push_back(*mark);
        }
    }
    return found;
}

}  // namespace qg
