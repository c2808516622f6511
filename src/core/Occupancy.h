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
// shows them, the corners do not, so a search passes over the places there at once.
class Occupancy {
public:
    explicit Occupancy(const Rect& bounds) : m_bounds(bounds.Normalized()), m_occupied(m_bounds) {}

    void Add(const Rect& rect);
    bool Meets(const Rect& rect) const;
    // Whether a rectangle of `size` with its upper left corner at any unit of `corners` meets the occupied
    // area. It may say no when unsure, while the corners are kept for another size.
    bool MeetsAtEvery(const Rect& corners, Size size);
    void Clear();

private:
    struct Corners {
        Size size;
        Coverage meeting;
    };
    static Rect CornersMeeting(const Rect& rect, Size size);

    Rect m_bounds;
    Coverage m_occupied;
    std::vector<Rect> m_rects;  // within the bounds, to build the corners from: 16 bytes each
    bool m_allKept = true;
    std::optional<Corners> m_corners;
    // The corners for another size are built once there have been as many questions as there are
    // rectangles to go over since the last were, so that they cost no more than the questions did, however
    // the sizes alternate.
    mutable std::size_t m_asked = 0;
};

}  // namespace qg
