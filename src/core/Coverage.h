// The area that a set of rectangles covers, for the question whether another one meets it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Geometry.h"

namespace qg {

// Keeps the unit squares that the rectangles cover, not the rectangles, so that a question costs the same
// however many of them lie on one another. Only the part of each rectangle within the bounds counts. The
// first few are simply listed, which is quicker than the grid until there are more.
class Coverage {
    static constexpr int kTileBits = 6;  // a tile's row of units is one word

public:
    // The units along a side of the squares the grid keeps them in, by which the cost of adding goes.
    static constexpr int kTileSide = 1 << kTileBits;

    explicit Coverage(const Rect& bounds);

    void Add(const Rect& rect);
    // Whether the rectangle shares a unit square with one that was added.
    bool Meets(const Rect& rect) const;
    // Whether the added ones cover every unit square of the rectangle, which they can only within the
    // bounds; true for an empty one. While they are listed, only one that holds it whole counts. Each tile
    // keeps a bit for being full, and so does each column of a few rows of them, so the full ones under a
    // large rectangle are read many at a time.
    bool Covers(const Rect& rect) const;
    void Clear();

private:
    // A rectangle that crosses a tile from edge to edge marks the rows or columns it covers, in one word.
    struct Tile {
        std::array<std::uint64_t, kTileSide> units{};  // a word a row
        std::uint64_t rows = 0;                        // covered from the left edge to the right
        std::uint64_t columns = 0;                     // covered from the top edge to the bottom
    };

    // Calls `visit(state, part, extent)` for the tiles under an area within the bounds, with the part of the
    // area that lies on the tile and the tile's own extent, which the bounds may cut short, in units from the
    // tile's corner, until it returns true.
    template <typename Self, typename Visit>
    static bool AnyTile(Self& self, const Rect& area, Visit visit);
    void Cover(const Rect& within);
    // A tile is marked full once every unit of it is covered, however many rectangles cover it between
    // them.
    void MarkFull(std::uint32_t& state);
    // Whether the tile's units within the part, in units from its corner, are all covered.
    static bool IsWhole(const Tile& tile, const Rect& part);
    // Whether the bits from `first` to `last` are set.
    static bool AllSet(const std::uint64_t* bits, int first, int last);

    static constexpr std::size_t kMostListed = 64;

    Rect m_bounds;
    std::vector<Rect> m_listed;          // within the bounds, while there is no grid
    int m_columns;                       // of tiles
    std::vector<std::uint32_t> m_tiles;  // row by row: kEmpty, kFull or one more than the index in m_partial
    std::vector<Tile> m_partial;
    int m_fullWords;                    // a row of tiles' bits in m_full
    std::vector<std::uint64_t> m_full;  // a bit a tile, row by row: whether it is full
    // A bit a column of each band of kBandRows rows of tiles: whether all of them are full.
    static constexpr int kBandRows = 8;
    std::vector<std::uint64_t> m_fullBands;
};

}  // namespace qg
