// Works out the rooms that the titles, numbers and ticks of the axes need around the graph.
#include "axes/AxisRooms.h"

#include <utility>

#include "axes/AxisSteps.h"
#include "axes/DateAxis.h"
#include "axes/PlacedXAxis.h"
#include "axes/PointLabelLayout.h"
#include "axes/XAxis.h"
#include "axes/YAxis.h"

namespace qg {
namespace {

// With horizontal bars the left Y axis runs along the top and the right one along the bottom.
void ReserveValueAxisRooms(XyState& xy, const AxisMetrics& metrics, YSide side) {
    // The first Y axis alone decides here; with swapped axes the styles of later slots have no say
    // in the rooms.
    const int style = xy.y[0][side].style;
    (side == YSide::Left ? xy.layout.top : xy.layout.bottom) = {
        .ticks = Scale(metrics.base.height, 0.6),
        .numbers = HasNumberBand(style) ? metrics.base.height : 0,
        .title = HasXTitle(style) ? metrics.title.height : 0};
}

// Leaves the number room at zero, because the widths of Y numbers are known only after
// MeasureYNumbers; YNumberRoom then turns them into a room.
void ReserveYRooms(XyState& xy, const AxisMetrics& metrics, YSide side) {
    AxisRooms& rooms = xy.layout.Rooms(side);
    rooms.ticks = side == YSide::Left ? metrics.base.width : metrics.number.width;
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        // The room is assigned, not added up, so several titled axes on one side still get a
        // single title column. Overlapping axes have their titles added up in WidthInGroup.
        if (HasYTitle(YSettings(xy, slot, side).style))
            rooms.title = YTitleRoom(xy, metrics, metrics.title);
    }
}

int FlatNumberRoom(const AxisScene& scene, const AxisMetrics& metrics) {
    // Uses the measured height of a line in the number font rather than its nominal size. A line
    // of 200 units gives 180 plus the number space.
    const int lineHeight =
        scene.canvas.Measurer().Extent(LabelFont(scene.chart, metrics.number), "100").height;
    return Length(lineHeight * 0.9) + metrics.xNumberSpace;
}

void ReserveTurnedNumberRooms(const AxisScene& scene, const AxisMetrics& metrics) {
    XyState& xy = scene.xy;
    // Steps come before measuring, since they set the decimals of the numbers. They follow from
    // the current graph width, so a changed width can change this room. X values by point number
    // have no steps to find.
    for (const XSide side : kXSides) {
        if (!xy.data.xByPointNumber && (side == XSide::Bottom || xy.mode.hasX.top))
            CalcXGridSpacing(scene.chart, xy, side);
    }
    for (const XSide side : kXSides) {
        if (!xy.mode.hasX[side])
            continue;
        const bool bottom = side == XSide::Bottom;
        const int length =
            bottom && xy.dates.mode != 0 ? MeasureCalendarAxis(scene) : MeasureXAxis(scene, side);
        if (HasNumberBand(xy.x[side].style))
            xy.layout.Rooms(side).numbers = length + Scale(metrics.base.height, bottom ? 0.07 : 0.06);
    }
}

// The outermost extra axis writes into the rooms of its side's own axis, which may be absent or bare.
// On swapped X axes the extra ones write towards the graph.
void ReserveExtraNumberRooms(const AxisScene& scene, const AxisMetrics& metrics) {
    XyState& xy = scene.xy;
    const auto isNumbered = [](const ExtraAxisRecord& axis) { return HasNumberBand(axis.style); };
    // Skips a side whose own axis has a number band. For top and bottom, the later branches of
    // ReserveXNumberRooms write `numbers` only on such sides, so neither overwrites the other.
    for (const XSide side : kXSides) {
        const bool hasRooms = xy.mode.hasX[side] && HasNumberBand(xy.x[side].style);
        if (hasRooms || xy.axisOptions.swapX || std::ranges::none_of(xy.extraX[side], isNumbered))
            continue;
        // ReserveFixedRooms gives tick room only to an axis in use, so an absent one needs it set
        // here as well.
        xy.layout.Rooms(side).ticks = metrics.base.height;
        xy.layout.Rooms(side).numbers = FlatNumberRoom(scene, metrics);
    }
}

// The largest sum of `amount` over the axes of one side that share a region.
template <typename Amount>
int LargestSum(const XyState& xy, Amount amount) {
    // The sum runs on while a slot shares the region of the one before, and is compared only at
    // the group's end, so a negative last amount still counts. Amounts 30, 20 and 40, the first
    // two sharing, give sums 30, 50 and 40 and the result 50. The result is never below zero.
    int largest = 0;
    int sum = 0;
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        sum = amount(slot) + (slot > 0 && ShareRegion(xy, slot, slot - 1) ? sum : 0);
        if (slot + 1 == xy.graphed.Slots() || !ShareRegion(xy, slot, slot + 1))
            largest = std::max(largest, sum);
    }
    return largest;
}

