// Chooses the steps and number formats of the axes of an x/y chart.
#pragma once

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// Each needs the axis's range and its `unitsPerValue`; a Y axis also needs the height of its slot.
// Both tell the host the automatic steps, through the properties of the manual ones.
void CalcGridSpacing(const ChartState& chart, XyState& xy, int slot, YSide side);
void CalcXGridSpacing(const ChartState& chart, XyState& xy, XSide side);

// The same for every axis in use, and for the contour levels.
void CalcAllGridSpacing(const ChartState& chart, XyState& xy);

// What a Y axis multiplies its values by before it prints them, and the power of ten that this stands for.
struct ShownUnit {
    double factor = 1.0;
    int powerOfTen = 0;
};
ShownUnit ShownUnitOf(const ChartState& chart, int powerOfTen);
ShownUnit ShownUnitOf(const ChartState& chart, const XyState& xy, int axis, YSide side);

}  // namespace qg
