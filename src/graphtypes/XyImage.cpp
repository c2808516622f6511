// The steps that the images of the graph, the scientific graph and the polar graph have in common.
#include "graphtypes/XyImage.h"

#include "chart/tables/TableLayout.h"
#include "chart/text/Fonts.h"
#include "chart/text/Titles.h"
#include "xygraph/PlotMethods.h"

namespace qg {
namespace {

constexpr int kLayoutAttempts = 4;

// A subset is drawn against the sides of its own method code, unless the host listed it for the right axis or
// the top one, and those sides are drawn.
void MarkSubsets(XyState& xy, GraphedAxis& axis) {
    axis.has = {false, xy.y[axis.axis].right.forced != 0};
    for (const int subset : axis.subsets) {
        const SubsetRole role = xy.Role(subset);
        axis.has[role.ySide] = true;
        xy.mode.hasX[role.xSide] = true;
    }
}

}  // namespace

void ResetHotSpots(ChartState& chart, XyState& xy, const Canvas& canvas) {
    HotSpots& hotSpots = chart.hotSpots;
    if (canvas.IsFullBuild()) {
        hotSpots.Clear();
        xy.results.axisNumberCount = 0;
        return;
    }
    hotSpots.data.Clear();
    if (canvas.Records(Layer::Legend)) {
        hotSpots.subsetLabels.Clear();
    }
    // A grid behind the data is drawn with them; one in front stays from the last full build.
    if (!xy.choices.working.gridInFront) {
        hotSpots.axisBands.Clear();
        for (const int kind : {QGHS_YAXISNUMBER, QGHS_RYAXISNUMBER, QGHS_XAXISNUMBER, QGHS_TXAXISNUMBER}) {
            hotSpots.labels.Remove(kind);
        }
        xy.results.axisNumberCount = 0;
    }
}

void MarkAxisSides(const ChartState& chart, XyState& xy) {
    xy.mode.hasX = {false, false};
    for (GraphedAxis& axis : xy.graphed.axes) {
        MarkSubsets(xy, axis);
    }
    if (chart.objectType == QGO_SGRAPH) {
        xy.mode.hasX.top |= xy.x.top.forced != 0;
    } else {
        xy.mode.hasX = {true, chart.objectType == QGO_GRAPH && HasSubsetMethods(xy) && xy.mode.hasX.top};
    }
}

bool FitLayout(ChartState& chart, Canvas& canvas, const std::function<LayoutResult()>& attempt) {
    LayoutResult result = LayoutResult::Retry;
    for (int i = 0; i < kLayoutAttempts && result == LayoutResult::Retry; ++i) {
        CalcFontSizes(chart, canvas);
        LayoutTitles(chart);
        LayoutTableAnnotations(chart, canvas, TableSet::Desk);
        result = attempt();
    }
    return result == LayoutResult::Done;
}

}  // namespace qg
