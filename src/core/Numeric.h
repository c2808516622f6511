// Conversions and arithmetic that are defined for every value a host can supply.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

namespace qg {

inline constexpr int kIntMin = std::numeric_limits<int>::min();
inline constexpr int kIntMax = std::numeric_limits<int>::max();

// Truncates toward zero, saturates, and gives 0 for NaN.
constexpr int ToInt(double value) {
    if (value > kIntMin && value < kIntMax) {
        return static_cast<int>(value);
    }
    return value > 0 ? kIntMax : value < 0 ? kIntMin : 0;
}

// As ToInt, but within low..high, and `low` for NaN. It has no branches, for loops over points.
constexpr int ToIntWithin(float value, std::int16_t low, std::int16_t high) {
    return static_cast<int>(std::min<float>(high, std::max<float>(low, value)));
}

// As ToInt, for 64 bits.
constexpr std::int64_t ToInt64(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    constexpr double kBound = 0x1p63;
    if (value > -kBound && value < kBound) {
        return static_cast<std::int64_t>(value);
    }
    return value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0;
}

// Rounds halves away from zero; otherwise as ToInt.
constexpr int RoundToInt(double value) {
    return ToInt(value < 0 ? value - 0.5 : value + 0.5);
}

// Rounds to single precision; a value beyond that range becomes an infinity.
constexpr float ToFloat(double value) {
    using Limits = std::numeric_limits<float>;
    if (value > Limits::max() || value < Limits::lowest()) {
        return value > 0 ? Limits::infinity() : -Limits::infinity();
    }
    return static_cast<float>(value);
}

// Narrows a wide or unsigned integer, such as the size of a container.
template <std::integral T>
constexpr int Saturate(T value) {
    if constexpr (std::signed_integral<T>) {
        return static_cast<int>(std::clamp<std::int64_t>(value, kIntMin, kIntMax));
    } else {
        return static_cast<int>(std::min<std::uint64_t>(value, kIntMax));
    }
}

// value x factor, truncated. The product is never rounded to float, so Scale(100, 0.9f) is 89.
constexpr int Scale(int value, double factor) {
    return ToInt(value * factor);
}

// For a whole exponent this is the nearest double, on both targets. That of std::pow is often a digit off.
double PowerOfTen(double exponent);

constexpr int SatAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SatSub(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

constexpr int SatMul(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

// Gives 0 for a zero divisor.
constexpr int SatDiv(int a, int b) {
    return b == 0 ? 0 : Saturate(std::int64_t{a} / b);
}

constexpr int SatAbs(int value) {
    return value < 0 ? SatSub(0, value) : value;
}

// A count, or nothing when it is negative or too large for an int.
constexpr std::optional<int> CheckedCount(std::int64_t count) {
    return count < 0 || count > kIntMax ? std::nullopt : std::optional(static_cast<int>(count));
}

// The sum of two counts, or nothing when either is negative or the sum overflows.
constexpr std::optional<int> CheckedSum(int a, int b) {
    return a < 0 || b < 0 ? std::nullopt : CheckedCount(std::int64_t{a} + b);
}

// The product of two counts, or nothing when either is negative or the product overflows.
constexpr std::optional<int> CheckedProduct(int a, int b) {
    return a < 0 || b < 0 ? std::nullopt : CheckedCount(std::int64_t{a} * b);
}

}  // namespace qg
