// Brings the host's settings within their limits, and selects the tier that the next image uses.
#pragma once

#include <vector>

#include "chart/ChartState.h"
#include "xygraph/XyState.h"

namespace qg {

// All of these write what they repair back into the properties, where the host can read it.

// The limits that Reinitialize enforces.
void ClampSettings(ChartState& chart, XyState& xy);

// The limits that ReinitializeCustoms enforces.
void RepairSettings(ChartState& chart, XyState& xy);

// Switches off what needs the graph to itself, if there are several axes.
void DropSingleAxisFeatures(ChartState& chart, XyState& xy);

// Fills the working tier, chart.work, and the graphed subsets and points as far as no scroll bar decides
// them. Drops entries that name no subset or point, with a diagnostic for each.
void SelectWorkingSettings(ChartState& chart, XyState& xy);

// The numbers of the subsets, ascending.
std::vector<int> AllSubsets(const XyState& xy);

// Offers the data table all subsets, or the graphed ones.
void ChooseTabledSubsets(XyState& xy);

// Puts back the page of points that a zoom along X replaced; all points when no zoom box saved one.
void RestorePagingBeforeZoom(XyState& xy);

}  // namespace qg
