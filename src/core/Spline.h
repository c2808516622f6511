// A smooth curve through a stream of points, made of natural cubic splines over a sliding window.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace qg {

// The range of x over which the curve follows the window's current spline.
struct SplineStretch {
    double from;
    double to;
};

// Each window of six points contributes its middle interval; the first and the last window also
// contribute their outer intervals. The stretches meet at the points.
class SlidingSpline {
public:
    // Takes the next point and returns the stretch that it settles, if any. A point with the x of the
    // one before it is left out.
    std::optional<SplineStretch> Add(double x, double y, bool isLast);

    // Returns what is left of the curve when the points end without one marked as the last.
    std::optional<SplineStretch> Finish();

    // The curve's value within the stretch returned last. Where x values out of order give more than one
    // interval that holds x, the one that served the value before is kept.
    double operator()(double x);

private:
    static constexpr std::size_t kWindow = 6;
    static constexpr std::size_t kMiddle = 2;  // the middle interval starts at this point

    std::optional<SplineStretch> Settle(std::size_t from, std::size_t to);
    void SolveCurvatures();
    std::size_t IntervalOf(double x);

    std::array<double, kWindow> m_x{};
    std::array<double, kWindow> m_y{};
    std::array<double, kWindow> m_curvature{};  // second derivatives
    std::size_t m_count = 0;
    std::size_t m_interval = 0;  // the one of the window that served the last value
    bool m_started = false;
    bool m_finished = false;
};

}  // namespace qg
