// Puts finished bytes where the user wants them, and tells the user when that fails.
#pragma once

#include <windows.h>

#include "core/Archive.h"

namespace qg {

inline constexpr char kErrorCaption[] = "Error";

// Gives a diagnostic for a null name.
bool CheckFileName(const char* fileName);

// After a failure a message box of `owner` asks whether to try again.
bool WriteFileOrAsk(HWND owner, const char* fileName, ByteView bytes);

bool CopyBytesToClipboard(HWND owner, UINT format, ByteView bytes);

}  // namespace qg
