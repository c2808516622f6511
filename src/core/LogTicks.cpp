// The ticks of a logarithmic axis and the texts of its numbers.
#include "core/LogTicks.h"

#include <algorithm>
#include <cmath>

#include "core/Numeric.h"
#include "core/Text.h"

namespace qg {
namespace {

// Builds the ticks of a logarithmic axis once, in the constructor, and words their numbers on
// request. ChooseDetail has to run before the first AddDecade, because it sets the decimals and
// the stride by which multipliers are scaled. The text methods read the same decimals, so a tick
// must be worded by the object that made it. Positions and ranges are logarithms, counted in
// decades.
constexpr int kLargestExponent = 309;  // the first decade beyond a double
constexpr int kMaxDecimals = 12;       // finer multipliers drown in the rounding of their logarithms

// Logarithms of round values are off by a few last digits, which must not cost the tick at a range's end.
constexpr double kRoundingSlack = 1e-14;

double TimesPowerOfTen(double value, int exponent) {
    // Divides for negative exponents, since 10 and 100 are exact doubles and 0.1 and 0.01 are not:
    // 3 / 10 gives the double nearest to 0.3, 3 * 0.1 does not.
    return exponent < 0 ? value / PowerOfTen(-exponent) : value * PowerOfTen(exponent);
}

// Comparisons with NaN are false, so such a range is refused too. The bounds also keep the decades
// small enough for int.
bool IsWalkable(Interval decades) {
    return decades.min > -kLargestExponent && decades.min < decades.max && decades.max < kLargestExponent;
}

}  // namespace

LogTicks::LogTicks(Interval range, std::optional<Interval> limits) {
    const Interval numbered = limits.value_or(range);
    if (!IsWalkable(range) || !IsWalkable(numbered))
        return;
    ChooseDetail(numbered);

    // A range from 0.5 to 2 touches the decades 0 and 1. The count follows the range even where
    // the limits cut ticks away.
    const int firstDecade = ToInt(std::floor(range.min));
    const int endDecade = ToInt(std::ceil(range.max));
    m_decadeCount = endDecade - firstDecade;
    const Interval shown{std::max(range.min, numbered.min), std::min(range.max, numbered.max)};
    for (int decade = firstDecade; decade < endDecade; ++decade)
        AddDecade(decade, decade == firstDecade, shown);
}

void LogTicks::ChooseDetail(Interval numbered) {
    // Counts the decade borders crossed, not the length: 0.9 to 2.1 spans 1.2 but keeps the plain
    // decades.
    if (std::floor(numbered.max) - std::floor(numbered.min) >= 2)
        return;
    m_detail = numbered.Span() <= 0.6f ? LogDetail::AllMultiples : LogDetail::EvenMultiples;

    // Whole multiples lie far apart low in a decade, so a range there needs decimals sooner.
    const double height =
        std::max(numbered.max - std::floor(numbered.max), numbered.min - std::floor(numbered.min));
    const double weightedSpan = numbered.Span() / (height != 0 ? std::min(1 / height, 10.0) : 1.0);
    constexpr double kFineSpan = 0.2f;
    // The limit shrinks tenfold with each decimal: 0.2, 0.02, 0.002. A range from 0.5 to 0.6 has
    // the height 0.6 and a weighted span of 0.06, so it gets one decimal, and a stride of 2
    // because 0.06 lies between a quarter and a half of 0.2.
    for (double limit = kFineSpan; weightedSpan <= limit && m_decimals < kMaxDecimals;
         limit = TimesPowerOfTen(kFineSpan, -m_decimals)) {
        m_detail = LogDetail::Fine;
        ++m_decimals;
        m_firstStride = weightedSpan <= limit / 4 ? 1 : weightedSpan <= limit / 2 ? 2 : 5;
    }
}

// Outside the fine detail a power of ten is the multiplier 10 of the decade below it.
void LogTicks::AddDecade(int decade, bool isFirst, Interval shown) {
    if (decade > shown.max || decade + 1 < shown.min)
        return;
    const bool fine = m_detail == LogDetail::Fine;
    const std::int64_t one = ToInt64(PowerOfTen(m_decimals));
    const int stride = isFirst ? m_firstStride : 1;
    // Fine multipliers stop short of 10 * one, which would repeat the first tick of the next
    // decade.
    const std::int64_t last = fine ? 10 * one - m_firstStride : 10;
    // Later decades start at 2, as their 1 is already there as the 10 of the decade below; the
    // first decade has none below it.
    std::int64_t first = isFirst ? 1 : 2;
    if (fine)
        first = std::max(one, ToInt64(PowerOfTen(shown.min - decade + m_decimals)) / stride * stride);

    // The rounding error of a logarithm grows with its size, so the slack grows with the decade.
    const double slack = kRoundingSlack * std::max(1, std::abs(decade));
    for (std::int64_t multiplier = first; multiplier <= last; multiplier += stride) {
        const double mantissa = TimesPowerOfTen(static_cast<double>(multiplier), -m_decimals);
        LogTick tick{decade, multiplier, TimesPowerOfTen(mantissa, decade), decade + std::log10(mantissa)};
        // Values rise with the multiplier, so the first one past the end finishes the decade,
        // while one before the start is just skipped.
        if (tick.logValue > shown.max + slack)
            break;
        if (tick.logValue < shown.min - slack)
            continue;
        // Relies on LogDetail being declared from coarse to fine.
        const bool everyTick = m_detail >= LogDetail::AllMultiples;
        tick.minor = everyTick || !tick.IsDecade();
        tick.numbered =
            everyTick || tick.IsDecade() || (m_detail == LogDetail::EvenMultiples && multiplier % 2 == 0);
        m_ticks.push_back(tick);
    }
}

int LogTicks::Exponent(const LogTick& tick, int powerOfTen) const {
    // The multiplier 10 in decade 2 is 1000, hence exponent 3. In fine detail with one decimal 10
    // means 1.0, so nothing is added.
    return SatAdd(tick.decade + (m_detail != LogDetail::Fine && tick.multiplier == 10 ? 1 : 0), powerOfTen);
}

std::string LogTicks::PlainDigits(const LogTick& tick, int powerOfTen) const {
    const int exponent = Exponent(tick, powerOfTen);
    const bool fine = m_detail == LogDetail::Fine;
    std::string digits = std::to_string(!fine && tick.IsDecade() ? 1 : tick.multiplier);
    // Avoids writing hundreds of zeros. The digits are a whole number here, so the exponent drops
    // by the decimals: 32 with one decimal at exponent 400 reads "32e399".
    if (SatAbs(exponent) > kLargestExponent)
        return digits + 'e' + std::to_string(SatSub(exponent, m_decimals));
    if (exponent < 0)
        return '.' + std::string(-exponent - 1, '0') + digits;
    if (exponent >= m_decimals)
        return digits + std::string(exponent - m_decimals, '0');
    // With two decimals, 325 at exponent 1 reads "32.5". The digits are one more than the
    // decimals, so the point falls inside them.
    return digits.insert(exponent + 1, 1, '.');
}

ExponentText LogTicks::InExponentForm(const LogTick& tick, int powerOfTen) const {
    const double mantissa = TimesPowerOfTen(static_cast<double>(tick.multiplier), -m_decimals);
    const bool bare = m_detail != LogDetail::Fine && tick.IsDecade();
    return {bare ? "10" : FormatFixed(mantissa, m_decimals) + "*10",
            std::to_string(Exponent(tick, powerOfTen))};
}

}  // namespace qg
