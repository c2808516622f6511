// Collects the library's diagnostics, as a debugger would see them.
#pragma once

#include <windows.h>

#include <vector>

namespace qg::test {

// Switches the diagnostics on for its lifetime. One at a time.
class DebugLog {
public:
    DebugLog();
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    // The QGERR_ ids of the messages written since the last call; 0 stands for an unknown text.
    std::vector<int> Take();

private:
    void* m_handler;
};

}  // namespace qg::test
