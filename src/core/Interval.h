// A closed stretch of values: an axis range, a data extent, a zoom window.
#pragma once

#include <limits>

namespace qg {

struct Interval {
    double min = 0.0;
    double max = 0.0;

    constexpr double Span() const { return max - min; }
    // It has a length that can be divided and drawn.
    constexpr bool IsUsable() const { return Span() > 0.0 && Span() <= std::numeric_limits<double>::max(); }

    friend constexpr bool operator==(const Interval&, const Interval&) = default;
};

}  // namespace qg
