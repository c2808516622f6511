// Piles values on each other, for stacked bars and stacked areas.
#pragma once

#include "plot/PlotJob.h"

namespace qg {

// The piece of a pile that one value takes, as distances from the zero line in image units.
struct PileSegment {
    double from = 0.0;
    double to = 0.0;
};

// One pile. Heights are whole units, so that its segments meet exactly.
class Pile {
public:
    // `scale` is the image units per unit of `value`.
    PileSegment Push(double value, double scale, const PositionClamp& clamp) {
        const double from = m_height;
        m_height += clamp.Y(value * scale);
        return {from, m_height};
    }

    // The same for a percentage. A pile that truncation has left near 100 percent ends exactly there.
    PileSegment PushPercent(double percent, double scale, const PositionClamp& clamp) {
        constexpr double kLow = 99.8F;
        constexpr double kHigh = 100.2F;
        PileSegment segment = Push(percent, scale, clamp);
        if (segment.to / scale > kLow && segment.to / scale < kHigh) {
            segment.to = kWhole * scale;
        }
        return segment;
    }

    // The value's share of all that is stacked at the point; 0 when that is nothing.
    static double Percent(const XyState& xy, int point, double value) {
        const double total = xy.extents.StackTotal(point);
        return total == 0 ? 0 : value / total * kWhole;
    }

private:
    static constexpr double kWhole = 100.0;

    double m_height = 0.0;
};

}  // namespace qg
