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

}  // namespace
}  // namespace qg
