// The contours of the 3-D graph: bands on the surface itself, and the flat plane on the top or the floor.
#include "graph3d/Contours3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "chart/image/ShownPixels.h"
#include "core/Contours.h"
#include "graph3d/Data3D.h"

namespace qg {
namespace {

// A cell in turned world coordinates, its corners in the order of CellHeights.
struct Cell {
    std::array<Vec3, 4> corners;
    CellHeights heights;

    std::array<Point, 4> Projected(const Projection& project) const {
        std::array<Point, 4> points;
        std::ranges::transform(corners, points.begin(),
                               [&](Vec3 corner) { return project.OfTurned(corner).Truncated(); });
        return points;
    }

    Point PlaceOf(const Projection& project, const CellPoint& point) const {
        const Vec3 a = corners[point.from];
        const Vec3 step = corners[point.to] - a;
        const auto t = static_cast<float>(point.fraction);
        return project.OfTurned({a.x + t * step.x, a.y + t * step.y, a.z + t * step.z}).Truncated();
    }
};

// The pixels that the picture is built to be shown at, each side no more than its units: figures land on
// whole units, so more pixels show no more. A picture for an unknown size counts in units. A picture shown
// larger than it was built for may show apart what this merges, as it does lines closer than a pixel.
Size ShownSize(const Scene3D& scene) {
    return ShownSize(scene.canvas, scene.chart.layout.image);
}

// The picture in image units, widened by what rounds onto its edge pixels.
Rect PictureArea(Size device) {
    const int margin = SatDiv(kImageExtent, std::min(device.width, device.height)) + 1;
    return Rect{0, 0, kImageExtent, kImageExtent}.Inflated(margin, margin);
}

// Whether points taken one by one reach into an area, by their bounds.
class Reach {
public:
    void Add(Point point) {
        m_low = m_any ? Point{std::min(m_low.x, point.x), std::min(m_low.y, point.y)} : point;
        m_high = m_any ? Point{std::max(m_high.x, point.x), std::max(m_high.y, point.y)} : point;
        m_any = true;
    }
    bool Meets(const Rect& area) const {
        return m_any && m_low.x <= area.right && m_high.x >= area.left && m_low.y <= area.bottom &&
               m_high.y >= area.top;
    }

private:
    bool m_any = false;
    Point m_low{};
    Point m_high{};
};

// A cell with what placing the cuts of its levels needs, worked out once for the walk of its levels: its
// corners on the image, the size the picture is shown at and the picture's area. It refers to the cell.
struct PlacedCell {
    const Scene3D& scene;
    const Cell& cell;
    std::array<Point, 4> corners;
    Size device;
    Rect picture;
};

PlacedCell Place(const Scene3D& scene, const Cell& cell) {
    const Size device = ShownSize(scene);
    return {scene, cell, cell.Projected(scene.project), device, PictureArea(device)};
}
PlacedCell Place(const Scene3D& scene, const Cell&& cell) = delete;

// The device pixel that a point of the image lands on, rounded to the nearest as the image is played.
Point PixelOf(double x, double y, Size device) {
    return {ToInt(std::floor(x * device.width / kImageExtent + 0.5)),
            ToInt(std::floor(y * device.height / kImageExtent + 0.5))};
}

// An odd constant whose bits look random, which spreads what is multiplied by it over a hash's high bits.
constexpr std::uint64_t kHashSpread = 0x9E3779B97F4A7C15ULL;

// Mixes points into a hash.
std::uint64_t HashOf(std::span<const Point> points, std::uint64_t hash) {
    for (const Point point : points) {
        const std::uint64_t packed =
            static_cast<std::uint32_t>(point.x) | std::uint64_t{static_cast<std::uint32_t>(point.y)} << 32;
        hash = (hash ^ packed) * kHashSpread;
        hash ^= hash >> 29;
    }
    return hash;
}

// The pieces of a band's cut, placed on the image. Unused places stay zero, so that two compare as figures.
struct PlacedCut {
    std::array<std::array<Point, CellPoints::kCapacity>, std::tuple_size_v<decltype(BandCut::storage)>>
        pieces{};
    std::array<std::size_t, std::tuple_size_v<decltype(BandCut::storage)>> sizes{};
    // Whether the crossings of the level on the cell's edges may reach the picture. In a convex cell whose
    // corners all lie where a metafile can hold them, a piece whose crossings lie beyond the picture covers
    // either all of the cell that is on the picture or none of it.
    bool lineOnPicture = false;

