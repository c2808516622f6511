// Where labels round a point go, against a search that tries every place from the first for every label;
// and what a pile of them costs.
#include "core/PlaceSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "core/Coverage.h"
#include "core/Numeric.h"
#include "core/Occupancy.h"

namespace qg {
namespace {

constexpr Rect kBounds{-5000, -5000, 10000, 10000};
constexpr Rect kGraph{0, 0, 800, 600};

// Everything but the graph is taken, as in a picture.
template <typename Space>
Space Picture() {
    Space space(kBounds);
    space.Add({kBounds.left, kBounds.top, kGraph.left, kBounds.bottom});
    space.Add({kGraph.right, kBounds.top, kBounds.right, kBounds.bottom});
    space.Add({kBounds.left, kBounds.top, kBounds.right, kGraph.top});
    space.Add({kBounds.left, kGraph.bottom, kBounds.right, kBounds.bottom});
    return space;
}

NCUIntArray Angles(const std::vector<int>& degrees) {
    NCUIntArray angles;
    for (const int angle : degrees) {
        angles.Add(angle);
    }
    return angles;
}

// The rule as it reads: the places at every angle, on an ellipse ever a tenth larger each round; the first
// that is free, or else the last.
class EveryPlace {
public:
    EveryPlace(std::vector<int> angles, int rounds) : m_angles(std::move(angles)), m_rounds(rounds) {
        if (m_angles.empty()) {
            m_angles.push_back(0);
        }
    }
    void Occupy(const Rect& rect) { m_space.Add(rect); }

    PlaceSearch::Found Find(Point at, Size label, Size radii) {
        Rect last;
        for (int round = 0; round < m_rounds; ++round) {
            for (const int angle : m_angles) {
                last = Place(at, Offset(angle, radii), label);
                if (!m_space.Meets(last)) {
                    m_space.Add(last);
                    return {last, true};
                }
            }
            radii = {Scale(radii.width, 1.1F), Scale(radii.height, 1.1F)};
        }
        m_space.Add(last);
        return {last, false};
    }

private:
    static Point Offset(int degrees, Size radii) {
        switch (degrees) {
            case 0:
                return {radii.width, 0};
            case 90:
                return {0, radii.height};
            case 180:
                return {SatSub(0, radii.width), 0};
            case 270:
                return {0, SatSub(0, radii.height)};
            default:
                const double radians = static_cast<float>(degrees) * 0.0174532F;
                return {Scale(radii.width, std::cos(radians)), Scale(radii.height, std::sin(radians))};
        }
    }
    // Centred on the point along an axis where the offset is 0, else reaching away from it, held at the
    // limits of an int.
    static std::pair<int, int> Span(int at, int offset, int length) {
        if (offset == 0) {
            return {SatSub(at, length / 2), SatAdd(at, length / 2)};
        }
        const int edge = SatAdd(at, offset);
        return offset > 0 ? std::pair(edge, SatAdd(edge, length)) : std::pair(SatSub(edge, length), edge);
    }
    static Rect Place(Point at, Point offset, Size label) {
        const auto [left, right] = Span(at.x, offset.x, label.width);
        const auto [top, bottom] = Span(at.y, offset.y, label.height);
        return {left, top, right, bottom};
    }

    std::vector<int> m_angles;
    int m_rounds;
    Coverage m_space = Picture<Coverage>();
};

// The search under test, with the same picture, counting the places it asks about.
class Searched {
public:
    Searched(const std::vector<int>& angles, int rounds) : m_angles(Angles(angles)), m_rounds(rounds) {}

