// One Y axis where it stands: what its linear and logarithmic drawers share.
#include "axes/PlacedYAxis.h"

namespace qg {

// Fixes the line of a Y axis and gives the drawers the places of its numbers, flat or turned, and
// of their hot spots. The constructor settles the physical side and starts at the graph's edge.
// RoomOfInnerAxes adds up the lower slots that share the region, and a sum other than 0 moves the
// axis outwards. The const methods only read what the constructor stored.
int RoomOfInnerAxes(const XyState& xy, const AxisMetrics& metrics, int slot, YSide side) {
    int room = 0;
    bool innermost = true;
    for (int inner = 0; inner < slot; ++inner) {
        if (!HasYAxis(xy, inner, side) || !ShareRegion(xy, slot, inner))
            continue;
        const int style = YSettings(xy, inner, side).style;
        room += xy.layout.slots[inner][side].numberWidth;
        if (HasNumberBand(style) || style == QGAS_TITLE || (innermost && HasYTitle(style)))
            room += 2 * metrics.number.width;
        if (HasYTitle(style))
            room += YTitleRoom(xy, metrics, metrics.title);
        innermost = innermost && style == QGAS_NONE;
    }
    return room;
}

// Fields are initialised in the order of their declaration, and shadow, x and farX need onRight.
// As swapY flips the physical side, `side` and `onRight` may disagree.
PlacedYAxis::PlacedYAxis(const AxisScene& onScene, int ofSlot, YSide ofSide)
    : scene(onScene),
      slot(ofSlot),
      side(ofSide),
      metrics(scene),
      axis(YAxisOf(scene, slot, side)),
      graph(scene.chart.layout.graph),
      region(scene.xy.layout.slots[slot].region),
      onRight((side == YSide::Right) != (scene.xy.axisOptions.swapY != 0)),
      turned(scene.xy.axisOptions.rotatedYNumbers),
      tickLength(scene.xy.layout.Rooms(side).ticks),
      tickMarks(YSettings(scene.xy, slot, onRight ? YSide::Right : YSide::Left).tickMarks),
      ownsGrid(side == YSide::Left || !HasYAxis(scene.xy, slot, YSide::Left)),
      shadow(onRight ? metrics.shadow.dx : 0),
      x(onRight ? graph.right : graph.left),
      farX(onRight ? graph.left + GridInset(scene.chart) : graph.right - GridInset(scene.chart)) {
    // With room 100, base width 10, shadow 4 and ticks 6, a right axis moves out by 108. That
    // distance includes the shadow, which is cleared so that NumberX does not count it twice.
    if (const int room = RoomOfInnerAxes(scene.xy, metrics, slot, side); room != 0) {
        detached = true;
        x = Outward(room + metrics.base.width + shadow - tickLength);
        shadow = 0;
    }
    if (!axis.log && scene.xy.layout.groupsThousands[axis.request.axis][side])
        axis.numbers.thousands = axis.thousands;
}

Font PlacedYAxis::NumberFont() const {
    return LabelFont(scene.chart, metrics.number).Turned(!turned ? 0 : onRight ? kReadingDown : kReadingUp);
}

std::vector<int> PlacedYAxis::SnapEdges() const {
    std::vector<int> edges{region.top, region.bottom};
    for (int above = 0; above < slot; ++above)
        edges.push_back(scene.xy.layout.slots[above].region.bottom);
    edges.insert(edges.end(), {graph.top, graph.bottom});
    return edges;
}

int PlacedYAxis::NumberX() const {
    const int gap = axis.style == QGAS_NUMBERSONLY ? -metrics.base.width : metrics.base.width;
    return Outward(shadow + gap + metrics.yNumberOffset);
}

// With overlapping numbers, one that would cross the region's edge is held there with 15% of its
// height outside. For height 20 and top 100, a tick at 105 gives 97 instead of 95.
int PlacedYAxis::NumberTop(int y) const {
    const int height = metrics.number.height;
    const int overhang = Scale(height, 0.15);
    if (scene.xy.layout.numbersOverlap && y - height / 2 < region.top)
        return region.top - overhang;
    if (scene.xy.layout.numbersOverlap && y + height / 2 > region.bottom)
        return region.bottom - height + overhang;
    return y - height / 2;
}

// Right numbers read down and begin half their length above the middle, left ones read up and
// begin below it. Around a middle of 100, a length of 60 begins at 70 or at 130.
Point PlacedYAxis::TurnedOrigin(Point flat, int distance, int length) const {
    const int middle = flat.y + metrics.base.height / 2;
    return onRight ? Point{flat.x + distance, middle - length / 2}
                   : Point{flat.x - distance, middle + length / 2};
}

bool PlacedYAxis::ClearsTitle(Point origin, int length) const {
    const std::string& text = YSettings(scene.xy, slot, side).title;
    if (!scene.xy.axisOptions.yTitlesWithNumbers || text.empty())
        return true;
    const int title = metrics.Upright(LabelWidth(scene, metrics.title, text, 1));
    // A left turned number begins at its lower end, so its length is taken off to find its top.
    return region.top + title < origin.y - (onRight ? 0 : length);
}

void PlacedYAxis::AddHotSpot(Point origin, int width, double value) const {
    if (!scene.xy.axisOptions.yNumberHotSpots)
        return;
    const int sign = onRight ? 1 : -1;
    // Negative sizes let the box grow back from the origin, as the text does; Normalized then puts
    // the edges in order.
    const Size size = turned
                          ? Size{-sign * metrics.Flat(metrics.number.height), sign * metrics.Upright(width)}
                          : Size{sign * width, metrics.number.height};
    AddNumberHotSpot(scene, Rect::FromSize(origin, size).Normalized(),
                     onRight ? QGHS_RYAXISNUMBER : QGHS_YAXISNUMBER, axis.request.axis, value);
}

}  // namespace qg
