// The legend of the 3-D graph: the subsets of a scatter or the contour bands, and the host's extra entries.
#include "graph3d/Legend3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/image/ColorCycle.h"
#include "chart/legend/ContourLegend.h"
#include "chart/legend/LegendArrangement.h"
#include "chart/legend/LegendDrawing.h"
#include "chart/legend/LegendItems.h"
#include "chart/marks/Samples.h"
#include "chart/text/Fonts.h"
#include "core/Text.h"
#include "graph3d/Contours3D.h"

namespace qg {
namespace {

constexpr int kMaxBandTexts = 1026;
constexpr int kNoSubset = -1;

bool ListsBands(const Graph3DState& graph) {
    return !graph.IsScatter() && graph.contours.showLegend &&
           (graph.contours.HasColorPlane() || graph.options.working.plottingMethod == QGSPM_SURFACECONTOUR);
}

bool IsColorBar(const ChartState& chart, const Graph3DState& graph) {
    return ListsBands(graph) && chart.legend.contourColors;
}

// The last band starts above the highest value, so the legend has one more than the surface.
int BuildBandTexts(ChartState& chart, const Graph3DState& graph) {
    ContourRange range = ContourRangeOf(graph);
    if (!graph.contours.HasManualLast() && !graph.contours.fromMinimum)
        range.last += range.step * (1 - std::abs(std::fmod(range.last / range.step, 1.0)));
    const int decimals = StepDecimals(graph.scales.y.steps.MajorUnits());
    return BuildContourRanges(chart, {.first = range.first,
                                      .last = range.last,
                                      .step = range.step,
                                      .maxCount = kMaxBandTexts,
                                      .format = [=](double value) { return FormatFixed(value, decimals); }});
}

// A subset or band that the legend lists, and its place in the legend's list, by which a monochrome
// style colours it.
struct ListedEntry {
    int subset = 0;
    int position = 0;
};

// Without a list of the host's, every one of the `available` subsets or bands, unless there is but one
// subset, which has no cell (SubsetCells). With a list, its entry at each place whose number the list holds:
// {2, 0} lists 2 alone, as place 1 is not in it. Entries that name no subset are left out.
std::vector<ListedEntry> ListedEntries(const ChartState& chart, int available) {
    const NCUIntArray& list = chart.legend.subsets;
    std::vector<ListedEntry> entries;
    if (list.IsEmpty()) {
        for (int subset = 0; subset < available && chart.data.subsets != 1; ++subset)
            entries.push_back({subset, subset});
        return entries;
    }
    std::vector<bool> held(static_cast<std::size_t>(list.GetSize()));
    for (const int entry : list)
        if (entry >= 0 && entry < list.GetSize())
            held[static_cast<std::size_t>(entry)] = true;
    for (int position = 0; position < list.GetSize(); ++position) {
        const int subset = list.GetAt(position);
        if (held[static_cast<std::size_t>(position)] && subset >= 0 && subset < available)
            entries.push_back({subset, position});
    }
    return entries;
}

// The cells that the legend makes room for, which need not be the entries listed. A chart of one subset has
// a cell only when the host lists something; bands count whole; subsets count those the list names.
int SubsetCells(const ChartState& chart, const Graph3DState& graph, int bands) {
    const NCUIntArray& list = chart.legend.subsets;
    const int subsets = chart.data.subsets;
    if (subsets == 1)
        return list.IsEmpty() ? 0 : 1;
    if (ListsBands(graph))
        return bands;
    if (list.IsEmpty())
        return std::max(subsets, 0);
    return Saturate(ListedSubsets(chart).size());
}

// A monochrome style colours the legend's entries one after another, skipped places included.
COLORREF CycleColor(const ChartState& chart, int position) {
    ColorCycle cycle;
    for (int skipped = 0; skipped < position; ++skipped)
        cycle.NextSubsetColor(chart);
    return cycle.NextSubsetColor(chart);
}

bool IsMonochrome(const ChartState& chart) {
    return chart.look.working.viewingStyle != QGVS_COLOR;
}

LegendItem ScatterItem(const ChartState& chart, const Graph3DState& graph, const ListedEntry& entry) {
    const Graph3DOptions& options = graph.options.working;
    const int subset = entry.subset;
    const int method =
        graph.IsComparison(subset, chart.data.subsets) ? options.comparisonMethod : options.plottingMethod;
    const bool mono = IsMonochrome(chart);

    LegendItem item = SubsetLegendItem(chart, subset);
    Sample& sample = item.sample;
    sample.color = mono ? MonochromeInk(chart) : SubsetColorAt(chart, subset);
    if (method == QGSCM_POINTS || method == QGSCM_POINTSPLUSLINE) {
        sample.code = SymbolSampleCode(sample.symbol, graph.scatter.dataLineWidth);
    } else if (method == QGSCM_LINE) {
        sample.code = LineSampleCode(chart.subsetStyles.lineStyles.GetAt(subset));
        sample.barOutline = mono ? sample.color : sample.barOutline;
    } else if (mono) {
        sample.color = CycleColor(chart, entry.position);
    }
    return item;
}

LegendItem BandItem(const ChartState& chart, const ListedEntry& entry) {
    LegendItem item = SubsetLegendItem(chart, entry.subset);
    item.sample.color =
        IsMonochrome(chart) ? CycleColor(chart, entry.position) : SubsetColorAt(chart, entry.subset);
    return item;
}

// The cell that the widest subset label or the longest extra text needs.
LegendGrid MeasureGrid(ChartState& chart, const Graph3DState& graph, Canvas& canvas, int count) {
    const LegendLayout& legend = chart.layout.legend;
    LegendGrid grid;
    grid.count = count;
    grid.room = chart.layout.graph.Extent();
    const auto consider = [&](const std::string& text) {
        if (const int width = LegendCellWidth(chart, canvas, text); width > grid.cellWidth) {
            grid.cellWidth = width;
            grid.widestText = text;
        }
    };

    const CLabelArray& labels = chart.data.subsetLabels;
    if (ListsBands(graph))
        std::ranges::for_each(labels, consider);
    else
        consider(labels.GetLabel(CalcMaxLabelWidth(chart, canvas, legend.font, SubsetChoice::All).index));
    grid.fittedText = grid.widestText;

    if (!chart.legend.extraTypes.IsEmpty() && !chart.legend.extraTexts.IsEmpty())
        consider(std::ranges::max(chart.legend.extraTexts, {}, &std::string::size));
    if (IsLegendAtSide(chart.legend))
        grid.cellWidth = std::max(grid.cellWidth, MinSideCellWidth(legend));
    return grid;
}

void LayoutLegendArea(ChartState& chart, const Graph3DState& graph, Canvas& canvas) {
    ResetLegendLayout(chart);
    chart.layout.legend.items.clear();
    if (!chart.legend.show)
        return;

    int available = chart.data.subsets;
    if (ListsBands(graph)) {
        available = BuildBandTexts(chart, graph);
    } else if (!graph.IsScatter()) {
        chart.data.subsetLabels.RemoveAll();
        chart.legend.subsets = {kNoSubset};
    }
    // A row that flows counts an extra entry by its type, a grid by its text.
    const LegendSettings& settings = chart.legend;
    const bool listsExtras = chart.look.working.showAnnotations && !settings.extraTypes.IsEmpty();
    const int extras = listsExtras ? settings.extraTypes.GetSize() : 0;
    const int extraCells = !listsExtras                ? 0
                           : IsFlowingLegend(settings) ? extras
                                                       : settings.extraTexts.GetSize();
    const int count = SatAdd(SubsetCells(chart, graph, available), extraCells);

    if (IsColorBar(chart, graph)) {
        const int rangeCell = MeasureGrid(chart, graph, canvas, count).cellWidth;
        LayoutContourLegend(chart, count, ContourLegendCellWidth(chart, canvas, rangeCell, kMaxBandTexts));
        return;
    }
    if (count == 0 || count > kMaxShownLegendEntries)
        return;
    for (const ListedEntry& entry : ListedEntries(chart, available)) {
        if (chart.layout.legend.items.size() >= kMaxLegendItems)
            break;
        AddLegendItem(chart, canvas,
                      graph.IsScatter() ? ScatterItem(chart, graph, entry) : BandItem(chart, entry));
    }
    for (int extra = 0; extra < extras; ++extra)
        AddLegendItem(chart, canvas, ExtraLegendItem(chart, extra));
    if (!settings.subsets.IsEmpty())
        OrderLegendItems(chart.layout.legend, settings.subsets.Span());

    if (IsFlowingLegend(chart.legend))
        LayoutLegendFlow(chart.layout.legend, chart.layout.graph.Width());
    else
        LayoutLegendGrid(chart, canvas, MeasureGrid(chart, graph, canvas, count));
}

ContourBar PlaceColorBar(const ChartState& chart) {
    constexpr double kWidthShare = 0.9;
    constexpr double kIndentShare = 0.05;
    constexpr double kTopBaseline = 0.8;  // font heights
    const ChartLayout& layout = chart.layout;
    const Rect& graph = layout.graph;
    const double height = layout.legend.font.height;
    const int belowShadow = layout.shadow.dy + layout.shadow.dy / 3;
    return {.left = SatAdd(graph.left, SatAdd(layout.shadow.dx, Scale(graph.Width(), kIndentShare))),
            .width = Scale(graph.Width(), kWidthShare),
            .baseline = chart.legend.location == QGLL_TOP ? SatAdd(graph.top, ToInt(kTopBaseline * height))
                                                          : ToInt(2 * height + graph.bottom + belowShadow),
            .firstBoxTop = ToInt(graph.bottom - height),
            .labelRoom = ToInt(graph.Height() - 2 * height)};
}

}  // namespace

bool HasLegend(const ChartState& chart, const Graph3DState& graph) {
    return graph.IsScatter() || ListsBands(graph) || !chart.legend.extraTypes.IsEmpty();
}

void ShrinkGraphForLegend(ChartState& chart, const Graph3DState& graph, Canvas& canvas) {
    constexpr double kGapAboveBottomLegend = 0.4;  // font heights; a shadow makes a gap of its own
    LayoutLegendArea(chart, graph, canvas);
    TakeLegendBand(chart);

    ChartLayout& layout = chart.layout;
    if (chart.legend.location == QGLL_BOTTOM && chart.style.borderStyle != QGBS_SHADOW)
        layout.graph.bottom =
            SatSub(layout.graph.bottom, Scale(layout.legend.font.height, kGapAboveBottomLegend));
}

void DrawLegend3D(const ChartState& chart, const Graph3DState& graph, Canvas& canvas) {
    if (IsColorBar(chart, graph))
        DrawContourLegend(chart, canvas, PlaceColorBar(chart));
    else
        DrawLegendBesideGraph(chart, canvas, chart.layout.legend.font.height / 2);
}

}  // namespace qg