    PlaceSearch::Found Find(Point at, Size label, Size radii) {
        const auto found = m_search.Find(
            m_angles, m_rounds, at, label, radii,
            [&](const Rect& rect) {
                ++m_asked;
                return !m_space.Meets(rect);
            },
            [&](const Rect& corners, Size size) { return m_space.MeetsAtEvery(corners, size); });
        m_space.Add(found.rect);
        return found;
    }
    long long Asked() const { return m_asked; }
    void Occupy(const Rect& rect) { m_space.Add(rect); }

private:
    NCUIntArray m_angles;
    int m_rounds;
    PlaceSearch m_search;
    Occupancy m_space = Picture<Occupancy>();
    long long m_asked = 0;
};

// Labels of mixed sizes at points where piles fill every place, reach past the picture's edge, or have
// places that a narrow label fits and a wide one does not: in no order, then ever narrower, then ever wider.
TEST(PlaceSearch, PutsEveryLabelWhereTryingEveryPlaceWould) {
    struct Pile {
        Point at;
        Size radii;
    };
    const Pile piles[] = {
        {{400, 300}, {20, 14}},   // in the middle of the graph
        {{400, 300}, {0, 9}},     // centred across the point
        {{790, 20}, {12, 12}},    // in the graph's corner
        {{100, 500}, {0, 0}},     // every place the same
        {{60, 560}, {3, 2}},      // radii that grow only after a while
        {{9995, 300}, {20, 14}},  // at the picture's edge, past which every place is free
    };
    const int heights[] = {0, 6, 12, 13, 40};
    const std::pair<std::vector<int>, int> settings[] = {
        {{315, 270, 275, 355, 0, 180, 175, 225, 185, 265, 45, 85, 5, 135, 95}, 36},
        {{90, 0, 30, 200, 270, 180, 330}, 6},
    };
    std::mt19937 random(3);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (const auto& [angles, rounds] : settings) {
        struct Label {
            Pile pile;
            Size size;
        };
        std::vector<Label> labels;
        for (int label = 0; label < 1500; ++label) {
            const int width = label % 7 == 0 ? between(-3, 3) : between(1, 1 << between(1, 10));
            labels.push_back({piles[between(0, 5)], {width, heights[between(0, 4)]}});
        }
        const auto byWidth = [](const Label& a, const Label& b) { return a.size.width < b.size.width; };
        std::sort(labels.begin() + 500, labels.begin() + 1000,
                  [&](auto& a, auto& b) { return byWidth(b, a); });
        std::sort(labels.begin() + 1000, labels.end(), byWidth);

        EveryPlace expected(angles, rounds);
        Searched searched(angles, rounds);
        int free = 0;
        for (std::size_t label = 0; label < labels.size(); ++label) {
            const auto& [pile, size] = labels[label];
            const auto want = expected.Find(pile.at, size, pile.radii);
            const auto got = searched.Find(pile.at, size, pile.radii);
            ASSERT_EQ(got.rect, want.rect) << label << " of " << rounds;
            ASSERT_EQ(got.free, want.free) << label << " of " << rounds;
            free += want.free;
        }
        EXPECT_GT(free, 100) << rounds;
        EXPECT_LT(free, 1400) << rounds;  // the piles ran out of places
    }
}

// A pile of labels of as many widths as labels at one point, with every degree and the most rounds: a label
// looks on from where one no larger stopped, so each asks again only about the place that such a label took,
// when they come ever wider, and about a few places each, when they come in no order; when they come ever
// narrower, none of them may look on from another's stop, but they pass over the places where one somewhat
// narrower was found to have no room.
TEST(PlaceSearch, APileOfManyWidthsCostsAFewPassesOverThePlaces) {
    constexpr int kLabels = 3000;
    constexpr int kRounds = 101;
    std::vector<int> everyDegree(361);
    std::iota(everyDegree.begin(), everyDegree.end(), 0);
    std::vector<int> wider(kLabels);
    std::iota(wider.begin(), wider.end(), 1);
    std::vector<int> anyOrder = wider;
    std::shuffle(anyOrder.begin(), anyOrder.end(), std::mt19937(5));
    const std::vector<int> narrower(wider.rbegin(), wider.rend());

    const long long places = static_cast<long long>(everyDegree.size()) * kRounds;
    const std::pair<const std::vector<int>&, long long> cases[] = {
        {wider, places + kLabels},
        {anyOrder, 20 * places},
        {narrower, 25 * places},
    };
    for (const auto& [widths, most] : cases) {
        Searched searched(everyDegree, kRounds);
        int free = 0;
        for (const int width : widths) {
            free += searched.Find({400, 300}, {width, 14}, {20, 20}).free;
        }
        EXPECT_EQ(free, kLabels) << most;
        EXPECT_LT(searched.Asked(), most);
    }
}

// A crowd of labels at distinct points a unit or two apart fills the graph, and then each lands beyond the
// picture's edge. Most places lie in the crowd, in gaps too small for a label, and a search passes over
// them by the runs of angles whose labels would meet the crowd wherever they lay. The sizes change now
// and then, one is odd, and one is too narrow for that; the first is much smaller than the rest.
TEST(PlaceSearch, ACrowdAtDistinctPointsPassesOverThePlacesInIt) {
    constexpr int kLabels = 1400;
    constexpr int kRounds = 101;
    std::vector<int> angles;
    for (int angle = 0; angle < 360; angle += 6) {
        angles.push_back(angle);
    }

    EveryPlace expected(angles, kRounds);
    Searched searched(angles, kRounds);
    int free = 0;
    int beyond = 0;
    for (int label = 0; label < kLabels; ++label) {
        const Point at{380 + label % 30 + label / 30 % 2, 280 + label / 30 * 2};
        const Size size = label == 0        ? Size{6, 12}
                          : label % 7 == 6  ? Size{1, 14}
                          : label / 300 % 2 ? Size{31, 13}
                                            : Size{40, 14};
        const auto want = expected.Find(at, size, {20, 14});
        const auto got = searched.Find(at, size, {20, 14});
        ASSERT_EQ(got.rect, want.rect) << label;
        ASSERT_EQ(got.free, want.free) << label;
        free += want.free;
        beyond += !kBounds.Intersects(want.rect);
    }
    EXPECT_EQ(free, kLabels);
    EXPECT_GT(beyond, kLabels / 3);
    const long long places = static_cast<long long>(angles.size()) * kRounds;
    EXPECT_LT(searched.Asked(), kLabels * places / 50);  // 3.5 million without passing over runs
}

// Labels of every kind of size, zero, negative, odd, powers of two and near the limits of an int, at points
// near those limits or in the graph, with radii from zero to the limits, any angles (none, repeated, beyond a
// turn, unsorted, every degree) and any growth limit, coming in any order and with other rectangles taken
// between them: each lands where the plain search puts it.
TEST(PlaceSearch, PutsLabelsOfAnySizeWhereTryingEveryPlaceWould) {
    for (unsigned seed = 0; seed < 100; ++seed) {
        std::mt19937 random(seed);
        const auto between = [&](int low, int high) {
            return std::uniform_int_distribution(low, high)(random);
        };
        std::vector<int> angles;
        const int kind = between(0, 5);
        const int count = kind == 0 ? 0 : kind == 1 ? 1 : kind == 2 ? 361 : between(2, 40);
        for (int angle = 0; angle < count; ++angle) {
            const int pick = between(0, 4);
            angles.push_back(
                kind == 2   ? angle
                : pick == 0 ? between(0, 3) * 90
                : pick == 1 ? between(-720, 720)
                : pick == 2 && !angles.empty()
                    ? angles[static_cast<std::size_t>(between(0, static_cast<int>(angles.size()) - 1))]
                    : between(0, 359));
        }
        if (kind == 4) {
            std::ranges::sort(angles);
        }
        constexpr int kRoundsTried[] = {-1, 0, 1, 2, 6, 36, 101};
        const int rounds = kRoundsTried[between(0, 6)];
        EveryPlace expected(angles, rounds);
        Searched searched(angles, rounds);

        const auto anywhere = [&]() -> Point {
            switch (between(0, 5)) {
                case 0:
                    return {kIntMax - between(0, 50), between(-50, 50)};
                case 1:
                    return {kIntMin + between(0, 50), kIntMin + between(0, 50)};
                case 2:
                    return {kBounds.right - between(-5, 5), between(0, 100)};
                default:
                    return {between(kGraph.left, kGraph.right), between(kGraph.top, kGraph.bottom)};
            }
        };
        const auto anyRadii = [&]() -> Size {
            switch (between(0, 4)) {
                case 0:
                    return {0, 0};
                case 1:
                    return {between(-30, 30), between(-30, 30)};
                case 2:
                    return {kIntMax - between(0, 5), between(0, 20)};
                case 3:
                    return {kIntMin + between(0, 5), kIntMin};
                default:
                    return {between(0, 60), between(0, 60)};
            }
        };
        const auto anySide = [&]() {
            switch (between(0, 8)) {
                case 0:
                    return between(-3, 3);
                case 1:
                    return kIntMax - between(0, 2);
                case 2:
                    return kIntMin + between(0, 2);
                case 3:
                    return (1 << between(1, 10)) + between(-1, 1);
                default:
                    return between(1, 60);
            }
        };
        std::vector<Point> points(static_cast<std::size_t>(between(1, 6)));
        std::ranges::generate(points, anywhere);
        const std::vector<Size> radii{anyRadii(), anyRadii(), anyRadii()};
        std::vector<Size> sizes(static_cast<std::size_t>(between(50, 400)));
        std::ranges::generate(sizes, [&] {
            return Size{anySide(), between(0, 3) ? between(1, 30) : anySide()};
        });
        if (const int order = between(0, 2); order != 0) {
            std::ranges::sort(
                sizes, [&](Size a, Size b) { return order == 1 ? a.width > b.width : a.width < b.width; });
        }
        for (std::size_t label = 0; label < sizes.size(); ++label) {
            if (between(0, 9) == 0) {
                const Point corner{between(kGraph.left - 20, kGraph.right),
                                   between(kGraph.top - 20, kGraph.bottom)};
                const Rect taken{corner.x, corner.y, corner.x + between(0, 40), corner.y + between(0, 40)};
                expected.Occupy(taken);
                searched.Occupy(taken);
            }
            const Point at =
                points[static_cast<std::size_t>(between(0, static_cast<int>(points.size()) - 1))];
            const Size around = radii[static_cast<std::size_t>(between(0, 2))];
            const auto want = expected.Find(at, sizes[label], around);
            const auto got = searched.Find(at, sizes[label], around);
            ASSERT_EQ(got.rect, want.rect) << "seed " << seed << ", label " << label;
            ASSERT_EQ(got.free, want.free) << "seed " << seed << ", label " << label;
        }
    }
}

}  // namespace
}  // namespace qg
