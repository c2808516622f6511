// One Y axis where it stands: what its linear and logarithmic drawers share.
#pragma once

#include <vector>

#include "axes/NumberedAxis.h"

namespace qg {

// The width taken by the axes that stand between this one and the graph, in its overlap group.
int RoomOfInnerAxes(const XyState& xy, const AxisMetrics& metrics, int slot, YSide side);

// The two edges of the graph are mirror images, so lengths count outwards from the axis line.
struct PlacedYAxis {
    PlacedYAxis(const AxisScene& scene, int slot, YSide side);

    int Outward(int length) const { return x + (onRight ? length : -length); }
    bool HasNumbers() const { return HasNumberBand(axis.style) || axis.style == QGAS_NUMBERSONLY; }
    Font NumberFont() const;

    // The edges onto which a tick is moved when it comes close.
    std::vector<int> SnapEdges() const;

    // Where flat numbers begin, and the top of the one at `y`.
    int NumberX() const;
    int NumberTop(int y) const;

    // Where a turned number of this length begins, given where it would begin if it were flat.
    Point TurnedOrigin(Point flat, int distance, int length) const;
    // False when the number would run into a title that stands among the numbers. `length` is that of a
    // turned number, 0 for a flat one, which begins at `origin` too.
    bool ClearsTitle(Point origin, int length) const;

    void AddHotSpot(Point origin, int width, double value) const;

    const AxisScene& scene;
    int slot;
    YSide side;
    AxisMetrics metrics;
    NumberedAxis axis;
    Rect graph;
    Rect region;
    bool onRight;
    bool turned;  // the numbers
    int tickLength;
    int tickMarks;
    bool ownsGrid;          // of a slot's two axes the left one does
    bool detached = false;  // stands beside another axis of its group, on a line of its own
    int shadow = 0;         // of the graph, which numbers and ticks must clear
    int x = 0;
    int farX;  // where its grid lines end
};

}  // namespace qg
