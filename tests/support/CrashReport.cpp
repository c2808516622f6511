// Ends a test program at its first crash, even where Windows or Wine would swallow the exception.
#include "support/CrashReport.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

namespace qg::test {
namespace {

constexpr UINT kCrashExitCode = 99;
constexpr int kMostFrames = 60;

struct CodeLocation {
    std::string module;
    unsigned long offset = 0;
};

CodeLocation Locate(const void* address) {
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<const char*>(address), &module)) {
        return {"unknown"};
    }
    std::array<char, MAX_PATH> buffer{};
    const std::string path(buffer.data(), GetModuleFileNameA(module, buffer.data(), MAX_PATH));
    return {path.substr(path.rfind('\\') + 1),
            static_cast<unsigned long>(static_cast<const char*>(address) - reinterpret_cast<char*>(module))};
}

void PrintFrame(const void* address) {
    const CodeLocation location = Locate(address);
    std::printf("  at %s+0x%lx\n", location.module.c_str(), location.offset);
}

bool IsCrash(const EXCEPTION_RECORD& exception) {
    switch (exception.ExceptionCode) {
        case EXCEPTION_ACCESS_VIOLATION:
            // The system's own probes, such as IsBadReadPtr, fault on purpose.
            return !Locate(exception.ExceptionAddress).module.starts_with("kernel");
        case EXCEPTION_ILLEGAL_INSTRUCTION:
        case EXCEPTION_INT_DIVIDE_BY_ZERO:
        case EXCEPTION_INT_OVERFLOW:
        case EXCEPTION_STACK_OVERFLOW:
            return true;
        default:
            return false;
    }
}

LONG WINAPI OnException(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& exception = *pointers->ExceptionRecord;
    if (!IsCrash(exception)) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    std::printf("Exception %08lx\n", exception.ExceptionCode);
    ReportCrash(exception.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION ? "undefined behaviour" : "fault",
                pointers->ContextRecord);
}

// From the handler the system's walk may not get past the dispatcher, so where the unwind tables allow it the
// stack is walked from the faulting instruction itself.
bool PrintFramesFrom(const CONTEXT* context) {
#if defined(_M_X64) || defined(__x86_64__)
    // Code outside every module, such as the system's own trampolines, has no tables to unwind by.
    if (!context || Locate(reinterpret_cast<const void*>(context->Rip)).module == "unknown") {
        return false;
    }
    CONTEXT frame = *context;
    for (int depth = 0; depth < kMostFrames && frame.Rip != 0; ++depth) {
        // Past the first frame the address is a return address, which may begin the next statement.
        PrintFrame(reinterpret_cast<const char*>(frame.Rip) - (depth > 0 ? 1 : 0));
        DWORD64 image = 0;
        if (RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(frame.Rip, &image, nullptr)) {
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, image, frame.Rip, function, &frame, &handlerData,
                             &establisher, nullptr);
        } else {  // a leaf function keeps nothing on the stack but its return address
            frame.Rip = *reinterpret_cast<const DWORD64*>(frame.Rsp);
            frame.Rsp += sizeof(DWORD64);
        }
    }
    return true;
#else
    (void)context;
    return false;
#endif
}

}  // namespace

void InstallCrashReport() {
    AddVectoredExceptionHandler(1, OnException);
    std::signal(SIGABRT, [](int) { ReportCrash("abort"); });
}

void ReportCrash(const char* reason, const CONTEXT* context) {
    // A walk through a damaged stack may fault in turn; that second crash only ends the report.
    static std::atomic_flag reporting;
    if (reporting.test_and_set()) {
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    }
    std::printf("CRASH: %s\n", reason);
    if (!PrintFramesFrom(context)) {
        std::array<void*, kMostFrames> frames{};
        const USHORT count =
            CaptureStackBackTrace(1, static_cast<DWORD>(frames.size()), frames.data(), nullptr);
        for (const void* returnAddress :
             std::span(frames).first(std::min<std::size_t>(count, frames.size()))) {
            if (!returnAddress) {
                break;  // the walk lost its way; stepping back from null would trap again
            }
            PrintFrame(static_cast<const char*>(returnAddress) - 1);
        }
    }
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), kCrashExitCode);
    std::_Exit(kCrashExitCode);
}

}  // namespace qg::test
