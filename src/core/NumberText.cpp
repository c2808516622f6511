// Writes the numbers of axes and tables: digits, fractions, separators, unit letters, prefix and suffix.
#include "core/NumberText.h"

#include <algorithm>
#include <numeric>

#include "core/Numeric.h"
#include "core/Text.h"

namespace qg {
namespace {

// Turns a value into the text of an axis or table number. FormatNumber prints fixed digits, cuts
// them to length, may change the decimals to a fraction, localizes the result and wraps it in
// prefix, unit and suffix. The steps before Localized search for '.', so the user's separators
// must not come in earlier. DecorateDigits joins at that step with digits made elsewhere, while
// ParseNumberTemplate and LocalNumberStyle supply parts of a style.
constexpr auto npos = std::string::npos;

std::string FixedDigits(double value, const NumberFormat& format) {
    std::string digits = FormatFixed(value, format.decimals);
    // The minimum length counts the sign and the point, and zeros go after the sign: "-5.0" at
    // length 6 becomes "-005.0".
    if (const int missing = format.minLength - static_cast<int>(digits.size()); missing > 0)
        digits.insert(digits.starts_with('-') ? 1 : 0, missing, '0');
    return digits;
}

// 3.625 in steps of 1/8 reads "3 5/8".
std::string WithFraction(std::string digits, double step) {
    const size_t point = digits.find('.');
    if (point == npos)
        return digits;
    const double fraction = ParseDouble(digits.substr(point));
    // Less than one step is dropped: 3.05 in eighths reads "3".
    if (fraction < step)
        return digits.substr(0, point);
    for (const int denominator : {2, 4, 8, 16, 32, 64}) {
        // The exact comparison holds because halves down to sixty-fourths are exact doubles. A
        // step that is none of these leaves the decimals as they are.
        if (step * denominator != 1.0)
            continue;
        // 0.75 in eighths gives 6, and the common divisor 2 reduces 6/8 to 3/4.
        const int numerator = ToInt(fraction * denominator);
        const int common = std::gcd(numerator, denominator);
        return digits.substr(0, point) + ' ' + std::to_string(numerator / common) + '/' +
               std::to_string(denominator / common);
    }
    return digits;
}

// Hosts know at most three separators: the digits beyond the billions stay in one group.
std::string Grouped(std::string_view whole, char separator) {
    std::string text(whole);
    // The sign is no digit: without this, "-123" would get a separator right after it.
    const size_t digits = whole.size() - (whole.starts_with('-') ? 1 : 0);
    for (const size_t fromRight : {3, 6, 9}) {
        if (separator != 0 && digits > fromRight)
            text.insert(whole.size() - fromRight, 1, separator);
    }
    return text;
}

std::string Localized(std::string_view digits, const NumberStyle& style) {
    const size_t point = digits.find('.');
    std::string text = Grouped(digits.substr(0, point), style.thousands);
    if (point != npos)
        text.append(1, style.decimalPoint).append(digits.substr(point + 1));
    return text;
}

}  // namespace

NumberTemplate ParseNumberTemplate(std::string_view text, char delimiter) {
    NumberTemplate parsed;
    // A single delimiter serves as both first and last: "$|" gives the prefix "$" and an empty
    // suffix.
    if (const size_t first = text.find(delimiter); first != npos) {
        parsed.prefix = text.substr(0, first);
        parsed.suffix = text.substr(text.rfind(delimiter) + 1);
    }
    // Hosts rely on the count running from the first zero to the last: "|0.00|" asks for four decimals.
    if (const size_t zero = text.find('0'); zero != npos)
        parsed.minDecimals = static_cast<int>(text.rfind('0') - zero + 1);
    parsed.hasComma = text.find(',') != npos;
    return parsed;
}

NumberStyle LocalNumberStyle(const IntlSettings& intl, bool groupThousands) {
    // A zero character tells Grouped to leave the digits together.
    return {.thousands = groupThousands && !intl.thousand.empty() ? intl.thousand.front() : '\0',
            .decimalPoint = intl.decimal.empty() ? '.' : intl.decimal.front()};
}

std::string FormatNumber(double value, const NumberStyle& style) {
    // The cut comes before separators, prefix and unit, so these do not count toward the maximum
    // length.
    std::string digits = FixedDigits(value, style.format).substr(0, style.maxLength);
    if (style.fractionStep > 0)
        digits = WithFraction(std::move(digits), style.fractionStep);
    // The unit depends on the value, not on its digits: 0.001 shown as "0.00" keeps its unit, an
    // exact 0 has none.
    return style.prefix + Localized(digits, style) + (value != 0 ? style.unit : "") + style.suffix;
}

std::string DecorateDigits(std::string_view digits, const NumberStyle& style) {
    return style.prefix + Localized(digits, style) + style.suffix;
}

std::string UnitSuffix(int powerOfTen, std::string_view unitLetters) {
    constexpr int kLargestPower = 12;
    if (powerOfTen == 0)
        return {};
    if (powerOfTen < -kLargestPower || powerOfTen > kLargestPower || powerOfTen % 3 != 0)
        return "e" + std::to_string(powerOfTen);
    // The list has no entry for 10^0, and a blank after every letter.
    const size_t position = 2 * ((powerOfTen + kLargestPower) / 3 - (powerOfTen > 0 ? 1 : 0));
    // 10^3 is entry 4 at position 8, and 10^-3 is entry 3 at position 6. A list too short for the
    // entry gives an empty text.
    return position < unitLetters.size() ? std::string(1, unitLetters[position]) : std::string();
}

std::string StationText(std::string_view number, char decimalPoint) {
    constexpr size_t kMaxRemainderLength = 12;
    // Without a decimal point, find gives npos and the whole length counts.
    const size_t whole = std::min(number.find(decimalPoint), number.size());
    if (whole < 3)
        return "0+" + std::string(number);
    // The plus goes before the last two whole digits: 1234.5 reads "12+34.5", while 45.2 took the
    // branch above as "0+45.2". The part after the plus ends at 12 characters.
    return std::string(number.substr(0, whole - 2)) + '+' +
           std::string(number.substr(whole - 2, kMaxRemainderLength));
}

}  // namespace qg
