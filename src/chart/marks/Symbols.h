// The point symbols of data, annotations and samples.
#pragma once

#include "chart/ChartState.h"
#include "win/Recorder.h"

namespace qg {

// The twelve basic shapes come three times over; samples draw the second set smaller and the third larger.
inline constexpr int kSymbolShapeCount = 12;

// Draws with the selected pen and brush; only the pixel symbol uses `pixelColor`. Unknown codes draw nothing.
// `half` usually comes from AlignToDeviceGrid.
void DrawSymbol(Recorder& recorder, int code, Point center, Size half, COLORREF pixelColor = 0);

// The same, with the centre nudged onto the pixel grid unless the host has switched that off.
void DrawAlignedSymbol(const ChartState& state, Recorder& recorder, int code, Point center, Size half,
                       COLORREF pixelColor = 0);

}  // namespace qg
