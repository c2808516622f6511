// A grid of tiles over the bounds. A tile is empty, full, or a bitmap of a word a row.
#include "core/Coverage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qg {
namespace {

constexpr std::uint32_t kEmpty = 0;
constexpr std::uint32_t kFull = std::numeric_limits<std::uint32_t>::max();

int TilesFor(int length, int side) {
    return static_cast<int>((std::int64_t{length} + side - 1) / side);
}

// The units from `from` up to `to` of a row, with 0 < to - from <= 64.
std::uint64_t RowMask(int from, int to) {
    const std::uint64_t upTo = to == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

}  // namespace

Coverage::Coverage(const Rect& bounds)
    : m_bounds(bounds.Normalized()), m_columns(TilesFor(m_bounds.Width(), kTileSide)) {}

template <typename Self, typename Visit>
bool Coverage::AnyTile(Self& self, const Rect& area, Visit visit) {
    const Rect within = area.Intersection(self.m_bounds);
    if (within.IsEmpty() || self.m_tiles.empty()) {
        return false;
    }
    // From the corner of the bounds, where every distance fits.
    const Rect local = within.Offset(-self.m_bounds.left, -self.m_bounds.top);
    // A tile at the far edge of the bounds may reach beyond them; its part beyond counts as covered.
    const int width = self.m_bounds.Width();
    const int height = self.m_bounds.Height();
    for (int row = local.top >> kTileBits; row <= (local.bottom - 1) >> kTileBits; ++row) {
        const int top = row << kTileBits;
        for (int column = local.left >> kTileBits; column <= (local.right - 1) >> kTileBits; ++column) {
            const int left = column << kTileBits;
            const Rect tile{left, top, std::min(left + kTileSide, width), std::min(top + kTileSide, height)};
            const Rect part = local.Intersection(tile);
            const bool whole = part == tile;
            if (visit(self.m_tiles[static_cast<std::size_t>(row) * self.m_columns + column],
                      part.Offset(-left, -top), whole)) {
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
    if (m_tiles.empty()) {
        if (m_listed.size() < kMostListed) {
            m_listed.push_back(within);
            return;
        }
        m_tiles.assign(static_cast<std::size_t>(m_columns) * TilesFor(m_bounds.Height(), kTileSide), kEmpty);
        for (const Rect& listed : m_listed) {
            Cover(listed);
        }
        m_listed = {};
    }
    Cover(within);
}

void Coverage::Cover(const Rect& within) {
    AnyTile(*this, within, [&](std::uint32_t& state, const Rect& part, bool whole) {
        if (state == kFull || whole) {
            state = kFull;  // a bitmap it had stays unused until the next Clear
            return false;
        }
        if (state == kEmpty) {
            m_partial.emplace_back();
            state = static_cast<std::uint32_t>(m_partial.size());
        }
        Tile& rows = m_partial[state - 1];
        const std::uint64_t mask = RowMask(part.left, part.right);
        for (int y = part.top; y < part.bottom; ++y) {
            rows[y] |= mask;
        }
        return false;
    });
}

bool Coverage::Meets(const Rect& rect) const {
    if (m_tiles.empty()) {
        const Rect within = rect.Intersection(m_bounds);
        return std::ranges::any_of(m_listed, [&](const Rect& listed) { return listed.Intersects(within); });
    }
    return AnyTile(*this, rect, [&](std::uint32_t state, const Rect& part, bool) {
        if (state == kEmpty || state == kFull) {
            return state == kFull;
        }
        const Tile& rows = m_partial[state - 1];
        const std::uint64_t mask = RowMask(part.left, part.right);
        for (int y = part.top; y < part.bottom; ++y) {
            if (rows[y] & mask) {
                return true;
            }
        }
        return false;
    });
}

void Coverage::Clear() {
    m_listed.clear();
    m_tiles = {};
    m_partial = {};
}

}  // namespace qg
