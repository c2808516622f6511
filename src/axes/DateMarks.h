// Chooses the points of a graph with dates that get a line or a label, and what the label says.
#pragma once

#include <optional>
#include <vector>

#include "axes/AxisKit.h"
#include "core/Calendar.h"

namespace qg {

struct DateMark {
    int x = 0;
    double serial = 0.0;
    DateTimeRecord date{};
    bool hasLine = true;                   // else a tick, whatever the grid
    std::optional<DateUnit> text = {};     // on the axis
    std::optional<DateUnit> rowText = {};  // in the row along the top of the graph
    bool beginsMonth = false;              // the day in that row is the first shown of its month
};

struct DateMarks {
    DateUnit unit = kDay;
    DateTimeRecord first{};  // of the graphed points
    DateTimeRecord last{};
    std::vector<DateMark> marks;
};

// Takes the finest unit whose labels stay apart. Nothing when no graphed point has a date.
std::optional<DateMarks> FindDateMarks(const AxisScene& scene, const AxisMetrics& metrics);

}  // namespace qg
