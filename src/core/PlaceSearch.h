// The search for a free place for a label round a point: at each of a list of angles on an ellipse round
// it, then on ellipses ever a tenth larger, until one is free.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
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
// one for a label no larger reached at the same point and radii. A label narrower than those before it
// finds no such stop and looks again at places they found taken; at each one that it finds taken too, it
// also asks about a label of the widest power of two within its width. The runs of places where that had
// no room are passed over by every later label as tall and at least as wide, so that a pile that comes
// ever narrower costs a few passes per halving of the width; a few runs are kept for each search, and no
// more than 1,024 at a point and height, so that what is kept grows with the labels, not with the places.
// Within a round, a run of angles whose places the caller finds all taken at once is passed over, as in a
// crowd of labels at many points.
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
        // Counted from the first place, round by round, with `count` angles a round; past all if exhausted.
        std::int64_t Place(int count) const {
            return exhausted ? std::numeric_limits<std::int64_t>::max() : std::int64_t{round} * count + angle;
        }
    };
    using WidthStop = std::pair<int, Stop>;
    // Places counted from the first, round by round, from `first` up to the one before `end`, where no label
    // of `width` or wider fits.
    struct Run {
        std::int64_t first = 0;
        std::int64_t end = 0;
        int width = 0;
    };
    using Runs = std::vector<Run>;
    // Reads the width of the run at ever later places.
    struct RunWalk {
        static constexpr int kNone = std::numeric_limits<int>::max();

        const Runs& runs;
        Runs::const_iterator at = runs.begin();

        int WidthAt(std::int64_t place) {
            while (at != runs.end() && at->end <= place) {
                ++at;
            }
            return at != runs.end() && at->first <= place ? at->width : kNone;
        }
    };
    // What the searches for labels of one height at one point and radii learnt.
    struct Stops {
        std::vector<WidthStop> byWidth;  // ascending, each further than every narrower one
        Runs taken;                      // ascending and apart
        std::size_t searches = 0;
    };
    struct Key {
        Point at;
        Size radii;
        int height = 0;

        auto Order() const { return std::tuple(at.x, at.y, radii.width, radii.height, height); }
        friend bool operator<(const Key& a, const Key& b) { return a.Order() < b.Order(); }
    };

    // The least and the greatest cosine and sine of a run of angles: the root's run is every angle, and
    // node n's run splits into those of nodes 2n and 2n + 1.
    struct Factors {
        double lowCosine = 0;
        double highCosine = 0;
        double lowSine = 0;
        double highSine = 0;
    };
    void Spread(int node, int first, int end);

    // The furthest stop of a label no larger, the runs of places where none of its height fits that hold
    // this label, and how far any label got.
    struct Known {
        Stop furthest;
        Runs taken;
        std::int64_t looked = 0;
    };
    Known Recall(Point at, Size label, Size radii, int count) const;
    // At each place the narrower of the widths that either finds no room for.
    static Runs Narrowest(const Runs& a, const Runs& b);
    static void Remember(Stops& stops, int width, const Stop& stop);
    static void Learn(Stops& stops, const Runs& taken);

    NCUIntArray m_angles;  // and the rounds, of the searches in m_stops
    int m_rounds = 0;
    std::vector<std::pair<double, double>> m_factorsAt;  // the cosine and sine of each angle
    std::vector<Factors> m_factors;                      // by node
    std::map<Key, Stops> m_stops;
};

}  // namespace qg
