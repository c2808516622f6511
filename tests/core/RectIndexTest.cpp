// The rectangle index against a plain scan.
#include "core/RectIndex.h"

#include <gtest/gtest.h>

#include <random>

namespace qg {
namespace {

TEST(RectIndex, AnswersAsAScanWould) {
    std::mt19937 random(1);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    // A side may come out as -2 to 0, so empty and inverted rectangles are added and asked about
    // too. The upper limit is itself a power of two from 4 to 4096, which keeps small rectangles
    // frequent.
    const auto anyRect = [&] {
        const auto side = [&] { return between(-2, 1 << between(2, 12)); };
        return Rect::FromSize({between(-2000, 10000), between(-2000, 10000)}, {side(), side()});
    };

    RectIndex index;
    // Besides reaching both limits of an int, this one keeps the index from being empty, since
    // between(0, Count() - 1) needs a valid range in the first round.
    index.Add({kIntMin, 300, kIntMax, 310});
    for (int round = 0; round < 1500; ++round) {
        // Every fourth one piles on an earlier one: the same, or a little larger or smaller.
        const Rect& piledOn = index[between(0, index.Count() - 1)];
        index.Add(round % 4 == 3 ? piledOn.Inflated(between(-2, 2), between(-2, 2)) : anyRect());
        const Rect area = anyRect();
        const Rect& earlier = index[between(0, index.Count() - 1)];
        // For {10, 10, 20, 20} this is (10, 10) in odd rounds, else (20, 19) on the right edge or
        // (19, 19) just inside it.
        const Point point = round % 2 ? earlier.TopLeft() : earlier.BottomRight() - Point{between(0, 1), 1};

        bool overlaps = false;
        std::optional<int> first;
        std::optional<int> last;
        for (int i = 0; i < index.Count(); ++i) {
            overlaps |= index[i].Intersects(area);
            if (index[i].Contains(point)) {
                first = first.value_or(i);
                last = i;
            }
        }
        ASSERT_EQ(index.Overlaps(area), overlaps) << round;
        ASSERT_EQ(index.FirstContaining(point), first) << round;
        ASSERT_EQ(index.LastContaining(point), last) << round;
    }
    // The first rectangle crosses this area, so the answer would be yes if Clear left it behind.
    index.Clear();
    EXPECT_FALSE(index.Overlaps({0, 0, 5000, 5000}));
}

}  // namespace
}  // namespace qg