// What one of a group of overlapping axes adds to the group's width.
int WidthInGroup(const XyState& xy, const AxisMetrics& metrics, int slot, YSide side) {
    if (!HasYAxis(xy, slot, side))
        return 0;
    // Stays true when no earlier slot in the same region has an axis on this side.
    bool first = true;
    for (int earlier = 0; earlier < slot; ++earlier)
        first = first && !(HasYAxis(xy, earlier, side) && ShareRegion(xy, slot, earlier));

    const int style = YSettings(xy, slot, side).style;
    const int axisGap = 2 * metrics.number.width;
    int width = xy.layout.slots[slot][side].numberWidth +
                (HasYTitle(style) ? YTitleRoom(xy, metrics, metrics.title) : 0);
    // A bare first axis has no number width, so it contributes a negative amount that cancels the
    // gap the next axis adds. With a number width of 50, a bare axis gives -100 and a numbered one
    // of 300 after it gives 400, which makes 300 for the group.
    if (first && !HasNumberBand(style) && !HasYTitle(style) && style != QGAS_NONE)
        width -= axisGap;
    if (!first && (HasNumberBand(style) || style == QGAS_TITLE))
        width += axisGap;
    return width;
}

}  // namespace

void ReserveFixedRooms(const AxisScene& scene, const AxisMetrics& metrics) {
    XyState& xy = scene.xy;
    XyLayout& layout = xy.layout;
    // The code below writes only the sides of axes in use; without this reset, an axis switched
    // off since the last layout would keep its room.
    layout.left = layout.right = layout.bottom = layout.top = {};
    const bool swapped = scene.chart.work.axesSwapped;
    for (const YSide side : kYSides) {
        if (ShowsTableOnly(scene.chart) || !xy.graphed.Any(side))
            continue;
        if (swapped)
            ReserveValueAxisRooms(xy, metrics, side);
        else
            ReserveYRooms(xy, metrics, side);
    }
    // Returns before the X loop, because top and bottom now hold the rooms of the value axes and
    // the loop would overwrite them.
    if (swapped) {
        layout.left = {.ticks = metrics.base.width,
                       .title = HasXTitle(xy.x.bottom.style) ? 2 * metrics.title.width : 0};
        return;
    }
    for (const XSide side : kXSides) {
        if (xy.mode.hasX[side])
            layout.Rooms(side) = {.ticks = metrics.base.height,
                                  .title = HasXTitle(xy.x[side].style) ? metrics.title.height : 0};
    }
}

void ReserveXNumberRooms(const AxisScene& scene, const AxisMetrics& metrics) {
    XyState& xy = scene.xy;
    const bool scientific = IsScientific(scene.chart);
    if (scientific)
        ReserveExtraNumberRooms(scene, metrics);
    if (scientific && TurnsXNumbers(xy)) {
        ReserveTurnedNumberRooms(scene, metrics);
    } else if (scene.chart.work.axesSwapped) {
        scene.chart.layout.pointLabelFont = metrics.number;
        if (HasNumberBand(xy.x.bottom.style))
            xy.layout.left.numbers = WidestPointLabel(scene) + metrics.number.width;
    } else {
        for (const XSide side : kXSides) {
            // Flat numbers of a top axis get room only on a scientific chart; those of the bottom
            // axis get it on other charts too.
            if (xy.mode.hasX[side] && HasNumberBand(xy.x[side].style) &&
                (scientific || side == XSide::Bottom))
                xy.layout.Rooms(side).numbers = FlatNumberRoom(scene, metrics);
        }
    }
}

