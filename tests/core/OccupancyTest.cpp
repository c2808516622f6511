// Whether a label would meet what is occupied wherever its corner lies in an area.
#include "core/Occupancy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace qg {
namespace {

// Rectangles of many sizes are occupied, and labels of a few sizes, one larger than any corners are kept
// for, taking turns, are asked about at random areas: every yes holds at every corner of the area, against
// the list of what was occupied, and some are yes. The corners are built a few times at most, however the
// sizes take turns. The same holds after the space is cleared halfway.
TEST(Occupancy, EveryLabelMeetsWhatIsOccupiedWhereItSaysSo) {
    constexpr Rect kBounds{-100, -80, 300, 260};
    for (unsigned seed = 0; seed < 12; ++seed) {
        std::mt19937 random(seed);
        const auto between = [&](int low, int high) {
            return std::uniform_int_distribution(low, high)(random);
        };
        Occupancy occupied(kBounds);
        std::vector<Rect> rects;
        std::vector<Size> sizes(static_cast<std::size_t>(between(1, 6)));
        std::ranges::generate(sizes, [&] { return Size{between(1, 40), between(1, 40)}; });
        sizes.push_back({between(1025, 1500), between(1, 5)});
        int yes = 0;
        for (int step = 0; step < 1000; ++step) {
            if (step == 500) {
                EXPECT_LE(occupied.CornersBuilt(), 12U) << seed;
                occupied.Clear();
                rects.clear();
                EXPECT_EQ(occupied.CornersBuilt(), 0U);
            }
            const Rect rect =
                Rect::FromSize({between(-150, 320), between(-120, 280)},
                               {between(1, 1 << between(0, 7)), between(1, 1 << between(0, 7))});
            occupied.Add(rect);
            rects.push_back(rect.Intersection(kBounds));
            const Size size = sizes[static_cast<std::size_t>(between(0, static_cast<int>(sizes.size()) - 1))];
            const Rect area =
                Rect::FromSize({between(-160, 320), between(-130, 280)}, {between(1, 30), between(1, 30)});
            if (!occupied.MeetsAtEvery(area, size)) {
                continue;
            }
            ++yes;
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x) {
                    const Rect label = Rect::FromSize({x, y}, size);
                    ASSERT_TRUE(std::ranges::any_of(
                        rects, [&](const Rect& taken) { return taken.Intersects(label); }))
                        << "seed " << seed << ", step " << step << ", at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(yes, 0) << seed;
        EXPECT_LE(occupied.CornersBuilt(), 12U) << seed;
    }
}

// The corners kept for a small label answer for larger ones too, but see only the gaps too small for the
// small one: once labels come twice as long, and the questions have paid for it, the corners are built again
// for their size. Here a gap 20 units wide holds a label 6 wide anywhere, and one 40 wide nowhere.
TEST(Occupancy, CornersAreBuiltAgainForLabelsTwiceAsLong) {
    Occupancy occupied({0, 0, 400, 300});
    occupied.Add({0, 0, 100, 300});
    occupied.Add({120, 0, 400, 300});
    const Rect inGap{100, 50, 115, 60};
    const auto askAbout = [&](Size size) {
        for (int question = 0; question < 100000; ++question) {
            occupied.Meets({0, 0, 1, 1});
        }
        return occupied.MeetsAtEvery(inGap, size);
    };
    EXPECT_FALSE(askAbout({6, 12}));
    EXPECT_EQ(occupied.CornersBuilt(), 1U);
    EXPECT_TRUE(askAbout({40, 14}));
    EXPECT_EQ(occupied.CornersBuilt(), 2U);
    EXPECT_TRUE(askAbout({60, 14}));  // not twice as long: the corners for 40 answer
    EXPECT_EQ(occupied.CornersBuilt(), 2U);
}

// Building the corners marks the tiles under every rectangle widened by the label, so large rectangles cost
// a build far more than small ones, and labels whose lengths take turns wait for that many questions before
// each build. Here a thousand rectangles of 32 by 32 tiles each cost some million tiles.
TEST(Occupancy, CornersWaitForTheQuestionsToPayForLargeRectangles) {
    Occupancy occupied({0, 0, 4096, 4096});
    for (int rect = 0; rect < 1000; ++rect) {
        const int offset = rect % 64;
        occupied.Add({offset, offset, 2048 + offset, 2048 + offset});
    }
    for (int question = 0; question < 100000; ++question) {
        occupied.MeetsAtEvery({3000, 3000, 3010, 3010}, question % 2 == 0 ? Size{30, 10} : Size{61, 10});
    }
    EXPECT_EQ(occupied.CornersBuilt(), 0U);
}

}  // namespace
}  // namespace qg
