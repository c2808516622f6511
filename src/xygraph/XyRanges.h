// The value ranges of an x/y chart: what the data cover, and what the axes of the current image show.
// Every value of a logarithmic range is in log10 units.
#pragma once

#include <cmath>
#include <vector>

#include "core/Interval.h"
#include "core/Numeric.h"
#include "xygraph/Sides.h"

namespace qg {

inline Interval FromLog10(const Interval& decades) {
    return {PowerOfTen(decades.min), PowerOfTen(decades.max)};
}

// What the data of one axis cover, margins and limit regions included.
struct Extent : Interval {
    constexpr Extent() : Interval{1.0, 100.0} {}

    bool log = false;

    // Changes the ends and nothing else.
    constexpr void Set(const Interval& ends) { Interval::operator=(ends); }
};

// The power of ten by which the data of an axis were divided, and the exponent that this left in force.
struct AppliedScaling {
    int power = 0;
    int exponent = 0;
};

// The X axis that hides the hours between trading sessions, and one weekend.
struct SessionExtent {
    double hiddenPart = 0.0;  // of each day
    int sunday = 0;           // serial day of the first Sunday among the data; 0 is none
    double end = 100.0;       // the X maximum on the compressed scale
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;

    // Where a stretch of dates ends on the compressed scale.
    double CompressedEnd(const Interval& dates) const {
        constexpr double kWeekendDays = 2.0;
        const double days = std::floor(dates.max) - std::floor(dates.min);
        return sunday != 0 ? dates.max - (days - kWeekendDays) * hiddenPart - kWeekendDays
                           : dates.max - days * hiddenPart;
    }
};

// The value with the longest text, for which the data table leaves room.
struct WidestValue {
    int length = 0;  // characters
    double value = 100.0;
    int powerOfTen = 0;
};

// What CalcDataRanges finds.
struct DataExtents {
    BottomTop<Extent> x;
    ByAxis<LeftRight<Extent>> y;
    ByAxis<Interval>
        rawY;    // left Y before limit regions and margins; the histogram's bins cover that of axis 0
    Interval z;  // of bubbles and contours

    int stackedAxis = 0;
    Extent stacked;                   // of the stacked sums
    bool negativeStack = false;       // some stack goes below zero
    std::vector<double> stackTotals;  // by point, the magnitudes stacked there; may be short

    double autoBarWidth = 0.0;  // in X units
    bool upperLimitShown = false;
    bool lowerLimitShown = false;
    SessionExtent session;
    WidestValue widestValue;

    // Kept from run to run, because rescaled data stay rescaled.
    BottomTop<AppliedScaling> xScaling;
    ByAxis<LeftRight<AppliedScaling>> yScaling;

    double StackTotal(int point) const {
        return point >= 0 && point < std::ssize(stackTotals) ? stackTotals[static_cast<std::size_t>(point)]
                                                             : 0.0;
    }
};

// What one axis shows, be it an X, Y or extra axis.
struct AxisRange : Extent {
    double span = 1.0;  // max - min, less what a session axis hides; 0 on an extra axis that cannot be drawn
    Interval numbered;  // while a scale percent widens the axis, the part that gets numbers; else 0..0
};

// The counts themselves replace the Z data: subset position * bins + bin.
struct Histogram {
    int bins = 0;
    double binWidth = 0.0;
    int maxCount = 0;  // one more than the fullest bin
};

// What SetupAxisRanges makes of the extents for one image.
struct AxisRanges {
    BottomTop<AxisRange> x;
    BottomTop<ByExtraAxis<AxisRange>> extraX;
    BySlot<LeftRight<AxisRange>> y;
    Interval session{0.0, 100.0};  // the bottom X range on the compressed scale of a session axis
    Histogram histogram;
};

}  // namespace qg
