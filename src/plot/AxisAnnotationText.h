// The texts of axis annotations: their placement letters, where these put them, and writing them there.
#pragma once

#include <string>

#include "chart/image/Canvas.h"
#include "xygraph/XyState.h"

namespace qg {

// "|" and a letter in front of a text choose its place.
struct LetteredText {
    char letter = 0;  // 0: none
    std::string shown;
    int lines = 1;  // empty ones included

    static LetteredText Parse(std::string_view text);
};

// The mark that a text belongs to.
struct AxisMark {
    bool onXAxis = false;
    bool gridLine = false;  // its tick reaches further out, and the text keeps its distance
    int position = 0;       // along the axis, in image units
};

// Texts outside the graph belong to the front pass.
bool StandsOutside(const LetteredText& text, bool onXAxis);

// How far the ticks of Y-axis annotations reach when that axis runs across the graph.
int UprightTickLength(const ChartLayout& layout);

// Writes in the recorder's text colour. A single line inside the graph keeps clear of other labels.
void DrawAxisMarkText(const ChartState& chart, const XyState& xy, Canvas& canvas, const AxisMark& mark,
                      const LetteredText& text);

}  // namespace qg
