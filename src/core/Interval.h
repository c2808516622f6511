// A closed stretch of values: an axis range, a data extent, a zoom window.
#pragma once

namespace qg {

struct Interval {
    double min = 0.0;
    double max = 0.0;

    constexpr double Span() const { return max - min; }
    friend constexpr bool operator==(const Interval&, const Interval&) = default;
};

}  // namespace qg
