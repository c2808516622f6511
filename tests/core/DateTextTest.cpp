// Calendar steps, daylight saving and the texts of dates.
#include "core/DateText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qg {
namespace {

// The record counts years from 1900 and months from 1, and puts the month first, so the arguments
// are reordered here.
DateTimeRecord Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {month, day, year - 1900, hour, minute, second, 0, 0};
}

DateSettings Dates(bool daylightSaving = false) {
    DateSettings dates;
    dates.mode = QGSD_FROM1899;
    dates.daylightSaving = daylightSaving;
    return dates;
}

std::string Text(const DateTimeRecord& date, const DateSettings& dates = Dates()) {
    return FormatDateTime(date, dates, IntlSettings{});
}

TEST(DateText, FollowsTheLocale) {
    DateSettings withSeconds = Dates();
    withSeconds.showSeconds = 1;
    EXPECT_EQ(Text(Date(1999, 12, 31, 7, 5, 9), withSeconds), "12/31/99 7:05 09");
    // Years of the 1900s are written as the year less 1900 without padding, so 1905 becomes 5;
    // years outside that century keep all their digits.
    EXPECT_EQ(Text(Date(1905, 1, 2)), "1/2/5 0:00");
    EXPECT_EQ(Text(Date(1850, 1, 2)), "1/2/1850 0:00");

    IntlSettings intl;
    intl.leadingZero = 1;
    // An order of 7 matches no known one: the date is left out, and the space before the time
    // remains.
    const std::pair<int, const char*> orders[] = {
        {1, "1/3/2002 04:00"}, {2, "2002/3/1 04:00"}, {7, " 04:00"}};
    for (const auto& [order, text] : orders) {
        intl.dateOrder = order;
        EXPECT_EQ(FormatDateTime(Date(2002, 3, 1, 4), Dates(), intl), text);
    }
}

// In 2001 the first Sunday of April is the 1st and the last Sunday of October is the 28th. The
// records are in standard time, so the shift begins at 2:00 but ends at 1:00: both 0:30 and 1:30
// on that last day read 1:30, as the repeated hour demands.
TEST(DateText, DaylightSavingRunsBetweenTwoSundays) {
    DateSettings dates = Dates(true);
    EXPECT_EQ(Text(Date(2001, 4, 1, 1, 59), dates), "4/1/2001 1:59");
    EXPECT_EQ(Text(Date(2001, 4, 1, 2, 0), dates), "4/1/2001 3:00");
    // The added hour carries into the next day.
    EXPECT_EQ(Text(Date(2002, 7, 15, 23, 30), dates), "7/16/2002 0:30");
    EXPECT_EQ(Text(Date(2001, 10, 28, 0, 30), dates), "10/28/2001 1:30");
    EXPECT_EQ(Text(Date(2001, 10, 28, 1, 30), dates), "10/28/2001 1:30");

    // The day after September 2000 is a Sunday, but not the last one of that month.
    dates.daylightEnd.month = 9;
    // The last Sunday of September 2000 is the 24th, so the 23rd is still shifted and the 25th is
    // not.
    EXPECT_EQ(Text(Date(2000, 9, 23, 12), dates), "9/23/2000 13:00");
    EXPECT_EQ(Text(Date(2000, 9, 25, 12), dates), "9/25/2000 12:00");
}

