// What labels and marks occupy, with the question whether a label would meet it wherever it lies in an area.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/Coverage.h"
#include "core/Geometry.h"

namespace qg {

// Keeps the occupied area, and for one size at a time the upper left corners at which a rectangle of that
// size meets it. Within a crowd of labels most gaps are too small for another one: the occupied area
// shows them, the corners do not, so a search passes over the places there at once. The corners of a size
// answer for every label at least as large; for a smaller one, or one twice as large, they are built again
// for its size, or a rounded smaller one, once the questions asked since pay for it.
class Occupancy {
public:
    explicit Occupancy(const Rect& bounds) : m_bounds(bounds.Normalized()), m_occupied(m_bounds) {}

    void Add(const Rect& rect);
    bool Meets(const Rect& rect) const;
    // Whether a rectangle of `size` with its upper left corner at any unit of `corners` meets the occupied
    // area. Where no corners answer for the size, as past the rectangles kept or before the questions have
    // paid for building them, it asks whether the occupied area covers all of `corners`, and so may say no
    // where the answer is yes.
    bool MeetsAtEvery(const Rect& corners, Size size);
    void Clear();

    // How often the corners were built since the last Clear.
    std::size_t CornersBuilt() const { return m_built; }

private:
    struct Corners {
        Size size;
        Coverage meeting;
    };
    static Rect CornersMeeting(const Rect& rect, Size size);
    double CornersCost(Size size) const;

    Rect m_bounds;
    Coverage m_occupied;
    std::vector<Rect> m_rects;  // within the bounds, to build the corners from: 16 bytes each
    // Of the rectangles kept, the sums of their widths and heights in tiles, and of their areas.
    struct {
        double across = 0;
        double down = 0;
        double area = 0;
    } m_keptTiles;
    bool m_allKept = true;
    std::optional<Corners> m_corners;
    std::size_t m_built = 0;
    mutable std::size_t m_asked = 0;  // questions since the corners were last built
};

}  // namespace qg