AnnotationRooms MeasureAnnotationRooms(const AxisScene& scene, const AxisMetrics& metrics) {
    const XyState& xy = scene.xy;
    // The text size is a percentage of the base font: 80 gives eight tenths of it.
    const FontSize size = Scaled(metrics.base, xy.annotations.axisTextSize / 100.0);
    const auto flat = [&](const std::string& text) {
        return text.empty() ? 0 : LabelWidth(scene, size, text);
    };
    // The width of the turned text becomes a height on the image, hence the conversion by Upright.
    // An empty sample asks for nothing, not even the padding.
    const auto turned = [&](const std::string& text) {
        if (text.empty())
            return 0;
        const Font font = LabelFont(scene.chart, size).Turned(kReadingUp);
        return metrics.Upright(Length(scene.canvas.Measurer().Width(font, text)) + metrics.number.width);
    };

    AnnotationRooms rooms;
    const bool shown = scene.chart.look.working.showAnnotations;
    if (shown || xy.annotations.yAxis.show)
        rooms.beside = {flat(xy.rooms.leftText), flat(xy.rooms.rightText)};
    if (shown || xy.annotations.xAxis.show)
        rooms.aboveAndBelow = {turned(xy.rooms.bottomText), turned(xy.rooms.topText)};
    return rooms;
}

bool WatchesYNumbers(const AxisScene& scene, YSide side) {
    const XyState& xy = scene.xy;
    // A chart that shows only its table ends the loop before the first slot, so the answer is
    // false.
    for (int slot = 0; slot < xy.graphed.Slots() && !ShowsTableOnly(scene.chart); ++slot) {
        const int style = YSettings(xy, slot, side).style;
        if (HasYAxis(xy, slot, side) && (HasNumberBand(style) || (HasYTitle(style) && style != QGAS_TITLE)))
            return true;
    }
    return false;
}

bool MeasureYNumbers(const AxisScene& scene, YSide side) {
    XyState& xy = scene.xy;
    bool changed = false;
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        const bool numbered = HasYAxis(xy, slot, side) && HasNumberBand(YSettings(xy, slot, side).style);
        // An axis without numbers is stored as zero, so a width left from an earlier layout drops
        // out and counts as a change.
        const int width = numbered ? MeasureYAxis(scene, slot, side) : 0;
        // The exchange stores the new width and hands back the old one, and `|=` does not cut the
        // loop short: all slots are measured even after a change was found.
        changed |= std::exchange(xy.layout.slots[slot][side].numberWidth, width) != width;
    }
    return changed;
}

int YNumberRoom(const AxisScene& scene, const AxisMetrics& metrics, YSide side) {
    const XyState& xy = scene.xy;
    // Without overlapping groups the titles have their own room in `rooms.title`, so numbers alone
    // count here.
    if (xy.graphed.groups.empty())
        return LargestSum(xy, [&](int slot) { return xy.layout.slots[slot][side].numberWidth; });
    const int widest = LargestSum(xy, [&](int slot) { return WidthInGroup(xy, metrics, slot, side); });
    const bool keepsGap = side == YSide::Left || WatchesYNumbers(scene, side);
    // With nothing to show, the left side still keeps two character widths between graph and edge;
    // the right side does so only if WatchesYNumbers.
    return widest < 1 && keepsGap ? 2 * metrics.number.width : widest;
}

int ExcessDecimals(const AxisScene& scene, YSide side) {
    const XyState& xy = scene.xy;
    return LargestSum(xy, [&](int slot) {
        const AxisSettings& axis = YSettings(xy, slot, side);
        if (!xy.graphed.groups.empty() && !HasNumberBand(axis.style))
            return 0;
        // `fractionChars` includes the decimal point: two decimals make 3, less a template minimum
        // of 1, leaves 2. The amount may be negative, which offsets another axis of its group.
        return xy.layout.slots[slot][side].fractionChars -
               Length(TemplateOf(scene.chart, axis.numberTemplate).minDecimals);
    });
}

}  // namespace qg
