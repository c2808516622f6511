// Where the data cursor stands: its subset and point, its steps over the data, and its marks.
#pragma once

#include <vector>

#include "chart/window/Keyboard.h"
#include "interaction/Coordinates.h"
#include "interaction/Overlay.h"

namespace qg {

// Derives cursor.subset and cursor.point from the positions, in the modes in which they are no pixels.
void ResolveCursor(ChartState& chart, const XyState& xy);

// Takes the step, and goes on in its direction past null points. Without a landing the point stays.
void StepCursor(ChartState& chart, const XyState& xy, CursorMove move);

void PutCursorOn(ChartState& chart, const XyState& xy, int subset, int point);

// The X value of the cursor's point in the units of the bottom axis.
double CursorAxisX(const ChartState& chart, const XyState& xy);

struct CursorView {
    std::vector<Mark> marks;
    std::optional<AxisPair> promptAxes;  // nothing: the cursor has no prompt
};

// What shows of a resolved cursor.
CursorView ViewCursor(const ChartState& chart, const XyState& xy, const ClientArea& client);

}  // namespace qg
