// The legend of the 3-D graph: the subsets of a scatter or the contour bands, and the host's extra entries.
#include "graph3d/Legend3D.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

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

// The subsets or bands to list, of which there are `count`. A single subset needs no legend unless the host
// asks for it.
std::vector<int> ListedEntries(const LegendSettings& settings, int count) {
    std::vector<int> entries;
    if (!settings.subsets.IsEmpty()) {
        std::ranges::copy_if(settings.subsets, std::back_inserter(entries),
                             [&](int entry) { return entry >= 0 && entry < count; });
    } else if (count > 1) {
        entries.resize(std::min(count, kMaxShownLegendEntries + 1));  // one too many is as good as any
        std::iota(entries.begin(), entries.end(), 0);
    }
    return entries;
}

COLORREF CycleColor(const ChartState& chart, int subset) {
    ColorCycle cycle;
    for (int skipped = 0; skipped < subset; ++skipped)
        cycle.NextSubsetColor(chart);
    return cycle.NextSubsetColor(chart);
}

LegendItem ScatterItem(const ChartState& chart, const Graph3DState& graph, int subset) {
    const Graph3DOptions& options = graph.options.working;
    const int method =
        graph.IsComparison(subset, chart.data.subsets) ? options.comparisonMethod : options.plottingMethod;
    const bool mono = chart.look.working.viewingStyle != QGVS_COLOR;

    LegendItem item = SubsetLegendItem(chart, subset);
    Sample& sample = item.sample;
    sample.color = mono ? MonochromeInk(chart) : SubsetColorAt(chart, subset);
    if (method == QGSCM_POINTS || method == QGSCM_POINTSPLUSLINE) {
        sample.code = SymbolSampleCode(sample.symbol, graph.scatter.dataLineWidth);
    } else if (method == QGSCM_LINE) {
        sample.code = LineSampleCode(chart.subsetStyles.lineStyles.GetAt(subset));
        sample.barOutline = mono ? sample.color : sample.barOutline;
    } else if (mono) {
        sample.color = CycleColor(chart, subset);
    }
    return item;
}

LegendItem BandItem(const ChartState& chart, int band) {
    LegendItem item = SubsetLegendItem(chart, band);
    item.sample.color = SubsetColorAt(chart, band);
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
    const std::vector<int> entries = ListedEntries(chart.legend, available);
    const int extras = chart.look.working.showAnnotations ? chart.legend.extraTypes.GetSize() : 0;
    const int count = SatAdd(Saturate(entries.size()), extras);

    if (IsColorBar(chart, graph)) {
        const int rangeCell = MeasureGrid(chart, graph, canvas, count).cellWidth;
        LayoutContourLegend(chart, count, ContourLegendCellWidth(chart, canvas, rangeCell));
        return;
    }
    if (count == 0 || count > kMaxShownLegendEntries)
        return;
    for (const int entry : entries)
        AddLegendItem(chart, canvas,
                      graph.IsScatter() ? ScatterItem(chart, graph, entry) : BandItem(chart, entry));
    for (int extra = 0; extra < extras; ++extra)
        AddLegendItem(chart, canvas, ExtraLegendItem(chart, extra));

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
