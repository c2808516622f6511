// The sections of the property table over the records that every kind of chart has, and those that the
// x/y graphs and the 3-D graph apply to records of their own. Each gives the row of an identifier, or none.
#pragma once

#include "chart/AxisSettings.h"
#include "chart/ChartState.h"
#include "chart/properties/PropertyTable.h"

namespace qg {

class RBaseEnt;

Property DataProperty(ChartState& s, UINT id);
Property LookProperty(ChartState& s, UINT id);
Property ContentProperty(ChartState& s, UINT id);
Property InterfaceProperty(ChartState& s, UINT id);
// The rows that need the chart itself.
Property OwnerProperty(RBaseEnt& chart, UINT id);

Property GraphBackgroundProperty(Background& background, UINT id);

Property XAxisProperty(AxisSettings& axis, UINT id);
Property YAxisProperty(AxisSettings& axis, UINT id);
Property ZRangeProperty(AxisSettings& axis, UINT id);
Property AxisAnnotationProperty(AxisAnnotations& x, AxisAnnotations& y, UINT id);

// Scrolls the host's new point labels in.
Property AppendLabels(CLabelArray& labels, bool atEnd);

// A null value, which is also what an append without data fills both arrays of its axis with.
Property NullValue(double& value, NCFloatArray& floats, NCDoubleArray& doubles);

// The clamp margin of the positions a painter uses.
Property ClampMargin(ClampBounds& bounds);

}  // namespace qg
