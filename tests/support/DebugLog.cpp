// Collects the library's diagnostics, as a debugger would see them.
#include "support/DebugLog.h"

#include <array>
#include <string>

#include "support/Chart.h"

namespace qg::test {
namespace {

std::vector<std::string> g_messages;

LONG WINAPI OnException(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& exception = *pointers->ExceptionRecord;
    if (exception.ExceptionCode != DBG_PRINTEXCEPTION_C) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    // OutputDebugStringA raises this exception with the text's address as its second parameter.
    // The text is copied because the sender's buffer need not outlive the call.
    g_messages.emplace_back(reinterpret_cast<const char*>(exception.ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_EXECUTION;
}

int MessageId(const std::string& message) {
    // Compares with the library's own string table, so a text must match in full, and the lowest
    // matching id wins.
    for (int id = QGERR_CREATEOBJECT; id <= QGERR_AUTOSTATSUBSET; ++id) {
        std::array<char, 256> text{};
        LoadStringA(GetModuleHandleA("qggrap32.dll"), id, text.data(), static_cast<int>(text.size()));
        if (message == text.data()) {
            return id;
        }
    }
    return 0;
}

// The switch is process-wide, but only a chart can set it.
void SwitchDiagnostics(bool on) {
    Chart(QGO_GRAPH).Set(QGP_nDEBUGOUTPUT, on);
}

}  // namespace

DebugLog::DebugLog() : m_handler(AddVectoredExceptionHandler(1, OnException)) {
    SwitchDiagnostics(true);
    // Cleared after the switch, so that messages written while its temporary chart came and went
    // are not reported.
    g_messages.clear();
}

DebugLog::~DebugLog() {
    // Switched off while the handler is still installed, so that messages written during the
    // switch are caught too.
    SwitchDiagnostics(false);
    RemoveVectoredExceptionHandler(m_handler);
}

std::vector<int> DebugLog::Take() {
    std::vector<int> ids;
    for (const std::string& message : g_messages) {
        ids.push_back(MessageId(message));
    }
    g_messages.clear();
    return ids;
}

}  // namespace qg::test
