// Powers of ten that do not depend on the run-time library's rounding.
#include "core/Numeric.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qg {
namespace {

constexpr int kLowestPower = std::numeric_limits<double>::min_exponent10;
constexpr int kHighestPower = std::numeric_limits<double>::max_exponent10;

using PowerTable = std::array<double, kHighestPower - kLowestPower + 1>;

// Reading a number rounds correctly.
PowerTable ReadPowers() {
    PowerTable powers{};
    for (int power = kLowestPower; power <= kHighestPower; ++power) {
        const std::string text = "1e" + std::to_string(power);
        std::from_chars(text.data(), text.data() + text.size(), powers[power - kLowestPower]);
    }
    return powers;
}

}  // namespace

double PowerOfTen(double exponent) {
    static const PowerTable powers = ReadPowers();
    const bool listed =
        exponent >= kLowestPower && exponent <= kHighestPower && exponent == std::trunc(exponent);
    return listed ? powers[ToInt(exponent) - kLowestPower] : std::pow(10.0, exponent);
}

}  // namespace qg
