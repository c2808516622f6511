// The line of text in a corner of the window that gives the values at the mouse or at the data cursor.
#pragma once

#include <optional>
#include <string>

#include "interaction/Coordinates.h"
#include "interaction/Overlay.h"
#include "xygraph/BaseGrph.h"

namespace qg {

// The values at a client point; nothing outside the graph and over annotations. It tests the hot spots there.
std::optional<std::string> GetPromptText(BaseGrph& chart, Point pixel);

// Writes them in the corner, if the host has the prompt follow the mouse.
void DrawTrackingPrompt(BaseGrph& chart, Point pixel);

// Writes the values of the data cursor's point.
void DrawCursorPrompt(const Overlay& overlay, const ChartState& chart, const XyState& xy,
                      const AxisPair& axes);

}  // namespace qg
