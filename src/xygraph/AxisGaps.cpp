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

// A line leaves out the gaps it crosses. One that begins or ends in a gap begins below it or ends above it:
// the ticks of a ruler along a separator begin beside a gap and reach into it.
void DrawGappedVertLine(Recorder& out, const XyLayout& layout, int x, int y1, int y2) {
    if (y1 == y2)
        return;
    int from = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    for (const AxisGap& gap : layout.gaps) {
        if (gap.bottom <= from)
            continue;
        if (gap.top >= bottom)
            break;
        if (gap.top > from)
            out.Line({x, from}, {x, gap.top});
        from = gap.bottom;
        if (from >= bottom)
            return;
    }
    out.Line({x, from}, {x, bottom});
}

}  // namespace qg
