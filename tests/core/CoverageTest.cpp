// The covered area against a plain scan of the rectangles.
#include "core/Coverage.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qg {
namespace {

TEST(Coverage, AnswersAsAScanWithinTheBoundsWould) {
    // Bounds that end inside a tile, and rectangles of every shape, many beyond them, many piled up.
    const Rect bounds{-1000, -700, 3001, 2345};
    std::mt19937 random(1);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto anyPoint = [&] { return Point{between(-1500, 3500), between(-1200, 2800)}; };
    const auto anyRect = [&](int round) {
        const auto side = [&](int largest) { return between(-2, 1 << between(0, largest)); };
        switch (round % 8) {
            case 0:
                return Rect::FromSize(anyPoint(), {side(12), side(12)});
            case 1:  // across many tiles, a few units high or wide
                return Rect::FromSize(anyPoint(), {between(1, 5), between(60, 3000)});
            case 2:
                return Rect::FromSize(anyPoint(), {between(60, 3000), between(1, 5)});
            default:
                return Rect::FromSize(anyPoint(), {side(7), side(7)});
        }
    };

    Coverage coverage(bounds);
    std::vector<Rect> added{{kIntMin, 300, kIntMax, 301}};
    coverage.Add(added.back());
    for (int round = 0; round < 4000; ++round) {
        // Every fifth one lies across an earlier one, shifted, so that neither holds the other.
        const Rect earlier = added[between(0, static_cast<int>(added.size()) - 1)];
        added.push_back(round % 5 == 4 ? earlier.Offset(between(-9, 9), between(-9, 9)) : anyRect(round));
        coverage.Add(added.back());

        // Areas anywhere, and areas that start at an earlier one's corner or just beyond one of its edges.
        const Size small{between(1, 3), between(1, 3)};
        const Rect areas[] = {
            anyRect(round / 5), Rect::FromSize(earlier.TopLeft(), small),
            Rect::FromSize({earlier.right, earlier.top}, small),
            Rect::FromSize({earlier.left, earlier.bottom}, small),
            Rect::FromSize({SatSub(earlier.left, small.width), SatSub(earlier.top, small.height)}, small)};
        for (const Rect& area : areas) {
            bool meets = false;
            for (const Rect& rect : added) {
                meets |= rect.Intersection(area).Intersects(bounds);
            }
            ASSERT_EQ(coverage.Meets(area), meets) << round << " " << &area - areas;
        }
    }
    EXPECT_TRUE(coverage.Meets({0, 300, 1, 301}));
    EXPECT_FALSE(coverage.Meets({kIntMin, kIntMin, kIntMax, -700}));  // beyond the bounds nothing is covered
    coverage.Clear();
    EXPECT_FALSE(coverage.Meets(bounds));
}

// Whether every unit of an area is covered, against a map of the units: areas over many tiles that small
// rectangles fill between them, with a few units left out, areas that reach past the bounds, and areas
// while the rectangles are still listed, when only one of them on its own counts.
TEST(Coverage, CoversAnAreaWhenEveryUnitOfItIs) {
    const Rect bounds{-70, -45, 260, 190};  // ends inside a tile
    const Size extent = bounds.Extent();
    std::vector<char> units(static_cast<std::size_t>(extent.width) * extent.height, 0);
    const auto add = [&](Coverage& coverage, const Rect& rect) {
        coverage.Add(rect);
        const Rect within = rect.Intersection(bounds);
        for (int y = within.top; y < within.bottom; ++y) {
            for (int x = within.left; x < within.right; ++x) {
                units[static_cast<std::size_t>(y - bounds.top) * extent.width + x - bounds.left] = 1;
            }
        }
    };
    const auto covered = [&](const Rect& area) {
        if (!bounds.Encloses(area)) {
            return area.IsEmpty();
        }
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (!units[static_cast<std::size_t>(y - bounds.top) * extent.width + x - bounds.left]) {
                    return false;
                }
            }
        }
        return true;
    };

    Coverage coverage(bounds);
    add(coverage, {-200, 100, 0, 300});
    EXPECT_TRUE(coverage.Covers({-70, 120, -10, 190}));
    EXPECT_FALSE(coverage.Covers({-71, 120, -10, 190}));  // past the bounds
    EXPECT_FALSE(coverage.Covers({-70, 120, 1, 190}));    // past the rectangle
    EXPECT_TRUE(coverage.Covers({5, 5, 5, 9}));           // empty
    add(coverage, {0, 100, 10, 300});
    EXPECT_FALSE(coverage.Covers({-10, 120, 5, 130}));  // two listed ones cover it between them

    // Rectangles a few units large that fill the bounds between them, but for gaps of a unit on the right,
    // which small ones then fill.
    std::mt19937 random(4);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int y = bounds.top; y < bounds.bottom; y += 5) {
        for (int x = bounds.left; x < bounds.right; x += 7) {
            const bool gap = x > 100 && between(0, 9) == 0;
            add(coverage, Rect::FromSize({x, y}, {gap ? 6 : 7, 5}));
        }
    }
    int large = 0;
    for (int round = 0; round < 3000; ++round) {
        if (round % 10 == 0) {
            add(coverage,
                Rect::FromSize({between(90, 270), between(-50, 200)}, {between(1, 3), between(1, 3)}));
        }
        // Every other one is large, and often over the left, where no gap was left.
        const Rect area =
            round % 2
                ? Rect::FromSize({between(-72, 0), between(-47, 60)}, {between(60, 175), between(60, 135)})
                : Rect::FromSize({between(-75, 265), between(-50, 195)},
                                 {between(0, 1 << between(0, 8)), between(0, 1 << between(0, 8))});
        ASSERT_EQ(coverage.Covers(area), covered(area)) << round;
        large += covered(area) && area.Width() > 64 && area.Height() > 64;
    }
    EXPECT_GT(large, 50);
}

}  // namespace
}  // namespace qg