    PlacedCut() = default;
    PlacedCut(const PlacedCell& at, const BandCut& cut) {
        // A crossing placed off its edge, as on an edge that passes behind the eye or one moved into the
        // range that a metafile holds, breaks that argument: it counts as on the picture.
        const auto offEdge = [&](const CellPoint& point, Point place) {
            const Point a = at.corners[point.from];
            const Point b = at.corners[point.to];
            return place.x < std::min(a.x, b.x) - 1 || place.x > std::max(a.x, b.x) + 1 ||
                   place.y < std::min(a.y, b.y) - 1 || place.y > std::max(a.y, b.y) + 1;
        };
        for (std::size_t i = 0; const CellPoints& piece : cut.Pieces()) {
            Reach line;
            for (std::size_t corner = 0; corner < piece.size(); ++corner) {
                const Point place = at.cell.PlaceOf(at.scene.project, piece[corner]);
                pieces[i][corner] = place;
                if (!piece[corner].IsCorner()) {
                    line.Add(place);
                    lineOnPicture = lineOnPicture || offEdge(piece[corner], place);
                }
            }
            lineOnPicture = lineOnPicture || line.Meets(at.picture);
            sizes[i++] = piece.size();
        }
    }

    void Fill(const Scene3D& scene) const {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (sizes[i] > 1)
                scene.out.Polygon(std::span(pieces[i]).first(sizes[i]));
        }
    }

    friend bool operator==(const PlacedCut& a, const PlacedCut& b) {
        return a.pieces == b.pieces && a.sizes == b.sizes;
    }

    std::uint64_t Hash() const {
        std::uint64_t hash = 0;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            hash = HashOf(std::span(pieces[i]).first(sizes[i]), hash + sizes[i]);
        return hash;
    }
};

// The most points that an outline of `points` keeps when clipped to `sides` sides. A side keeps the points
// inside it and adds one where an edge crosses it. The crossings alternate in and out, so that they are no
// more than twice the points on the side with fewer, and n points become at most n + n / 2: a convex outline
// gains one point a side, but a piece that crosses itself, or a cell seen across the eye, may gain more.
constexpr std::size_t MostPointsClipped(std::size_t points, int sides) {
    return sides == 0 ? points : MostPointsClipped(points + points / 2, sides - 1);
}

// The pieces of a cut as far as they lie on the picture, in the device's pixels: two cuts alike paint the
// same pixels of the picture. Each piece is clipped to the picture, rounded, and begins at its least point.
class CutOnDevice {
public:
    CutOnDevice(const PlacedCut& placed, const PlacedCell& at) {
        for (std::size_t i = 0; i < placed.sizes.size(); ++i) {
            const std::span<const Point> points = std::span(placed.pieces[i]).first(placed.sizes[i]);
            // Most pieces lie wholly on the picture, where clipping keeps their points, each of its four
            // sides beginning one point later; the pieces are compared in that order.
            const bool whole =
                std::ranges::all_of(points, [&](Point point) { return at.picture.Contains(point); });
            const Outline clipped = whole ? Outline(points, 4) : Clipped(points, at.picture);
            if (clipped.size() == 0)
                continue;
            m_onPicture = true;
            m_fills = m_fills || Area(clipped) != 0;
            std::array<Point, kCapacity>& piece = m_pieces[i];
            std::size_t& size = m_sizes[i];
            for (const Spot spot : clipped) {
                const Point pixel = PixelOf(spot.x, spot.y, at.device);
                if (size == 0 || piece[size - 1] != pixel)
                    piece[size++] = pixel;
            }
            while (size > 1 && piece[size - 1] == piece[0])
                --size;
            const auto least = std::ranges::min_element(std::span(piece).first(size), [](Point a, Point b) {
                return std::pair{a.x, a.y} < std::pair{b.x, b.y};
            });
            std::ranges::rotate(std::span(piece).first(size), least);
        }
    }

    // Whether some piece reaches the picture, if only by its outline, which a pen may draw; and whether
    // some piece fills some of it.
    bool OnPicture() const { return m_onPicture; }
    bool Fills() const { return m_fills; }

