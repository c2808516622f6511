// The user's conventions for numbers, dates and times.
#pragma once

#include <string>

namespace qg {

// The values of IntlSettings::dateOrder.
inline constexpr int kMonthDayYear = 0;
inline constexpr int kDayMonthYear = 1;
inline constexpr int kYearMonthDay = 2;

// The [intl] section of the user's profile. Any of the texts can be empty.
struct IntlSettings {
    std::string thousand = ",";                    // sThousand
    std::string list = ",";                        // sList; a chart's copy has a blank appended
    std::string time = ":";                        // sTime
    std::string date = "/";                        // sDate
    std::string decimal = ".";                     // sDecimal
    std::string am = "am";                         // s1159
    std::string pm = "pm";                         // s2359
    std::string shortDate = "M/d/yy";              // sShortDate
    std::string longDate = "dddd, MMMM dd, yyyy";  // sLongDate
    int leadingZero = 0;                           // iTLZero: hours have two digits
    int clock24 = 0;                               // iTime: 24-hour clock
    int dateOrder = kMonthDayYear;                 // iDate
};

// Replaces the first '.' of a printed number by the first character of the decimal separator.
[[nodiscard]] inline std::string LocalizeDecimalPoint(std::string number, const IntlSettings& intl) {
    const std::size_t point = number.find('.');
    if (point != std::string::npos && !intl.decimal.empty()) {
        number[point] = intl.decimal.front();
    }
    return number;
}

}  // namespace qg
