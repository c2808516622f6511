// Divides the plotting rectangle among the graphed axes, and derives their scales.
#include "axes/AxisRegions.h"

#include "axes/AxisTables.h"
#include "xygraph/XyLegend.h"

namespace qg {
namespace {

// A row is a region: that of one axis, or the one that a group of overlapping axes shares.
struct Rows {
    // Slots of one overlapping group hold the same row index here.
    BySlot<int> ofSlot{};
    int count = 0;
};

Rows RowsOf(const XyState& xy) {
    Rows rows;
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        // Each slot is compared only with the one before it, so a group shares a row only where
        // its slots are adjacent. Groups 0, 1, 1 and none give the rows 0, 1, 1, 2 and a count of
        // 3. Slot 0 has no predecessor and opens the first row.
        if (slot == 0 || !ShareRegion(xy, slot, slot - 1))
            ++rows.count;
        rows.ofSlot[slot] = rows.count - 1;
    }
    return rows;
}

// Separated rows give up equal parts of their shares for the gaps between them.
BySlot<Rect> StackRows(const XyState& xy, const Rect& graph, int count, const AxisMetrics& metrics) {
    // The shares go by row, not by slot or axis. They are fractions of the graph's height, so the
    // rows fill the graph only if they add up to 1.
    const NCFloatArray& shares = xy.multi.workingProportions;
    const float gaps = static_cast<float>(count - 1);
    const float gap = xy.multi.style == QGMA_SEPARATED
                          ? static_cast<float>(xy.multi.separatorSize / 100.0 * metrics.base.height)
                          : 0.0f;
    BySlot<Rect> regions{};
    int above = 0;
    for (int row = 0; row < count; ++row) {
        // The total of the gaps is spread over all rows. Three equal rows in a graph from 100 to
        // 700 with a gap of 30 lose 20 each and become 100 to 280, 310 to 490 and 520 to 700.
        const float loss = gap * gaps / (gaps + 1);
        // Too few shares for the rows are ignored altogether, and all rows become equally high.
        const double share = shares.GetSize() >= count ? shares.GetAt(row) : 1.0 / count;
        const int height = Length(share * graph.Height());
        // Each row moves down by its part of the loss, from none for the first to all of it for
        // the last. The test for row 0 also avoids dividing by zero gaps when there is a single
        // row.
        const int top = Length(graph.top + above + (row > 0 ? row / gaps * loss : 0.0));
        regions[row] = {graph.left, top, graph.right, Length(top + height - double{loss})};
        above += height;
    }
    return regions;
}

double UnitsPerValue(int length, const AxisRange& range) {
    // An empty range gives 0 instead of a division by zero, and HasZeroScale looks for that value.
    return range.span > 0 ? length / range.span : 0.0;
}

}  // namespace

void BuildAxisRegions(const AxisScene& scene, const AxisMetrics& metrics) {
    XyState& xy = scene.xy;
    const Rows rows = RowsOf(xy);
    const BySlot<Rect> regions = StackRows(xy, scene.chart.layout.graph, rows.count, metrics);
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        SlotLayout& layout = xy.layout.slots[slot];
        const int row = rows.ofSlot[slot];
        const auto carveLegend = [&](int style) {
            if (scene.chart.legend.style != style || !IsLegendInAxisRegions(scene.chart, xy))
                return;
            layout.region.top += Length(scene.chart.layout.legend.groups[row].bandHeight);
            // Stored by row, not by slot, so the slots of a shared row write to the same entry.
            xy.layout.slots[row].legendBottom = layout.region.top;
        };
        // Every slot starts from the full region of its row, and the carving below depends on this
        // order: outside parts, band, inside parts.
        layout.region = regions[row];
        carveLegend(QGLS_OUTSIDEAXIS);
        PlaceTablesOutsideAxis(scene, metrics, xy.AxisAt(slot), layout.region);
        layout.band = layout.region;
        carveLegend(QGLS_INSIDEAXIS);
        PlaceTablesInsideAxis(scene, metrics, xy.AxisAt(slot), layout.region);
        // Taken last, when the region is final. CalcAxisScales divides this height by the ranges,
        // so it has to run after this function.
        layout.height = layout.region.Height();
    }
}

void CalcAxisScales(const ChartState& chart, XyState& xy) {
    XyLayout& layout = xy.layout;
    // With swapped axes the X scale runs along the height of slot 0 and the Y scales along the
    // graph's width. The extra X axes keep to the width either way.
    const bool swapped = chart.work.axesSwapped;
    for (const XSide side : kXSides) {
        if (xy.mode.hasX[side])
            layout.X(side).unitsPerValue =
                UnitsPerValue(swapped ? layout.slots[0].height : layout.graphWidth, xy.ranges.x[side]);
        for (int index = 0; index < kMaxExtraAxes; ++index)
            layout.extraX[side][index].unitsPerValue =
                UnitsPerValue(layout.graphWidth, xy.ranges.extraX[side][index]);
    }
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        for (const YSide side : kYSides) {
            if (HasYAxis(xy, slot, side))
                layout.slots[slot][side].unitsPerValue = UnitsPerValue(
                    swapped ? layout.graphWidth : layout.slots[slot].height, xy.ranges.y[slot][side]);
        }
    }
}

// Looks only at axes in use, since CalcAxisScales leaves the scales of the others untouched; the
// extra X axes are not considered. A scale is 0 for an empty range or for a region with no length
// left.
bool HasZeroScale(const XyState& xy) {
    for (const XSide side : kXSides) {
        if (xy.mode.hasX[side] && xy.layout.X(side).unitsPerValue == 0)
            return true;
    }
    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        for (const YSide side : kYSides) {
            if (HasYAxis(xy, slot, side) && xy.layout.slots[slot][side].unitsPerValue == 0)
                return true;
        }
    }
    return false;
}

}  // namespace qg
