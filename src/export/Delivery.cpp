// Files with Retry and Cancel, and plain clipboard blocks.
#include "export/Delivery.h"

#include <qggraphs.h>

#include "chart/Diagnostics.h"
#include "resources/StringIds.h"
#include "win/Resources.h"
#include "win/Storage.h"

namespace qg {

// Checks file names, writes files and fills the clipboard for the exporters; only the file writer
// asks the user what to do after a failure.
bool CheckFileName(const char* fileName) {
    if (!fileName) {
        Diagnose(QGERR_NULLFILENAME);
    }
    return fileName != nullptr;
}

bool WriteFileOrAsk(HWND owner, const char* fileName, ByteView bytes) {
    // Ends with a successful write or with an answer other than Retry. A message box that can't be
    // shown returns 0, and so counts as Cancel. Each retry starts again with all the bytes.
    for (;;) {
        const WriteResult result = TryWriteFile(fileName, bytes);
        if (result == WriteResult::Written) {
            return true;
        }
        const std::string text =
            ResourceString(result == WriteResult::CannotOpen ? IDS_FILE_OPEN_ERROR : IDS_FILE_WRITE_ERROR);
        if (MessageBoxA(owner, text.c_str(), kErrorCaption, MB_RETRYCANCEL | MB_ICONQUESTION) != IDRETRY) {
            return false;
        }
    }
}

bool CopyBytesToClipboard(HWND owner, UINT format, ByteView bytes) {
    return Clipboard(owner).Put(format, CopyToGlobal(bytes));
}

}  // namespace qg
