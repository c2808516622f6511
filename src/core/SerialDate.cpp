// The Gregorian calendar, extended without limit in both directions.
#include "core/SerialDate.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/Numeric.h"

namespace qg {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr double kMeanDaysPerYear = 365.2425;
// 30 December 1899, counting 1 January of the year 1 as day 1.
constexpr std::int64_t kDayZeroOf1899 = 693594;
// About 0.136 s, so that a whole second which is stored a little short does not read as the one before.
constexpr double kRoundingAllowance = 1.57407e-06;

// What turns a serial of the mode into a day counted from the year 1.
std::optional<std::int64_t> EpochOf(int mode) {
    switch (mode) {
        case QGSD_FROM1899:
            return kDayZeroOf1899;
        case QGSD_FROM0001:
            return 0;
        default:
            return std::nullopt;
    }
}

std::int64_t DaysBeforeYear(std::int64_t fullYear) {
    const std::int64_t years = fullYear - 1;
    return years * 365 + years / 4 - years / 100 + years / 400;
}

void SetDateFields(std::int64_t day, DateTimeRecord& date) {
    // The estimate is never too late, and at most two years early.
    std::int64_t year = std::max(1, ToInt(static_cast<double>(day) / kMeanDaysPerYear));
    while (DaysBeforeYear(year + 1) < day) {
        ++year;
    }
    date.year = Saturate(year - kRecordBaseYear);
    date.dayOfWeek = static_cast<int>(day % kDaysPerWeek);
    date.dayOfYear = static_cast<int>(day - DaysBeforeYear(year));
    date.day = date.dayOfYear;
    for (date.month = 1; date.day > DaysInMonth(date.month, year); ++date.month) {
        date.day -= DaysInMonth(date.month, year);
    }
}

}  // namespace

int DaysInMonth(int month, long long fullYear) {
    constexpr std::array kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > kMonthsPerYear) {
        return 0;
    }
    return kLengths[month - 1] + (month == 2 && IsLeapYear(fullYear) ? 1 : 0);
}

std::optional<double> CreateSerialDate(const DateTimeRecord& date, int mode) {
    const std::optional<std::int64_t> epoch = EpochOf(mode);
    if (!epoch) {
        return std::nullopt;
    }
    const int wholeMonths = std::max<int>(date.month, 1) - 1;
    const std::int64_t year = std::int64_t{date.year} + kRecordBaseYear + wholeMonths / kMonthsPerYear;
    std::int64_t day = DaysBeforeYear(year) - *epoch + date.day;
    for (int month = 1; month <= wholeMonths % kMonthsPerYear; ++month) {
        day += DaysInMonth(month, year);
    }
    return static_cast<double>(day) + date.hour / 24.0 + date.minute / 1440.0 + date.second / 86400.0;
}

void DecipherSerialDate(double serial, DateTimeRecord& date, int mode) {
    double day = 0;
    const double fraction = std::modf(serial + kRoundingAllowance, &day);
    if (const std::optional<std::int64_t> epoch = EpochOf(mode); epoch && day >= 1 && day <= kIntMax) {
        SetDateFields(ToInt(day) + *epoch, date);
    }
    const double hours = fraction * 24;
    date.hour = ToInt(hours);
    const double minutes = (hours - date.hour) * 60;
    date.minute = ToInt(minutes);
    date.second = ToInt((minutes - date.minute) * 60);
}

}  // namespace qg
