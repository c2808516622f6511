// Counts the system objects and the memory that the process holds, for finding leaks.
#pragma once

#include <cstddef>

namespace qg::test {

int CountGdiObjects();
int CountMenus();
// The blocks in use on all the heaps of the process.
int CountHeapBlocks();
// The memory committed to the process alone, touched or not. The counters of the process would not do: under
// Wine their private usage is 0, and their other figures count only pages that have been touched.
std::size_t CommittedMemory();

}  // namespace qg::test
