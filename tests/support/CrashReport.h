// Ends a test program at its first crash, even where Windows or Wine would swallow the exception.
#pragma once

#include <windows.h>

namespace qg::test {

// From now on a crash or a failed assertion prints the call stack and ends the process with a failure.
void InstallCrashReport();

// Prints `reason` and the stack, from the given registers of a faulting thread or else from the caller, and
// ends the process with a failure.
[[noreturn]] void ReportCrash(const char* reason, const CONTEXT* context = nullptr);

}  // namespace qg::test
