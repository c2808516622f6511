// The places round a point, in the order they are tried, and where the searches among them stopped.
#include "core/PlaceSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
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

// The narrowest label that reaches to both sides of the point when centred on it, so that every wider one
// holds it; a narrower one may have no units at all.
constexpr int kNarrowest = 2;

// The widest power of two that a label's width holds: what the labels a little narrower that come after it
// learn from.
int ProbeWidth(int width) {
    return width < kNarrowest ? width : static_cast<int>(std::bit_floor(static_cast<unsigned>(width)));
}

// The runs kept for labels of one height at a point and radii, at most: a few for each search there, so that
// they grow with the labels, and no more than each search can read and join at little cost.
constexpr std::size_t kRunsPerSearch = 8;
constexpr std::size_t kMostRuns = 1024;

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

PlaceSearch::Known PlaceSearch::Recall(Point at, Size label, Size radii, int count) const {
    Known known{.furthest{.radii = radii}};
    for (auto height = m_stops.lower_bound({at, radii, std::numeric_limits<int>::min()});
         height != m_stops.end() && height->first.at == at && height->first.radii == radii; ++height) {
        const auto& byWidth = height->second.byWidth;
        if (!byWidth.empty()) {
            known.looked = std::max(known.looked, byWidth.back().second.Place(count));
        }
        if (height->first.height > label.height) {
            continue;
        }
        const auto wider = std::ranges::upper_bound(byWidth, label.width, {}, &WidthStop::first);
        if (wider != byWidth.begin() && std::prev(wider)->second.Progress() > known.furthest.Progress()) {
            known.furthest = std::prev(wider)->second;
        }
        // Those of shorter labels hold too, but joining every height's would cost each search a pass over
        // them all.
        if (height->first.height == label.height) {
            std::ranges::copy_if(height->second.taken, std::back_inserter(known.taken),
                                 [&](const Run& run) { return run.width <= label.width; });
        }
    }
    return known;
}

void PlaceSearch::Remember(Stops& stops, int width, const Stop& stop) {
    auto& byWidth = stops.byWidth;
    auto at = std::ranges::upper_bound(byWidth, width, {}, &WidthStop::first);
    if (at != byWidth.begin() && std::prev(at)->second.Progress() >= stop.Progress()) {
        return;
    }
    if (at != byWidth.begin() && std::prev(at)->first == width) {
        std::prev(at)->second = stop;
    } else {
        at = std::next(byWidth.insert(at, {width, stop}));
    }
    // Wider labels that got no further gain nothing from their own stops any more.
    const auto further = std::find_if(
        at, byWidth.end(), [&](const WidthStop& wider) { return wider.second.Progress() > stop.Progress(); });
    byWidth.erase(at, further);
}

PlaceSearch::Runs PlaceSearch::Narrowest(const Runs& a, const Runs& b) {
    // Each list's edges ascend already.
    const auto edgesOf = [](const Runs& runs) {
        std::vector<std::int64_t> edges;
        for (const Run& run : runs) {
            edges.push_back(run.first);
            edges.push_back(run.end);
        }
        return edges;
    };
    std::vector<std::int64_t> edges;
    std::ranges::merge(edgesOf(a), edgesOf(b), std::back_inserter(edges));
    edges.erase(std::ranges::unique(edges).begin(), edges.end());
    RunWalk fromA{a};
    RunWalk fromB{b};
    Runs joined;
    for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge) {
        const std::int64_t first = edges[edge];
        const int width = std::min(fromA.WidthAt(first), fromB.WidthAt(first));
        if (width == RunWalk::kNone) {
            continue;
        }
        if (!joined.empty() && joined.back().end == first && joined.back().width == width) {
            joined.back().end = edges[edge + 1];
        } else {
            joined.push_back({first, edges[edge + 1], width});
        }
    }
    return joined;
}

