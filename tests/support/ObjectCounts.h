// Counts the system objects that the process holds, for finding leaks.
#pragma once

namespace qg::test {

int CountGdiObjects();
int CountMenus();
// The blocks in use on all the heaps of the process.
int CountHeapBlocks();

}  // namespace qg::test
