// A set of the indexes below a size that finds the next member at or after an index in a few steps, however
// sparse or dense the set: each word of bits is summed up by a bit of a word above it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qg {

class IndexSet {
public:
    explicit IndexSet(std::size_t size) : m_size(size) {
        std::size_t bits = size;
        do {
            const std::size_t words = (bits + kBits - 1) / kBits;
            m_levels.emplace_back(words == 0 ? 1 : words);
            bits = words;
        } while (bits > 1);
    }

    void Insert(std::size_t index) {
        for (auto& level : m_levels) {
            std::uint64_t& word = level[index / kBits];
            const bool wasEmpty = word == 0;
            word |= Bit(index);
            if (!wasEmpty) {
                return;
            }
            index /= kBits;
        }
    }

    void Erase(std::size_t index) {
        for (auto& level : m_levels) {
            std::uint64_t& word = level[index / kBits];
            word &= ~Bit(index);
            if (word != 0) {
                return;
            }
            index /= kBits;
        }
    }

    // The first member at `from` or after it, or the size if there is none.
    std::size_t Next(std::size_t from) const {
        std::size_t level = 0;
        std::size_t at = from;
        // Up from the word that holds `from` to the first that holds a member after it...
        for (;; ++level) {
            if (level == m_levels.size() || at / kBits >= m_levels[level].size()) {
                return m_size;
            }
            if (const std::uint64_t after =
                    m_levels[level][at / kBits] & (~std::uint64_t{0} << (at % kBits))) {
                at = at / kBits * kBits + static_cast<std::size_t>(std::countr_zero(after));
                break;
            }
            at = at / kBits + 1;
        }
        // ...and down again to the first member that the word sums up.
        while (level-- > 0) {
            at = at * kBits + static_cast<std::size_t>(std::countr_zero(m_levels[level][at]));
        }
        return at;
    }

private:
    static constexpr std::size_t kBits = 64;
    static std::uint64_t Bit(std::size_t index) { return std::uint64_t{1} << (index % kBits); }

    std::size_t m_size;
    std::vector<std::vector<std::uint64_t>> m_levels;  // the members' bits first, then each sum above
};

}  // namespace qg
