// A list of rectangles that can be searched by place without scanning it.
#pragma once

#include <optional>
#include <vector>

#include "core/Geometry.h"

namespace qg {

// Tuned for the logical image square, but correct for any coordinates. Rectangles are numbered in the order
// in which they are added; empty ones take a number and are never found. The search structure is brought up
// to date by the first search that needs it, so adding is cheap.
class RectIndex {
public:
    // Returns the rectangle's number.
    int Add(const Rect& rect);
    void Clear();

    int Count() const { return static_cast<int>(m_rects.size()); }
    const Rect& operator[](int number) const { return m_rects[number]; }

    bool Overlaps(const Rect& rect) const;
    // The lowest and the highest number among the rectangles that contain the point.
    std::optional<int> FirstContaining(Point point) const;
    std::optional<int> LastContaining(Point point) const;

private:
    using Cell = std::vector<int>;  // numbers, ascending

    void CatchUp() const;
    template <typename Visit>
    bool AnyCell(const Rect& area, Visit visit) const;

    std::vector<Rect> m_rects;
    mutable std::vector<std::vector<Cell>> m_grids;  // from fine to coarse
    mutable std::vector<Cell> m_members;             // of each grid, for areas wider than its rectangles
    mutable int m_indexed = 0;
};

}  // namespace qg
