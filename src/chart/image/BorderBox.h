// The boxes round the graph, the data table and the table annotations, with their shadows and backgrounds.
#pragma once

#include <optional>

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

enum class BoxKind {
    GraphFill,     // before the data: shadow, fill and outline
    TableFill,     // the same in the table colours
    GraphOutline,  // after the data: shadow and outline
    TableOutline,  // the same in the table colours
    GraphFinal,    // the outline alone
};

// A box whose fill is the marker colour stays open for its background regions, which may bring a frame along.
struct BoxOutline {
    bool whenOpen = true;  // pass !HasRegions(background) where the regions are framed
    bool drawn = true;     // false leaves out every outline that has no fill inside it
};

void DrawBorderBox(const ChartState& state, Canvas& canvas, BoxKind kind, const Rect& box,
                   BoxOutline outline = {}, Layer layer = Layer::Plot);

// A filled box in a border style and colours of its own, as a table annotation has. Over the regions of a
// background its shadow goes on top of them.
struct OwnBox {
    Rect rect;
    int style = 0;
    ShadowDepth depth;
    COLORREF ink = 0;  // of the outline
    COLORREF fill = 0;
    bool overRegions = false;
};

void DrawOwnBox(const ChartState& state, Canvas& canvas, const OwnBox& box, Layer layer);

// Covers the desk round the graph, and round a second box under it, to hide what ran over their edges.
void DrawGraphShadow(const ChartState& state, Canvas& canvas, const Rect& box,
                     const std::optional<Rect>& lowerBox = std::nullopt);

inline bool HasRegions(const Background& background) {
    return background.gradientStyle != 0 || background.bitmapStyle != 0;
}

// A fill of the marker colour, left open for the regions of `background`.
bool ShowsRegions(COLORREF fill, const Background& background);

// The same for the desk.
bool DeskShowsRegions(const ChartState& state);

// Records the gradient and the bitmap of an area, as far as it has them.
void AddBackgroundRegions(const ChartState& state, Canvas& canvas, const Background& background,
                          const Rect& area, bool framed = true);

}  // namespace qg
