// Counts the system objects that the process holds, for finding leaks.
#pragma once

namespace qg::test {

int CountGdiObjects();
int CountMenus();

}  // namespace qg::test
