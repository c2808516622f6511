// The covered area against a plain scan of the rectangles.
#include "core/Coverage.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qg {
namespace {

TEST(Coverage, AnswersAsAScanWithinTheBoundsWould) {
    // Bounds that end inside a tile, and rectangles of every size, many beyond them, many piled up.
    const Rect bounds{-1000, -700, 3001, 2345};
    std::mt19937 random(1);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto anyRect = [&] {
        const auto side = [&] { return between(-2, 1 << between(0, 12)); };
        return Rect::FromSize({between(-3000, 4000), between(-3000, 4000)}, {side(), side()});
    };

    Coverage coverage(bounds);
    std::vector<Rect> added{{kIntMin, 300, kIntMax, 301}};
    coverage.Add(added.back());
    for (int round = 0; round < 3000; ++round) {
        // Every third one lies across an earlier one, shifted, so that neither holds the other.
        const Rect& earlier = added[between(0, static_cast<int>(added.size()) - 1)];
        added.push_back(round % 3 == 2 ? earlier.Offset(between(-9, 9), between(-9, 9)) : anyRect());
        coverage.Add(added.back());

        const Rect area = round % 2 ? anyRect() : Rect::FromSize(earlier.TopLeft(), {between(0, 3), 1});
        bool meets = false;
        for (const Rect& rect : added) {
            meets |= rect.Intersection(area).Intersects(bounds);
        }
        ASSERT_EQ(coverage.Meets(area), meets) << round;
    }
    EXPECT_TRUE(coverage.Meets({0, 300, 1, 301}));
    EXPECT_FALSE(coverage.Meets({kIntMin, kIntMin, kIntMax, -700}));  // beyond the bounds nothing is covered
    coverage.Clear();
    EXPECT_FALSE(coverage.Meets(bounds));
}

}  // namespace
}  // namespace qg
