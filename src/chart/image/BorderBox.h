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

// The box of table annotation `index`, in its own style and colours. Its headings lie outside the box.
void DrawTableAnnotationBox(const ChartState& state, Canvas& canvas, int index, Layer layer);

// Covers the desk round the graph, and round a second box under it, to hide what ran over their edges.
void DrawGraphShadow(const ChartState& state, Canvas& canvas, const Rect& box,
                     const std::optional<Rect>& lowerBox = std::nullopt);

inline bool HasRegions(const Background& background) {
    return background.gradientStyle != 0 || background.bitmapStyle != 0;
}

// Records the gradient and the bitmap of an area, as far as it has them.
void AddBackgroundRegions(const ChartState& state, Canvas& canvas, const Background& background,
                          const Rect& area, bool framed = true);

}  // namespace qg
