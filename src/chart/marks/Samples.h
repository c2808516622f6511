// The small pictures of a symbol, a line or a fill that stand in legends and table cells.
#pragma once

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

enum class SampleKind { Blank, Symbol, Line, Box };

SampleKind KindOfSample(int code);

// The sample codes for a subset's point type, at the size that goes with QGP_nDATALINEWIDTH, and for its line
// type.
int SymbolSampleCode(int pointType, int dataLineWidth);
int LineSampleCode(int lineType);

// One of the twelve basic shapes, in any of its three sizes: these get less room without their box.
bool IsShapeSample(int code);

// The room that a legend sample takes.
int LegendSampleWidth(const LegendSettings& settings, const Sample& sample, int fontWidth);

struct SamplePlace {
    int centerX = 0;
    int top = 0;  // of a row as high as the font
    FontSize font;
    COLORREF backColor = 0;  // of the box behind a symbol; the marker colour leaves it open
};

// Leaves the recorder's pen and brush as they were, and its background mode transparent.
void DrawLegendSample(const ChartState& state, const Canvas& canvas, Recorder& recorder, const Sample& sample,
                      const SamplePlace& place);

}  // namespace qg
