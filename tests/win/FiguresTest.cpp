// The thinning of vertex columns.
#include "win/Figures.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <span>

namespace qg {
namespace {

using Points = std::vector<Point>;

TEST(ThinColumns, KeepsTheFirstTheFirstExtremesInTheirOrderAndTheLast) {
    const struct {
        Points vertices;
        Points kept;
    } cases[] = {
        {{}, {}},
        {{{3, 5}}, {{3, 5}}},
        {{{3, 5}, {3, 5}, {3, 5}}, {{3, 5}, {3, 5}}},
        // The highest comes before the lowest, and the first of equal extremes is kept.
        {{{1, 4}, {1, 9}, {1, 2}, {1, 9}, {1, 2}, {1, 6}}, {{1, 4}, {1, 9}, {1, 2}, {1, 6}}},
        // The first is the lowest, and the last the highest.
        {{{1, 0}, {1, 5}, {1, 3}, {1, 8}}, {{1, 0}, {1, 8}}},
        {{{1, 7}, {2, 7}, {2, 1}, {2, 4}, {1, 0}, {1, 2}}, {{1, 7}, {2, 7}, {2, 1}, {2, 4}, {1, 0}, {1, 2}}},
        {{{1, 7}, {2, 7}, {2, 1}, {2, 3}, {2, 4}, {1, 0}}, {{1, 7}, {2, 7}, {2, 1}, {2, 4}, {1, 0}}},
    };
    for (const auto& test : cases) {
        Points vertices = test.vertices;
        ThinColumns(vertices);
        EXPECT_EQ(vertices, test.kept) << &test - cases;
    }

    Points vertices{{9, 9}, {9, 1}, {1, 1}, {1, 5}, {1, 3}, {1, 2}};
    ThinColumns(vertices, 2);
    EXPECT_EQ(vertices, (Points{{9, 9}, {9, 1}, {1, 1}, {1, 5}, {1, 2}}));
}

// A line is thinned as its points come, in pieces; the recorder thins each piece again.
TEST(ThinColumns, StreamingGivesTheSameAndASecondThinningChangesNothing) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> step(0, 9);
    std::uniform_int_distribution<int> height(-3, 3);
    Points vertices;
    for (int i = 0, x = 0; i < 5000; ++i) {
        vertices.push_back({x += step(random) == 0, height(random)});
    }
    using Thinner = ColumnThinner<Point, std::back_insert_iterator<Points>>;
    Points streamed;
    Thinner thinner(std::back_inserter(streamed));
    for (const Point vertex : vertices) {
        thinner.Add(vertex);
    }
    thinner.Finish();
    // The same in spans of any length, empty ones too, whose ends fall inside runs.
    Points spanned;
    Thinner spans(std::back_inserter(spanned));
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (std::span<const Point> rest(vertices); !rest.empty();) {
        const std::size_t taken = std::min(length(random), rest.size());
        spans.Add(rest.first(taken));
        rest = rest.subspan(taken);
    }
    spans.Finish();

    ThinColumns(vertices);
    EXPECT_LT(vertices.size(), 2500u);
    EXPECT_EQ(streamed, vertices);
    EXPECT_EQ(spanned, vertices);
    ThinColumns(streamed);
    EXPECT_EQ(streamed, vertices);
}

}  // namespace
}  // namespace qg
