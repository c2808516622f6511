// The numeric arrays and the label array.
#include "core/Arrays.h"

#include <gmock/gmock.h>

namespace qg {
namespace {

using testing::ElementsAre;

TEST(Arrays, IndexesOutsideTheArrayAreHarmless) {
    NCUIntArray array{7, 8};
    // 1LL << 32 becomes 0 when cut to 32 bits, so an index narrowed before the range check would
    // reach the first element.
    for (const std::int64_t index : {-1LL, 2LL, 1LL << 32}) {
        EXPECT_EQ(array.GetAt(index), 0);
        array.SetAt(index, 9);
    }
    int copy[2] = {};
    EXPECT_FALSE(array.GetRange(copy, 1, 2));
    // The start plus the count overflows an int here, so the range can't be checked by simply
    // adding the two.
    EXPECT_FALSE(array.SetRange(nullptr, kIntMax, 1));
    array.SetData(copy, -1);
    EXPECT_THAT(array.Span(), ElementsAre(7, 8));

    array.SetSize(1);
    // Growing from size 1 to reach index 3 fills the skipped places 1 and 2 with 0.
    array.SetAtGrow(3, 5);
    EXPECT_THAT(array.Span(), ElementsAre(7, 0, 0, 5));
}

// The matrix has 2 subsets of 4 points. With subsetMajor the subsets are 1 2 3 4 and 5 6 7 8, so
// one new point shifts each of them by one: 2 3 4 9 and 6 7 8 10. Otherwise the values of a point
// lie together, and the same insertion moves the whole array by two. Null values insert the fill
// value, and a count above the 4 points changes nothing yet still returns true.
TEST(Arrays, PointsScrollIntoAMatrix) {
    const float fresh[] = {9, 10};
    const struct {
        bool subsetMajor;
        const float* values;
        int count;
        bool atEnd;
        NCFloatArray expected;
    } cases[] = {
        {true, fresh, 1, true, {2, 3, 4, 9, 6, 7, 8, 10}},
        {true, fresh, 1, false, {9, 1, 2, 3, 10, 5, 6, 7}},
        {false, fresh, 1, true, {3, 4, 5, 6, 7, 8, 9, 10}},
        {false, fresh, 1, false, {9, 10, 1, 2, 3, 4, 5, 6}},
        {true, nullptr, 3, true, {4, -1, -1, -1, 8, -1, -1, -1}},
        {true, nullptr, 5, true, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        NCFloatArray matrix{1, 2, 3, 4, 5, 6, 7, 8};
        matrix.SetFillValue(-1);
        EXPECT_TRUE(matrix.InsertDeletePoints(c.values, {2, 4, c.subsetMajor}, c.count, c.atEnd));
        EXPECT_EQ(matrix, c.expected) << "case " << &c - cases;
    }
    // Two subsets of two points need four values, and the array holds three.
    EXPECT_FALSE(NCFloatArray({1, 2, 3}).InsertDeletePoints(fresh, {2, 2}, 1, true));
}

TEST(Labels, MissingOnesAreNumbered) {
    CLabelArray labels{"A"};
    labels.SetPrefix("Subset ");
    EXPECT_EQ(labels.GetLabel(4), "Subset 5");
    EXPECT_EQ(labels.GetLabel(-1), "");
    // Until a label count is set, the text holds just the stored labels; a count of 2 adds the
    // missing second one by its number.
    EXPECT_EQ(labels.GetTabText(), "A\t");
    labels.SetLabelCount(2);
    EXPECT_EQ(labels.GetTabText(), "A\tSubset 2\t");

    // Hosts size their buffers by the length.
    labels.SetSize(12);
    // The counts lie below, at and above the 12 stored labels, and 99, 100 and 1001 check that the
    // computed length follows the numbers as they gain digits.
    for (const int count : {0, 5, 12, 99, 100, 1001}) {
        labels.SetLabelCount(count);
        EXPECT_EQ(labels.GetTabTextLength(), std::ssize(labels.GetTabText())) << count;
    }
}

TEST(Labels, TabTextSetsOnlyAsManyAsItHasFields) {
    const auto list = [](const CLabelArray& labels) { return std::vector(labels.begin(), labels.end()); };
    CLabelArray labels;
    // Runs of tabs act as one separator and a leading tab opens no field, so this text has two
    // fields although three are asked for.
    labels.SetTabText("\tA\t\tB", 3);
    EXPECT_THAT(list(labels), ElementsAre("A", "B"));
    labels.SetTabTextRange("X\tY", 3, 4);
    EXPECT_THAT(list(labels), ElementsAre("A", "B", "", "X", "Y"));
    // One field sets one label; the others in the range keep their text.
    labels.SetTabTextRange("Z", 0, 3);
    EXPECT_THAT(list(labels), ElementsAre("Z", "B", "", "X", "Y"));
    // The first two labels drop out and two come in at the end. The text gives just one, so the
    // other gets its number among the new labels, 2, not its place in the array, 5.
    labels.InsertDeleteLabels("N", 2, true);
    EXPECT_THAT(list(labels), ElementsAre("", "X", "Y", "N", "2"));
    labels.InsertDeleteLabels(nullptr, 2, false);
    EXPECT_THAT(list(labels), ElementsAre("", "", "", "X", "Y"));
    // This text has no fields, so the array is just cut to its first two labels, which were
    // already empty.
    labels.SetTabText("\t", 2);
    EXPECT_THAT(list(labels), ElementsAre("", ""));
}

}  // namespace
}  // namespace qg
