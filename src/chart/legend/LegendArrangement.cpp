// The grid and the flow of legend entries.
#include "chart/legend/LegendArrangement.h"

#include <algorithm>

#include "chart/text/Fonts.h"

namespace qg {
namespace {

constexpr int kMaxRows = 40;
constexpr int kMaxColumns = 10;
constexpr int kMinSideCellCharacters = 12;
constexpr int kFitPad = 2;

// The fewest lines of length `room` that add up to `needed`, up to a limit.
int LinesFor(std::int64_t needed, int room, int maxLines) {
    // With 250 needed and a room of 100, two lines give 200 and three give 300, so the result is
    // 3. Without any room it is maxLines.
    int lines = 1;
    while (lines < maxLines && std::int64_t{lines} * room < needed) {
        ++lines;
    }
    return lines;
}

// Equally full lines, and what is left in the last.
std::vector<int> Spread(int count, int lines) {
    // Rounds up, so 7 entries on 3 lines become 3, 3 and 1. Fewer lines than asked may come out: 5
    // entries on 4 lines become 2, 2 and 1. The first line is the fullest, and the callers fit the
    // font to that one alone.
    const int perLine = (count - 1) / lines + 1;
    std::vector<int> counts;
    for (int left = count; left > 0; left -= perLine) {
        counts.push_back(std::min(perLine, left));
    }
    return counts;
}

void LayoutRows(ChartState& state, Canvas& canvas, const LegendGrid& grid) {
    LegendLayout& legend = state.layout.legend;
    LegendGroup& band = legend.groups.front();
    const std::int64_t needed = std::int64_t{grid.count} * grid.cellWidth;
    const int width = grid.room.width;

    if (needed < width) {
        band.rowItems = {grid.count};
    } else {
        // Stacked entries get a row each, and kMaxRows does not bound them.
        const bool stacked = grid.stackWideCells && width / 2 < grid.cellWidth;
        band.rowItems = Spread(grid.count, stacked ? grid.count : LinesFor(needed, width, kMaxRows));
        legend.font = FitTextFont(canvas, LabelFont(state, legend.font), width / band.rowItems.front(),
                                  grid.fittedText, kFitPad);
    }
    // Taken after the font is fitted, so that the band shrinks with it. A row is two lines high,
    // one for the sample and one for the text under it.
    band.bandHeight = SatMul(band.Rows(), 2 * legend.font.height);
}

int WidestKeptItem(const LegendLayout& legend) {
    int widest = 0;
    for (const LegendItem& item : legend.items) {
        widest = std::max(widest, item.Width(legend.font.width));
    }
    return widest;
}

void LayoutColumns(ChartState& state, Canvas& canvas, const LegendGrid& grid) {
    LegendLayout& legend = state.layout.legend;
    const auto heightOf = [&](int cells) {
        return std::int64_t{cells} * legend.font.height * (grid.compactRows ? 1 : 2);
    };
    // Whole entries cannot be split between columns, so even enough columns may be too tall. Three
    // entries of 200 in a room of 300 get two columns, and the first needs 400. The loop below
    // then shrinks the font. It also does so when kMaxColumns is reached.
    legend.columnItems = Spread(grid.count, LinesFor(heightOf(grid.count), grid.room.height, kMaxColumns));

    const FontSize fullSize = legend.font;
    // With the sample in front of the text, a cell as wide as the text would cut it off.
    int leastCell = state.legend.style == QGLS_COMPACT ? WidestKeptItem(legend) : 0;
    // Nine tenths exactly, unlike the searches of FitTextFont: 100 becomes 90.
    constexpr double kColumnShrink = 0.9;
    // heightOf reads the font through its reference, so each turn tests the size just set. A font
    // one unit high is shrunk no further, even if the column is still too tall.
    while (legend.font.height > 1 && heightOf(legend.columnItems.front()) > grid.room.height) {
        legend.font = Scaled(legend.font, kColumnShrink);
        legend.widestItem = Scale(legend.widestItem, kColumnShrink);
        leastCell = Scale(leastCell, kColumnShrink);
    }
    // The caller's cell width was measured in the full font and stands unless that has shrunk.
    // Compact cells follow the scaled widestItem; others are measured anew in the new font.
    if (legend.font != fullSize) {
        legend.cellWidth = grid.compactRows ? legend.widestItem
                                            : std::max(LegendCellWidth(state, canvas, grid.widestText),
                                                       MinSideCellWidth(legend));
    }
    legend.cellWidth = std::max(legend.cellWidth, leastCell);
    legend.bandWidth = SatMul(legend.Columns(), legend.cellWidth);
}

}  // namespace

bool IsLegendAtSide(const LegendSettings& settings) {
    return settings.location == QGLL_LEFT || settings.location == QGLL_RIGHT;
}

bool IsLegendAboveOrBelow(const LegendSettings& settings) {
    return settings.location == QGLL_TOP || settings.location == QGLL_BOTTOM;
}

bool IsFlowingLegend(const LegendSettings& settings) {
    return settings.style == QGLS_COMPACT && IsLegendAboveOrBelow(settings);
}

// The font starts again from the base font, so that the shrinking of an earlier arrangement does
// not add up from one layout to the next.
void ResetLegendLayout(ChartState& state) {
    LegendLayout& legend = state.layout.legend;
    legend.font = Scaled(state.layout.baseFont, state.fonts.legendScale);
    legend.cellWidth = 0;
    legend.groups = {};
    legend.columnItems.clear();
    legend.bandWidth = 0;
}

int LegendCellWidth(const ChartState& state, Canvas& canvas, std::string_view text) {
    return canvas.MeasureTextWidth(LabelFont(state, state.layout.legend.font), text, 1);
}

int MinSideCellWidth(const LegendLayout& legend) {
    return kMinSideCellCharacters * legend.font.width;
}

void LayoutLegendGrid(ChartState& state, Canvas& canvas, const LegendGrid& grid) {
    // Written before the count is tested, so a legend without entries still has its cell width,
    // but no lines.
    state.layout.legend.cellWidth = grid.cellWidth;
    if (grid.count < 1) {
        return;
    }
    if (IsLegendAtSide(state.legend)) {
        LayoutColumns(state, canvas, grid);
    } else if (IsLegendAboveOrBelow(state.legend)) {
        LayoutRows(state, canvas, grid);
    }
}

void LayoutLegendFlow(LegendLayout& legend, int width) {
    const int gap = legend.font.width;
    for (int group = 0; group < kLegendGroupCount; ++group) {
        LegendGroup& band = legend.groups[group];
        band.rowItems.clear();
        std::int64_t used = 0;
        for (const LegendItem& item : legend.items) {
            if (item.group != group) {
                continue;
            }
            const std::int64_t needed = std::int64_t{item.sampleWidth} + gap + item.textWidth;
            // The first entry of a row is taken even if it is wider than the row. With a width of
            // 100, a gap of 2 and entries that need 30, the second is tested as 34 + 30 + 2 = 66
            // and fits; the third gives 68 + 30 + 2 = 100 and starts a new row.
            if (band.rowItems.empty() || used + needed + gap >= width) {
                band.rowItems.push_back(0);
                used = 0;
            }
            ++band.rowItems.back();
            // Two letters part an entry from the next. DrawLegendGroup advances by the same sum,
            // and the two must agree or drawn rows would not keep to the width tested here.
            used += needed + 2 * gap;
        }
        band.bandHeight = band.Rows() * legend.font.height;
    }
}

// Call it once, after the arrangement has set the bands: each call moves the graph's edge again.
// Of the groups, only group 0 takes room here.
void TakeLegendBand(ChartState& state) {
    const LegendLayout& legend = state.layout.legend;
    Rect& graph = state.layout.graph;
    switch (state.legend.location) {
        case QGLL_TOP:
            graph.top = SatAdd(graph.top, legend.groups.front().bandHeight);
            break;
        case QGLL_BOTTOM:
            graph.bottom = SatSub(graph.bottom, legend.groups.front().bandHeight);
            break;
        case QGLL_LEFT:
            graph.left = SatAdd(graph.left, legend.bandWidth);
            break;
        case QGLL_RIGHT:
            graph.right = SatSub(graph.right, legend.bandWidth);
            break;
        default:
            break;
    }
}

}  // namespace qg
