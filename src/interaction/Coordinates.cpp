// Converts between places on an x/y chart and the values of its axes, for the image laid out last.
#include "interaction/Coordinates.h"

#include <algorithm>
#include <cmath>

#include "axes/AxisKit.h"
#include "core/Calendar.h"
#include "core/SerialDate.h"

namespace qg {
namespace {

// Reads values from image points and places values as client pixels, both through the mapping of
// one slot and a pair of sides. Callers may choose the axes from a point or a subset, or name
// them. The mapping knows only the page shown, so on a graph the page's first point is added to X
// when reading and subtracted when placing. Missing scales and infinite or NaN results end as an
// empty optional in ReadAxes and PlaceValue, while LocationAt reports what the mapping gives.
constexpr double kDaylightShift = 0.04166667824107;  // an hour and a millisecond, in days

// The X axis of a graph counts from its page, the host from the first point of all.
int PointsBeforePage(const ChartState& chart, const XyState& xy) {
    // If the page starts at point 20, an X of 3 on the axis is 23 to the host.
    return chart.objectType == QGO_GRAPH ? xy.graphed.points.At(0) : 0;
}

double InDaylightTime(double serial, const DateSettings& dates) {
    // The date is deciphered only when a date mode is set and daylight saving is on.
    const bool shifts = dates.mode != 0 && dates.daylightSaving &&
                        AdjustForDaylightSaving(DecipherSerialDate(serial, dates.mode), dates);
    return shifts ? serial + kDaylightShift : serial;
}

bool HasScales(const Mapping& mapping) {
    return mapping.x.scale != 0 && mapping.y.scale != 0;
}

std::optional<DataPoint> FiniteValueAt(const Mapping& mapping, Point image) {
    const DataPoint value = mapping.ToData(ToPosition(image));
    const bool finite = HasScales(mapping) && std::isfinite(value.x) && std::isfinite(value.y);
    return finite ? std::optional(value) : std::nullopt;
}

}  // namespace

std::vector<SlotRun> StackedRegions(const XyState& xy) {
    std::vector<SlotRun> regions;
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        // Slot 0 always opens a run, so there is a previous slot to compare with and a run to
        // extend. If slots 1 and 2 of four share a region, the runs are 0-0, 1-2 and 3-3.
        if (slot == 0 || !ShareRegion(xy, slot, slot - 1)) {
            regions.push_back({slot, slot});
        }
        regions.back().last = slot;
    }
    return regions;
}

std::optional<int> SlotAtHeight(const XyState& xy, int y) {
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        const Rect& region = xy.layout.slots[slot].region;
        if (y >= region.top && y <= region.bottom) {
            return slot;
        }
    }
    return std::nullopt;
}

bool IsInsideSlot(const XyState& xy, const ClientArea& client, Rect SlotLayout::*area, Point pixel) {
    const auto slots = xy.layout.slots.begin();
    return std::any_of(slots, slots + xy.graphed.Slots(), [&](const SlotLayout& slot) {
        // Only top and bottom move in, by one pixel each; the sides stay.
        return client.ToPixels(slot.*area).Inflated(0, -1).Contains(pixel);
    });
}

Mapping ShownMapping(const ChartState& chart, const XyState& xy, const AxisPair& axes) {
    return MappingFor(chart, xy, {axes.slot, axes.ySide, axes.xSide, chart.work.axesSwapped});
}

AxisPair AxesAt(const ChartState& chart, const XyState& xy, Point image) {
    if (chart.objectType == QGO_PGRAPH) {
        return {};
    }
    // A point level with no slot is read by the first one. The bounds test below covers a chart
    // with no graphed slots.
    const int slot = SlotAtHeight(xy, image.y).value_or(0);
    const bool onlyRight = slot < xy.graphed.Slots() && !xy.graphed.axes[slot].has.left;
    return {slot, onlyRight ? YSide::Right : YSide::Left, xy.mode.hasX.bottom ? XSide::Bottom : XSide::Top};
}

