// Converts between serial dates (days, with the time of day as the fraction) and calendar dates.
#pragma once

#include <qggraphs.h>

#include <optional>

namespace qg {

// DateTimeRecord::year counts from here.
inline constexpr int kRecordBaseYear = 1900;

// The Gregorian rule, for a full year such as 2000.
constexpr bool IsLeapYear(long long fullYear) {
    return fullYear % 4 == 0 && (fullYear % 100 != 0 || fullYear % 400 == 0);
}

// 0 for a month outside 1..12.
int DaysInMonth(int month, long long fullYear);

// Fields beyond their ranges carry over. Nothing for a mode other than QGSD_FROM1899 and QGSD_FROM0001.
std::optional<double> CreateSerialDate(const DateTimeRecord& date, int mode);

// Always writes the time. Leaves the date fields alone for a serial below 1, one whose day does not fit an
// int, NaN, and an unknown mode.
void DecipherSerialDate(double serial, DateTimeRecord& date, int mode);

// The same into a record of zeros, so the month can be 0.
inline DateTimeRecord DecipherSerialDate(double serial, int mode) {
    DateTimeRecord date{};
    DecipherSerialDate(serial, date, mode);
    return date;
}

}  // namespace qg
