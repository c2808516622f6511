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

// A length in tiles: a rectangle of it crosses one more, or about that where it lies anywhere.
double InTiles(std::int64_t length) {
    return static_cast<double>(length) / Coverage::kTileSide;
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
        const double across = InTiles(within.Width());
        const double down = InTiles(within.Height());
        m_keptTiles.across += across;
        m_keptTiles.down += down;
        m_keptTiles.area += across * down;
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
    // costs, so that they cost about what the questions did, whatever sizes come.
    if (const Size wanted = CornersFor(size, kept);
        m_allKept && wanted != kept && static_cast<double>(m_asked) >= CornersCost(wanted)) {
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

// About what building the corners of `size` costs, in tiles marked: the bounds' and each rectangle's, each
// widened by the size. The sums kept of the rectangles' lengths in tiles count them for every size at once.
double Occupancy::CornersCost(Size size) const {
    const double across = InTiles(size.width) + 1;
    const double down = InTiles(size.height) + 1;
    const auto rects = static_cast<double>(m_rects.size());
    return (InTiles(m_bounds.Width()) + across) * (InTiles(m_bounds.Height()) + down) + m_keptTiles.area +
           down * m_keptTiles.across + across * m_keptTiles.down + rects * across * down;
}

void Occupancy::Clear() {
    m_occupied.Clear();
    m_rects = {};
    m_keptTiles = {};
    m_allKept = true;
    m_corners.reset();
    m_built = 0;
    m_asked = 0;
}

}  // namespace qg
