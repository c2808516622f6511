// The search for a free place for a label.
#include "chart/image/LabelSpace.h"

#include <algorithm>
#include <array>
#include <utility>

#include "chart/ChartLayout.h"

namespace qg {
namespace {

// Finds places for labels by testing rectangles against one shared occupancy. BuildExclusionRects
// comes first for an image and blocks what lies outside the graph. PlaceLabelRect and
// CalcAngleOffset then occupy each rectangle they return, so labels placed earlier restrict the
// later ones.
constexpr int kMaxGrowthLimit = 100;

int GrowthLimit(const LabelPlacement& settings) {
    return std::clamp(settings.growthLimit, 0, kMaxGrowthLimit);
}

bool AllowsOnePlace(LabelFit fit) {
    return fit != LabelFit::Always && fit != LabelFit::IfFree;
}

}  // namespace

void LabelSpace::Clear() {
    m_occupied.Clear();
    m_ellipses.Clear();
}

void LabelSpace::BuildExclusionRects(const Rect& graph) {
    Clear();
    // The four strips overlap in the corners and leave just the graph free.
    Occupy({kBounds.left, kBounds.top, graph.left, kBounds.bottom});
    Occupy({graph.right, kBounds.top, kBounds.right, kBounds.bottom});
    Occupy({kBounds.left, kBounds.top, kBounds.right, graph.top});
    Occupy({kBounds.left, graph.bottom, kBounds.right, kBounds.bottom});
}

bool LabelSpace::OccupyIfFree(const Rect& rect) {
    const bool free = IsFree(rect);
    if (free) {
        Occupy(rect);
    }
    return free;
}

std::optional<Rect> LabelSpace::PlaceLabelRect(Point at, Size label, Size gap, LabelFit fit) {
    const Rect clearance = Rect::Around(at, gap.width, gap.height);
    // For a point at 100, 100, a label of 40 by 10 and a gap of 5, the upper right place starts at
    // 105, 85 and the upper left one at 55, 85.
    const int left = SatSub(clearance.left, label.width);
    const int upper = SatSub(clearance.top, label.height);
    const std::array<std::pair<LabelFit, Point>, 4> corners{{
        {LabelFit::UpperRight, {clearance.right, upper}},
        {LabelFit::UpperLeft, {left, upper}},
        {LabelFit::LowerLeft, {left, clearance.bottom}},
        {LabelFit::LowerRight, {clearance.right, clearance.bottom}},
    }};

    Rect rect;
    for (const auto& [corner, origin] : corners) {
        rect = Rect::FromSize(origin, label);
        if ((!AllowsOnePlace(fit) || fit == corner) && OccupyIfFree(rect)) {
            return rect;
        }
    }
    if (fit != LabelFit::Always) {
        return std::nullopt;
    }
    // The loop has run through, so this is the lower right place, taken although it is occupied.
    Occupy(rect);
    return rect;
}

std::optional<Rect> LabelSpace::CalcAngleOffset(const LabelPlacement& settings, Point at, Size label,
                                                Size radii) {
    m_growthLimitUsed = true;
    // A limit of 250 is clamped to 100 and gives 101 rounds; a negative one gives a single round.
    const int rounds = GrowthLimit(settings) + 1;  // the first, and one at each larger distance
    const Rect place =
        m_ellipses
            .Find(
                settings.angles, rounds, at, label, radii, [this](const Rect& rect) { return IsFree(rect); },
                [this](const Rect& corners, Size size) { return m_occupied.MeetsAtEvery(corners, size); })
            .rect;
    Occupy(place);
    return place;
}

void LabelSpace::WriteBackGrowthLimit(LabelPlacement& settings) {
    // The exchange also clears the flag, so the next write-back needs a new call of
    // CalcAngleOffset.
    if (std::exchange(m_growthLimitUsed, false)) {
        settings.growthLimit = GrowthLimit(settings);
    }
}

}  // namespace qg
