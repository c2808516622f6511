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

// The cosine and sine of an angle, by which the radii scale to give a place's offset. Y grows downward, so
// 90 degrees lies below the point.
std::pair<double, double> FactorsAt(int degrees) {
    switch (degrees) {
        case 0:
            return {1, 0};
        case 90:
            return {0, 1};
        case 180:
            return {-1, 0};
        case 270:
            return {0, -1};
        default:
            const double radians = static_cast<float>(degrees) * kRadiansPerDegree;
            return {std::cos(radians), std::sin(radians)};
    }
}

// The least and the greatest of a radius scaled by a factor between two.
std::pair<int, int> ScaledBetween(int radius, double low, double high) {
    const int a = Scale(radius, low);
    const int b = Scale(radius, high);
    return std::minmax(a, b);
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

void PlaceSearch::Spread(int node, int first, int end) {
    Factors& factors = m_factors[static_cast<std::size_t>(node)];
    if (end - first == 1) {
        const auto [cosine, sine] = m_factorsAt[static_cast<std::size_t>(first)];
        factors = {cosine, cosine, sine, sine};
        return;
    }
    const int middle = first + (end - first) / 2;
    Spread(2 * node, first, middle);
    Spread(2 * node + 1, middle, end);
    const Factors& a = m_factors[static_cast<std::size_t>(2 * node)];
    const Factors& b = m_factors[static_cast<std::size_t>(2 * node + 1)];
    factors = {std::min(a.lowCosine, b.lowCosine), std::max(a.highCosine, b.highCosine),
               std::min(a.lowSine, b.lowSine), std::max(a.highSine, b.highSine)};
}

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
                                     const IsFree& isFree, const IsTaken& isTaken) {
    const int count = std::max(angles.GetSize(), 1);
    if (rounds != m_rounds || angles != m_angles) {
        m_stops.clear();
        m_rounds = rounds;
        m_angles = angles;
        m_factorsAt.clear();
        for (int angle = 0; angle < count; ++angle) {
            m_factorsAt.push_back(FactorsAt(angles.GetAt(angle)));
        }
        m_factors.assign(4 * static_cast<std::size_t>(count), {});
        Spread(1, 0, count);
    }
    StopsBySize& stops = m_stops[{at.x, at.y, radii.width, radii.height}];
    Stop stop = Furthest(stops, label, radii);
    std::optional<Rect> tried;
    if (stop.triedOffset) {
        tried = RectAwayFrom(at, *stop.triedOffset, label);
    }
    const auto offsetAt = [&](int angle) {
        const auto [cosine, sine] = m_factorsAt[static_cast<std::size_t>(angle)];
        return Point{Scale(stop.radii.width, cosine), Scale(stop.radii.height, sine)};
    };
    // The offsets of a run of angles lie between their extremes, and so do the corners of its places, each
    // the corner of a rectangle at least `least` large: a label's even part, as one centred on the point
    // loses the odd unit. Edges that reach the limits of an int may have come together, so such places
    // are left to be tried.
    const Size least{label.width & ~1, label.height & ~1};
    const bool skips = least.width > 0 && least.height > 0;
    const auto allTaken = [&](const Factors& factors) {
        const auto [left, right] = ScaledBetween(stop.radii.width, factors.lowCosine, factors.highCosine);
        const auto [top, bottom] = ScaledBetween(stop.radii.height, factors.lowSine, factors.highSine);
        const Rect first = RectAwayFrom(at, {left, top}, label);
        const Rect last = RectAwayFrom(at, {right, bottom}, label);
        return first.left > kIntMin && first.top > kIntMin && last.right < kIntMax && last.bottom < kIntMax &&
               isTaken({first.left, first.top, last.left + 1, last.top + 1}, least);
    };
    // Tries the places of the angles from stop.angle up to `end` in the run below `node`, passing over a run
    // where all are taken as if each had been tried; true once one is free.
    const auto findIn = [&](auto& self, int node, int first, int end) -> bool {
        if (end <= stop.angle) {
            return false;
        }
        if (end - first > 1 && skips && allTaken(m_factors[static_cast<std::size_t>(node)])) {
            stop.angle = end - 1;
            stop.triedOffset = offsetAt(stop.angle);
            tried = RectAwayFrom(at, *stop.triedOffset, label);
            ++stop.angle;
            return false;
        }
        if (end - first == 1) {
            const Point offset = offsetAt(stop.angle);
            const Rect rect = RectAwayFrom(at, offset, label);
            if (rect != tried && isFree(rect)) {
                return true;
            }
            tried = rect;
            stop.triedOffset = offset;
            ++stop.angle;
            return false;
        }
        const int middle = first + (end - first) / 2;
        return self(self, 2 * node, first, middle) || self(self, 2 * node + 1, middle, end);
    };

    // Small radii give the same place at many angles and stop growing. Nothing is taken between two tries,
    // so a place is not tried twice running, nor a round that would repeat the last.
    for (; !stop.exhausted && stop.round < rounds; ++stop.round, stop.angle = 0) {
        if (findIn(findIn, 1, 0, count)) {
            Remember(stops, label, stop);
            return {RectAwayFrom(at, offsetAt(stop.angle), label), true};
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
