// The ticks of a logarithmic axis and the texts of its numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Interval.h"

namespace qg {

// Which values carry a number. The narrower the range, the more of them do.
enum class LogDetail {
    Decades,
    EvenMultiples,  // less than two decades: also 2, 4, 6 and 8
    AllMultiples,   // about half a decade
    Fine,           // a small part of a decade: the mantissa has decimals
};

// The value multiplier x 10^(decade - decimals), where the decimals are those of the axis.
struct LogTick {
    int decade = 0;
    std::int64_t multiplier = 1;
    double value = 0.0;
    double logValue = 0.0;
    bool minor = false;
    bool numbered = false;

    bool IsDecade() const { return multiplier == 1 || multiplier == 10; }
};

// "2*10" and "3" for 2000.
struct ExponentText {
    std::string base;
    std::string exponent;
};

class LogTicks {
public:
    // Both intervals are in decades. Ticks stay within `limits`, which then also decide the detail.
    // A range that is empty or lies beyond what a double holds has no ticks.
    explicit LogTicks(Interval range, std::optional<Interval> limits = std::nullopt);

    auto begin() const { return m_ticks.begin(); }
    auto end() const { return m_ticks.end(); }

    LogDetail Detail() const { return m_detail; }
    int DecadeCount() const { return m_decadeCount; }  // that the range touches

    // The number of a tick, shown `powerOfTen` decades higher. Plain digits have no leading zero: ".01".
    std::string PlainDigits(const LogTick& tick, int powerOfTen) const;
    ExponentText InExponentForm(const LogTick& tick, int powerOfTen) const;

private:
    void ChooseDetail(Interval numbered);
    void AddDecade(int decade, bool isFirst, Interval shown);
    int Exponent(const LogTick& tick, int powerOfTen) const;

    LogDetail m_detail = LogDetail::Decades;
    int m_decimals = 0;
    int m_firstStride = 1;  // of the multiplier, in the first decade
    int m_decadeCount = 0;
    std::vector<LogTick> m_ticks;
};

}  // namespace qg
