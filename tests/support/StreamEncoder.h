// Writes a chart's stream in any version, from the pinned layouts and the chart's getters.
#pragma once

#include <vector>

#include "support/Chart.h"

namespace qg::test {

inline constexpr int kCurrentVersion = 4005;
inline constexpr int kHeaderless = 0;
inline const Bytes kStreamId = {0xB0, 0x8C, 0x6D, 0xEA, 0x0E, 0x95, 0xD2, 0x11,
                                0xA0, 0x44, 0x00, 0xA0, 0xCC, 0x23, 0x20, 0xF5};

struct StreamField {
    std::size_t offset = 0;
    std::size_t size = 0;
};

struct EncodedStream {
    Bytes bytes;
    std::vector<StreamField> fields;  // every number, count, text and list, in order
};

EncodedStream EncodeStream(const Chart& chart, int version, bool partial = false);

// Every version before the current one that a reader tells apart.
std::vector<int> OlderVersions();

}  // namespace qg::test
