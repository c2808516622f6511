// Calendar arithmetic for date axes: units of time, stepping by them, and daylight saving.
#include "core/Calendar.h"

#include <array>
#include <cstdint>

#include "core/Numeric.h"
#include "core/SerialDate.h"

namespace qg {
namespace {

// How many of its own kind each unit spans: years, months, days, hours, minutes or seconds.
constexpr std::array<int, kSecond + 1> kUnitLength{20, 10, 5,  2,  1, 3, 1,  7,  1, 1, 6,
                                                   3,  1,  30, 15, 5, 1, 30, 15, 5, 1};

constexpr int kLastWeekStart = 22;

int DaysInMonthOf(const DateTimeRecord& date) {
    return DaysInMonth(date.month, std::int64_t{date.year} + kRecordBaseYear);
}

void AddMonths(DateTimeRecord& date, int months) {
    date.month += months;
    if (date.month > 12) {
        date.month = 1;
        ++date.year;
    }
}

void AddDay(DateTimeRecord& date) {
    if (++date.day > DaysInMonthOf(date)) {
        date.day = 1;
        AddMonths(date, 1);
    }
}

// A field that overflows starts again at 0, so steps fall back onto round times. Only the hours of a
// session keep their surplus.
void AddDateTime(DateTimeRecord& date, int hours, int minutes, int seconds, bool inSession) {
    date.hour = SatAdd(date.hour, hours);
    date.minute = SatAdd(date.minute, minutes);
    date.second += seconds;
    if (date.second > 59) {
        date.second = 0;
        date.minute = SatAdd(date.minute, 1);
    }
    if (date.minute > 59) {
        date.minute = 0;
        date.hour = SatAdd(date.hour, 1);
    }
    if (date.hour > 23) {
        date.hour = inSession ? date.hour - 24 : 0;
        AddDay(date);
    }
}

void SetTime(DateTimeRecord& date, TimeOfDay time) {
    date.hour = time.hour;
    date.minute = time.minute;
    date.second = 0;
}

// A session that opens at half past takes a first step that leads to a full hour.
void AddSessionHours(DateTimeRecord& date, DateUnit unit, const Session& session) {
    const int hours = kUnitLength[unit];
    const bool atStart = session.start.Matches(date);
    const bool toFullHour = atStart && session.start.minute == 30;
    const double step = !toFullHour ? hours : unit == kHour ? 1.5 : hours - 0.5;
    const bool mayEnd = !atStart || unit == kSixHours;
    if (mayEnd && date.hour + step + hours > session.end.hour) {
        AddDay(date);
        SetTime(date, session.start);
    } else {
        AddDateTime(date, ToInt(step), toFullHour ? 30 : 0, 0, true);
    }
}

// The serial date of a day and hour in the month of `date`, and the day of the week there.
struct Boundary {
    double serial = 0.0;
    int dayOfWeek = 0;
};

Boundary BoundaryAt(const DateTimeRecord& date, int day, int hour, int mode) {
    const double serial = CreateSerialDate({date.month, day, date.year, hour, 0, 0, 0, 0}, mode).value_or(0);
    return {serial, DecipherSerialDate(serial, mode).dayOfWeek};
}

// Hosts have set their rules by these two: they move to a Sunday whatever day the rule names, and the
// week of the end counts back from the fifth. A rule keeps its day of the week in the minute's place.
double DaylightStart(const DateTimeRecord& date, const DateTimeRecord& rule, int mode) {
    const Boundary first = BoundaryAt(date, 1, rule.hour, mode);
    const int ruleDayOfWeek = rule.minute;
    return first.serial + (first.dayOfWeek != ruleDayOfWeek ? 7 - first.dayOfWeek : 0) + (rule.day - 1.0) * 7;
}

double DaylightEnd(const DateTimeRecord& date, const DateTimeRecord& rule, int mode) {
    const Boundary last = BoundaryAt(date, DaysInMonthOf(date), SatSub(rule.hour, 1), mode);
    return last.serial - last.dayOfWeek - (5.0 - rule.day) * 7;
}

}  // namespace

int DayOfWeek(const DateTimeRecord& date) {
    const bool early = date.month < 3;
    const std::int64_t month = std::int64_t{date.month} + (early ? 12 : 0);
    const std::int64_t year = std::int64_t{date.year} + kRecordBaseYear - (early ? 1 : 0);
    const std::int64_t days =
        date.day + 26 * (month + 1) / 10 + 125 * year / 100 + year / 400 - year / 100 - 1;
    return static_cast<int>((days % 7 + 7) % 7);
}

DateTimeRecord TruncateDate(DateTimeRecord date, DateUnit unit, const std::optional<Session>& session) {
    if (unit >= kHalfMinute) {
        date.second = 0;
    } else if (unit >= kHalfHour) {
        SetTime(date, {date.hour, 0});
    } else {
        SetTime(date, unit >= kDay && session ? session->start : TimeOfDay{});
    }
    if (unit == kWeek)
        date.day = std::clamp(date.day - (date.day - 1) % 7, 1, kLastWeekStart);
    if (unit <= kMonth)
        date.day = 1;
    if (unit == kQuarter)
        date.month -= (date.month - 1) % 3;
    if (unit <= kYear)
        date.month = 1;
    if (unit <= kFiveYears && date.year % kUnitLength[unit] > 0)
        date.year += kUnitLength[unit] - date.year % kUnitLength[unit];
    return date;
}

DateTimeRecord AdvanceDate(DateTimeRecord date, DateUnit unit, const std::optional<Session>& session) {
    const int length = kUnitLength[unit];
    if (unit <= kYear) {
        date.year += length;
    } else if (unit <= kMonth) {
        AddMonths(date, length);
    } else if (unit == kWeek) {
        do {
            AddDay(date);
        } while (date.day % 7 != 1 || date.day > kLastWeekStart);
    } else if (unit <= kHalfDay) {
        AddDay(date);
    } else if (unit <= kHour && session) {
        AddSessionHours(date, unit, *session);
    } else {
        AddDateTime(date, unit <= kHour ? length : 0, unit > kHour && unit <= kMinute ? length : 0,
                    unit > kMinute ? length : 0, session.has_value());
    }
    return date;
}

std::optional<DateTimeRecord> AdjustForDaylightSaving(const DateTimeRecord& date, const DateSettings& dates) {
    const DateTimeRecord& start = dates.daylightStart;
    const DateTimeRecord& end = dates.daylightEnd;
    const std::optional<double> serial = CreateSerialDate(date, dates.mode);
    if (!serial || date.month < start.month || date.month > end.month)
        return std::nullopt;
    const bool inside = date.month == start.month ? *serial >= DaylightStart(date, start, dates.mode)
                        : date.month == end.month ? *serial < DaylightEnd(date, end, dates.mode)
                                                  : true;
    if (!inside)
        return std::nullopt;
    constexpr double kGoodHour = 0.04166667824107;  // a millisecond over, so that no second is lost
    return DecipherSerialDate(*serial + kGoodHour, dates.mode);
}

}  // namespace qg
