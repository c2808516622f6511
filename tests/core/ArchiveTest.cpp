// The byte forms of the archive, and what it does with streams that lie.
#include "core/Archive.h"

#include <gtest/gtest.h>

namespace qg {
namespace {

// Reads a value back from the bytes alone and also fails if bytes are left over, so a form that is
// read too short is caught even when the value looks right. On an ArchiveError the exception
// leaves before that check.
template <typename T>
T Load(const Bytes& stream, int version = 4005) {
    Archive archive(stream);
    archive.SetVersion(version);
    T value{};
    archive.io(value);
    EXPECT_EQ(archive.Remaining(), 0u);
    return value;
}

template <typename T>
void ExpectForm(T value, const Bytes& start, std::size_t length) {
    Archive archive;
    archive.io(value);
    const Bytes& stream = archive.Stored();
    // Must stop here on a short stream, since the next line steps an iterator over the expected
    // first bytes.
    ASSERT_EQ(stream.size(), length);
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + std::ssize(start)), start);
    EXPECT_TRUE(Load<T>(stream) == value);
}

TEST(Archive, LengthsAndCountsWidenAtTheirLimits) {
    ExpectForm(std::string(254, 'a'), {254, 'a'}, 1 + 254);
    // 255 is the escape byte itself, so this length moves to the two bytes after it, low byte
    // first: 3 + 255 bytes in all.
    ExpectForm(std::string(255, 'a'), {0xFF, 255, 0, 'a'}, 3 + 255);
    ExpectForm(std::string(65533, 'a'), {0xFF, 0xFD, 0xFF, 'a'}, 3 + 65533);
    ExpectForm(std::string(65534, 'a'), {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0, 'a'}, 7 + 65534);

    NCDWordArray colors;
    colors.SetSize(0xFFFE);
    ExpectForm(colors, {0xFE, 0xFF}, 2 + 4 * 0xFFFE);
    colors.SetSize(0xFFFF);
    ExpectForm(colors, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0}, 6 + 4 * 0xFFFF);
}

TEST(Archive, ArraysHaveTheirOwnForms) {
    ExpectForm(NCFloatArray{1.0f}, {1, 0, 0, 0, 0, 0, 0x80, 0x3F}, 8);
    CLabelArray labels{"A"};
    labels.SetPrefix("P");
    ExpectForm(labels, {1, 0, 1, 'A', 0, 0, 0, 0, 1, 'P'}, 10);

    // At version 2999 the float array's count takes two bytes instead of four, so the same array
    // needs 6 bytes rather than 8.
    EXPECT_EQ(Load<NCFloatArray>({1, 0, 0, 0, 0x80, 0x3F}, 2999), NCFloatArray{1.0f});
    EXPECT_EQ(Load<NCUIntArray>({1, 0, 0, 0, 7, 0, 0, 0}, 2999), NCUIntArray{7});
}

TEST(Archive, NothingIsAllocatedForACountBeyondTheStream) {
    EXPECT_THROW(Load<int>({1, 2, 3}), ArchiveError);
    // The count is 0x20000000; times 8 bytes that is 2^32, which wraps to 0 in 32 bits and would
    // then seem to fit the four bytes left.
    EXPECT_THROW(Load<NCDoubleArray>({0, 0, 0, 0x20, 1, 2, 3, 4}), ArchiveError);
    EXPECT_THROW(Load<NCUIntArray>({0xFF, 0xFF, 0xFF, 0xFF}), ArchiveError);
    EXPECT_THROW(Load<CLabelArray>({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), ArchiveError);
    EXPECT_THROW(Load<std::string>({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), ArchiveError);
}

}  // namespace
}  // namespace qg
