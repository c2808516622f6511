// Writes diagnostic messages to the debugger.
#include "chart/Diagnostics.h"

#include "win/Resources.h"

namespace qg {

int& DiagnosticsSwitch() {
    static int enabled = 0;
    return enabled;
}

void Diagnose(int messageId) {
    if (!DiagnosticsSwitch()) {
        return;
    }
    const std::string text = ResourceString(messageId);
    if (!text.empty()) {
        OutputDebugStringA(text.c_str());
    }
}

}  // namespace qg
