// Converts between places on an x/y chart and the values of its axes, for the image laid out last.
#pragma once

#include <optional>
#include <vector>

#include "chart/image/ClientArea.h"
#include "xygraph/Mapping.h"
#include "xygraph/XyState.h"

namespace qg {

// The slots that share one region: a single axis, or a group of overlapping ones.
struct SlotRun {
    int first = 0;
    int last = 0;
};

// From the top down.
std::vector<SlotRun> StackedRegions(const XyState& xy);

// The first slot whose region holds a height, both edges included.
std::optional<int> SlotAtHeight(const XyState& xy, int y);
// Whether a client point lies inside the `area` of some graphed slot, clear of its top and bottom edge.
bool IsInsideSlot(const XyState& xy, const ClientArea& client, Rect SlotLayout::*area, Point pixel);

// A slot and two sides: one X and one Y axis.
struct AxisPair {
    int slot = 0;
    YSide ySide = YSide::Left;
    XSide xSide = XSide::Bottom;
};

// As the image shows it: with horizontal bars X runs down.
Mapping ShownMapping(const ChartState& chart, const XyState& xy, const AxisPair& axes);

// The axes by which a place is read when nobody names any: left and bottom, where those are in use.
AxisPair AxesAt(const ChartState& chart, const XyState& xy, Point image);
// The axes against which a subset is plotted; nothing when it is not graphed.
std::optional<AxisPair> AxesOfSubset(const XyState& xy, int subset);

constexpr Position ToPosition(Point image) {
    return {static_cast<double>(image.x), static_cast<double>(image.y)};
}
// Nothing for a position that is not finite.
std::optional<Point> ToPixel(const ClientArea& client, Position position);

// What a hot spot reports: the values in the host's own units, even when the data were rescaled.
GraphLocation LocationAt(const ChartState& chart, const XyState& xy, Point image);

// The two directions of QGconvpixeltograph. Both work in the units of the data as they are held, and give
// nothing where the axes have no finite answer.

// Finds the axis under the point. Overlapping axes cannot be told apart so: then `axis` chooses.
struct AxisReading {
    int axis = 0;  // -1: the point is level with none
    std::optional<DataPoint> value;
};
AxisReading ReadAxes(const ChartState& chart, const XyState& xy, Point image, int axis, YSide ySide,
                     XSide xSide);

struct PlacedValue {
    DataPoint offset;  // from the minima of the axes
    Point pixel;
};
std::optional<PlacedValue> PlaceValue(const ChartState& chart, const XyState& xy, const ClientArea& client,
                                      const AxisPair& axes, DataPoint value);

}  // namespace qg
