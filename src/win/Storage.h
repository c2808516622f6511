// Moves blocks of bytes to and from files, global memory and the clipboard.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "core/Archive.h"
#include "core/Numeric.h"
#include "win/Handles.h"

namespace qg {

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The longest file that is read whole.
inline constexpr std::size_t kLongestReadFile = kIntMax;

// Nothing if the file cannot be opened or read to its end, or is longer than kLongestReadFile.
std::optional<Bytes> ReadWholeFile(const char* path);

enum class WriteResult { Written, CannotOpen, CannotWrite };

// Creates or replaces the file. The bytes go into a new file beside it, which takes its place only once
// every one is written: a full disk, a short write or a failed close leaves the old file and no new one.
WriteResult TryWriteFile(const char* path, ByteView bytes);

inline bool WriteWholeFile(const char* path, ByteView bytes) {
    return TryWriteFile(path, bytes) == WriteResult::Written;
}

// A moveable block with a copy of the bytes; empty if there is no memory for it.
UniqueGlobal CopyToGlobal(ByteView bytes);

// The contents of a global block, for the length of a scope. Empty for a null or invalid handle.
class GlobalView : Pinned {
public:
    explicit GlobalView(HGLOBAL block);
    ~GlobalView();

    std::span<std::uint8_t> Get() const { return m_bytes; }
    explicit operator bool() const { return m_bytes.data() != nullptr; }

private:
    HGLOBAL m_block;
    std::span<std::uint8_t> m_bytes;
};

// Holds the clipboard open for the length of a scope. The first Put replaces what was on it.
class Clipboard : Pinned {
public:
    explicit Clipboard(HWND owner);
    ~Clipboard();

    explicit operator bool() const { return m_open; }

    bool Empty();

    // The clipboard takes the data over; if it refuses, the data is freed.
    template <typename Handle, auto Close>
    bool Put(UINT format, UniqueHandle<Handle, Close> data) {
        if (!data || !(m_emptied || Empty()) || !::SetClipboardData(format, data.Get())) {
            return false;
        }
        data.Release();
        return true;
    }

private:
    bool m_open;
    bool m_emptied = false;
};

}  // namespace qg
