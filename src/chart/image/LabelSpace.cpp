// The search for a free place for a label.
#include "chart/image/LabelSpace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "chart/ChartLayout.h"

namespace qg {
namespace {

constexpr int kMaxGrowthLimit = 100;
constexpr float kGrowthFactor = 1.1F;
constexpr float kRadiansPerDegree = 0.0174532F;
constexpr int kLastAngleIfFree = 3;

int GrowthLimit(const LabelPlacement& settings) {
    return std::clamp(settings.growthLimit, 0, kMaxGrowthLimit);
}

// Y grows downward, so 90 degrees lies below the point.
Point OffsetAt(int degrees, Size radii) {
    switch (degrees) {
        case 0:
            return {radii.width, 0};
        case 90:
            return {0, radii.height};
        case 180:
            return {SatSub(0, radii.width), 0};
        case 270:
            return {0, SatSub(0, radii.height)};
        default:
            const double radians = static_cast<float>(degrees) * kRadiansPerDegree;
            return {Scale(radii.width, std::cos(radians)), Scale(radii.height, std::sin(radians))};
    }
}

// Both edges of a label along one axis: it reaches away from the point, or is centred on it.
std::pair<int, int> EdgesAwayFrom(int at, int offset, int length) {
    const int edge = SatAdd(at, offset);
    if (offset == 0) {
        return {SatSub(at, length / 2), SatAdd(at, length / 2)};
    }
    return offset > 0 ? std::pair(edge, SatAdd(edge, length)) : std::pair(SatSub(edge, length), edge);
}

Rect RectAwayFrom(Point at, Point offset, Size label) {
    const auto [left, right] = EdgesAwayFrom(at.x, offset.x, label.width);
    const auto [top, bottom] = EdgesAwayFrom(at.y, offset.y, label.height);
    return {left, top, right, bottom};
}

bool AllowsOnePlace(LabelFit fit) {
    return fit != LabelFit::Always && fit != LabelFit::IfFree;
}

}  // namespace

bool LabelSpace::SearchOrder::operator()(const Search& a, const Search& b) const {
    const auto key = [](const Search& search) {
        return std::tuple(search.at.x, search.at.y, search.label.width, search.label.height,
                          search.radii.width, search.radii.height);
    };
    return key(a) < key(b);
}

void LabelSpace::Clear() {
    m_occupied.Clear();
    m_searches.clear();
}

void LabelSpace::ForgetSearchesUnlessFor(const LabelPlacement& settings) {
    if (settings.growthLimit != m_searchedWith.growthLimit || settings.angles != m_searchedWith.angles) {
        m_searches.clear();
        m_searchedWith.growthLimit = settings.growthLimit;
        m_searchedWith.angles = settings.angles;
    }
}

void LabelSpace::BuildExclusionRects(const Rect& graph) {
    Clear();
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
    Occupy(rect);
    return rect;
}

std::optional<Rect> LabelSpace::CalcAngleOffset(const LabelPlacement& settings, Point at, Size label,
                                                Size radii, LabelFit fit) {
    m_growthLimitUsed = true;
    const int rounds = GrowthLimit(settings) + 1;               // the first, and one at each larger distance
    const int angles = std::max(settings.angles.GetSize(), 1);  // an empty list reads as 0 degrees

    // Only the first free place will do: every place that an earlier search of the same label here tried
    // before it stopped is still taken, so the search goes on from where that one stopped.
    const bool resumable = fit == LabelFit::Always;
    ForgetSearchesUnlessFor(settings);
    const Search search{at, label, radii};
    SearchState state{.radii = radii};
    if (const auto earlier = m_searches.find(search); resumable && earlier != m_searches.end()) {
        state = earlier->second;
    }

    // Small radii give the same place at many angles and stop growing. Nothing is taken between two tries,
    // so a place is not tried twice running, nor a round that would repeat the last.
    for (; !state.exhausted && state.round < rounds; ++state.round, state.angle = 0) {
        for (; state.angle < angles; ++state.angle) {
            const Rect rect =
                RectAwayFrom(at, OffsetAt(settings.angles.GetAt(state.angle), state.radii), label);
            if (rect != state.tried && OccupyIfFree(rect)) {
                if (resumable) {
                    m_searches.insert_or_assign(search, state);
                }
                return rect;
            }
            state.tried = rect;
            if (AllowsOnePlace(fit) || (fit == LabelFit::IfFree && state.angle == kLastAngleIfFree)) {
                return std::nullopt;
            }
        }
        const Size grown{Scale(state.radii.width, kGrowthFactor), Scale(state.radii.height, kGrowthFactor)};
        if (grown == state.radii) {
            break;
        }
        state.radii = grown;
    }
    // None is free: the label goes to the last place tried.
    state.exhausted = true;
    const Rect last = state.tried.value_or(Rect{});
    Occupy(last);
    if (resumable) {
        m_searches.insert_or_assign(search, state);
    }
    return last;
}

void LabelSpace::WriteBackGrowthLimit(LabelPlacement& settings) {
    if (std::exchange(m_growthLimitUsed, false)) {
        settings.growthLimit = GrowthLimit(settings);
    }
}

}  // namespace qg
