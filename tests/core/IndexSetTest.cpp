// The index set against a plain list of flags.
#include "core/IndexSet.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qg {
namespace {

// Sizes of no word, part of one, and of three levels of words; sets sparse and dense, grown and shrunk.
TEST(IndexSet, FindsTheNextMemberAsAScanWould) {
    std::mt19937 random(1);
    for (const std::size_t size : {0, 1, 63, 64, 65, 4096, 300000}) {
        for (const double share : {0.0001, 0.01, 0.5}) {
            IndexSet set(size);
            std::vector<bool> members(size);
            std::bernoulli_distribution member(share);
            for (int round = 0; round < 2; ++round) {
                for (std::size_t index = 0; index < size; ++index) {
                    const bool in = round == 0 ? member(random) : members[index] && member(random);
                    if (in != members[index]) {
                        in ? set.Insert(index) : set.Erase(index);
                        members[index] = in;
                    }
                }
                std::size_t expected = size;
                for (std::size_t from = size + 1; from-- > 0;) {
                    if (from < size && members[from]) {
                        expected = from;
                    }
                    ASSERT_EQ(set.Next(from), expected) << size << ", " << share << ", from " << from;
                }
                EXPECT_EQ(set.Next(size + 100), size);
            }
        }
    }
}

}  // namespace
}  // namespace qg
