// Finds the axes and groups of axes that have something to graph, and shares the height among them.
#include "xygraph/GraphedAxes.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "xygraph/AxisRanges.h"

namespace qg {
namespace {

constexpr float kSmallestShare = 0.05F;
constexpr float kLargestShare = 0.95F;
constexpr float kSmallestTotal = 0.99F;
constexpr float kLargestTotal = 1.01F;

bool HasGroups(const XyState& xy) {
    return !xy.multi.axesPerGroup.IsEmpty();
}

// The shares at these places, as parts of their sum. Empty when they have no sum.
NCFloatArray NormalizedShares(const NCFloatArray& shares, std::span<const int> places) {
    float sum = 0.0F;
    for (const int place : places) {
        sum += shares.GetAt(place);
    }
    NCFloatArray result;
    if (sum > 0.0F) {
        for (const int place : places) {
            result.Add(shares.GetAt(place) / sum);
        }
    }
    return result;
}

// A zoom along X keeps every axis that has subsets, at its whole height.
void ZoomOnlyX(XyState& xy, const ByAxis<std::vector<int>>& subsets) {
    XyZoom& zoom = xy.zoom;
    zoom.axes.RemoveAll();
    for (int axis = 0; axis < kMaxAxes; ++axis) {
        if (!subsets[axis].empty()) {
            const int slot = zoom.axes.Add(axis);
            zoom.y[slot] = {FullYRange(xy, axis, YSide::Left), FullYRange(xy, axis, YSide::Right)};
        }
    }
    zoom.proportions =
        HasGroups(xy) ? NCFloatArray{} : NormalizedShares(xy.multi.proportions, zoom.axes.Span());
}

void ChooseZoomAxes(XyState& xy, const ByAxis<std::vector<int>>& subsets) {
    XyZoom& zoom = xy.zoom;
    if (!zoom.zoomed) {
        zoom.axes.RemoveAll();
        zoom.proportions.RemoveAll();
    } else if (zoom.style == QGZS_HORIZONTAL) {
        ZoomOnlyX(xy, subsets);
    } else if (xy.axisCount == 1) {
        zoom.axes = {0};
    }
}

void ChooseGraphedGroups(XyState& xy) {
    std::vector<GraphedGroup>& groups = xy.graphed.groups;
    groups.clear();
    for (const GraphedAxis& graphed : xy.graphed.axes) {
        const int group = xy.GroupOf(graphed.axis);
        if (group < 0) {
            continue;
        }
        if (groups.empty() || groups.back().group != group) {
            groups.push_back({group, {}});
        }
        groups.back().axes.push_back(graphed.axis);
    }
}

bool AreValidShares(const NCFloatArray& shares, int regions) {
    const float total = std::accumulate(shares.begin(), shares.end(), 0.0F);
    return shares.GetSize() >= regions && total >= kSmallestTotal && total <= kLargestTotal &&
           std::ranges::all_of(shares,
                               [](float share) { return share >= kSmallestShare && share <= kLargestShare; });
}

// The height is shared among the groups or, without groups, among the axes.
int RegionCount(const XyState& xy) {
    return HasGroups(xy) ? std::min(xy.multi.axesPerGroup.GetSize(), kMaxAxes) : xy.axisCount;
}

void RepairGroupsAndShares(XyState& xy) {
    MultiAxisSettings& multi = xy.multi;
    if (multi.axesPerGroup.GetSize() == 1 && multi.axesPerGroup.GetAt(0) < 2) {
        multi.axesPerGroup.RemoveAll();
    }
    const int regions = RegionCount(xy);
    if (!AreValidShares(multi.proportions, regions)) {
        multi.proportions.SetSize(regions);
        std::ranges::fill(multi.proportions, 1.0F / static_cast<float>(regions));
    }
}

// The numbers of the graphed groups or, without groups, of the graphed axes.
std::vector<int> GraphedRegions(const XyState& xy) {
    std::vector<int> regions;
    if (HasGroups(xy)) {
        std::ranges::transform(xy.graphed.groups, std::back_inserter(regions), &GraphedGroup::group);
    } else {
        std::ranges::transform(xy.graphed.axes, std::back_inserter(regions), &GraphedAxis::axis);
    }
    return regions;
}

// Empty when no zoom decides the shares.
NCFloatArray ZoomedShares(const XyState& xy, std::span<const int> regions) {
    const NCFloatArray& shares = xy.zoom.proportions;
    if (!xy.zoom.Applied()) {
        return {};
    }
    if (shares.GetSize() == std::ssize(regions)) {
        return shares;
    }
    return HasGroups(xy) ? NormalizedShares(shares, regions) : NCFloatArray{};
}

}  // namespace

void ChooseGraphedAxes(XyState& xy) {
    RepairGroupsAndShares(xy);

    ByAxis<std::vector<int>> subsets;
    for (const int subset : xy.graphed.subsets) {
        if (subset < std::ssize(xy.roles)) {
            subsets[xy.Role(subset).axis].push_back(subset);
        }
    }
    ChooseZoomAxes(xy, subsets);

    // The sides stay those of the image that is showing, until the next build marks them anew.
    std::vector<GraphedAxis>& graphed = xy.graphed.axes;
    const bool zoomChooses = xy.zoom.Applied() && !xy.zoom.axes.IsEmpty();
    std::size_t slots = 0;
    graphed.resize(kMaxAxes);
    for (int axis = 0; axis < kMaxAxes; ++axis) {
        if (!subsets[axis].empty() && (!zoomChooses || xy.zoom.axes.Contains(axis))) {
            graphed[slots].axis = axis;
            graphed[slots++].subsets = std::move(subsets[axis]);
        }
    }
    graphed.resize(slots);
    ChooseGraphedGroups(xy);
}

void ShareHeight(XyState& xy) {
    MultiAxisSettings& multi = xy.multi;
    const int regionCount = RegionCount(xy);
    const std::vector<int> regions = GraphedRegions(xy);
    multi.workingProportions = ZoomedShares(xy, regions);
    if (!multi.workingProportions.IsEmpty()) {
        return;
    }
    if (std::ssize(regions) == regionCount) {
        multi.workingProportions.SetData(multi.proportions.Span().data(), regionCount);
    } else {
        multi.workingProportions = NormalizedShares(multi.proportions, regions);
    }
}

}  // namespace qg
