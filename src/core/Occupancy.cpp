// The occupied area and the corners at which a rectangle of one size meets it.
#include "core/Occupancy.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace qg {
namespace {

// Larger ones would need a grid well beyond the bounds, and gain little.
constexpr int kLargestCorners = 1 << 10;

// The rectangles kept to build the corners from, at most: some 16 MB. Past them, as where a million markers
// have been drawn, the corners kept for one size go on, but none are built for another.
constexpr std::size_t kMostKept = std::size_t{1} << 20;

// The size of the corners to keep for a label of `asked`, given those kept, to at most 1024 a side, so that
// the label holds such a rectangle. A side kept answers until the labels come twice as long; then the
// label's own length is taken, as it is at first. A shorter label takes a length of three binary digits and
// zeros at or below its own, which answers for some labels after it that come shorter still.
Size CornersFor(Size asked, std::optional<Size> kept) {
    const auto side = [](int length, std::optional<int> held) {
        length = std::min(length, kLargestCorners);
        if (!held || *held <= length / 2) {
            return length;
        }
        if (*held <= length) {
            return *held;
        }
        const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(length))) / 4, 1);
        return length - length % step;
    };
    return {side(asked.width, kept ? std::optional(kept->width) : std::nullopt),
            side(asked.height, kept ? std::optional(kept->height) : std::nullopt)};
}

// About what building the corners of `size` costs, in tiles marked: the bounds', and those under each
// rectangle, widened by the size.
std::size_t CornersCost(const Rect& bounds, std::size_t rects, Size size) {
    const auto tiles = [](std::int64_t length) {
        return static_cast<std::size_t>(length / Coverage::kTileSide + 1);
    };
    return tiles(std::int64_t{bounds.Width()} + size.width) *
               tiles(std::int64_t{bounds.Height()} + size.height) +
           rects * tiles(size.width) * tiles(size.height);
}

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
    if (size.width <= 0 || size.height <= 0) {
        return false;
    }
    ++m_asked;
    const std::optional<Size> kept = m_corners ? std::optional(m_corners->size) : std::nullopt;
    // The corners are built once there have been as many questions since the last time as building them
    // costs, so that they cost about what the questions did, whatever sizes come. The cost counts each
    // rectangle by the tiles of the size, not of the rectangle, so large ones cost more than it says.
    if (const Size wanted = CornersFor(size, kept);
        m_allKept && wanted != kept && m_asked >= CornersCost(m_bounds, m_rects.size(), wanted)) {
        m_asked = 0;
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
    m_asked = 0;
}

}  // namespace qg