void PlaceSearch::Learn(Stops& stops, const Runs& taken) {
    ++stops.searches;
    if (taken.empty()) {
        return;
    }
    // What is kept grows with the labels, not with the places they looked at.
    Runs joined = Narrowest(stops.taken, taken);
    if (joined.size() <= std::min(kRunsPerSearch * stops.searches, kMostRuns)) {
        stops.taken = std::move(joined);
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
    auto [stop, taken, looked] = Recall(at, label, radii, count);
    Stops& stops = m_stops[{at, radii, label.height}];
    std::optional<Rect> tried;
    if (stop.triedOffset) {
        tried = RectAwayFrom(at, *stop.triedOffset, label);
    }
    const auto offsetAt = [&](int angle) {
        const auto [cosine, sine] = m_factorsAt[static_cast<std::size_t>(angle)];
        return Point{Scale(stop.radii.width, cosine), Scale(stop.radii.height, sine)};
    };

    // Up to where any label at this point got, this one looks at places already found taken; there it also
    // asks about a label somewhat narrower, so that later ones can pass over where that had no room.
    const Size probe{ProbeWidth(label.width), label.height};
    const bool probes = probe.width >= kNarrowest;
    RunWalk known{taken};
    Runs learnt;
    std::optional<Rect> noRoom;  // the probe's rectangle at the place before, if it found no room there

    // Passes over the places of the round from stop.angle to `last`, as if each had been tried.
    const auto passTo = [&](int last) {
        stop.angle = last;
        stop.triedOffset = offsetAt(last);
        tried = RectAwayFrom(at, *stop.triedOffset, label);
        noRoom.reset();
        ++stop.angle;
    };
    // Tries the place at stop.angle, and moves on unless it is free.
    const auto tryPlace = [&]() {
        const std::int64_t place = stop.Place(count);
        if (known.WidthAt(place) != RunWalk::kNone) {
            // On to the run's last place in this round.
            const std::int64_t roundStart = place - stop.angle;
            passTo(static_cast<int>(std::min<std::int64_t>(known.at->end - 1 - roundStart, count - 1)));
            return false;
        }
        const Point offset = offsetAt(stop.angle);
        const Rect rect = RectAwayFrom(at, offset, label);
        if (rect != tried && isFree(rect)) {
            return true;
        }
        if (probes && place < looked) {
            const Rect narrower = RectAwayFrom(at, offset, probe);
            if (narrower == rect || narrower == noRoom || (rect != tried && !isFree(narrower))) {
                if (!learnt.empty() && learnt.back().end == place) {
                    ++learnt.back().end;
                } else {
                    learnt.push_back({place, place + 1, probe.width});
                }
                noRoom = narrower;
            } else {
                noRoom.reset();
            }
        }
        tried = rect;
        stop.triedOffset = offset;
        ++stop.angle;
        return false;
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
    // where all are taken; true once one is free.
    const auto findIn = [&](auto& self, int node, int first, int end) -> bool {
        if (end <= stop.angle) {
            return false;
        }
        if (end - first == 1 || !skips) {
            while (stop.angle < end) {
                if (tryPlace()) {
                    return true;
                }
            }
            return false;
        }
        if (allTaken(m_factors[static_cast<std::size_t>(node)])) {
            passTo(end - 1);
            return false;
        }
        const int middle = first + (end - first) / 2;
        return self(self, 2 * node, first, middle) || self(self, 2 * node + 1, middle, end);
    };

    // Small radii give the same place at many angles and stop growing. Nothing is taken between two tries,
    // so a place is not tried twice running, nor a round that would repeat the last.
    for (; !stop.exhausted && stop.round < rounds; ++stop.round, stop.angle = 0) {
        if (findIn(findIn, 1, 0, count)) {
            Learn(stops, learnt);
            Remember(stops, label.width, stop);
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
    Learn(stops, learnt);
    Remember(stops, label.width, stop);
    return {tried.value_or(Rect{}), false};
}

}  // namespace qg
