// The boxes and backgrounds of the Y axes: one round the whole graph, or one round each separated axis.
#include "graphtypes/AxisBoxes.h"

#include <algorithm>

namespace qg {
namespace {

// Overlapping axes share a band, which is visited once, with the first of their slots.
template <typename Visit>
void ForEachBand(const XyState& xy, Visit visit) {
    // Each slot is compared only with the one before it, so slots that share a band have to stand
    // next to each other. Band tops of 0, 0 and 200 give two visits, for slots 0 and 2.
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        const Rect& band = xy.layout.slots[slot].band;
        if (slot == 0 || band.top != xy.layout.slots[slot - 1].band.top) {
            visit(slot, band);
        }
    }
}

// The host numbers the backgrounds by group when axes overlap.
const Background& BackgroundOf(const ChartState& chart, const XyState& xy, int slot) {
    // With no groups set up, the index is the axis number itself. Otherwise it is the group of the
    // axis, and a negative group falls back to background 0 rather than index before the array.
    const int axis = xy.AxisAt(slot);
    return chart.backgrounds.graph[xy.multi.axesPerGroup.IsEmpty() ? axis : std::max(xy.GroupOf(axis), 0)];
}

}  // namespace

void FillAxisBoxes(const ChartState& chart, const XyState& xy, Canvas& canvas) {
    const bool separated = AxesSeparated(xy);
    const bool oneBand = xy.graphed.Slots() == 1 || xy.multi.axesPerGroup.GetSize() == 1;
    ForEachBand(xy, [&](int slot, const Rect& band) {
        const Background& background = BackgroundOf(chart, xy, slot);
        if (separated) {
            DrawBorderBox(chart, canvas, BoxKind::GraphFill, band, {.whenOpen = !HasRegions(background)});
        }
        AddBackgroundRegions(chart, canvas, background, band, separated || oneBand);
    });
    if (!separated) {
        // Background 0 can frame the whole graph only when a single band fills it. With several
        // bands the graph's own box is drawn with whenOpen set, whatever regions the bands have.
        const bool framedByRegion = oneBand && HasRegions(chart.backgrounds.graph[0]);
        DrawBorderBox(chart, canvas, BoxKind::GraphFill, chart.layout.graph, {.whenOpen = !framedByRegion});
    }
}

void OutlineAxisBoxes(const ChartState& chart, const XyState& xy, Canvas& canvas, BoxKind kind, Layer layer) {
    const auto outline = [&](int /*slot*/, const Rect& box) {
        DrawBorderBox(chart, canvas, kind, box, {}, layer);
    };
    if (AxesSeparated(xy)) {
        ForEachBand(xy, outline);
    } else {
        outline(0, chart.layout.graph);
    }
}

void ReserveLabelSpace(const ChartState& chart, const XyState& xy, LabelSpace& labels) {
    labels.BuildExclusionRects(chart.layout.graph);
    // A single slot has no neighbour and so no gap to block; the exclusion rectangles built above
    // are then enough.
    if (!AxesSeparated(xy) || xy.graphed.Slots() < 2) {
        return;
    }
    const int line = chart.layout.baseFont.height;
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        const Rect& region = xy.layout.slots[slot].region;
        const Rect& band = xy.layout.slots[slot].band;
        // Where the band reaches past the region, the blocked strip runs to the band's edge; where
        // the two edges coincide, it is one text line high. A region from 100 to 200 in a band
        // from 90 to 200, with a line of 12, blocks 90 to 100 above and 200 to 212 below.
        const int top = band.top != region.top ? band.top : SatSub(region.top, line);
        const int bottom = band.bottom != region.bottom ? band.bottom : SatAdd(region.bottom, line);
        labels.Occupy({region.left, top, region.right, region.top});
        labels.Occupy({region.left, region.bottom, region.right, bottom});
    }
}

}  // namespace qg