    friend bool operator==(const CutOnDevice& a, const CutOnDevice& b) {
        return a.m_pieces == b.m_pieces && a.m_sizes == b.m_sizes;
    }

private:
    struct Spot {
        double x = 0;
        double y = 0;
    };
    static constexpr std::size_t kCapacity = MostPointsClipped(CellPoints::kCapacity, 4);
    class Outline {
    public:
        Outline() = default;
        // The points from `start` on, round to the one before it.
        explicit Outline(std::span<const Point> points, std::size_t start = 0) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Point point = points[(start + i) % points.size()];
                Add({static_cast<double>(point.x), static_cast<double>(point.y)});
            }
        }
        void Add(Spot spot) { m_spots[m_size++] = spot; }
        std::size_t size() const { return m_size; }
        const Spot& operator[](std::size_t index) const { return m_spots[index]; }
        const Spot* begin() const { return m_spots.data(); }
        const Spot* end() const { return m_spots.data() + m_size; }

    private:
        std::array<Spot, kCapacity> m_spots{};
        std::size_t m_size = 0;
    };

    // Keeps the part of an outline on one side of a line across or down the picture, side by side.
    template <typename Inside, typename Cross>
    static Outline KeepSide(const Outline& outline, Inside inside, Cross cross) {
        Outline kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Spot from = outline[i];
            const Spot to = outline[(i + 1) % outline.size()];
            if (inside(from) != inside(to))
                kept.Add(cross(from, to));
            if (inside(to))
                kept.Add(to);
        }
        return kept;
    }

    static Outline Clipped(std::span<const Point> points, const Rect& area) {
        Outline outline(points);
        const auto atX = [](double x) {
            return [x](Spot a, Spot b) { return Spot{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
        };
        const auto atY = [](double y) {
            return [y](Spot a, Spot b) { return Spot{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
        };
        const double left = area.left, right = area.right, top = area.top, bottom = area.bottom;
        outline = KeepSide(
            outline, [&](Spot spot) { return spot.x >= left; }, atX(left));
        outline = KeepSide(
            outline, [&](Spot spot) { return spot.x <= right; }, atX(right));
        outline = KeepSide(
            outline, [&](Spot spot) { return spot.y >= top; }, atY(top));
        return KeepSide(
            outline, [&](Spot spot) { return spot.y <= bottom; }, atY(bottom));
    }

    static double Area(const Outline& outline) {
        double twice = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Spot a = outline[i];
            const Spot b = outline[(i + 1) % outline.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        return twice / 2;
    }

    std::array<std::array<Point, kCapacity>, std::tuple_size_v<decltype(PlacedCut::sizes)>> m_pieces{};
    std::array<std::size_t, std::tuple_size_v<decltype(PlacedCut::sizes)>> m_sizes{};
    bool m_onPicture = false;
    bool m_fills = false;
};

// Where the band of a level ends when only every `stride`th level is walked.
double BandTop(std::span<const float> levels, std::size_t level, double step, std::size_t stride) {
    return levels[level] + step * static_cast<double>(stride);
}

// Whether a placed point lies within the range that a metafile holds, rather than moved to its edge.
bool HeldByMetafile(Point point) {
    using Limits = std::numeric_limits<std::int16_t>;
    return std::max(std::abs(point.x), std::abs(point.y)) < Limits::max();
}

// Whether a cell is convex with all its corners where a metafile can hold them.
bool IsPlain(const std::array<Point, 4>& corners) {
    bool clockwise = false;
    bool counterclockwise = false;
    bool inRange = true;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Point from = corners[corner];
        const Point to = corners[(corner + 1) % corners.size()];
        const Point next = corners[(corner + 2) % corners.size()];
        const std::int64_t turn = (std::int64_t{to.x} - from.x) * (std::int64_t{next.y} - to.y) -
                                  (std::int64_t{to.y} - from.y) * (std::int64_t{next.x} - to.x);
        clockwise = clockwise || turn > 0;
        counterclockwise = counterclockwise || turn < 0;
        inRange = inRange && HeldByMetafile(from);
    }
    return inRange && !(clockwise && counterclockwise);
}

// Whether nothing of a cell can show: its corners lie beyond the picture, where a metafile holds them, and on
// one side of the eye, so that every figure of its bands lies within their bounds, but for a unit that
// placing a crossing may round. Close to the eye, a crossing placed in single precision may stray some units
// further, and what of it would reach the picture is left out with the rest.
bool LiesBeyondPicture(const PlacedCell& at) {
    Reach bounds;
    for (const Point corner : at.corners) {
        if (!HeldByMetafile(corner))
            return false;
        bounds.Add(corner);
    }
    return at.scene.project.OnOneSide(at.cell.corners) && !bounds.Meets(at.picture.Inflated(1, 1));
}

// The levels that may cut a cell or whose band may hold it, of which only every `stride`th is walked where
// they are packed closer than the cell's outline can show apart. The bands also walk the cell's last level,
// whose band paints all of the cell above it, as it would without a stride.
class NearLevels {
public:
    NearLevels(std::span<const float> levels, const CellHeights& heights, const PlacedCell& at)
        : m_levels(levels), m_plain(IsPlain(at.corners)) {
        const auto [low, high] = std::ranges::minmax(heights);
        const auto first = std::ranges::lower_bound(levels, low) - levels.begin();
        m_end = std::ranges::upper_bound(levels, high) - levels.begin();
        const auto begin = static_cast<std::size_t>(std::max<std::ptrdiff_t>(first - 1, 0));

        m_stride = CellLevelStride(m_end - begin, at.corners, heights, levels, at.device);
        m_begin = begin - begin % m_stride;
    }

    std::size_t Stride() const { return m_stride; }

    // The levels of the lines.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (std::size_t level = m_begin; level < m_end; level += m_stride)
            visit(level);
    }

    // Where the band of a walked level ends.
    double Top(std::size_t level, double step) const { return BandTop(m_levels, level, step, m_stride); }

    // Calls `shown` with the walked levels whose bands may paint some of the cell that is on the picture, and
    // the figures of each cut, in order; returns whether any band was placed. Each band paints over the one
    // before, so that of a run of bands that the device shows alike only the last is shown, and bands beyond
    // the picture are left out. In a plain cell, a band that fills all of it that is on the picture hides the
    // band before it. Where the heights reach far beyond the levels, these crowd into a sliver and band
    // after band leaves the same figures: of such a run only the last is visited, and the run is found by a
    // search rather than by placing every band of it.
    template <typename Visit>
    bool ForEachShownBand(const PlacedCell& at, double step, Visit shown) const {
        struct Held {
            std::size_t level;
            PlacedCut placed;
            CutOnDevice onDevice;
        };
        std::optional<Held> held;
        const auto visit = [&](std::size_t level, const PlacedCut& placed) {
            CutOnDevice onDevice(placed, at);
            if (!onDevice.OnPicture())
                return;
            const bool covers = m_plain && onDevice.Fills() && !placed.lineOnPicture;
            const bool alike = held && (covers || held->onDevice == onDevice);
            if (held && !alike)
                shown(held->level, held->placed);
            held.emplace(level, placed, onDevice);
        };
        std::optional<std::pair<std::size_t, PlacedCut>> pending;
        std::optional<std::pair<std::size_t, PlacedCut>> ahead;  // a later walk's figures, placed by a search
        for (std::size_t walk = 0; walk < Walks();) {
            std::optional<PlacedCut> placed;
            bool crossed = true;
            if (ahead && ahead->first == walk) {
                placed = ahead->second;
            } else {
                const std::size_t level = LevelOf(walk);
                const BandCut cut = CutBand(at.cell.heights, m_levels[level], Top(level, step));
                if (cut.count != 0)
                    placed.emplace(at, cut);
                crossed = cut.crossed;
            }
            if (!placed) {
                ++walk;
                continue;
            }
            if (pending && pending->second != *placed)
                visit(pending->first, pending->second);
            const std::size_t last = crossed ? LastOfRun(at, walk, *placed, ahead) : walk;
            pending.emplace(LevelOf(last), *placed);
            walk = last + 1;
        }
        if (pending)
            visit(pending->first, pending->second);
        if (held)
            shown(held->level, held->placed);
        return pending.has_value();
    }

private:
    std::size_t Walks() const {
        if (m_end <= m_begin)
            return 0;
        const bool lastOffStride = (m_end - 1 - m_begin) % m_stride != 0;
        return (m_end - m_begin + m_stride - 1) / m_stride + (lastOffStride ? 1 : 0);
    }
    std::size_t LevelOf(std::size_t walk) const { return std::min(m_begin + walk * m_stride, m_end - 1); }

    // Whether two levels lie on the same side of every corner. Their cuts then cross the same edges and take
    // the same corners; only the crossings have moved, each one way along its edge, so that figures once
    // changed do not come back.
    static bool SameShape(const CellHeights& heights, double a, double b) {
        return std::ranges::all_of(heights, [&](double height) {
            return (a < height) == (b < height) && (a > height) == (b > height);
        });
    }

    // The last walk from `walk` on whose level lies on the same side of every corner as its own.
    std::size_t LastOfSameShape(const CellHeights& heights, std::size_t walk) const {
        const double level = m_levels[LevelOf(walk)];
        if (std::ranges::find(heights, level) != heights.end())
            return walk;
        double next = std::numeric_limits<double>::infinity();
        for (const double height : heights) {
            if (height > level)
                next = std::min(next, height);
        }
        const auto below =
            static_cast<std::size_t>(std::ranges::lower_bound(m_levels, next) - m_levels.begin());
        return std::min((below - 1 - m_begin) / m_stride, Walks() - 1);
    }

    // The last walk of the run that leaves the same figures as `walk`, a crossed one: steps that double in
    // length until one lands past the run, then halve back. The first walk found to differ is kept in
    // `ahead`, as it is the next one to visit.
    std::size_t LastOfRun(const PlacedCell& at, std::size_t walk, const PlacedCut& placed,
                          std::optional<std::pair<std::size_t, PlacedCut>>& ahead) const {
        std::size_t same = walk;
        std::size_t differs = walk + 1;
        bool bounded = false;  // by a walk that differs, not only by the end of the shape
        const auto probe = [&](std::size_t tried) {
            const double level = m_levels[LevelOf(tried)];
            const PlacedCut there(at, CutBand(at.cell.heights, level, level));  // a cut has no band top
            if (there == placed) {
                same = tried;
            } else {
                differs = tried;
                bounded = true;
                ahead.emplace(tried, there);
            }
        };
        // Most runs are of one walk: the next one is tried before the end of the shape is sought.
        if (walk + 1 == Walks() ||
            !SameShape(at.cell.heights, m_levels[LevelOf(walk)], m_levels[LevelOf(walk + 1)]))
            return walk;
        probe(walk + 1);
        if (bounded)
            return walk;
        const std::size_t end = LastOfSameShape(at.cell.heights, walk);
        differs = end + 1;
        std::size_t reach = 2;
        while (same + 1 < differs) {  // each probe moves one of the two
            probe(bounded ? same + (differs - same) / 2 : std::min(same + reach, end));
            reach *= 2;
        }
        return same;
    }

    std::span<const float> m_levels;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    std::size_t m_stride = 1;
    bool m_plain = false;
};

// Figures of one pen and brush that were drawn before, as far as a table of the latest ones recalls them:
// a figure drawn again, point for point, paints only pixels that the same pen and brush painted since
// anything else was drawn there, and may be left out. Each figure is kept with a tag, the band it paints,
// whose pen and brush are its own. A figure that the table has forgotten is drawn again, which is always
// right. The table grows with the figures expected, up to some megabytes, which recall those of many cells.
template <typename Figure>
class RecentFigures {
public:
    explicit RecentFigures(std::size_t expected) {
        constexpr std::size_t kMostBytes = std::size_t{1} << 21;
        while ((std::size_t{1} << m_bits) < expected && (sizeof(Slot) << (m_bits + 1)) <= kMostBytes)
            ++m_bits;
        m_slots.resize(std::size_t{1} << m_bits);
    }

    // Whether the figure was drawn before with the same tag; if not, it is recalled from now on.
    bool Repeats(std::size_t tag, const Figure& figure, std::uint64_t hash) {
        hash = (hash ^ tag) * kHashSpread;
        Slot& slot = m_slots[hash >> (64 - m_bits)];
        if (slot.used && slot.tag == tag && slot.figure == figure)
            return true;
        slot = {true, tag, figure};
        return false;
    }

private:
    int m_bits = 4;
    struct Slot {
        bool used = false;
        std::size_t tag = 0;
        Figure figure{};
    };
    std::vector<Slot> m_slots;
};

// A line of the plane, from its first point to its second: drawn the other way it may paint other pixels.
struct PlaneLine {
    std::array<Point, 2> ends{};
    friend bool operator==(const PlaneLine&, const PlaneLine&) = default;
};

// The data laid flat at one height.
class ContourPlane {
public:
    ContourPlane(const Scene3D& scene, float height)
        : m_scene(scene), m_data(Data3D::BySubset(scene.chart.data, scene.graph)), m_height(height) {}

    // Lines are all of one colour and are drawn cell by cell. Bands are painted level by level, so that the
    // outline of a higher band is never painted over by a lower one.
    void Draw(bool filled) const {
        const ContourRange range = ContourRangeOf(m_scene.graph);
        const std::vector<float> levels = ContourLevels(range.first, range.last, range.step);
        if (levels.empty())
            return;
        if (filled) {
            FillBands(levels, range.step);
            return;
        }
        SelectColor(m_scene.chart.work.colors.graphFore);
        RecentFigures<PlaneLine> drawn(Cells() * levels.size());
        ForEachCell(levels, [&](Node, const PlacedCell& at, const NearLevels& walked) {
            walked.ForEach([&](std::size_t level) {
                DrawLines(at.cell, CutLevel(at.cell.heights, levels[level]), drawn);
            });
        });
    }

private:
    struct Node {
        int subset;
        int point;
        std::size_t stride = 1;  // of the levels walked in its cell
    };

    static std::array<Node, 4> CornersOf(Node node) {
        std::array<Node, 4> corners;
        std::ranges::transform(kCellCorners, corners.begin(), [&](CornerStep step) {
            return Node{node.subset + step.row, node.point + step.column};
        });
        return corners;
    }

    CellHeights HeightsAt(Node node) const {
        CellHeights heights;
        std::ranges::transform(CornersOf(node), heights.begin(), [&](Node corner) {
            return ToFloat(m_data.y.At(corner.subset, corner.point));
        });
        return heights;
    }

    Cell CellAt(Node node) const {
        const WorldScales& scales = m_scene.graph.scales;
        Cell cell{{}, HeightsAt(node)};
        std::ranges::transform(CornersOf(node), cell.corners.begin(), [&](Node corner) {
            return m_scene.project.Turning()({scales.x.ToWorld(m_data.x.At(corner.subset, corner.point)),
                                              m_height,
                                              scales.z.ToWorld(m_data.z.At(corner.subset, corner.point))});
        });
        return cell;
    }

    std::size_t Cells() const {
        return static_cast<std::size_t>(std::max(m_data.subsets - 1, 0)) *
               static_cast<std::size_t>(std::max(m_data.points - 1, 0));
    }

    // Calls `visit` with each cell whose corners all have heights, placed, and the levels walked in it.
    template <typename Visit>
    void ForEachCell(std::span<const float> levels, Visit visit) const {
        for (int subset = 0; subset + 1 < m_data.subsets && !m_scene.Stopped(); ++subset) {
            for (int point = 0; point + 1 < m_data.points; ++point) {
                const Cell cell = CellAt({subset, point});
                if (!std::ranges::all_of(cell.heights, [](double height) { return std::isfinite(height); }))
                    continue;
                const PlacedCell at = Place(m_scene, cell);
                const NearLevels walked(levels, cell.heights, at);
                visit(Node{subset, point, walked.Stride()}, at, walked);
            }
        }
    }

    // The shown bands of all cells are gathered in one list and put in the order of their levels; a band's
    // figures are cut again when it is painted, as keeping them would take far more memory than the list.
    void FillBands(std::span<const float> levels, double step) const {
        struct Piece {
            std::size_t band;
            Node node;
        };
        std::vector<Piece> pieces;
        ForEachCell(levels, [&](Node node, const PlacedCell& at, const NearLevels& walked) {
            walked.ForEachShownBand(at, step, [&](std::size_t band, const PlacedCut& /*figures*/) {
                pieces.push_back({band, node});
            });
        });
        std::ranges::stable_sort(pieces, {}, &Piece::band);
        // The bands are painted one after the other, each in a colour of its own.
        RecentFigures<PlacedCut> painted(pieces.size());
        std::optional<std::size_t> selected;
        for (const Piece& piece : pieces) {
            if (m_scene.Stopped())
                return;
            if (piece.band != selected) {
                SelectColor(SubsetColorAt(m_scene.chart, Saturate(piece.band)));
                selected = piece.band;
            }
            const Cell cell = CellAt(piece.node);
            const double top = BandTop(levels, piece.band, step, piece.node.stride);
            const PlacedCut figures(Place(m_scene, cell), CutBand(cell.heights, levels[piece.band], top));
            if (!painted.Repeats(piece.band, figures, figures.Hash()))
                figures.Fill(m_scene);
        }
    }

    void SelectColor(COLORREF color) const {
        m_scene.out.SelectPen(Pen::Solid(color));
        m_scene.out.SelectBrush(Brush::Solid(color));
    }

    void DrawLines(const Cell& cell, const LevelCut& cut, RecentFigures<PlaneLine>& drawn) const {
        for (std::size_t line = 0; line < cut.LineCount(); ++line) {
            const PlaneLine placed{{cell.PlaceOf(m_scene.project, cut.crossings[2 * line]),
                                    cell.PlaceOf(m_scene.project, cut.crossings[2 * line + 1])}};
            if (!drawn.Repeats(0, placed, HashOf(placed.ends, 0)))
                m_scene.out.Line(placed.ends[0], placed.ends[1]);
        }
    }

    const Scene3D& m_scene;
    const Data3D m_data;
    const float m_height;
};

}  // namespace

ContourRange ContourRangeOf(const Graph3DState& graph) {
    const Contour3DSettings& settings = graph.contours;
    const WorldScale& scale = graph.scales.y;
    const double step = settings.manualInterval != 0 ? settings.manualInterval : scale.steps.MajorUnits();
    return {settings.HasManualFirst() ? settings.manual.min
                                      : FirstContourLevel(scale.data.min, step, settings.fromMinimum != 0),
            settings.HasManualLast() ? settings.manual.max : scale.data.max, step};
}

SurfaceBands::SurfaceBands(const Scene3D& scene, GdiCache& tools)
    : m_scene(scene),
      m_tools(tools),
      m_range(ContourRangeOf(scene.graph)),
      m_levels(ContourLevels(m_range.first, scene.graph.scales.y.data.max, m_range.step)),
      m_levelsInRange(ContourLevels(m_range.first, m_range.last, m_range.step)) {}

void SurfaceBands::FillContourBands(const PolygonRecord& polygon) {
    const auto& v = polygon.vertices;
    Cell cell{{v[0], polygon.vertexCount == 4 ? v[3] : v[0], v[2], v[1]}, {}};
    std::ranges::transform(cell.corners, cell.heights.begin(),
                           [&](Vec3 corner) { return m_scene.graph.scales.y.ToValue(corner.y); });

    const PlacedCell at = Place(m_scene, cell);
    if (LiesBeyondPicture(at))
        return;
    const NearLevels walked(m_levels, cell.heights, at);
    const bool painted =
        walked.ForEachShownBand(at, m_range.step, [&](std::size_t band, const PlacedCut& placed) {
            SelectBand(static_cast<std::ptrdiff_t>(band));
            placed.Fill(m_scene);
        });
    if (painted)
        return;
    SelectBand(BandOutsideLevels(std::ranges::max(cell.heights)));
    m_scene.out.Polygon(at.corners);
}

void SurfaceBands::SelectBand(std::ptrdiff_t band) {
    m_tools.SelectCachedBrush(m_scene.out, SubsetColorAt(m_scene.chart, Saturate(band)));
}

// Band -1, which is black, lies below the first level; one more band follows the last level.
std::ptrdiff_t SurfaceBands::BandOutsideLevels(double height) const {
    const auto above = std::ranges::upper_bound(m_levelsInRange, height);
    return above - m_levelsInRange.begin() - (above == m_levelsInRange.end() ? 0 : 1);
}

void DrawContour2D(const Scene3D& scene, PlanePass pass) {
    constexpr int kHeightLevelWithPlane = 10;
    const Graph3DState& graph = scene.graph;
    const int kind = graph.contours.plane;
    if (graph.polyMode != QGPLY_SURFACE || kind < QGCT_LINESTOP || kind > QGCT_COLORSBOTTOM)
        return;
    const bool top = kind == QGCT_LINESTOP || kind == QGCT_COLORSTOP;
    const int height = graph.view.viewingHeight;
    const bool inFront = top ? height > kHeightLevelWithPlane : height <= -kHeightLevelWithPlane;
    if (inFront == (pass == PlanePass::InFrontOfSurface))
        ContourPlane(scene, top ? kCubeTop : kCubeFloor)
            .Draw(graph.contours.HasColorPlane() && !graph.ReducedDetail());
}

}  // namespace qg
