// A smooth curve through a stream of points, made of natural cubic splines over a sliding window.
#include "core/Spline.h"

#include <algorithm>
#include <utility>

namespace qg {

std::optional<SplineStretch> SlidingSpline::Add(double x, double y, bool isLast) {
    if (m_count > 0 && x == m_x[m_count - 1]) {
        return isLast ? Finish() : std::nullopt;
    }
    if (m_count == kWindow) {
        std::shift_left(m_x.begin(), m_x.end(), 1);
        std::shift_left(m_y.begin(), m_y.end(), 1);
        --m_count;
    }
    m_x[m_count] = x;
    m_y[m_count] = y;
    ++m_count;

    m_finished = isLast;
    if (isLast) {
        return Settle(kMiddle, m_count - 1);
    }
    return m_count == kWindow ? Settle(kMiddle, kMiddle + 1) : std::nullopt;
}

std::optional<SplineStretch> SlidingSpline::Finish() {
    if (std::exchange(m_finished, true)) {
        return std::nullopt;
    }
    return Settle(kMiddle + 1, m_count - 1);
}

std::optional<SplineStretch> SlidingSpline::Settle(std::size_t from, std::size_t to) {
    constexpr std::size_t kFewestPoints = 3;
    if (m_count < kFewestPoints) {
        return std::nullopt;
    }
    SolveCurvatures();
    m_interval = 0;
    const bool isFirst = !std::exchange(m_started, true);
    return SplineStretch{m_x[isFirst ? 0 : from], m_x[to]};
}

// The tridiagonal system for the inner points, by elimination and back substitution. A zero pivot,
// which only x values out of order can give, is stepped over.
void SlidingSpline::SolveCurvatures() {
    const std::size_t last = m_count - 1;
    const auto width = [&](std::size_t i) { return m_x[i + 1] - m_x[i]; };
    const auto quotient = [&](std::size_t i) { return 6 * (m_y[i + 1] - m_y[i]) / width(i); };

    std::array<double, kWindow> pivot{};
    m_curvature = {};
    for (std::size_t i = 1; i < last; ++i) {
        pivot[i] = 2 * (width(i - 1) + width(i));
        m_curvature[i] = quotient(i) - quotient(i - 1);
        if (i > 1) {
            const double factor = pivot[i - 1] != 0 ? width(i - 1) / pivot[i - 1] : width(i - 1);
            pivot[i] -= width(i - 1) * factor;
            m_curvature[i] -= m_curvature[i - 1] * factor;
        }
    }
    for (std::size_t i = last - 1; i > 0; --i) {
        if (pivot[i] != 0) {
            m_curvature[i] = (m_curvature[i] - width(i) * m_curvature[i + 1]) / pivot[i];
        }
    }
}

// The last interval from its end on; else the one used before, while it holds x; else the one that halving
// the window finds, which assumes x values in order: out of order, they could lead it past the last interval.
std::size_t SlidingSpline::IntervalOf(double x) {
    const std::size_t last = m_count - 2;
    if (x >= m_x[m_count - 1]) {
        return last;
    }
    if (m_x[m_interval] <= x && x <= m_x[m_interval + 1]) {
        return m_interval;
    }
    std::size_t low = 0;
    std::size_t high = m_count;
    while (low + 1 < high) {
        const std::size_t middle = (low + high) / 2;
        if (m_x[middle] > x) {
            high = middle;
        } else {
            low = middle;
        }
    }
    m_interval = std::min(low, last);
    return m_interval;
}

double SlidingSpline::operator()(double x) {
    const std::size_t i = IntervalOf(x);
    const double width = m_x[i + 1] - m_x[i];
    const double cubic = (m_curvature[i + 1] - m_curvature[i]) / (6 * width);
    const double square = m_curvature[i] / 2;
    const double linear =
        (m_y[i + 1] - m_y[i]) / width - width * (2 * m_curvature[i] + m_curvature[i + 1]) / 6;
    const double dx = x - m_x[i];
    return ((cubic * dx + square) * dx + linear) * dx + m_y[i];
}

}  // namespace qg
