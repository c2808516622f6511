// The parts of the property stream that follow the common one on an x/y graph. They are whole even in a
// partial stream.
#pragma once

#include "chart/ChartState.h"
#include "core/Archive.h"
#include "xygraph/XyState.h"

namespace qg {

// What all three kinds have had since the oldest format.
void StreamXyCore(Archive& ar, ChartState& s, XyState& xy);

// What later versions added for the graph and the scientific graph.
void StreamCartesianPart(Archive& ar, ChartState& s, XyState& xy);

// The polar graph's own settings, and its choice of what later versions added.
void StreamPolarPart(Archive& ar, ChartState& s, XyState& xy);

}  // namespace qg
