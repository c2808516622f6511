// Finds the room that the legend of an x/y chart needs, and draws it clear of the axes.
#include "xygraph/XyLegend.h"

#include <algorithm>
#include <string>

#include "chart/legend/ContourLegend.h"
#include "chart/legend/LegendArrangement.h"
#include "chart/legend/LegendDrawing.h"
#include "chart/text/Fonts.h"
#include "core/Contours.h"
#include "core/Text.h"
#include "xygraph/ContourSteps.h"

namespace qg {
namespace {

constexpr int kLeastRoom = kImageExtent / 100;
constexpr int kMostContourRanges = 1025;
constexpr std::size_t kLongestContourNumber = 27;

// As the first entry of the host's list of subsets, it asks for a legend without any.
constexpr int kNoSubsets = -1;

bool WantsSubsets(const ChartState& chart) {
    return chart.legend.subsets.GetAt(0) != kNoSubsets;
}

bool ListsContourRanges(const ChartState& chart, const XyState& xy) {
    return xy.allow.Contours() && PlotsContourColors(xy) && WantsSubsets(chart);
}

void ListContourRanges(ChartState& chart, XyState& xy, bool descending) {
    CalcContourSteps(xy);
    const double step = xy.layout.contourZ.steps.MajorUnits();
    const int decimals = xy.layout.contourZ.format.decimals;
    BuildContourRanges(
        chart, {.first = FirstContourLevel(xy.extents.z.min, step, xy.axisOptions.gridFromMinimum != 0),
                .last = xy.extents.z.max,
                .step = step,
                .maxCount = kMostContourRanges,
                .descending = descending,
                .format = [=](double z) { return FormatFixed(z, decimals, kLongestContourNumber); }});
}

int Total(const AxisRooms& rooms) {
    return SatAdd(SatAdd(rooms.ticks, rooms.numbers), rooms.title);
}

int WidthBesideAxes(const ChartState& chart, const XyState& xy) {
    const int axes = SatAdd(Total(xy.layout.left), Total(xy.layout.right));
    return SatSub(kImageExtent - chart.layout.shadow.dx - Scale(kImageExtent, 0.01F), axes);
}

// 0 when there is no room for a legend at the side.
int SideHeight(const ChartState& chart, const XyState& xy, bool tableIsPlaced) {
    const int mode = tableIsPlaced ? chart.work.graphTableMode : QGGT_GRAPH;
    const int bottom = mode == QGGT_BOTH ? chart.layout.table.bottom : chart.layout.graph.bottom;
    const int titles = SatAdd(xy.layout.top.title, xy.layout.bottom.title);
    const int height = SatSub(SatSub(bottom, chart.layout.graph.top), titles);
    return mode == QGGT_TABLE || height < kLeastRoom ? 0 : height;
}

bool IsExtra(const LegendItem& item) {
    return item.id >= kFirstExtraLegendId;
}

// The cells to make room for; 0 for no legend.
int CountCells(const ChartState& chart, const XyState& xy) {
    const std::vector<LegendItem>& items = chart.layout.legend.items;

    // A lone subset needs no telling apart, and the rows of a contour grid are no series.
    const bool subsetsMatter = chart.data.subsets == 1
                                   ? !chart.legend.subsets.IsEmpty()
                                   : !xy.allow.Contours() || ListsContourRanges(chart, xy);
    const int count = subsetsMatter || std::ranges::any_of(items, IsExtra) ? Saturate(items.size()) : 0;
    if (count == 0 && chart.look.working.subsetsToGraph != 0 && WantsSubsets(chart)) {
        return 1;  // a later page may have entries, and scrolling keeps the layout
    }
    return count > kMaxShownLegendEntries ? 0 : count;
}

std::string WidestSubsetText(ChartState& chart, Canvas& canvas, const XyState& xy) {
    const LegendLayout& legend = chart.layout.legend;
    if (ListsContourRanges(chart, xy) && !legend.items.empty()) {
        return std::ranges::max(legend.items, {}, &LegendItem::textWidth).text;
    }
    return chart.data.subsetLabels.GetLabel(
        CalcMaxLabelWidth(chart, canvas, legend.font, SubsetChoice::InLegend).index);
}

// The cells are as wide as the widest subset label, or the longest extra text if that is wider.
LegendGrid MeasureGrid(ChartState& chart, Canvas& canvas, const XyState& xy) {
    const LegendLayout& legend = chart.layout.legend;
    LegendGrid grid;
    grid.widestText = grid.fittedText = WidestSubsetText(chart, canvas, xy);
    grid.cellWidth = LegendCellWidth(chart, canvas, grid.widestText);

    std::string longestExtra;
    for (const LegendItem& item : legend.items) {
        if (IsExtra(item) && item.text.size() > longestExtra.size()) {
            longestExtra = item.text;
        }
    }
    if (const int width = LegendCellWidth(chart, canvas, longestExtra); width > grid.cellWidth) {
        grid.cellWidth = width;
        grid.widestText = longestExtra;
    }

    grid.compactRows = chart.legend.style == QGLS_COMPACT;
    if (grid.compactRows) {
        grid.cellWidth = legend.widestItem;
    }
    return grid;
}

// The rooms of the X axis that is drawn along the top or the bottom edge.
const AxisRooms& RoomsAlong(const XyState& xy, XSide edge) {
    return (edge == XSide::Top) == (xy.axisOptions.swapX == 0) ? xy.layout.top : xy.layout.bottom;
}

// How far an X axis reaches out from the graph, counting only half of its tick room.
int Reach(const AxisRooms& rooms) {
    return SatAdd(SatAdd(rooms.ticks / 2, rooms.numbers), rooms.title);
}

bool IsTableBelow(const ChartState& chart, const XyState& xy) {
    return chart.work.graphTableMode != QGGT_GRAPH && !xy.axisOptions.swapX;
}

// Below the graph, the colour bar stands the whole tick room away from the X axis's title, where the layout
// and the other legends count half of it: the bar's band is taller by the other half.
int BarDrop(const ChartState& chart, const XyState& xy) {
    if (chart.legend.location != QGLL_BOTTOM || IsTableBelow(chart, xy)) {
        return 0;
    }
    const int ticks = RoomsAlong(xy, XSide::Bottom).ticks;
    return ticks - ticks / 2;
}

void LayoutContourBar(ChartState& chart, Canvas& canvas, const XyState& xy) {
    const int count = ListsContourRanges(chart, xy) ? chart.legend.subsets.GetSize()
                                                    : Saturate(chart.layout.legend.items.size());
    LayoutContourLegend(
        chart, count,
        ContourLegendCellWidth(chart, canvas, MeasureGrid(chart, canvas, xy).cellWidth, kMostContourRanges));
    int& bandHeight = chart.layout.legend.groups.front().bandHeight;
    bandHeight = SatAdd(bandHeight, BarDrop(chart, xy));
}

// The room of the extra X axes on a side. The layout's own sum (AxisMetrics::ExtraAxisPitch) scales the two
// parts of the number room by the font height one by one, and truncates their sum; this scales their sum, so
// the two may differ by a unit.
int ExtraAxesHeight(const ChartState& chart, const XyState& xy, XSide side) {
    if (chart.objectType != QGO_SGRAPH) {
        return 0;
    }
    const int fontHeight = chart.layout.baseFont.height;
    const int ticks = xy.layout.Rooms(side).ticks;
    const int each =
        SatAdd(ticks + 2 * fontHeight, Scale(fontHeight, xy.rooms.xNumberOffset + xy.rooms.xNumberRoom));
    return SatMul(each, ShownExtraAxes(xy, side));
}

// The lower edge of a legend above the graph.
int BottomOfTopBand(const ChartState& chart, const XyState& xy) {
    const AxisRooms& rooms = RoomsAlong(xy, XSide::Top);
    const int fontHeight = chart.layout.baseFont.height;
    const int nudge = rooms.numbers != 0 ? fontHeight / 5 : -fontHeight / 6;
    return SatSub(chart.layout.graph.top,
                  SatAdd(Reach(rooms) - nudge, ExtraAxesHeight(chart, xy, XSide::Top)));
}

// Where the data table, or else the lower X axis, ends. Under a polar graph there is only its shadow.
int LowerEnd(const ChartState& chart, const XyState& xy) {
    const ChartLayout& layout = chart.layout;
    if (chart.objectType == QGO_PGRAPH) {
        return SatAdd(layout.graph.bottom, layout.shadow.dy);
    }
    if (IsTableBelow(chart, xy)) {
        return SatAdd(layout.table.bottom,
                      layout.shadow.dy + (xy.layout.longXTitle ? xy.layout.bottom.title : 0));
    }
    const int swapGap = xy.axisOptions.swapX ? layout.legend.font.height / 8 + layout.shadow.dy : 0;
    return SatAdd(layout.graph.bottom, SatAdd(Reach(RoomsAlong(xy, XSide::Bottom)), swapGap));
}

// The lower edge of a legend below the graph.
int BottomOfBottomBand(const ChartState& chart, const XyState& xy, bool flowing) {
    const ChartLayout& layout = chart.layout;
    const int fontHeight = layout.legend.font.height;
    int gap = ExtraAxesHeight(chart, xy, XSide::Bottom);
    if (IsTableBelow(chart, xy)) {
        gap = SatAdd(gap, layout.baseFont.height / (flowing ? 4 : 6));
    }
    if (!xy.axisOptions.swapX) {
        gap = SatAdd(gap, flowing ? Scale(fontHeight, 0.13F) : 0);
        gap = SatAdd(gap, chart.work.axesSwapped ? layout.shadow.dy : 0);
    }
    const int rowsHeight = SatMul(layout.legend.groups.front().Rows() * (flowing ? 1 : 2), fontHeight);
    return SatAdd(SatAdd(LowerEnd(chart, xy), gap), rowsHeight);
}

ContourBar PlaceContourBar(const ChartState& chart, const XyState& xy) {
    const Rect& graph = chart.layout.graph;
    const int fontHeight = chart.layout.legend.font.height;
    const int above = SatAdd(SatSub(graph.top, Reach(RoomsAlong(xy, XSide::Top))), Scale(fontHeight, 0.9F));
    const int below = SatAdd(SatAdd(LowerEnd(chart, xy), BarDrop(chart, xy)), 2 * fontHeight);
    const int boxHeight = SatDiv(SatSub(graph.Height(), 2 * fontHeight), chart.data.subsetLabels.GetSize());
    return {.left = graph.left,
            .width = xy.layout.graphWidth,
            .baseline = chart.legend.location == QGLL_TOP ? above : below,
            .firstBoxTop = SatSub(graph.bottom, boxHeight),
            .labelRoom = graph.Height()};
}

int FirstSlotOf(const XyState& xy, int legendGroup) {
    const std::vector<GraphedGroup>& groups = xy.graphed.groups;
    return legendGroup < std::ssize(groups) ? xy.graphed.SlotOf(groups[legendGroup].axes.front()).value_or(0)
                                            : legendGroup;
}

void DrawBesideAxes(Canvas& canvas, const ChartState& chart, const XyState& xy) {
    if (!canvas.Records(Layer::Legend)) {
        return;
    }
    canvas.HotSpots().subsetLabels.Clear();
    if (chart.data.subsets == 1 && chart.legend.subsets.IsEmpty()) {
        return;
    }
    const ChartLayout& layout = chart.layout;
    const bool inside = chart.legend.style != QGLS_OUTSIDEAXIS;
    const int fontHeight = layout.legend.font.height;
    const int left = SatAdd(layout.graph.left, inside ? layout.baseFont.width / 2 : 0);
    const float nudge = (inside ? 0.12F : -0.12F) * static_cast<float>(fontHeight);
    for (int group = 0; group < kLegendGroupCount; ++group) {
        if (layout.legend.groups[group].Rows() == 0) {
            continue;
        }
        const int bottom = chart.legend.style == QGLS_INSIDEAXISTOP
                               ? SatAdd(xy.layout.slots[FirstSlotOf(xy, group)].region.top, fontHeight)
                               : xy.layout.slots[group].legendBottom;
        DrawLegendGroup(chart, canvas, group, left, ToInt(static_cast<float>(bottom) + nudge),
                        inside ? chart.work.colors.graphFore : chart.work.colors.deskText);
    }
}

// The polar graph has no axes to draw beside.
bool DrawsBesideAxes(const ChartState& chart, const XyState& xy) {
    return chart.objectType != QGO_PGRAPH && IsLegendInAxisRegions(chart, xy);
}

}  // namespace

void CalcLegendLayout(Canvas& canvas, ChartState& chart, XyState& xy, int availableWidth) {
    LegendLayout& legend = chart.layout.legend;
    const bool flowing = IsLegendInAxisRegions(chart, xy) || IsFlowingLegend(chart.legend);
    ResetLegendLayout(chart);
    if (chart.legend.show && ListsContourRanges(chart, xy)) {
        ListContourRanges(chart, xy, flowing && IsLegendAtSide(chart.legend));
    }
    legend.widestItem = 0;
    LayoutLegendItems(canvas, chart, xy);

    const Size room{availableWidth != 0 ? availableWidth : WidthBesideAxes(chart, xy),
                    SideHeight(chart, xy, availableWidth != 0)};
    if (!chart.legend.show || room.width < kLeastRoom) {
        return;
    }
    if (!flowing && ShowsContourBar(chart, xy)) {
        LayoutContourBar(chart, canvas, xy);
        return;
    }
    const int count = CountCells(chart, xy);
    if (count > 0 && flowing) {
        LayoutLegendFlow(legend, room.width);
    } else if (count > 0 && (room.height > 0 || !IsLegendAtSide(chart.legend))) {
        LegendGrid grid = MeasureGrid(chart, canvas, xy);
        grid.count = count;
        grid.room = room;
        LayoutLegendGrid(chart, canvas, grid);
    }
}

void DrawXyLegend(Canvas& canvas, const ChartState& chart, const XyState& xy) {
    if (ShowsContourBar(chart, xy)) {
        DrawContourLegend(chart, canvas, PlaceContourBar(chart, xy));
        return;
    }
    if (DrawsBesideAxes(chart, xy)) {
        DrawBesideAxes(canvas, chart, xy);
        return;
    }
    const bool flowing = IsFlowingLegend(chart.legend);
    const int bottom = chart.legend.location == QGLL_BOTTOM ? BottomOfBottomBand(chart, xy, flowing)
                                                            : BottomOfTopBand(chart, xy);
    if (flowing) {
        DrawLegendColumn(chart, canvas, bottom);
    } else {
        DrawLegend(chart, canvas, bottom);
    }
}

}  // namespace qg
