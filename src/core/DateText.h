// Writes dates and times: whole moments for values, and the short labels of date axes.
#pragma once

#include <qggraphs.h>

#include <optional>
#include <string>

#include "core/Calendar.h"
#include "core/DateSettings.h"
#include "core/Intl.h"

namespace qg {

// One line such as "12/31/99 7:05 09", in daylight-saving time where the chart applies it.
std::string FormatDateTime(const DateTimeRecord& date, const DateSettings& dates, const IntlSettings& intl);
std::string FormatDateTime(double serial, const DateSettings& dates, const IntlSettings& intl);

// Names run together, as the string table holds them.
struct DateNames {
    std::string months;      // three letters each
    std::string days;        // three letters each, from Sunday
    std::string dayLetters;  // one letter each
};

// Everything that decides the wording of one axis's labels.
struct DateLabels {
    DateSettings dates;
    IntlSettings intl;
    DateNames names;
    std::optional<TimeOfDay> sessionStart;  // begins a day as midnight does
    bool tradingClock = false;              // minutes follow the 12-hour clock unless the host says otherwise

    // `withContext` adds the wider unit: the year to January, the name to a day.
    std::string FormatDateTimeLabel(DateUnit unit, const DateTimeRecord& date, bool withContext) const;

    // These give an empty text for a month that does not exist.
    std::string MonthName(const DateTimeRecord& date) const;   // three letters
    std::string MonthLabel(const DateTimeRecord& date) const;  // as long as the host wants it
    std::string DayName(const DateTimeRecord& date) const;     // three letters
    std::string YearLabel(const DateTimeRecord& date) const;
};

}  // namespace qg
