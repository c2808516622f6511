// The damaged-stream attack: every truncation and single-byte change of a rich chart's streams and chart
// file, and seeded splices of them, through every load path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace qg::fuzz {

// Runs the inputs `first`, `first + stride` and on, before `end`, of the chart type's attack, each announced
// before it runs, and prints each outcome. A refused load that changed the chart, a stream that does not load
// again and a load that takes more than a second are reported, and the attack goes on; with no stride, it
// runs the one input and prints its calls. Returns the number of failures.
int AttackLoads(int type, std::size_t first, std::optional<std::size_t> stride, std::size_t end = SIZE_MAX);

}  // namespace qg::fuzz
