// A stack of grids over the image square. Each rectangle goes into the finest one where it touches few cells.
#include "core/RectIndex.h"

#include <array>
#include <cstdint>
#include <iterator>

namespace qg {
namespace {

// The grids cover 0..8191 on both axes; whatever lies outside falls into their border cells.
constexpr int kExtentBits = 13;
constexpr std::array kCellBits{5, 7, 9, 11};
constexpr int kMaxCellsPerRect = 16;
static_assert(1 << 2 * (kExtentBits - kCellBits.back()) <= kMaxCellsPerRect,
              "the last grid takes everything");

constexpr int CellsPerSide(std::size_t grid) {
    return 1 << (kExtentBits - kCellBits[grid]);
}

// The columns and rows that a non-empty rectangle touches.
Rect CellsUnder(const Rect& rect, std::size_t grid) {
    const auto cell = [&](int coordinate) {
        return std::clamp(coordinate, 0, (1 << kExtentBits) - 1) >> kCellBits[grid];
    };
    return {cell(rect.left), cell(rect.top), cell(rect.right - 1) + 1, cell(rect.bottom - 1) + 1};
}

std::size_t GridFor(const Rect& rect) {
    for (std::size_t grid = 0;; ++grid) {
        if (const Rect cells = CellsUnder(rect, grid); cells.Width() * cells.Height() <= kMaxCellsPerRect) {
            return grid;
        }
    }
}

}  // namespace

int RectIndex::Add(const Rect& rect) {
    m_rects.push_back(rect);
    return Count() - 1;
}

void RectIndex::Clear() {
    m_rects.clear();
    m_grids.clear();
    m_members.clear();
    m_indexed = 0;
}

void RectIndex::CatchUp() const {
    m_grids.resize(kCellBits.size());
    m_members.resize(kCellBits.size());
    for (; m_indexed < Count(); ++m_indexed) {
        const Rect& rect = m_rects[m_indexed];
        if (rect.IsEmpty()) {
            continue;
        }
        const std::size_t grid = GridFor(rect);
        const int side = CellsPerSide(grid);
        const Rect cells = CellsUnder(rect, grid);
        m_grids[grid].resize(side * side);
        m_members[grid].push_back(m_indexed);
        for (int row = cells.top; row < cells.bottom; ++row) {
            for (int column = cells.left; column < cells.right; ++column) {
                m_grids[grid][row * side + column].push_back(m_indexed);
            }
        }
    }
}

// Visits the cells under an area until `visit` returns true. Where the area spans more cells of a grid than
// the grid has rectangles, it visits them all at once instead, as one cell.
template <typename Visit>
bool RectIndex::AnyCell(const Rect& area, Visit visit) const {
    if (area.IsEmpty()) {
        return false;
    }
    CatchUp();
    for (std::size_t grid = m_grids.size(); grid-- > 0;) {
        const Rect cells = m_grids[grid].empty() ? Rect{} : CellsUnder(area, grid);
        if (std::int64_t{cells.Width()} * cells.Height() > std::ssize(m_members[grid])) {
            if (visit(m_members[grid])) {
                return true;
            }
            continue;
        }
        for (int row = cells.top; row < cells.bottom; ++row) {
            for (int column = cells.left; column < cells.right; ++column) {
                if (visit(m_grids[grid][row * CellsPerSide(grid) + column])) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool RectIndex::Overlaps(const Rect& rect) const {
    return AnyCell(rect, [&](const Cell& cell) {
        return std::ranges::any_of(cell, [&](int number) { return m_rects[number].Intersects(rect); });
    });
}

std::optional<int> RectIndex::FirstContaining(Point point) const {
    std::optional<int> first;
    AnyCell(Rect::FromSize(point, {1, 1}), [&](const Cell& cell) {
        const auto hit =
            std::ranges::find_if(cell, [&](int number) { return m_rects[number].Contains(point); });
        if (hit != cell.end()) {
            first = std::min(*hit, first.value_or(*hit));
        }
        return false;
    });
    return first;
}

std::optional<int> RectIndex::LastContaining(Point point) const {
    std::optional<int> last;
    AnyCell(Rect::FromSize(point, {1, 1}), [&](const Cell& cell) {
        const auto hit = std::find_if(cell.rbegin(), cell.rend(),
                                      [&](int number) { return m_rects[number].Contains(point); });
        if (hit != cell.rend()) {
            last = std::max(*hit, last.value_or(*hit));
        }
        return false;
    });
    return last;
}

}  // namespace qg
