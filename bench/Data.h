// Repeatable data for the benchmark's charts.
#pragma once

#include <random>
#include <vector>

namespace qg::bench {

// `count` values, each made from its index.
template <typename T = float, typename Make>
std::vector<T> Values(int count, Make make) {
    std::vector<T> values(count);
    for (int i = 0; i < count; ++i) {
        values[i] = static_cast<T>(make(i));
    }
    return values;
}

// Spread evenly between 1 and 100.
template <typename T = float>
std::vector<T> Scattered(int count, unsigned seed) {
    std::minstd_rand random(seed);
    return Values<T>(count, [&](int) { return 1 + 99.0 * random() / std::minstd_rand::max(); });
}

}  // namespace qg::bench
