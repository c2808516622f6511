// Brings the host's settings within their limits, and selects the tier that the next image uses.
#include "xygraph/WorkingSettings.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "chart/Diagnostics.h"
#include "xygraph/PlotMethods.h"

namespace qg {
namespace {

// Repairs settings in place and works out from them what the next image graphs. ClampSettings and
// RepairSettings bound the general settings. SelectWorkingSettings repairs both tiers and the
// index lists of the one in force, selects that tier, and fills chart.work and the lists of
// graphed subsets, tabled subsets and points from it. The axis count and xy.roles must be settled
// before that, because the tier repairs loop over the axes and AllSubsets counts the roles.
constexpr int kHotSpotLimit = 900000;
constexpr int kSmallestTextSize = 20;
constexpr int kLargestTextSize = 500;
constexpr int kFewestPointsPerPage = 2;

constexpr int kDefaultLogMinorTickDecades = 7;
constexpr int kDefaultDepthPointLimit = 100;

// Grouped axes have no gaps that could hold a legend.
void RepairLegendStyle(LegendSettings& legend, const XyState& xy) {
    if (legend.style == QGLS_OUTSIDEAXIS && xy.multi.style == QGMA_GROUPED) {
        legend.style = QGLS_INSIDEAXIS;
    }
}

void RepairGridSpacing(AxisSettings& axis) {
    for (double* spacing : {&axis.manualLine, &axis.manualTick}) {
        // Written as a negation so that NaN is replaced along with zero and negative spacings.
        if (!(*spacing > 0.0)) {
            *spacing = 1.0;
        }
    }
}

void RepairTier(const ChartState& chart, const XyState& xy, XyChoices& tier, int& subsetsPerPage) {
    const bool byPointNumber = xy.data.xByPointNumber != 0;
    // Paging by points needs an X axis of point numbers; with real X values all points are
    // graphed.
    if (!byPointNumber || tier.pointsToGraph > chart.data.points) {
        tier.pointsToGraph = chart.data.points;
    }
    // 0 stands for all points until ChoosePoints puts in the number: a page of 1 out of 100 points
    // becomes 0 here and 100 there.
    if (tier.pointsToGraph < kFewestPointsPerPage) {
        tier.pointsToGraph = 0;
    }
    if (!byPointNumber) {
        tier.graphTableMode = QGGT_GRAPH;
    }

    // A page could split the subsets of one high/low figure.
    if (xy.axisCount > 1 || (xy.y[0].highLowStyle != QGHL_NONE && tier.method[0] == QGPM_HIGHLOW)) {
        // 0 means no paging by subsets, and SelectWorkingSettings then leaves scrollSubsets off.
        subsetsPerPage = 0;
    }
    for (int axis = 0; axis < xy.axisCount; ++axis) {
        if (byPointNumber && xy.plot.noStackedMethods && MethodOf(tier.method[axis]).StackedUpright()) {
            tier.method[axis] = QGPM_LINE;
        }
    }
}

// A host reads and sets a list of indexes only as far as the count reaches, so cells left beyond a count that
// was lowered are not graphed: each would be one more copy of a subset or point to draw.
void DropInvalidIndexes(NCUIntArray& list, int count, int diagnostic) {
    // Cells cut off here cause no diagnostic, unlike the bad indexes dropped below.
    if (list.GetSize() > count) {
        list.SetSize(count);
    }
    // The result is the leftover tail, whose size is the number dropped. With a count of 4, {0, 7,
    // 2, -1} becomes {0, 2}, in the same order, with two diagnostics.
    const auto dropped = std::ranges::remove_if(list, [&](int index) { return index < 0 || index >= count; });
    const int droppedCount = Saturate(dropped.size());
    list.SetSize(list.GetSize() - droppedCount);
    for (int i = 0; i < droppedCount; ++i) {
        Diagnose(diagnostic);
    }
}

void ChooseSubsets(XyState& xy) {
    const NCUIntArray& selected = xy.choices.working.randomSubsets;
    // A selection is taken in the host's order, duplicates included.
    xy.graphed.subsets = selected.IsEmpty() ? AllSubsets(xy) : std::vector(selected.begin(), selected.end());
    ChooseTabledSubsets(xy);
}

void ChoosePoints(ChartState& chart, XyState& xy) {
    XyChoices& working = xy.choices.working;
    const int points = std::max(chart.data.points, 0);
    if (working.pointsToGraph == 0) {
        working.pointsToGraph = points;
    }

    if (!working.randomPointsMode) {
        // The first point counts from 1. With 100 points and a page of 20 it is held to 1..81, and
        // 81 shows indexes 80 to 99. RepairTier keeps the page no longer than the data, so the
        // upper limit does not fall below 1, as std::clamp requires.
        const int first = std::clamp(xy.scroll.firstPoint, 1, points - working.pointsToGraph + 1);
        xy.graphed.points = IndexList::Run(first - 1, working.pointsToGraph);
    } else if (working.randomPoints.IsEmpty()) {
        xy.graphed.points = IndexList::Run(0, points);
    } else {
        xy.graphed.points = IndexList::Of({working.randomPoints.begin(), working.randomPoints.end()});
    }

    const bool selected = working.randomPointsMode == QGRP_SELECTED;
    // Selected points are shown together: the page takes the length of the list, and no scroll bar
    // is wanted even if that is less than all points.
    if (selected) {
        working.pointsToGraph = xy.graphed.points.Count();
    }
    chart.work.scrollPoints = !selected && working.pointsToGraph != points;
}

}  // namespace

void ClampSettings(ChartState& chart, XyState& xy) {
    chart.data.subsets = std::max(chart.data.subsets, 1);
    chart.data.points = std::max(chart.data.points, 1);
    xy.plot.hotSpotLimit = kHotSpotLimit;
    RepairLegendStyle(chart.legend, xy);

    xy.multi.separatorSize = ValidSeparatorSize(xy.multi.separatorSize);
    if (xy.axisOptions.logMinorTickDecades < 1) {
        xy.axisOptions.logMinorTickDecades = kDefaultLogMinorTickDecades;
    }
    if (xy.plot.depthPointLimit == 0) {
        xy.plot.depthPointLimit = kDefaultDepthPointLimit;
    }
    for (int* size : {&xy.annotations.lineTextSize, &xy.annotations.axisTextSize}) {
        *size = std::clamp(*size, kSmallestTextSize, kLargestTextSize);
    }
    for (Look* tier : {&chart.look.host, &chart.look.user}) {
        // A page that holds all the subsets is no page, so paging is switched off.
        if (tier->subsetsToGraph >= chart.data.subsets) {
            tier->subsetsToGraph = 0;
        }
    }

    // A graph's X data only label its points. The other kinds count points until they get X data.
    const bool noXData = chart.data.x.IsEmpty() && xy.data.x.IsEmpty();
    // An object of type QGO_GRAPH that has X data keeps the host's choice; in the other cases the
    // presence of X data decides.
    if (noXData || chart.objectType != QGO_GRAPH) {
        xy.data.xByPointNumber = noXData;
    }
}

void RepairSettings(ChartState& chart, XyState& xy) {
    RepairLegendStyle(chart.legend, xy);
    xy.workingAxis = 0;
    for (YAxis& axis : xy.y) {
        RepairGridSpacing(axis.left);
        RepairGridSpacing(axis.right);
    }
    RepairGridSpacing(xy.x.bottom);
    RepairGridSpacing(xy.x.top);

    // The negated test also switches dates off when the minimum is NaN.
    if (chart.objectType == QGO_SGRAPH && !(xy.extents.x.bottom.min >= 0.0)) {
        xy.dates.mode = QGSD_NONE;  // there are no negative dates
    }
    DropSingleAxisFeatures(chart, xy);
    if (!chart.data.orientation) {
        xy.data.statistics.RemoveAll();
    }
}

void DropSingleAxisFeatures(ChartState& chart, XyState& xy) {
    if (xy.axisCount == 1) {
        return;
    }
    xy.allow.histogram = xy.allow.horizontalBar = xy.allow.bubble = 0;
    // Statistics are appended to axis 0 alone, so CalcAutoStatSubsets must find no codes when
    // there are several axes.
    xy.data.statistics.RemoveAll();
    xy.limits.shown = QGLR_NONE;
    chart.look.host.subsetsToGraph = chart.look.user.subsetsToGraph = 0;
    xy.multi.severalAxes = 1;
}

void SelectWorkingSettings(ChartState& chart, XyState& xy) {
    // Both tiers are repaired, not just the one in force, since the host can read either.
    RepairTier(chart, xy, xy.choices.host, chart.look.host.subsetsToGraph);
    RepairTier(chart, xy, xy.choices.user, chart.look.user.subsetsToGraph);

    // A reference into the tier itself: the lists have to be repaired before Select, so that the
    // working tier gets the valid indexes.
    XyChoices& inForce = xy.choices.InForce(chart.tiers);
    DropInvalidIndexes(inForce.randomSubsets, chart.data.subsets, QGERR_RANDOMSUBSET);
    if (inForce.randomPointsMode) {
        DropInvalidIndexes(inForce.randomPoints, chart.data.points, QGERR_RANDOMPOINT);
    }

    xy.choices.Select(chart.tiers);
    chart.look.working.subsetsToGraph = chart.look.InForce(chart.tiers).subsetsToGraph;
    chart.work.graphTableMode = inForce.graphTableMode;
    chart.work.scrollSubsets = chart.look.working.subsetsToGraph > 0;
    chart.work.axesSwapped = MethodOf(inForce.method[0]).horizontal;
    // Both calls read the working tier, so they come after Select.
    ChooseSubsets(xy);
    ChoosePoints(chart, xy);
}

std::vector<int> AllSubsets(const XyState& xy) {
    std::vector<int> subsets(xy.roles.size());
    std::iota(subsets.begin(), subsets.end(), 0);
    return subsets;
}

// Copies xy.graphed.subsets in some cases, so that list must be filled first. A histogram is
// tabled with its graphed subsets whatever tableWhat says.
void ChooseTabledSubsets(XyState& xy) {
    const XyChoices& working = xy.choices.working;
    const bool all = working.tableWhat != QGTW_GRAPHED && working.method[0] != QGPM_HISTOGRAM;
    xy.graphed.tabled = all ? AllSubsets(xy) : xy.graphed.subsets;
}

void RestorePagingBeforeZoom(XyState& xy) {
    // Clears the mark even when the zoom does not cover X, so a saved page is used at most once.
    const bool saved = std::exchange(xy.zoom.pagingSaved, false);
    if (xy.zoom.CoversX()) {
        xy.scroll.firstPoint = saved ? xy.zoom.savedFirstPoint : 1;
        xy.scroll.pointPosition = 0;
        // Without a saved page, 0 lets ChoosePoints take all points again.
        xy.choices.host.pointsToGraph = saved ? xy.zoom.savedPointsToGraph : 0;
        xy.choices.user.pointsToGraph = saved ? xy.zoom.savedUserPointsToGraph : 0;
    }
}

}  // namespace qg
