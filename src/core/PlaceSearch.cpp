// The places round a point, in the order they are tried, and where the searches among them stopped.
#include "core/PlaceSearch.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "core/Numeric.h"

namespace qg {
namespace {

constexpr float kGrowthFactor = 1.1F;
constexpr float kRadiansPerDegree = 0.0174532F;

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

// Both edges of a label along one axis: it reaches away from the point, or is centred on it. Either way a
// longer label's edges hold a shorter one's, which the searches rely on.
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

}  // namespace

PlaceSearch::Stop PlaceSearch::Furthest(const StopsBySize& stops, Size label, Size radii) {
    Stop furthest{.radii = radii};
    for (auto height = stops.begin(); height != stops.upper_bound(label.height); ++height) {
        const auto& byWidth = height->second;
        if (const auto wider = byWidth.upper_bound(label.width); wider != byWidth.begin()) {
            const Stop& stop = std::prev(wider)->second;
            if (stop.Progress() > furthest.Progress()) {
                furthest = stop;
            }
        }
    }
    return furthest;
}

void PlaceSearch::Remember(StopsBySize& stops, Size label, const Stop& stop) {
    auto& byWidth = stops[label.height];
    auto wider = byWidth.upper_bound(label.width);
    if (wider != byWidth.begin() && std::prev(wider)->second.Progress() >= stop.Progress()) {
        return;
    }
    // Wider labels that got no further gain nothing from their own stops any more.
    const auto at = byWidth.insert_or_assign(label.width, stop).first;
    for (wider = std::next(at); wider != byWidth.end() && wider->second.Progress() <= stop.Progress();) {
        wider = byWidth.erase(wider);
    }
}

PlaceSearch::Found PlaceSearch::Find(const NCUIntArray& angles, int rounds, Point at, Size label, Size radii,
                                     const IsFree& isFree) {
    if (rounds != m_rounds || angles != m_angles) {
        m_stops.clear();
        m_rounds = rounds;
        m_angles = angles;
    }
    const int count = std::max(angles.GetSize(), 1);
    StopsBySize& stops = m_stops[{at.x, at.y, radii.width, radii.height}];
    Stop stop = Furthest(stops, label, radii);
    std::optional<Rect> tried;
    if (stop.triedOffset) {
        tried = RectAwayFrom(at, *stop.triedOffset, label);
    }

    // Small radii give the same place at many angles and stop growing. Nothing is taken between two tries,
    // so a place is not tried twice running, nor a round that would repeat the last.
    for (; !stop.exhausted && stop.round < rounds; ++stop.round, stop.angle = 0) {
        for (; stop.angle < count; ++stop.angle) {
            const Point offset = OffsetAt(angles.GetAt(stop.angle), stop.radii);
            const Rect rect = RectAwayFrom(at, offset, label);
            if (rect != tried && isFree(rect)) {
                Remember(stops, label, stop);
                return {rect, true};
            }
            tried = rect;
            stop.triedOffset = offset;
        }
        const Size grown{Scale(stop.radii.width, kGrowthFactor), Scale(stop.radii.height, kGrowthFactor)};
        if (grown == stop.radii) {
            break;
        }
        stop.radii = grown;
    }
    // None is free: the label goes to the last place tried.
    stop.exhausted = true;
    Remember(stops, label, stop);
    return {tried.value_or(Rect{}), false};
}

}  // namespace qg
