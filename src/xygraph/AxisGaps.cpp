// The gaps between the regions of stacked axes, which vertical lines leave out.
#include "xygraph/AxisGaps.h"

#include <algorithm>

namespace qg {

std::vector<AxisGap> CalcAxisGaps(const XyState& xy, Rect SlotLayout::*area) {
    std::vector<AxisGap> gaps;
    const SlotLayout* above = &xy.layout.slots[0];
    for (int slot = 1; slot < xy.graphed.Slots(); ++slot) {
        const SlotLayout& below = xy.layout.slots[slot];
        if (!xy.graphed.groups.empty() && below.band.top == above->band.top)
            continue;
        gaps.push_back({(above->*area).bottom, (below.*area).top});
        above = &below;
    }
    return gaps;
}

// Only the first gap is tested for the start of the line: one that starts further down runs through.
// A line that ends inside a gap ends at its top, such as the ticks of a ruler along a separator.
void DrawGappedVertLine(Recorder& out, const XyLayout& layout, int x, int y1, int y2) {
    if (y1 == y2)
        return;
    int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    auto gap = layout.gaps.begin();
    if (gap != layout.gaps.end() && gap->top <= top && top < gap->bottom)
        top = (gap++)->bottom;
    if (top >= bottom)
        return;
    int from = top;
    for (; gap != layout.gaps.end() && gap->top > top && gap->top < bottom; ++gap) {
        out.Line({x, from}, {x, gap->top});
        if (gap->bottom >= bottom)
            return;
        from = gap->bottom;
    }
    out.Line({x, from}, {x, bottom});
}

}  // namespace qg
