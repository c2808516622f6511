// Text helpers built on <charconv>, which knows no locale.
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "core/Numeric.h"

namespace qg {
namespace {

constexpr int kMaxDigits = 60;

std::string Format(double value, std::chars_format format, int digits, std::size_t maxLength) {
    // Sign, the integer digits of the largest double, point, decimals.
    std::array<char, 1 + std::numeric_limits<double>::max_exponent10 + 2 + kMaxDigits> buffer;
    // The longest fixed output, a minus, 309 digits, a point and 60 decimals, fills the 371
    // characters exactly, so the error code is not looked at.
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format,
                                    std::clamp(digits, 0, kMaxDigits))
                          .ptr;
    // Cuts without rounding again: 2.75 with two decimals and a limit of 3 becomes 2.7.
    return Cut({buffer.data(), end}, maxLength);
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Removes leading white space and a sign, and returns 1 or -1.
int TakeSign(std::string_view& text) {
    // For text of nothing but white space the search gives npos, which min turns into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative ? -1 : 1;
}

}  // namespace

std::string FormatFixed(double value, int decimals, std::size_t maxLength) {
    return Format(value, std::chars_format::fixed, decimals, maxLength);
}

std::string FormatGeneral(double value, int significantDigits, std::size_t maxLength) {
    return Format(value, std::chars_format::general, significantDigits, maxLength);
}

std::string FormatPadded(int value, int digits) {
    std::string text = std::to_string(value);
    // The size counts the minus, and the zeros go in after it: -5 to 4 digits gives -005.
    const int missing = std::clamp(digits, 0, kMaxDigits) - Saturate(text.size());
    return text.insert(value < 0 ? 1 : 0, std::max(missing, 0), '0');
}

double ParseDouble(std::string_view text) {
    const int sign = TakeSign(text);
    // Makes inf, nan and a second minus, which from_chars would accept, read as 0.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) {
        return 0;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // On this error from_chars leaves the value alone but still sets the end of the number.
        // The leading sign is already gone, so a minus found here belongs to the exponent: 1e-400
        // gives 0, 1e400 the largest double.
        const bool tiny = std::find(text.data(), end, '-') != end;
        value = tiny ? 0 : std::numeric_limits<double>::max();
    }
    return sign * value;
}

int ParseInt(std::string_view text) {
    const int sign = TakeSign(text);
    int value = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
        // Each digit carries the sign, so -42 runs through -4 to -42. Negating a positive total at
        // the end would stop one short of the lowest int.
        value = SatAdd(SatMul(value, 10), sign * (text.front() - '0'));
    }
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator, empty if the text ends with one: "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators,
                                     std::size_t maxCount) {
    std::vector<std::string_view> tokens;
    std::size_t start = text.find_first_not_of(separators);
    while (start != text.npos && tokens.size() < maxCount) {
        const std::size_t end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end - start));
        // After the last token `end` is npos, from which this search finds nothing, and the loop
        // ends. Text beyond `maxCount` tokens is dropped, not joined to the last one.
        start = text.find_first_not_of(separators, end);
    }
    return tokens;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return result;
}

std::string_view FieldText(std::span<const char> field) {
    return {field.begin(), std::ranges::find(field, '\0')};
}

void SetFieldText(std::span<char> field, std::string_view text) {
    if (!field.empty()) {
        // At most size - 1 characters are copied, so at least one zero follows; in an empty field
        // that subtraction would wrap around. Four characters take "abcdef" as "abc" and a zero.
        const std::size_t length = text.copy(field.data(), field.size() - 1);
        std::ranges::fill(field.subspan(length), '\0');
    }
}

}  // namespace qg
