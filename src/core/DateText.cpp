// Writes dates and times: whole moments for values, and the short labels of date axes.
#include "core/DateText.h"

#include <cstdint>

#include "core/SerialDate.h"
#include "core/Text.h"

namespace qg {
namespace {

using std::to_string;

// Writes a date record as text in two ways: a whole moment through FormatDateTime, or a short axis
// label chosen by unit through FormatDateTimeLabel. Both pass the record through AsShown first,
// and the helpers take the shifted record, so shifting it again further down would move the hour
// twice. Where the adjustment yields no value, the date is written as it came. Hour and clock
// labels can turn into a day label where a day begins, unless the dates have a row of their own.
DateTimeRecord AsShown(const DateTimeRecord& date, const DateSettings& dates) {
    return dates.daylightSaving ? AdjustForDaylightSaving(date, dates).value_or(date) : date;
}

// The year is counted from kRecordBaseYear, and the sum is made in 64 bits so that an extreme year
// cannot overflow an int.
std::string FullYear(const DateTimeRecord& date) {
    return to_string(std::int64_t{date.year} + kRecordBaseYear);
}

std::string DatePart(const DateTimeRecord& date, const IntlSettings& intl) {
    const std::string day = to_string(date.day);
    const std::string month = to_string(date.month);
    // The twentieth century goes without its first digits, even without a zero: 1905 reads 5.
    const std::string year = date.year >= 0 && date.year <= 99 ? to_string(date.year) : FullYear(date);
    // An order outside the three known values gives an empty date, and FormatDateTime then starts
    // with its blank.
    switch (intl.dateOrder) {
        case kMonthDayYear:
            return month + intl.date + day + intl.date + year;
        case kDayMonthYear:
            return day + intl.date + month + intl.date + year;
        case kYearMonthDay:
            return year + intl.date + month + intl.date + day;
        default:
            return {};
    }
}

// Cuts entry `index` out of names of equal length: index 2 and length 3 start at character 6. The
// bounds test returns an empty text where substr would throw.
std::string NameAt(const std::string& names, size_t index, size_t length) {
    return index * length < names.size() ? names.substr(index * length, length) : std::string();
}

std::string DayLabel(const DateLabels& labels, const DateTimeRecord& date, bool withContext) {
    const int type = labels.dates.dayLabelType;
    const std::string number = to_string(date.day);
    if (!withContext || type == QGDAY_NUMBER)
        return number;
    const std::string name = type == QGDAY_LETTERNUMBER || type == QGDAY_LETTER
                                 ? NameAt(labels.names.dayLetters, DayOfWeek(date), 1)
                                 : labels.DayName(date);
    // The clock setting also decides the word order: "Mon 5" with the 24-hour clock, "5 Mon"
    // without it.
    if (labels.intl.clock24)
        return name + ' ' + number;
    return (type == QGDAY_LETTER ? "" : number) + ' ' + name;
}

// Midnight stays 0 on the 12-hour clock.
int TwelveHour(int hour) {
    // Noon stays 12 and 13 becomes 1.
    return hour > 12 ? hour - 12 : hour;
}

std::string HourLabel(const DateLabels& labels, const DateTimeRecord& date) {
    const bool datesElsewhere = labels.dates.labelRows == kDatesInOwnRow;
    // Just the hour is compared with midnight, so 0:30 also gives the day here, while ClockLabel
    // looks at the minutes too.
    if (!datesElsewhere && (date.hour == 0 || (labels.sessionStart && labels.sessionStart->Matches(date))))
        return DayLabel(labels, date, true);
    if (labels.intl.clock24 || labels.dates.hourFormat == QGHOUR_24)
        return to_string(date.hour) + labels.intl.time + FormatPadded(date.minute, 2);
    const std::string hour = to_string(TwelveHour(date.hour));
    // The 24-hour forms have returned by now. Hour 15 reads "3" here and "3pm" below, with the
    // locale's own marks.
    if (datesElsewhere || labels.dates.hourFormat == QGHOUR_12)
        return hour;
    return hour + (date.hour >= 12 ? labels.intl.pm : labels.intl.am);
}

std::string ClockLabel(const DateLabels& labels, const DateTimeRecord& date, bool withSeconds) {
    const bool datesElsewhere = labels.dates.labelRows == kDatesInOwnRow;
    // Seconds count only if they are to be shown: 0:00:30 becomes the day in a minute label but
    // stays a time in a label with seconds.
    if (!datesElsewhere && date.hour == 0 && date.minute == 0 && (!withSeconds || date.second == 0))
        return DayLabel(labels, date, true);
    // An explicit host format wins. Under QGHOUR_LOCALE, dates in their own row bring the 12-hour
    // clock even if the locale uses 24 hours; otherwise it takes a trading clock and a 12-hour
    // locale.
    const bool twelveHours = labels.dates.hourFormat == QGHOUR_12 ||
                             (labels.dates.hourFormat == QGHOUR_LOCALE &&
                              (datesElsewhere || (labels.tradingClock && !labels.intl.clock24)));
    const std::string text = to_string(twelveHours ? TwelveHour(date.hour) : date.hour) + labels.intl.time +
                             FormatPadded(date.minute, 2);
    return withSeconds ? text + labels.intl.time + FormatPadded(date.second, 2) : text;
}

}  // namespace

std::string FormatDateTime(const DateTimeRecord& date, const DateSettings& dates, const IntlSettings& intl) {
    const DateTimeRecord shown = AsShown(date, dates);
    const std::string text = DatePart(shown, intl) + ' ' +
                             FormatPadded(shown.hour, intl.leadingZero ? 2 : 1) + intl.time +
                             FormatPadded(shown.minute, 2);
    // Hosts know the seconds after a blank, and the 24-hour clock in every locale.
    return dates.showSeconds ? text + ' ' + FormatPadded(shown.second, 2) : text;
}

// Leaves the daylight-saving shift to the overload it calls, so that it happens once.
std::string FormatDateTime(double serial, const DateSettings& dates, const IntlSettings& intl) {
    return FormatDateTime(DecipherSerialDate(serial, dates.mode), dates, intl);
}

std::string DateLabels::FormatDateTimeLabel(DateUnit unit, const DateTimeRecord& date,
                                            bool withContext) const {
    const DateTimeRecord shown = AsShown(date, dates);
    // The tests rely on DateUnit running from coarse to fine: each one catches the units up to its
    // bound that the earlier ones let through, so their order matters.
    if (unit <= kYear)
        return YearLabel(shown);
    if (unit <= kMonth) {
        // QGYEAR_NONE suppresses just this addition to January; labels of the year unit still show
        // the year.
        const bool withYear = withContext && shown.month == 1 && dates.yearLabelType != QGYEAR_NONE;
        return withYear ? MonthLabel(shown) + ' ' + YearLabel(shown) : MonthLabel(shown);
    }
    if (unit <= kDay)
        return DayLabel(*this, shown, withContext);
    return unit <= kHour ? HourLabel(*this, shown) : ClockLabel(*this, shown, unit > kMinute);
}

std::string DateLabels::MonthName(const DateTimeRecord& date) const {
    // The month is checked before 1 is subtracted, because NameAt takes an unsigned index.
    return HasValidMonth(date) ? NameAt(names.months, date.month - 1, 3) : std::string();
}

std::string DateLabels::MonthLabel(const DateTimeRecord& date) const {
    return Cut(MonthName(date), dates.monthLabelType == QGMONTH_LETTER ? 1 : kUncut);
}

std::string DateLabels::DayName(const DateTimeRecord& date) const {
    return HasValidMonth(date) ? NameAt(names.days, DayOfWeek(date), 3) : std::string();
}

std::string DateLabels::YearLabel(const DateTimeRecord& date) const {
    const std::string year = FullYear(date);
    // Cuts from the right, so 2005 reads "05". The size test keeps the start position from
    // wrapping below zero.
    return dates.yearLabelType == QGYEAR_TWODIGITS && year.size() > 2 ? year.substr(year.size() - 2) : year;
}

}  // namespace qg
