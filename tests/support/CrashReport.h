// Ends a test program at its first crash, even where Windows or Wine would swallow the exception.
#pragma once

namespace qg::test {

// From now on a crash or a failed assertion prints the call stack and ends the process with a failure.
void InstallCrashReport();

// Prints `reason` and the caller's stack, and ends the process with a failure.
[[noreturn]] void ReportCrash(const char* reason);

}  // namespace qg::test
