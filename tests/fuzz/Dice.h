// Seeded choices, the same on every target, and the values that programs tend to get wrong.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

namespace qg::fuzz {

class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    std::uint32_t Bits() { return m_engine(); }
    // 0 .. count - 1
    int Below(std::size_t count) { return static_cast<int>(Bits() % count); }
    int Between(int first, int last) { return first + Below(last - first + 1); }
    bool OneIn(int count) { return Below(count) == 0; }
    double Real(double low, double high) { return low + (high - low) * Below(1001) / 1000; }

    template <typename Range>
    const auto& Pick(const Range& range) {
        return std::data(range)[Below(std::size(range))];
    }
    template <typename T>
    T Pick(std::initializer_list<T> values) {
        return values.begin()[Below(values.size())];
    }

    int EdgeInt();
    double EdgeDouble();
    float EdgeFloat();
    // Never with a path separator, because any text may be taken for a file name.
    std::string EdgeText();
    // Mostly a number of the range, sometimes an edge value.
    int Around(int first, int last) { return OneIn(8) ? EdgeInt() : Between(first, last); }

private:
    std::mt19937 m_engine;
};

}  // namespace qg::fuzz
