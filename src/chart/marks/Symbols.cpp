// The shapes of the point symbols.
#include "chart/marks/Symbols.h"

#include <array>

#include "chart/image/DeviceGrid.h"

namespace qg {
namespace {

// Point types repeat the same shapes in three sets, which differ in size only. DrawSymbol() maps
// them all to the first.
constexpr int kSymbolSetCount = 3;

// The corners and the middles of the sides of a symbol's box, clockwise from the top as the arrows are
// numbered.
enum Compass { kN, kNE, kE, kSE, kS, kSW, kW, kNW, kCompassCount };
using Ring = std::array<Point, kCompassCount>;

// The order must follow Compass, whose values index the ring. The middles of the sides come from
// `center` itself, so that lines through the symbol meet exactly there.
Ring RingOf(Point center, const Rect& box) {
    return {{{center.x, box.top},
             {box.right, box.top},
             {box.right, center.y},
             {box.right, box.bottom},
             {center.x, box.bottom},
             {box.left, box.bottom},
             {box.left, center.y},
             {box.left, box.top}}};
}

// The path has to end on its first corner, because a polyline does not close itself. An open
// figure uses the pen only; a solid one is filled with the brush as well.
void DrawFigure(Recorder& recorder, bool solid, std::initializer_list<Point> closedPath) {
    if (solid) {
        recorder.Polygon(closedPath);
    } else {
        recorder.Polyline(closedPath);
    }
}

// Expects `shape` already reduced to the first set.
void DrawShape(Recorder& recorder, int shape, const Rect& box, const Ring& at) {
    switch (shape) {
        case QGPT_PLUS:
            recorder.Line(at[kN], at[kS]);
            return recorder.Line(at[kW], at[kE]);
        case QGPT_CROSS:
            recorder.Line(at[kNW], at[kSE]);
            return recorder.Line(at[kNE], at[kSW]);
        case QGPT_CIRCLE:
            // Equal start and end points make the arc a full ellipse, and unlike Ellipse() it
            // leaves the inside unfilled.
            return recorder.Arc(box, at[kW], at[kW]);
        case QGPT_SOLIDCIRCLE:
            return recorder.Ellipse(box);
        case QGPT_SQUARE:
            return recorder.Polyline({at[kNW], at[kNE], at[kSE], at[kSW], at[kNW]});
        case QGPT_SOLIDSQUARE:
            return recorder.Rectangle(box);
        case QGPT_DIAMOND:
        case QGPT_SOLIDDIAMOND:
            return DrawFigure(recorder, shape == QGPT_SOLIDDIAMOND, {at[kN], at[kE], at[kS], at[kW], at[kN]});
        case QGPT_UPTRIANGLE:
        case QGPT_SOLIDUPTRIANGLE:
            return DrawFigure(recorder, shape == QGPT_SOLIDUPTRIANGLE, {at[kN], at[kSE], at[kSW], at[kN]});
        // The two triangles that point down.
        default:
            return DrawFigure(recorder, shape == QGPT_SOLIDDOWNTRIANGLE, {at[kNW], at[kNE], at[kS], at[kNW]});
    }
}

// Two barbs, which end on the middles of the nearest sides, and the shaft.
void DrawArrow(Recorder& recorder, int tip, const Ring& at) {
    // Barbs end two steps from a straight tip and one from a diagonal tip. An arrow up (0) draws
    // to 2, 6 and 4, that is right, left and bottom; one to the upper right (1) draws to 2, 0 and
    // 5.
    const int barb = tip % 2 == 0 ? 2 : 1;
    for (const int turn : {barb, kCompassCount - barb, kCompassCount / 2}) {
        recorder.Line(at[tip], at[(tip + turn) % kCompassCount]);
    }
}

}  // namespace

// Uses the recorder's current pen and brush; pixelColor serves the single pixel alone. A code
// outside all the ranges draws nothing.
void DrawSymbol(Recorder& recorder, int code, Point center, Size half, COLORREF pixelColor) {
    const Rect box = Rect::Around(center, half.width, half.height);
    const Ring ring = RingOf(center, box);
    if (code >= 0 && code < kSymbolSetCount * kSymbolShapeCount) {
        DrawShape(recorder, code % kSymbolShapeCount, box, ring);
    } else if (code == QGPT_DASH) {
        recorder.Line(ring[kW], ring[kE]);
    } else if (code == QGPT_PIXEL) {
        recorder.SetPixel(center, pixelColor);
    } else if (code >= QGPT_ARROWUP && code <= QGPT_ARROWUPLEFT) {
        DrawArrow(recorder, code - QGPT_ARROWUP, ring);
    }
}

void DrawAlignedSymbol(const ChartState& state, Recorder& recorder, int code, Point center, Size half,
                       COLORREF pixelColor) {
    // Dash and pixel stay exactly where they were asked for. `half` is not aligned here, so
    // callers that want whole pixels align it first.
    if (!state.style.noSymbolAlign && code != QGPT_DASH && code != QGPT_PIXEL) {
        center = AlignCenterToDeviceGrid(state.layout.image, center);
    }
    DrawSymbol(recorder, code, center, half, pixelColor);
}

}  // namespace qg
