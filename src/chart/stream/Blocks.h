// Runs of common settings that each kind of chart carries in its own part of the stream, among its own.
#pragma once

#include "chart/AxisSettings.h"
#include "chart/ChartState.h"
#include "chart/properties/PropertyTable.h"
#include "chart/stream/Framing.h"

namespace qg {

// The kinds took these up at different versions, so the caller tests the version.

// The memory-bitmap switch and the four mouse cursors. No handle outlives the process that made it.
void StreamWindowSettings(Archive& ar, ChartState& s);
// Which tier the end user edits, and the help settings.
void StreamHelpSettings(Archive& ar, ChartState& s);
void StreamTitleHotSpots(Archive& ar, ChartState& s);
void StreamCharset(Archive& ar, ChartState& s);
void StreamPageSwitches(Archive& ar, ChartState& s);
void StreamCustomColors(Archive& ar, ChartState& s);
void StreamPieShading(Archive& ar, ChartState& s);
// The legend and table switches, the quick style, and the switches of the items that every menu has.
void StreamCommonMenu(Archive& ar, ChartState& s);
void StreamDialogModes(Archive& ar, ChartState& s);
void StreamUnitPrefixes(Archive& ar, ChartState& s);
void StreamManualRange(Archive& ar, AxisSettings& axis);
void StreamManualGrid(Archive& ar, AxisSettings& axis);
// An append without data fills the arrays with the null value, so they are told of it.
void StreamNullValue(Archive& ar, double& value, NCFloatArray& floats, NCDoubleArray& doubles);

// These test the version themselves, and give older streams the values that their charts had.

// Before the switch existed, any power of ten scaled the data.
void StreamDataScaling(Archive& ar, ChartState& s, bool hasPowerOfTen);
void StreamFontScales(Archive& ar, ChartState& s);
void StreamDelimiter(Archive& ar, ChartState& s);
// The polar graph and the pie leave the table as it is when the stream lacks it.
void StreamFirstTable(Archive& ar, ChartState& s, bool resetIfAbsent);
// The other tables, which the x/y graphs precede with the first once more.
void StreamOtherTables(Archive& ar, ChartState& s, bool repeatFirst);
void StreamMargins(Archive& ar, ChartState& s);
// With the image-export settings among them. Without `everyArea`: the desk and the first graph.
void StreamBackgrounds(Archive& ar, ChartState& s, bool everyArea);
void StreamPrintStyle(Archive& ar, ChartState& s);
void StreamLabelPlacement(Archive& ar, ChartState& s);
void StreamExportPresets(Archive& ar, ChartState& s);

}  // namespace qg
