// Contour levels, and the cutting of one grid cell by a level into lines or filled pieces.
#include "core/Contours.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qg {
namespace {

// Edge i lies between corner i and the next corner round the cell.
constexpr std::size_t kEdges = 4;

std::size_t Next(std::size_t index) {
    return (index + 1) % kEdges;
}

// A level that equals either end counts, so a flat edge on the level is crossed too. A NaN height
// fails every comparison, so its edges are not crossed.
bool Crosses(const CellHeights& heights, std::size_t edge, double level) {
    const double a = heights[edge];
    const double b = heights[Next(edge)];
    return (a <= level && level <= b) || (b <= level && level <= a);
}

CellPoint Corner(std::size_t corner) {
    return {corner, corner, 0};
}

CellPoint Crossing(const CellHeights& heights, std::size_t edge, double level) {
    const auto [from, to] = kCellEdges[edge];
    const double start = heights[from];
    const double rise = heights[to] - start;
    // A crossed edge without rise lies on the level, and its first corner stands for it instead of
    // a division by zero. Heights 2 and 6 with level 3 give 0.25.
    return {from, to, rise == 0 ? 0 : (level - start) / rise};
}

// A walk round the cell that sets out uphill from a crossed edge.
struct Walk {
    std::size_t edge;
    bool forward;

    std::size_t CornerAhead() const { return forward ? Next(edge) : edge; }
    void Advance() { edge = forward ? Next(edge) : (edge + kEdges - 1) % kEdges; }
};

std::optional<Walk> StartWalk(const CellHeights& heights, double level) {
    for (std::size_t edge = 0; edge < kEdges; ++edge) {
        if (Crosses(heights, edge, level)) {
            // The corner ahead is then the higher end, and the one behind is at or below the
            // level. Both cuts need this to wrap their points round a high corner.
            return Walk{edge, heights[Next(edge)] > heights[edge]};
        }
    }
    return std::nullopt;
}

// Asked only when no edge is crossed. A cell wholly above nextLevel is left out, as a later band
// covers it.
bool LowestCornerIsInBand(const CellHeights& heights, double level, double nextLevel) {
    return std::ranges::all_of(heights, [&](double height) { return height > level; }) &&
           std::ranges::any_of(heights, [&](double height) { return height <= nextLevel; });
}

}  // namespace

double FirstContourLevel(double minimum, double step, bool fromMinimum) {
    if (fromMinimum) {
        return minimum;
    }
    double whole = 0;
    const double fraction = std::abs(std::modf(minimum / step, &whole));
    // With step 2, a minimum of 7 has the fraction 0.5 and gives 6, while -3 gives -4.
    return minimum - step * (minimum >= 0 ? fraction : 1 - fraction);
}

std::vector<float> ContourLevels(double first, double last, double step) {
    std::vector<float> levels;
    const auto rise = static_cast<float>(step);
    // Written as a negation so that NaN, or a step too small for a float, also ends here.
    if (!(rise > 0)) {
        return levels;
    }
    for (auto level = static_cast<float>(first); level <= last && levels.size() < kMaxContourLevels;
         level += rise) {
        // At 16777216 a float plus 1 rounds back to itself, and the loop would repeat that level
        // up to the limit.
        if (!levels.empty() && level <= levels.back()) {
            break;
        }
        levels.push_back(level);
    }
    return levels;
}

LevelCut CutLevel(const CellHeights& heights, double level) {
    LevelCut cut;
    if (auto walk = StartWalk(heights, level)) {
        // For heights 0, 2, 0, 2 and level 1 the walk meets edges 0, 1, 2, 3, so the pairs enclose
        // corners 1 and 3.
        for (std::size_t step = 0; step < kEdges; ++step, walk->Advance()) {
            if (Crosses(heights, walk->edge, level)) {
                cut.crossings.Add(Crossing(heights, walk->edge, level));
            }
        }
    }
    return cut;
}

BandCut CutBand(const CellHeights& heights, double level, double nextLevel) {
    BandCut cut;
    auto walk = StartWalk(heights, level);
    if (!walk) {
        if (LowestCornerIsInBand(heights, level, nextLevel)) {
            for (std::size_t corner = 0; corner < kEdges; ++corner) {
                cut.storage[0].Add(Corner(corner));
            }
            cut.count = 1;
        }
        return cut;
    }

    cut.crossed = true;
    for (std::size_t step = 0; step < kEdges; ++step, walk->Advance()) {
        CellPoints& piece = cut.storage[cut.count];
        if (Crosses(heights, walk->edge, level)) {
            piece.Add(Crossing(heights, walk->edge, level));
        }
        const bool lastEdge = step + 1 == kEdges;
        // A piece grows while the corner ahead is above the level and closes at the first that is
        // not. Heights 0, 0, 4, 4 with level 1 start at edge 1 and give one piece: crossing,
        // corner 2, corner 3, crossing. The last edge leads back to the low corner behind the
        // start, so it closes whatever is open.
        if (!lastEdge && heights[walk->CornerAhead()] > level) {
            piece.Add(Corner(walk->CornerAhead()));
        } else if (!piece.empty()) {
            ++cut.count;
        }
    }
    return cut;
}

}  // namespace qg
