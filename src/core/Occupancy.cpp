// The occupied area and the corners at which a rectangle of one size meets it.
#include "core/Occupancy.h"

namespace qg {
namespace {

// Larger ones would need a grid well beyond the bounds, and gain little.
constexpr int kLargestCorners = 1 << 10;

// The rectangles kept to build the corners from, at most: some 16 MB. Past them, as where a million markers
// have been drawn, the corners kept for one size go on, but none are built for another.
constexpr std::size_t kMostKept = std::size_t{1} << 20;

}  // namespace

Rect Occupancy::CornersMeeting(const Rect& rect, Size size) {
    return {SatSub(rect.left, size.width - 1), SatSub(rect.top, size.height - 1), rect.right, rect.bottom};
}

void Occupancy::Add(const Rect& rect) {
    const Rect within = rect.Intersection(m_bounds);
    if (within.IsEmpty()) {
        return;
    }
    if (!m_rects.empty() && m_rects.back() == within) {
        return;  // a pile
    }
    m_occupied.Add(within);
    if (m_rects.size() < kMostKept) {
        m_rects.push_back(within);
    } else {
        m_allKept = false;
    }
    if (m_corners) {
        m_corners->meeting.Add(CornersMeeting(within, m_corners->size));
    }
}

bool Occupancy::Meets(const Rect& rect) const {
    ++m_asked;
    return m_occupied.Meets(rect);
}

bool Occupancy::MeetsAtEvery(const Rect& corners, Size size) {
    const bool fits =
        size.width > 0 && size.height > 0 && size.width <= kLargestCorners && size.height <= kLargestCorners;
    if (fits && m_allKept && (!m_corners || m_corners->size != size) && m_asked >= m_rects.size()) {
        m_asked = 0;
        m_corners.reset();  // before the new grid, so that two are never held at once
        m_corners.emplace(Corners{size, Coverage(CornersMeeting(m_bounds, size))});
        for (const Rect& rect : m_rects) {
            m_corners->meeting.Add(CornersMeeting(rect, size));
        }
    }
    if (m_corners && m_corners->size == size) {
        return m_corners->meeting.Covers(corners);
    }
    return size.width > 0 && size.height > 0 && m_occupied.Covers(corners);  // each holds its corner unit
}

void Occupancy::Clear() {
    m_occupied.Clear();
    m_rects = {};
    m_allKept = true;
    m_corners.reset();
    m_asked = 0;
}

}  // namespace qg
