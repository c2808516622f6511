// Walks the tick positions of a linear axis, for drawing and for measuring alike.
#include "core/TickWalk.h"

#include <algorithm>
#include <cmath>

#include "core/Numeric.h"

namespace qg {
namespace {

constexpr float kLowestPosition = -100.0f;
constexpr float kHighestPosition = 5100.0f;
constexpr double kFinestStride = 0.001;  // still moves a float at the highest position

bool IsNearImage(float position) {
    return position >= kLowestPosition && position <= kHighestPosition;
}

double Fraction(double value) {
    return value - std::trunc(value);
}

// The least multiple of `step` that is not below `minimum`.
double FirstMultiple(double minimum, double step) {
    const double fraction = Fraction(minimum / step);
    const double towardZero = minimum - step * fraction;
    return fraction != 0 && minimum > 0 ? towardZero + step : towardZero;
}

}  // namespace

Ruling Ruling::Times(double factor) const {
    return {{range.min * factor, range.max * factor},
            {steps.major * factor, steps.minor * factor},
            unitsPerValue / factor,
            fromMinimum};
}

bool IsMajorValue(double hundredths, const GridSteps& steps) {
    const double offset = std::abs(Fraction(hundredths / steps.major));
    // From twenty minor steps on, the usual tolerance would take in the neighbouring ticks.
    const double minorShare = std::abs(steps.minor / steps.major);
    if (minorShare <= 0.05f)
        return offset < minorShare / 2 || offset >= 1 - minorShare / 2;
    return offset <= 0.05f || offset >= 0.95f;
}

TickWalk::TickWalk(const Ruling& ruling, double origin, double end, Direction direction)
    : m_steps(ruling.steps), m_end(ToFloat(end)) {
    const double step = ruling.steps.MinorUnits();
    float offset = 0.0f;
    if (ruling.fromMinimum) {
        m_valueBase = ruling.range.min;
    } else {
        const double first = FirstMultiple(ruling.range.min, step);
        offset = ToFloat((first - ruling.range.min) * ruling.unitsPerValue);
        m_hundredths = first * kStepsPerUnit;
    }
    const float sign = direction == Direction::Ascending ? 1.0f : -1.0f;
    const float stride = ToFloat(step * ruling.unitsPerValue);
    m_position = ToFloat(origin + sign * offset);
    m_stride = sign * stride;
    m_usable = IsNearImage(m_position) && IsNearImage(m_end) && stride >= kFinestStride;
}

std::optional<Tick> TickWalk::Next() {
    while (m_usable) {
        if (m_started) {
            m_hundredths += m_steps.minor;
            m_position += m_stride;
        }
        m_started = true;
        if (HasEnded())
            break;

        Tick tick{m_position, m_hundredths / kStepsPerUnit + m_valueBase,
                  IsMajorValue(m_hundredths, m_steps)};
        std::optional<int>& lastUnit = tick.major ? m_lastMajorUnit : m_lastMinorUnit;
        if (lastUnit == ToInt(m_position))
            continue;
        lastUnit = ToInt(m_position);

        // The running sum misses zero by a rounding error, which would print with a sign or a unit letter.
        constexpr double kZeroShare = 1e-6;
        if (std::abs(tick.value) < std::abs(m_steps.MinorUnits()) * kZeroShare)
            tick.value = 0.0;
        return tick;
    }
    return std::nullopt;
}

int TickWalk::SnapTo(std::span<const int> edges, float aspect) {
    // Less than half the stride, so that snapping can never hold the walk back.
    const int reach = std::min(aspect > 1 ? Scale(15, aspect) : 20, ToInt(0.4f * double{std::abs(m_stride)}));
    const auto edge =
        std::ranges::find_if(edges, [&](int at) { return std::abs(double{m_position} - at) < reach; });
    if (edge != edges.end())
        m_position = static_cast<float>(*edge);
    return ToInt(m_position);
}

}  // namespace qg
