// Reads and writes all the properties of a chart, found by asking the library which functions take them.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "support/Chart.h"

namespace qg::test {

inline constexpr UINT kFirstId = 2100;
inline constexpr UINT kLastId = 4199;

// Calls `visit` for each identifier that the chart accepts, under each axis or table, which it selects; 0
// comes last.
void ForEachProperty(const Chart& chart, const std::function<void(UINT id, int index)>& visit);

// The bytes of every readable value, by identifier and by the axis or table that was selected.
using Snapshot = std::map<std::pair<UINT, int>, std::string>;

Snapshot TakeSnapshot(const Chart& chart);
std::set<UINT> Differences(const Snapshot& a, const Snapshot& b);

// The bytes that QGvget gives.
std::string ValueBytes(const Chart& chart, UINT id);

// Gives every settable property a value of its own, on every axis and table. Returns what the first axis
// and table were given. The chart is good for storing afterwards, not for drawing.
Snapshot Scramble(Chart& chart);

}  // namespace qg::test
