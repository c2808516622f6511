// Calendar arithmetic for date axes: units of time, stepping by them, and daylight saving.
#pragma once

#include <qggraphs.h>

#include <optional>

#include "core/DateSettings.h"

namespace qg {

// From coarse to fine. The units compare and count as numbers.
enum DateUnit : int {
    kTwentyYears,
    kTenYears,
    kFiveYears,
    kTwoYears,
    kYear,
    kQuarter,
    kMonth,
    kWeek,  // on a calendar axis the 1st, 8th, 15th and 22nd of the month
    kDay,
    kHalfDay,  // a calendar axis steps a whole day all the same
    kSixHours,
    kThreeHours,
    kHour,
    kHalfHour,
    kQuarterHour,
    kFiveMinutes,
    kMinute,
    kHalfMinute,
    kQuarterMinute,
    kFiveSeconds,
    kSecond,
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;

    bool Matches(const DateTimeRecord& date) const { return date.hour == hour && date.minute == minute; }
};

// The part of each day that a session axis shows.
struct Session {
    TimeOfDay start;
    TimeOfDay end;
};

inline bool HasValidMonth(const DateTimeRecord& date) {
    return date.month >= 1 && date.month <= 12;
}

// From the day, month and year alone; 0 is Sunday.
int DayOfWeek(const DateTimeRecord& date);

// The start of the unit that holds the date; for five years and more, the start of the next one.
DateTimeRecord TruncateDate(DateTimeRecord date, DateUnit unit, const std::optional<Session>& session);

// One unit later. In a session, a step of hours that would come too near its end leads to the next start.
DateTimeRecord AdvanceDate(DateTimeRecord date, DateUnit unit, const std::optional<Session>& session);

// The date one hour later if it lies in daylight-saving time, whether or not the chart applies that.
std::optional<DateTimeRecord> AdjustForDaylightSaving(const DateTimeRecord& date, const DateSettings& dates);

}  // namespace qg