TEST(DateText, LabelsSayWhatTheirUnitNeeds) {
    // The month and weekday names are packed without separators and cut by position, three
    // characters each: May, the fifth month, starts at offset 12. The last string has one letter
    // per weekday.
    DateLabels labels{
        Dates(), {}, {"JanFebMarAprMayJunJulAugSepOctNovDec", "SunMonTueWedThuFriSat", "SMTWTFS"}, {}};
    const auto label = [&](DateUnit unit, const DateTimeRecord& date) {
        return labels.FormatDateTimeLabel(unit, date, true);
    };
    const DateTimeRecord newYear = Date(2000, 1, 1);
    const DateTimeRecord afternoon = Date(2000, 5, 15, 13, 5, 9);
    EXPECT_EQ(label(kYear, afternoon), "2000");
    EXPECT_EQ(label(kMonth, afternoon), "May");
    // The first month of a year carries the year as well, and the first hour of a day gives way to
    // the day and its weekday. Later ones stay short.
    EXPECT_EQ(label(kQuarter, newYear), "Jan 2000");
    EXPECT_EQ(label(kHour, newYear), "1 Sat");
    EXPECT_EQ(label(kHour, afternoon), "1pm");
    EXPECT_EQ(label(kSecond, afternoon), "13:05:09");
    // A month of 13 must give an empty label rather than read past the packed names.
    EXPECT_EQ(label(kMonth, Date(2000, 13, 1)), "");

    labels.tradingClock = true;
    labels.dates.yearLabelType = QGYEAR_TWODIGITS;
    labels.dates.monthLabelType = QGMONTH_LETTER;
    // The trading clock drops the pm, so 13:05 is 1:05, until the 24-hour clock is set below.
    EXPECT_EQ(label(kMinute, afternoon), "1:05");
    EXPECT_EQ(label(kMonth, newYear), "J 00");

    labels.intl.clock24 = 1;
    EXPECT_EQ(label(kDay, newYear), "Sat 1");
    EXPECT_EQ(label(kHour, afternoon), "13:05");
}

TEST(Calendar, TruncatesAndAdvancesWithCarry) {
    EXPECT_EQ(Text(TruncateDate(Date(1985, 8, 17, 5), kQuarter, {})), "7/1/85 0:00");
    // Weeks here are parts of a month that start on the 1st, 8th, 15th and 22nd. The last runs to
    // the month's end, so the 31st goes back to the 22nd, and the step after January 22 is
    // February 1.
    EXPECT_EQ(Text(TruncateDate(Date(1985, 8, 31, 5), kWeek, {})), "8/22/85 0:00");
    EXPECT_EQ(Text(TruncateDate(Date(1985, 8, 17, 5), kTwentyYears, {})), "1/1/2000 0:00");
    EXPECT_EQ(Text(AdvanceDate(Date(1999, 12, 31, 23, 59, 59), kSecond, {})), "1/1/2000 0:00");
    // 2000 is a leap year and 1900 is not, by the rule for centuries.
    EXPECT_EQ(Text(AdvanceDate(Date(2000, 2, 28), kDay, {})), "2/29/2000 0:00");
    EXPECT_EQ(Text(AdvanceDate(Date(1900, 2, 28), kDay, {})), "3/1/0 0:00");
    EXPECT_EQ(Text(AdvanceDate(Date(2000, 1, 22), kWeek, {})), "2/1/2000 0:00");
}

TEST(Calendar, SessionHoursLeadToTheNextSession) {
    const Session session{{9, 30}, {16, 0}};
    const auto steps = [&](DateUnit unit) {
        std::string times;
        DateTimeRecord date = TruncateDate(Date(2000, 1, 31, 12), unit, session);
        // The date is advanced before it is tested, so the starting time isn't listed. The loop
        // ends on the first date of another day, which is then written in full. Starting on
        // January 31 makes the next session carry into a new month too.
        while ((date = AdvanceDate(date, unit, session)).day == 31)
            times += std::to_string(date.hour) + ' ';
        return times + Text(date);
    };
    EXPECT_EQ(steps(kSixHours), "2/1/2000 9:30");
    EXPECT_EQ(steps(kThreeHours), "12 2/1/2000 9:30");
    // 15 is the last hour listed: the next step would reach the close at 16:00 and goes to the
    // next day's opening instead.
    EXPECT_EQ(steps(kHour), "11 12 13 14 15 2/1/2000 9:30");
}

}  // namespace
}  // namespace qg
