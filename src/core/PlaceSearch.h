// The search for a free place for a label round a point: at each of a list of angles on an ellipse round
// it, then on ellipses ever a tenth larger, until one is free.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Arrays.h"
#include "core/Geometry.h"

namespace qg {

// Keeps where earlier searches stopped. Places are only ever taken until Clear, and at any one place the
// rectangle of a label at least as wide and as tall holds that of a smaller one, so every place that a
// smaller label found taken is taken for a larger one too: a search goes on from the furthest place that
// one for a label no larger reached at the same point and radii. A pile of labels at one point thus costs
// a few passes over the places whatever their sizes, unless labels come ever smaller. Within a round, a
// run of angles whose places the caller finds all taken at once is passed over, as in a crowd of labels
// at many points.
class PlaceSearch {
public:
    struct Found {
        Rect rect;
        bool free = false;  // or else no place was free, and this is the last one
    };
    using IsFree = std::function<bool(const Rect&)>;
    // Whether every rectangle of a size, with its upper left corner at any unit of an area, meets one that is
    // taken. It may say no when unsure, and then the places are tried one by one; a yes passes over them.
    using IsTaken = std::function<bool(const Rect& corners, Size size)>;

    // Finds the place for a label, which the caller then takes. Tries `rounds` ellipses, the first of
    // `radii`; an empty list of angles reads as 0 degrees.
    Found Find(const NCUIntArray& angles, int rounds, Point at, Size label, Size radii, const IsFree& isFree,
               const IsTaken& isTaken);
    void Clear() { m_stops.clear(); }

private:
    // Where a search stopped, whatever the size of its label: at the place it found, or past the last.
    struct Stop {
        int round = 0;
        int angle = 0;
        Size radii;                        // of the round
        std::optional<Point> triedOffset;  // of the place tried before this one
        bool exhausted = false;            // no place was free

        auto Progress() const { return std::tuple(exhausted, round, angle); }
    };
    // By height, then by width, each width further than every one below it of the same height.
    using StopsBySize = std::map<int, std::map<int, Stop>>;

    // The least and the greatest cosine and sine of a run of angles: the root's run is every angle, and
    // node n's run splits into those of nodes 2n and 2n + 1.
    struct Factors {
        double lowCosine = 0;
        double highCosine = 0;
        double lowSine = 0;
        double highSine = 0;
    };
    void Spread(int node, int first, int end);

    static Stop Furthest(const StopsBySize& stops, Size label, Size radii);
    static void Remember(StopsBySize& stops, Size label, const Stop& stop);

    NCUIntArray m_angles;  // and the rounds, of the searches in m_stops
    int m_rounds = 0;
    std::vector<std::pair<double, double>> m_factorsAt;             // the cosine and sine of each angle
    std::vector<Factors> m_factors;                                 // by node
    std::map<std::tuple<int, int, int, int>, StopsBySize> m_stops;  // by point and radii
};

}  // namespace qg
