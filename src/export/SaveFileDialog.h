// Asks the end user where an export should go.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qg {

// The path for a file of a QGEF_ format; nothing after Cancel.
std::optional<std::string> AskForFileName(HWND owner, int format);

}  // namespace qg
