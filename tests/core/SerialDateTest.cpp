// Serial dates against the standard library's calendar.
#include "core/SerialDate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <tuple>

namespace qg {
namespace {

TEST(SerialDate, KnownDaysHaveTheirNumbers) {
    // The fields are month, day, year since 1900 and hour. Fields out of range carry over: month
    // 25 of 1998 is January 2000, so it has the same number as 1 January 2000. A mode that is
    // neither of the two gives no serial.
    const struct {
        DateTimeRecord date;
        int mode;
        std::optional<double> serial;
    } cases[] = {
        {{1, 1, 0}, QGSD_FROM1899, 2},       {{2, 29, 100, 12}, QGSD_FROM1899, 36585.5},
        {{1, 1, -1899}, QGSD_FROM0001, 1},   {{1, 1, 100}, QGSD_FROM0001, 730120},
        {{25, 1, 98}, QGSD_FROM1899, 36526}, {{0, 0, 100, 24}, QGSD_FROM1899, 36526},
        {{1, 1, 100}, 0, std::nullopt},      {{1, 1, 100}, 3, std::nullopt},
    };
    for (const auto& c : cases) {
        // The case number comes from the address of c, so c must stay a reference into the array.
        EXPECT_EQ(CreateSerialDate(c.date, c.mode), c.serial) << "case " << &c - cases;
    }
}

TEST(SerialDate, EveryDayOfFourThousandYearsIsDecipheredExactly) {
    using namespace std::chrono;
    for (int serial = 1; serial < 4000 * 365; ++serial) {
        const sys_days today = sys_days(1y / January / 1) + days(serial - 1);
        const year_month_day expected(today);
        const DateTimeRecord date = DecipherSerialDate(serial, QGSD_FROM0001);
        // Weekdays count from Sunday as 0, and days of the year from 1, hence the 1 taken off
        // before adding to 1 January.
        const bool right = year(date.year + 1900) / month(date.month) / day(date.day) == expected &&
                           weekday(date.dayOfWeek) == weekday(today) &&
                           sys_days(expected.year() / January / 1) + days(date.dayOfYear - 1) == today;
        ASSERT_TRUE(right) << serial;
    }
}

TEST(SerialDate, TheTimeIsWrittenEvenWhereThereIsNoDate) {
    // This is a twentieth of a second before noon, which must round to 12:00 and not read as
    // 11:59.
    const DateTimeRecord almostWhole = DecipherSerialDate(36526.5 - 0.05 / 86400, QGSD_FROM1899);
    EXPECT_EQ(std::tuple(almostWhole.year, almostWhole.hour, almostWhole.minute), std::tuple(100, 12, 0));

    // The sevens show what was left untouched: month and year stay 7, while the hour is
    // overwritten, with 6 for a quarter of a day.
    for (const auto& [serial, hour] : {std::pair(0.25, 6), {1e300, 0}, {NAN, 0}}) {
        DateTimeRecord date{7, 7, 7, 7};
        DecipherSerialDate(serial, date, QGSD_FROM1899);
        EXPECT_EQ(std::tuple(date.month, date.year, date.hour), std::tuple(7, 7, hour)) << serial;
    }
}

}  // namespace
}  // namespace qg
