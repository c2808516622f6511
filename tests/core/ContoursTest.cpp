// Contour levels and the cutting of cells, checked by geometry on the unit square.
#include "core/Contours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qg {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Uses the shoelace formula on the unit square. Each point of a piece lies on the way from one
// corner to another, so its coordinates come from interpolating the corners' x and y as if they
// were heights. The absolute value makes the direction of the outline irrelevant.
double Area(const CellPoints& piece) {
    const auto along = [](const CellPoint& p, const CellHeights& at) {
        return std::lerp(at[p.from], at[p.to], p.fraction);
    };
    const CellHeights x{0, 1, 1, 0};
    const CellHeights y{0, 0, 1, 1};
    double twice = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const CellPoint& next = piece[(i + 1) % piece.size()];
        twice += along(piece[i], x) * along(next, y) - along(next, x) * along(piece[i], y);
    }
    return std::abs(twice) / 2;
}

TEST(Contours, LevelsStartOnAMultipleAndAlwaysEnd) {
    // A negative minimum that is itself a multiple starts one step lower, -10 at -15, while 10
    // stays at 10. The flag true starts at the minimum unrounded.
    for (const auto& [minimum, first] : {std::pair{-10, -15}, {-7, -10}, {7, 5}, {10, 10}}) {
        EXPECT_NEAR(FirstContourLevel(minimum, 5, false), first, 1e-12);
        EXPECT_EQ(FirstContourLevel(minimum, 5, true), minimum);
    }
    EXPECT_EQ(ContourLevels(-5, 10, 5), (std::vector<float>{-5, 0, 5, 10}));
    for (const double step : {0.0, -1.0, kNaN}) {
        EXPECT_TRUE(ContourLevels(0, 10, step).empty());
    }
    // Neighbouring floats near 1e9 are 64 apart, so adding a step of 1 gives the same float again
    // and the list ends after one level.
    EXPECT_EQ(ContourLevels(1e9, 2e9, 1).size(), 1u);
    EXPECT_EQ(ContourLevels(0, 1e6, 1).size(), kMaxContourLevels);
}

// The band goes from 1 to 2, but a piece covers all that is above 1: heights 0 4 4 0 cross 1 at a
// quarter of the width, leaving 0.75. A cell wholly above 2, such as 3 3 4 5, gives no piece,
// while 2 3 4 5 still touches the band and is covered whole. Opposite high corners give two
// triangles of 0.125 each.
TEST(Contours, ABandCoversWhatLiesAboveItsLevel) {
    const struct {
        CellHeights heights;
        std::size_t lines;
        std::size_t pieces;
        double area;
    } cases[] = {
        {{0, 4, 4, 0}, 1, 1, 0.75},  {{4, 0, 0, 4}, 1, 1, 0.75},  {{0, 0, 4, 4}, 1, 1, 0.75},
        {{0, 0, 0, 2}, 1, 1, 0.125}, {{2, 2, 0, 2}, 1, 1, 0.875}, {{2, 0, 2, 0}, 2, 2, 0.25},
        {{0, 2, 0, 2}, 2, 2, 0.25},  {{2, 3, 4, 5}, 0, 1, 1},     {{3, 3, 4, 5}, 0, 0, 0},
        {{0, 0, 0, 0}, 0, 0, 0},     {{0, 2, kNaN, 0}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const BandCut band = CutBand(c.heights, 1, 2);
        double area = 0;
        for (const CellPoints& piece : band.Pieces()) {
            area += Area(piece);
        }
        EXPECT_EQ(band.count, c.pieces);
        EXPECT_NEAR(area, c.area, 1e-12);
        EXPECT_EQ(CutLevel(c.heights, 1).LineCount(), c.lines);
        // MayCut may say yes for a cell that yields nothing, but a no for a cell with pieces would
        // lose them.
        EXPECT_TRUE(MayCut(c.heights, 1, 2) || c.pieces == 0);
    }
}

}  // namespace
}  // namespace qg