std::optional<AxisPair> AxesOfSubset(const XyState& xy, int subset) {
    const SubsetRole role = xy.Role(subset);
    const std::optional<int> slot = xy.graphed.SlotOf(role.axis);
    // Finding the slot of the subset's axis is not enough: the subset must also be among those
    // graphed there.
    if (!slot || std::ranges::count(xy.graphed.axes[*slot].subsets, subset) == 0) {
        return std::nullopt;
    }
    return AxisPair{*slot, role.ySide, xy.mode.hasX[role.xSide] ? role.xSide : XSide::Bottom};
}

std::optional<Point> ToPixel(const ClientArea& client, Position position) {
    // Must come before ToInt, since infinity and NaN have no integer value.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        return std::nullopt;
    }
    return Point{ToInt(position.x * client.width / kImageExtent),
                 ToInt(position.y * client.height / kImageExtent)};
}

GraphLocation LocationAt(const ChartState& chart, const XyState& xy, Point image) {
    const AxisPair axes = AxesAt(chart, xy, image);
    DataPoint value = ShownMapping(chart, xy, axes).ToData(ToPosition(image));
    if (chart.objectType == QGO_PGRAPH) {
        return {.x = value.x, .y = value.y};
    }
    const int axis = xy.AxisAt(axes.slot);
    if (chart.text.scaleDataByPowerOfTen) {
        value.x *= PowerOfTen(xy.x[axes.xSide].powerOfTen);
        value.y *= PowerOfTen(xy.y[axis][axes.ySide].powerOfTen);
    }
    if (axes.xSide == XSide::Bottom) {
        // Added after the scaling, because a count of points must not be multiplied by a power of
        // ten.
        value.x += PointsBeforePage(chart, xy);
    }
    return {.axis = axis, .x = value.x, .y = value.y};
}

AxisReading ReadAxes(const ChartState& chart, const XyState& xy, Point image, int axis, YSide ySide,
                     XSide xSide) {
    if (chart.objectType == QGO_PGRAPH) {
        return {axis, FiniteValueAt(ShownMapping(chart, xy, {}), image)};
    }
    const std::optional<int> level = SlotAtHeight(xy, image.y);
    if (!level) {
        return {-1, std::nullopt};
    }
    // Overlapping axes share their heights, so the level alone cannot choose among them. The point
    // must still be level with some slot.
    const bool overlap = !xy.multi.axesPerGroup.IsEmpty();
    const int slot = overlap ? xy.graphed.SlotOf(axis).value_or(0) : *level;
    std::optional<DataPoint> value = FiniteValueAt(ShownMapping(chart, xy, {slot, ySide, xSide}), image);
    if (value && xSide == XSide::Bottom) {
        // The daylight test needs the bare serial date, so the points before the page are added
        // afterwards.
        value->x = InDaylightTime(value->x, xy.dates) + PointsBeforePage(chart, xy);
    }
    return {overlap ? axis : xy.AxisAt(slot), value};
}

std::optional<PlacedValue> PlaceValue(const ChartState& chart, const XyState& xy, const ClientArea& client,
                                      const AxisPair& axes, DataPoint value) {
    if (axes.slot < 0 || axes.slot >= xy.graphed.Slots()) {
        return std::nullopt;
    }
    const Mapping mapping = ShownMapping(chart, xy, axes);
    DataPoint offset = mapping.Offsets(value);
    // The returned offset already has the page taken off: with a page starting at point 20, it is
    // 20 less than the mapping gave.
    offset.x -= PointsBeforePage(chart, xy);
    const std::optional<Point> pixel = ToPixel(client, mapping.Place(offset));
    if (!pixel || !HasScales(mapping)) {
        return std::nullopt;
    }
    return PlacedValue{offset, *pixel};
}

}  // namespace qg
