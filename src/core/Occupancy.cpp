// The occupied area and the corners at which a rectangle of one size meets it.
#include "core/Occupancy.h"

#include <algorithm>
#include <bit>

namespace qg {
namespace {

// Larger ones would need a grid well beyond the bounds, and gain little.
constexpr int kLargestCorners = 1 << 10;

// A size that the corners of `kept` answer for, or else the one to keep them for instead: the first size
// asked about, and then ever smaller lengths of three binary digits and zeros, of which there are four to
// each doubling. So the corners are built some 80 times at most whatever sizes come, and each time for a
// label at least as large as the one asked about, and not much smaller.
Size CornersFor(Size asked, std::optional<Size> kept) {
    const auto side = [](int length) {
        length = std::min(length, kLargestCorners);
        const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(length))) / 4, 1);
        return length - length % step;
    };
    if (!kept) {
        return {std::min(asked.width, kLargestCorners), std::min(asked.height, kLargestCorners)};
    }
    if (kept->width <= asked.width && kept->height <= asked.height) {
        return *kept;
    }
    return {std::min(kept->width, side(asked.width)), std::min(kept->height, side(asked.height))};
}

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
    return m_occupied.Meets(rect);
}

bool Occupancy::MeetsAtEvery(const Rect& corners, Size size) {
    if (size.width <= 0 || size.height <= 0) {
        return false;
    }
    const std::optional<Size> kept = m_corners ? std::optional(m_corners->size) : std::nullopt;
    if (const Size wanted = CornersFor(size, kept); m_allKept && wanted != kept) {
        m_corners.reset();  // before the new grid, so that two are never held at once
        m_corners.emplace(Corners{wanted, Coverage(CornersMeeting(m_bounds, wanted))});
        ++m_built;
        for (const Rect& rect : m_rects) {
            m_corners->meeting.Add(CornersMeeting(rect, wanted));
        }
    }
    // A rectangle at a corner holds one of a smaller size there.
    if (m_corners && m_corners->size.width <= size.width && m_corners->size.height <= size.height) {
        return m_corners->meeting.Covers(corners);
    }
    return m_occupied.Covers(corners);  // each rectangle holds its corner unit
}

void Occupancy::Clear() {
    m_occupied.Clear();
    m_rects = {};
    m_allKept = true;
    m_corners.reset();
    m_built = 0;
}

}  // namespace qg
