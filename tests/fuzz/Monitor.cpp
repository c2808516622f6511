// The watchdog thread.
#include "fuzz/Monitor.h"

#include <windows.h>

#include <atomic>
#include <thread>

#include "support/CrashReport.h"
#include "support/ObjectCounts.h"

namespace qg::fuzz {
namespace {

// A step may use this much of the processor. It is measured on the thread, so that a busy machine, on which
// every step takes longer to finish, does not make a slow step look like a hang.
constexpr ULONGLONG kMostCpuPerStep = 20 * 10'000'000ULL;  // in units of 100 ns
// A step that waits, and so uses no processor, is stopped after this many polls.
constexpr DWORD kPollMilliseconds = 100;
constexpr int kMostPollsPerStep = 600;
constexpr SIZE_T kMostBytesPerStep = 512 << 20;

std::atomic<unsigned> g_step;
std::atomic<std::size_t> g_allowance;  // beyond kMostBytesPerStep, for the step under way
std::atomic<const char*> g_verdict;
// Where the step under way began, taken by the thread that takes the steps as it begins one, so that nothing
// that the step takes escapes, however quick.
std::atomic<ULONGLONG> g_stepCpu;
std::atomic<SIZE_T> g_stepMemory;

ULONGLONG CpuTime(HANDLE thread) {
    FILETIME creation{}, exit{}, kernel{}, user{};
    GetThreadTimes(thread, &creation, &exit, &kernel, &user);
    const auto units = [](FILETIME time) {
        return ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart;
    };
    return units(kernel) + units(user);
}

LONG WINAPI OnSingleStep(EXCEPTION_POINTERS* pointers) {
    if (pointers->ExceptionRecord->ExceptionCode == EXCEPTION_SINGLE_STEP) {
        test::ReportCrash(g_verdict);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// The trap flag makes the thread report its own stack. One that waits in the system never gets to it.
[[noreturn]] void Stop(HANDLE thread, const char* verdict) {
    constexpr DWORD kTrapFlag = 0x100;
    constexpr int kAttempts = 20;
    g_verdict = verdict;
    AddVectoredExceptionHandler(1, OnSingleStep);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        CONTEXT context{.ContextFlags = CONTEXT_CONTROL};
        SuspendThread(thread);
        GetThreadContext(thread, &context);
        context.EFlags |= kTrapFlag;
        SetThreadContext(thread, &context);
        ResumeThread(thread);
        Sleep(kPollMilliseconds * kAttempts / 4);
    }
    test::ReportCrash(verdict);
}

void Watch(HANDLE thread) {
    for (;;) {
        const unsigned step = g_step;
        for (int polls = 0; Sleep(kPollMilliseconds), step == g_step; ++polls) {
            const ULONGLONG cpu = g_stepCpu;
            const SIZE_T memory = g_stepMemory;
            const std::size_t allowance = g_allowance;
            const SIZE_T inUse = test::CommittedMemory();
            const ULONGLONG used = CpuTime(thread) - cpu;
            if (step != g_step) {
                break;  // what was measured may belong to the next step
            }
            if (polls > kMostPollsPerStep) {
                Stop(thread, "hang: a step waited for a minute");
            }
            if (used > kMostCpuPerStep) {
                Stop(thread, "hang: a step used 20 seconds of the processor");
            }
            if (inUse > memory + kMostBytesPerStep + allowance) {
                Stop(thread, "memory out of proportion");
            }
        }
    }
}

}  // namespace

void StartWatchdog() {
    std::thread(Watch, OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId())).detach();
}

void BeginStep() {
    g_allowance = 0;
    g_stepCpu = CpuTime(GetCurrentThread());
    g_stepMemory = test::CommittedMemory();
    ++g_step;
}

void AllowMemory(std::size_t bytes) {
    g_allowance = bytes;
}

double StepCpuSeconds() {
    constexpr double kUnitsPerSecond = 10'000'000;
    return static_cast<double>(CpuTime(GetCurrentThread()) - g_stepCpu) / kUnitsPerSecond;
}

}  // namespace qg::fuzz
