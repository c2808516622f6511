// Draws the legend's entries in their grid cells or flowing rows.
#include "chart/legend/LegendDrawing.h"

#include <algorithm>

#include "chart/legend/LegendArrangement.h"
#include "chart/marks/Samples.h"
#include "chart/tables/TableLayout.h"
#include "chart/text/Fonts.h"

namespace qg {
namespace {

// `at` is the top of the entry, at its left edge or its middle. The spaced style puts the text under the
// sample, all others behind it.
void DrawLegendItem(const ChartState& state, Canvas& canvas, const LegendItem& item, Point at, UINT align) {
    const FontSize font = state.layout.legend.font;
    Recorder& recorder = canvas.Layer(Layer::Legend);
    const int halfSample = item.sampleWidth / 2;
    // The sample is placed by its middle, so a left edge is first moved by half the sample's
    // width.
    const int centerX = align == TA_LEFT ? SatAdd(at.x, halfSample) : at.x;
    DrawLegendSample(state, canvas, recorder, item.sample,
                     {centerX, at.y, font, state.work.colors.graphBack});

    Point textAt = at + Point{0, font.height};
    if (state.legend.style != QGLS_SPACED) {
        textAt = {SatAdd(centerX, halfSample + font.width), at.y};
        // The text now starts at its own left edge, whatever the entry was aligned to. The hot
        // spot below is computed from the changed alignment too.
        align = TA_LEFT;
    }
    recorder.SetTextAlign(align | TA_TOP);
    recorder.Text(textAt, item.text);

    // Entries with ids from kFirstExtraLegendId on are not subsets, and get no hot spot.
    if (state.allowHotSpots.subsets && item.id < kFirstExtraLegendId) {
        const int width =
            canvas.MeasureTextWidth(LabelFont(state, font), item.text, align == TA_CENTER ? 1 : 0);
        canvas.HotSpots().Add(TextRect(textAt, {width, font.height}, align), QGHS_SUBSET, item.id);
    }
}

// Calls visit(item, line, place) for the entries of a group, or of all groups, until the lines are used up.
template <typename Visit>
void ForEachCell(const LegendLayout& legend, const std::vector<int>& lineItems, std::optional<int> group,
                 Visit visit) {
    int line = 0;
    int place = 0;
    for (const LegendItem& item : legend.items) {
        // Tested before the visit, so entries beyond the last line are dropped and lineItems is
        // not read past its end. Entries of other groups are skipped without using up a place.
        if (line >= std::ssize(lineItems)) {
            return;
        }
        if (group && item.group != *group) {
            continue;
        }
        visit(item, line, place);
        // Lines of 3 and 1 entries give the line and place pairs 0/0, 0/1, 0/2 and 1/0.
        if (++place >= lineItems[line]) {
            ++line;
            place = 0;
        }
    }
}

// An entry without a sample leaves its cell empty.
template <typename Visit>
void ForEachGridEntry(const LegendLayout& legend, const std::vector<int>& lineItems, Visit visit) {
    ForEachCell(legend, lineItems, std::nullopt, [&](const LegendItem& item, int line, int place) {
        if (item.sample.code != QGST_NONE) {
            visit(item, line, place);
        }
    });
}

void DrawRows(const ChartState& state, Canvas& canvas, int bottom) {
    const LegendLayout& legend = state.layout.legend;
    const LegendGroup& band = legend.groups.front();
    const Rect& graph = state.layout.graph;
    if (band.rowItems.empty()) {
        return;
    }
    const int firstRowItems = band.rowItems.front();
    // The pitch comes from the first row, the fullest, and holds for all rows. A shorter last row
    // therefore stands under the first entries instead of being centred.
    const int pitch = SatDiv(graph.Width(), firstRowItems == 1 ? 3 : firstRowItems);

    ForEachGridEntry(legend, band.rowItems, [&](const LegendItem& item, int row, int place) {
        // Rows are counted up from the bottom of the band. With two rows and a font height of 10,
        // the first starts 40 above it and the second 20.
        const int top = SatSub(bottom, SatMul(band.Rows() - row, 2 * legend.font.height));
        if (firstRowItems == 1 && band.rowItems[row] == 1) {
            DrawLegendItem(state, canvas, item, {graph.left, top}, TA_LEFT);
        } else {
            // The middle of the cell: in a graph 400 wide with four entries to a row, the pitch is
            // 100 and the entries stand at 50, 150, 250 and 350 from its left.
            const int x = Saturate(graph.left + std::int64_t{place + 1} * pitch - pitch / 2);
            DrawLegendItem(state, canvas, item, {x, top}, TA_CENTER);
        }
    });
}

// The margin, and the last table annotation at that side.
double RoomAtSide(const ChartState& state, int margin, int tableLocation) {
    const ChartLayout& layout = state.layout;
    double tableRoom = 0;
    for (int index = 0; index < kTableAnnotationCount; ++index) {
        if (IsTableShown(state, index) && state.tables[index].location == tableLocation) {
            // Assigned, not added up, so of several tables at this side the last one alone sets
            // the room.
            tableRoom =
                3.0 * layout.baseFont.width + layout.tables[index].width + layout.tables[index].shadow.dx;
        }
    }
    return tableRoom + SideMargin(layout, margin);
}

void DrawColumns(const ChartState& state, Canvas& canvas) {
    const LegendLayout& legend = state.layout.legend;
    const bool compact = state.legend.style == QGLS_COMPACT;
    const bool atLeft = state.legend.location == QGLL_LEFT;
    // The distance from the image's edge at the legend's side to the nearest column. A compact
    // column is indented by half a base letter more.
    const double inset = (compact ? state.layout.baseFont.width / 2 : 0) +
                         (atLeft ? RoomAtSide(state, state.margins.left, QGTL_LEFT)
                                 : RoomAtSide(state, state.margins.right, QGTL_RIGHT));
    const int rowHeight = (compact ? 1 : 2) * legend.font.height;

    ForEachGridEntry(legend, legend.columnItems, [&](const LegendItem& item, int column, int place) {
        // Compact entries start at the left edge of their cell, others are centred in it. At the
        // right, with two columns of 100 and an inset of 20, the centred ones stand 170 and 70
        // from the image's right edge.
        const double cells = column + (compact ? 0.0 : 0.5);
        const double x = atLeft ? inset + Scale(legend.cellWidth, cells)
                                : kImageExtent - inset - Scale(legend.cellWidth, legend.Columns() - cells);
        // With a font height of 10, spaced entries start 0, 20 and 40 below the graph's top.
        // Compact ones start one line above it, at -10, 0 and 10.
        const int top = SatAdd(state.layout.graph.top, (place + 1) * rowHeight - 2 * legend.font.height);
        DrawLegendItem(state, canvas, item, {ToInt(x), top}, compact ? TA_LEFT : TA_CENTER);
    });
}

}  // namespace

// Looks at group 0 and the columns only; rows in other groups do not count as a legend here.
bool HasLegendCells(const LegendLayout& legend) {
    const auto startsFilled = [](const std::vector<int>& lines) {
        return !lines.empty() && lines.front() >= 1;
    };
    return startsFilled(legend.groups.front().rowItems) || startsFilled(legend.columnItems);
}

bool BeginLegend(const ChartState& state, Canvas& canvas) {
    if (!canvas.Records(Layer::Legend)) {
        return false;
    }
    // Cleared even when there turn out to be no cells, so that no labels of an earlier drawing
    // stay behind. DrawLegendGroup does not clear, so a group drawn by itself leaves the list's
    // earlier labels in place.
    canvas.HotSpots().subsetLabels.Clear();
    return HasLegendCells(state.layout.legend);
}

// Has to come before the entries are drawn, as DrawLegendItem sets only the alignment and relies
// on the font, colour and background mode chosen here.
Recorder& BeginLegendText(const ChartState& state, Canvas& canvas, COLORREF textColor) {
    Recorder& recorder = canvas.Layer(Layer::Legend);
    recorder.SelectFont(LabelFont(state, state.layout.legend.font));
    recorder.SetTextColor(textColor);
    recorder.SetBkMode(TRANSPARENT);
    return recorder;
}

void DrawLegend(const ChartState& state, Canvas& canvas, int bottom) {
    if (!BeginLegend(state, canvas)) {
        return;
    }
    BeginLegendText(state, canvas, state.work.colors.deskText);
    if (IsLegendAtSide(state.legend)) {
        DrawColumns(state, canvas);
    } else if (IsLegendAboveOrBelow(state.legend)) {
        DrawRows(state, canvas, bottom);
    }
}

// The flow starts at the graph's left edge, but a graph that reaches the image's edge, as a polar or 3-D one
// does, would cut the first sample there: the flow then keeps the indent of a compact column.
void DrawLegendColumn(const ChartState& state, Canvas& canvas, int bottom) {
    if (BeginLegend(state, canvas)) {
        // Lifts the flow by a tenth of a line: with a font height of 40, by 4.
        const int rise = Scale(state.layout.legend.font.height, 0.1F);
        const int left = std::max(state.layout.graph.left, state.layout.baseFont.width / 2);
        DrawLegendGroup(state, canvas, 0, left, SatSub(bottom, rise), state.work.colors.deskText);
    }
}

void DrawLegendBesideGraph(const ChartState& state, Canvas& canvas, int gapBelow) {
    const ChartLayout& layout = state.layout;
    // Below the graph, the rows hang from the far edge of the band. With a graph bottom of 900, a
    // band of 40, a gap of 20 and a shadow of 5, that is 965. Above the graph they stack upward
    // from its top edge. A legend at a side does not use this value.
    const int drop = SatAdd(layout.legend.groups.front().bandHeight, SatAdd(gapBelow, layout.shadow.dy));
    const int bottom =
        state.legend.location == QGLL_BOTTOM ? SatAdd(layout.graph.bottom, drop) : layout.graph.top;
    if (IsFlowingLegend(state.legend)) {
        DrawLegendColumn(state, canvas, bottom);
    } else {
        DrawLegend(state, canvas, bottom);
    }
}

void DrawLegendGroup(const ChartState& state, Canvas& canvas, int group, int left, int bottom,
                     COLORREF textColor) {
    if (!canvas.Records(Layer::Legend)) {
        return;
    }
    const LegendLayout& legend = state.layout.legend;
    const LegendGroup& band = legend.groups[group];
    BeginLegendText(state, canvas, textColor);

    // Kept between the visits: each entry starts where the one before it ended, and the first
    // place of a row goes back to the left.
    int x = left;
    ForEachCell(legend, band.rowItems, group, [&](const LegendItem& item, int row, int place) {
        if (place == 0) {
            x = left;
        }
        DrawLegendItem(state, canvas, item, {x, SatSub(bottom, (band.Rows() - row) * legend.font.height)},
                       TA_LEFT);
        // One letter between sample and text and two after the text, as LayoutLegendFlow counted
        // them. A sample of 20 and a text of 50 with letters 4 wide advance by 82.
        x = SatAdd(x, SatAdd(item.textWidth, item.sampleWidth + 3 * legend.font.width));
    });
}

}  // namespace qg
