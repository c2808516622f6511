// A grid of tiles over the bounds. A tile is empty, full, or a bitmap of a word a row with the rows and
// columns that are covered whole.
#include "core/Coverage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace qg {
namespace {

constexpr std::uint32_t kEmpty = 0;
constexpr std::uint32_t kFull = std::numeric_limits<std::uint32_t>::max();

int TilesFor(int length, int side) {
    // Rounds up, so 65 units need two tiles of 64. The sum is taken in 64 bits because a length
    // near the limit of int would overflow.
    return static_cast<int>((std::int64_t{length} + side - 1) / side);
}

// The units from `from` up to `to` of a row or a column, with 0 <= from < to <= 64.
std::uint64_t RowMask(int from, int to) {
    // Shifting a 64-bit word by 64 is undefined, so a range that reaches the end gets its own
    // case. From 2 to 5 gives bits 2, 3 and 4.
    const std::uint64_t upTo = to == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

}  // namespace

// The later members are computed from the earlier ones, so their order of declaration matters. No
// grid is allocated until Add has more rectangles than the list takes.
Coverage::Coverage(const Rect& bounds)
    : m_bounds(bounds.Normalized()),
      m_columns(TilesFor(m_bounds.Width(), kTileSide)),
      m_fullWords(TilesFor(m_columns, 64)) {}

template <typename Self, typename Visit>
bool Coverage::AnyTile(Self& self, const Rect& area, Visit visit) {
    const Rect within = area.Intersection(self.m_bounds);
    if (within.IsEmpty() || self.m_tiles.empty()) {
        return false;
    }
    // From the corner of the bounds, where every distance fits.
    const Rect local = within.Offset(-self.m_bounds.left, -self.m_bounds.top);
    const int width = self.m_bounds.Width();
    const int height = self.m_bounds.Height();
    // Right and bottom are exclusive, so the last tile is the one that holds the unit before them.
    // A right edge at 64 stays in column 0.
    for (int row = local.top >> kTileBits; row <= (local.bottom - 1) >> kTileBits; ++row) {
        const int top = row << kTileBits;
        for (int column = local.left >> kTileBits; column <= (local.right - 1) >> kTileBits; ++column) {
            const int left = column << kTileBits;
            const Rect tile{left, top, std::min(left + kTileSide, width), std::min(top + kTileSide, height)};
            if (visit(self.m_tiles[static_cast<std::size_t>(row) * self.m_columns + column],
                      local.Intersection(tile).Offset(-left, -top), tile.Extent())) {
                return true;
            }
        }
    }
    return false;
}

void Coverage::Add(const Rect& rect) {
    const Rect within = rect.Intersection(m_bounds);
    if (within.IsEmpty()) {
        return;
    }
    // An empty m_tiles is what tells every method that the rectangles are still listed. The 65th
    // one builds the grid, and the listed ones are replayed into it before the new one is added.
    if (m_tiles.empty()) {
        if (m_listed.size() < kMostListed) {
            m_listed.push_back(within);
            return;
        }
        const int rows = TilesFor(m_bounds.Height(), kTileSide);
        m_tiles.assign(static_cast<std::size_t>(m_columns) * rows, kEmpty);
        m_full.assign(static_cast<std::size_t>(m_fullWords) * rows, 0);
        m_fullBands.assign(static_cast<std::size_t>(m_fullWords) * TilesFor(rows, kBandRows), 0);
        for (const Rect& listed : m_listed) {
            Cover(listed);
        }
        m_listed = {};
    }
    Cover(within);
}

void Coverage::Cover(const Rect& within) {
    // The visitor returns false on each path, since true would stop AnyTile before the remaining
    // tiles are marked.
    AnyTile(*this, within, [&](std::uint32_t& state, const Rect& part, Size extent) {
        if (state == kFull) {
            return false;
        }
        // Compared with the extent rather than 64, so that a tile cut short by the bounds can also
        // be crossed or filled.
        const bool across = part.left == 0 && part.right == extent.width;
        const bool down = part.top == 0 && part.bottom == extent.height;
        if (across && down) {
            MarkFull(state);  // a bitmap it had stays unused until the next Clear
            return false;
        }
        if (state == kEmpty) {
            m_partial.emplace_back();
            // Taking the size after the insertion stores the index plus one, which keeps 0 free
            // for kEmpty. The reference to the tile is fetched afterwards because the insertion
            // may move the vector's elements.
            state = static_cast<std::uint32_t>(m_partial.size());
        }
        Tile& tile = m_partial[state - 1];
        if (across) {
            tile.rows |= RowMask(part.top, part.bottom);
        } else if (down) {
            tile.columns |= RowMask(part.left, part.right);
        } else {
            const std::uint64_t mask = RowMask(part.left, part.right);
            for (int y = part.top; y < part.bottom; ++y) {
                tile.units[y] |= mask;
            }
        }
        // Several parts can complete a tile together: columns 0 to 32 and then 32 to 64 fill the
        // word of columns, and the tile becomes full.
        if (IsWhole(tile, {0, 0, extent.width, extent.height})) {
            MarkFull(state);
        }
        return false;
    });
}

void Coverage::MarkFull(std::uint32_t& state) {
    // The position comes from the address, so the argument must be an element of m_tiles itself,
    // not a copy. With 100 columns, index 130 is row 1, column 30, and its bit lies in word 2 of
    // m_full.
    const auto index = static_cast<std::size_t>(&state - m_tiles.data());
    const std::size_t row = index / m_columns;
    const std::size_t column = index % m_columns;
    const std::uint64_t bit = std::uint64_t{1} << (column % 64);
    m_full[row * m_fullWords + column / 64] |= bit;
    state = kFull;
    const std::size_t band = row / kBandRows;
    const std::size_t rows = m_full.size() / m_fullWords;
    // The band's bit is set by whichever of its tiles is filled last. The final band may have
    // fewer rows: of 20 rows, band 2 checks only 16 to 19.
    for (std::size_t other = band * kBandRows; other < std::min(rows, (band + 1) * kBandRows); ++other) {
        if (!(m_full[other * m_fullWords + column / 64] & bit)) {
            return;
        }
    }
    m_fullBands[band * m_fullWords + column / 64] |= bit;
}

bool Coverage::AllSet(const std::uint64_t* bits, int first, int last) {
    for (int word = first / 64; word <= last / 64; ++word) {
        // Here `last` is inclusive, while RowMask excludes its end, hence the 1 added. From 60 to
        // 70 this tests bits 60 to 63 of the first word and 0 to 6 of the second.
        const std::uint64_t mask =
            RowMask(word == first / 64 ? first % 64 : 0, word == last / 64 ? last % 64 + 1 : 64);
        if ((bits[word] & mask) != mask) {
            return false;
        }
    }
    return true;
}

bool Coverage::IsWhole(const Tile& tile, const Rect& part) {
    const std::uint64_t mask = RowMask(part.left, part.right);
    if ((tile.columns & mask) == mask) {
        return true;
    }
    for (int y = part.top; y < part.bottom; ++y) {
        // A row passes if it is marked whole, or if its own units and the whole columns together
        // fill the mask.
        if (!((tile.rows >> y) & 1) && ((tile.units[y] | tile.columns) & mask) != mask) {
            return false;
        }
    }
    return true;
}

bool Coverage::Meets(const Rect& rect) const {
    if (m_tiles.empty()) {
        const Rect within = rect.Intersection(m_bounds);
        return std::ranges::any_of(m_listed, [&](const Rect& listed) { return listed.Intersects(within); });
    }
    return AnyTile(*this, rect, [&](std::uint32_t state, const Rect& part, Size) {
        if (state == kEmpty || state == kFull) {
            return state == kFull;
        }
        const Tile& tile = m_partial[state - 1];
        const std::uint64_t mask = RowMask(part.left, part.right);
        // A marked column runs the full height of the tile and a marked row its full width, so
        // either one meets the part without a look at single units.
        if ((tile.columns & mask) || (tile.rows & RowMask(part.top, part.bottom))) {
            return true;
        }
        for (int y = part.top; y < part.bottom; ++y) {
            if (tile.units[y] & mask) {
                return true;
            }
        }
        return false;
    });
}

bool Coverage::Covers(const Rect& rect) const {
    if (rect.IsEmpty()) {
        return true;
    }
    if (!m_bounds.Encloses(rect)) {
        return false;
    }
    if (m_tiles.empty()) {
        return std::ranges::any_of(m_listed, [&](const Rect& listed) { return listed.Encloses(rect); });
    }
    const Rect local = rect.Offset(-m_bounds.left, -m_bounds.top);
    const int first = local.left >> kTileBits;
    const int last = (local.right - 1) >> kTileBits;
    for (int row = local.top >> kTileBits; row <= (local.bottom - 1) >> kTileBits; ++row) {
        // A full band answers for its rows at once, even if the rectangle starts or ends inside
        // it. Setting the low three bits moves to its last row, so from row 10 the loop goes on at
        // 16. A band that is not full is examined row by row.
        if (AllSet(&m_fullBands[static_cast<std::size_t>(row / kBandRows) * m_fullWords], first, last)) {
            row |= kBandRows - 1;
            continue;
        }
        const std::uint64_t* full = &m_full[static_cast<std::size_t>(row) * m_fullWords];
        // Only the tiles that are not full need a look at their units.
        for (int column = first; column <= last; ++column) {
            // The shift brings the current column to bit 0 and fills in zeros, which read as full,
            // so zero means that the rest of this word is full. From column 70 the loop then
            // continues at 128.
            const std::uint64_t notFull = ~full[column / 64] >> (column % 64);
            if (notFull == 0) {
                column |= 63;
                continue;
            }
            column += std::countr_zero(notFull);
            if (column > last) {
                break;
            }
            const std::uint32_t state = m_tiles[static_cast<std::size_t>(row) * m_columns + column];
            const Rect tile = Rect::FromSize({column << kTileBits, row << kTileBits}, {kTileSide, kTileSide});
            // MarkFull sets the bit and the state together, so a tile found here is not kFull and
            // its state is either kEmpty or a valid position in m_partial.
            if (state == kEmpty ||
                !IsWhole(m_partial[state - 1], local.Intersection(tile).Offset(-tile.left, -tile.top))) {
                return false;
            }
        }
    }
    return true;
}

void Coverage::Clear() {
    m_listed.clear();
    // Without tiles the next Add starts listing again. The bounds and the widths derived from them
    // stay.
    m_tiles = {};
    m_partial = {};
    m_full = {};
    m_fullBands = {};
}

}  // namespace qg
