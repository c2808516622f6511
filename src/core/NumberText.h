// Writes the numbers of axes and tables: digits, fractions, separators, unit letters, prefix and suffix.
#pragma once

#include <string>
#include <string_view>

#include "core/Intl.h"

namespace qg {

inline constexpr int kMaxAxisDecimals = 9;

// Fixed-point notation.
struct NumberFormat {
    int decimals = 0;
    int minLength = 0;  // shorter numbers get leading zeros
};

// What a host's template "prefix|pattern|suffix" asks for.
struct NumberTemplate {
    std::string prefix;
    std::string suffix;
    int minDecimals = 0;
    bool hasComma = false;  // asks for thousands separators
};

NumberTemplate ParseNumberTemplate(std::string_view text, char delimiter);

// How a number is dressed. The defaults give plain digits.
struct NumberStyle {
    NumberFormat format = {};
    size_t maxLength = std::string::npos;  // the digits are cut here, before anything is added
    double fractionStep = 0.0;             // 1/2 ... 1/64: the decimals are written as a common fraction
    char thousands = 0;                    // 0: no grouping
    char decimalPoint = '.';
    std::string prefix = {};
    std::string unit = {};  // see UnitSuffix; zero goes without
    std::string suffix = {};
};

// Plain digits with the user's separators.
NumberStyle LocalNumberStyle(const IntlSettings& intl, bool groupThousands = false);

std::string FormatNumber(double value, const NumberStyle& style);

// Dresses digits that are already written, with '.' as their point: separators, prefix and suffix.
std::string DecorateDigits(std::string_view digits, const NumberStyle& style);

// What marks a number as counted in units of 10^powerOfTen: nothing for 0, a letter of `unitLetters`
// ("p n u m K M B T ") for the powers of a thousand that it lists, otherwise "e" and the power.
std::string UnitSuffix(int powerOfTen, std::string_view unitLetters);

// The surveyor's notation, in hundreds and a remainder: 1234.5 reads 12+34.5.
std::string StationText(std::string_view number, char decimalPoint);

}  // namespace qg
