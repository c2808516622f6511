// Printing, reading, cutting and splitting text, whatever the C locale and alike on every target.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qg {

inline constexpr std::size_t kUncut = std::string::npos;

// As "%.*f" and "%.*g", cut to `maxLength` characters. The digits are limited to 0..60.
std::string FormatFixed(double value, int decimals, std::size_t maxLength = kUncut);
std::string FormatGeneral(double value, int significantDigits = 6, std::size_t maxLength = kUncut);

// As "%0*d".
std::string FormatPadded(int value, int digits);

// As atof and atoi: the number at the start of the text, or 0. Both saturate.
double ParseDouble(std::string_view text);
int ParseInt(std::string_view text);

// The first `maxLength` characters.
inline std::string Cut(std::string_view text, std::size_t maxLength) {
    return std::string(text.substr(0, maxLength));
}

// The pieces between separators, empty ones included; always at least one. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// As strtok: the first `maxCount` non-empty pieces between any of the separators. They point into `text`.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators,
                                     std::size_t maxCount = kUncut);

// ASCII letters only.
std::string ToLower(std::string_view text);

// The text of a fixed character field, which need not hold a terminator.
std::string_view FieldText(std::span<const char> field);

// Fills a fixed character field: the text, cut to leave room for a terminator, then zeros.
void SetFieldText(std::span<char> field, std::string_view text);

}  // namespace qg
