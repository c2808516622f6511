// Works out the rooms that the titles, numbers and ticks of the axes need around the graph.
#pragma once

#include "axes/AxisKit.h"

namespace qg {

// Starts the rooms afresh with what needs no measuring of numbers.
void ReserveFixedRooms(const AxisScene& scene, const AxisMetrics& metrics);

// The band of the X numbers or flat point labels. Turned numbers are measured at the scale found last.
void ReserveXNumberRooms(const AxisScene& scene, const AxisMetrics& metrics);

// What the host's sample texts for axis annotations need.
struct AnnotationRooms {
    LeftRight<int> beside;
    BottomTop<int> aboveAndBelow;
};
AnnotationRooms MeasureAnnotationRooms(const AxisScene& scene, const AxisMetrics& metrics);

// Whether any axis on this side takes room for numbers or, among overlapping axes, for a title.
bool WatchesYNumbers(const AxisScene& scene, YSide side);

// Measures the numbers of every Y axis on one side. True if a width has changed.
bool MeasureYNumbers(const AxisScene& scene, YSide side);

// The room for the widest of them, or for the widest group of overlapping axes with its titles.
int YNumberRoom(const AxisScene& scene, const AxisMetrics& metrics, YSide side);

// The most decimals that steps add beyond those of the templates, summed over overlapping axes.
int ExcessDecimals(const AxisScene& scene, YSide side);

}  // namespace qg
