// Files, global memory and the clipboard.
#include "win/Storage.h"

#include <cwchar>
#include <string>
#include <string_view>
#include <utility>

namespace qg {
namespace {

using UniqueFile = UniqueHandle<HANDLE, &::CloseHandle>;

// Names a file that a write left behind when its process ended.
constexpr wchar_t kTemporaryPrefix[] = L"qg~";

// The marks that a file keeps when a write replaces it. The file system marks it for archiving anew.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

UniqueFile Open(const char* path, DWORD access, DWORD disposition) {
    const HANDLE file = path ? ::CreateFileA(path, access, FILE_SHARE_READ, nullptr, disposition,
                                             FILE_ATTRIBUTE_NORMAL, nullptr)
                             : INVALID_HANDLE_VALUE;
    return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

UniqueFile Open(const std::wstring& path, DWORD access, DWORD disposition) {
    const HANDLE file = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteAll(HANDLE file, ByteView bytes) {
    DWORD written = 0;
    return ::WriteFile(file, bytes.data(), Saturate(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// The full path of `path` in the form that the wide file functions take beyond MAX_PATH characters; empty
// if it has none. The name in the host's path is short enough, but one beside it may not be. A path given in
// that form already is taken as it stands, as the system takes it: tidying it could name another file.
std::wstring LongFormOf(const char* path) {
    constexpr std::wstring_view kLong = LR"(\\?\)";
    constexpr std::wstring_view kDevice = LR"(\\.\)";
    constexpr std::wstring_view kLongShare = LR"(\\?\UNC\)";
    const UINT codePage = ::AreFileApisANSI() ? CP_ACP : CP_OEMCP;
    const int length = ::MultiByteToWideChar(codePage, 0, path, -1, nullptr, 0);
    if (length <= 1) {
        return {};
    }
    std::wstring given(static_cast<std::size_t>(length), L'\0');
    if (::MultiByteToWideChar(codePage, 0, path, -1, given.data(), length) != length) {
        return {};
    }
    given.pop_back();
    if (given.starts_with(kLong)) {
        return given;
    }
    std::wstring full(given.size() + MAX_PATH, L'\0');
    DWORD fullLength = ::GetFullPathNameW(given.c_str(), Saturate(full.size()), full.data(), nullptr);
    if (fullLength >= full.size()) {
        full.resize(fullLength);
        fullLength = ::GetFullPathNameW(given.c_str(), Saturate(full.size()), full.data(), nullptr);
    }
    if (fullLength == 0 || fullLength >= full.size()) {
        return {};
    }
    full.resize(fullLength);
    // Both prefixes name the same place. The path is tidied now, as one in the device form is, and one in
    // the long form written with forward separators.
    if (full.starts_with(kDevice)) {
        full.replace(0, kDevice.size(), kLong);
    }
    if (full.starts_with(kLong)) {
        return full;
    }
    return full.starts_with(LR"(\\)") ? std::wstring(kLongShare) + full.substr(2)
                                      : std::wstring(kLong) + full;
}

struct TemporaryFile {
    std::wstring name;
    UniqueFile file;
};

// A new file of a name of its own in the folder of `target`, a long form, so that moving it there renames it
// and copies nothing.
std::optional<TemporaryFile> CreateTemporaryBeside(const std::wstring& target) {
    constexpr int kMostAttempts = 64;
    static unsigned s_serial = ::GetCurrentProcessId() * 0x9E3779B1U + ::GetTickCount();
    const std::size_t nameStart = target.find_last_of(L'\\') + 1;
    if (nameStart == 0 || nameStart == target.size()) {
        return std::nullopt;
    }
    const std::wstring folder = target.substr(0, nameStart);
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        wchar_t unique[16];
        std::swprintf(unique, std::size(unique), L"%08X", ++s_serial);
        std::wstring name = folder + kTemporaryPrefix + unique + L".tmp";
        if (UniqueFile file = Open(name, GENERIC_WRITE, CREATE_NEW)) {
            return TemporaryFile{std::move(name), std::move(file)};
        }
        if (const DWORD error = ::GetLastError();
            error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const char* path) {
    const UniqueFile file = Open(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || !::GetFileSizeEx(file.Get(), &size) ||
        static_cast<ULONGLONG>(size.QuadPart) > kLongestReadFile) {
        return std::nullopt;
    }
    Bytes bytes(size.LowPart);
    DWORD read = 0;
    if (!::ReadFile(file.Get(), bytes.data(), size.LowPart, &read, nullptr) || read != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

WriteResult TryWriteFile(const char* path, ByteView bytes) {
    if (!path) {
        return WriteResult::CannotOpen;
    }
    // A file that may not be written (read-only, out of the caller's rights, held by another without write
    // sharing) is not replaced either. Opening it this way truncates nothing. A device or a pipe cannot be
    // replaced, only written to.
    DWORD kept = 0;
    if (const UniqueFile existing = Open(path, GENERIC_WRITE, OPEN_EXISTING); !existing) {
        if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
            return WriteResult::CannotOpen;
        }
    } else if (::GetFileType(existing.Get()) != FILE_TYPE_DISK) {
        return WriteAll(existing.Get(), bytes) ? WriteResult::Written : WriteResult::CannotWrite;
    } else {
        // Wine run by root opens a read-only file for writing, which Windows opens for nobody.
        const DWORD attributes = ::GetFileAttributesA(path);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY)) {
            return WriteResult::CannotOpen;
        }
        kept = attributes & kKeptAttributes;
    }
    const std::wstring target = LongFormOf(path);
    std::optional<TemporaryFile> temporary = target.empty() ? std::nullopt : CreateTemporaryBeside(target);
    if (!temporary) {
        return WriteResult::CannotOpen;
    }
    // The bytes must be on the disk before they take the old file's place.
    const bool complete = WriteAll(temporary->file.Get(), bytes) && ::FlushFileBuffers(temporary->file.Get());
    WriteResult result = WriteResult::CannotWrite;
    if (::CloseHandle(temporary->file.Release()) && complete) {
        if (kept) {
            ::SetFileAttributesW(temporary->name.c_str(), kept);
        }
        result = ::MoveFileExW(temporary->name.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
                     ? WriteResult::Written
                     : WriteResult::CannotOpen;
    }
    if (result != WriteResult::Written) {
        ::DeleteFileW(temporary->name.c_str());
    }
    return result;
}

UniqueGlobal CopyToGlobal(ByteView bytes) {
    UniqueGlobal block(::GlobalAlloc(GHND, bytes.size()));
    if (!bytes.empty()) {
        const GlobalView view(block.Get());
        if (!view) {
            return {};
        }
        std::ranges::copy(bytes, view.Get().begin());
    }
    return block;
}

GlobalView::GlobalView(HGLOBAL block) : m_block(block) {
    if (void* data = block ? ::GlobalLock(block) : nullptr) {
        m_bytes = {static_cast<std::uint8_t*>(data), ::GlobalSize(block)};
    }
}

GlobalView::~GlobalView() {
    if (*this) {
        ::GlobalUnlock(m_block);
    }
}

Clipboard::Clipboard(HWND owner) : m_open(::OpenClipboard(owner)) {}

Clipboard::~Clipboard() {
    if (m_open) {
        ::CloseClipboard();
    }
}

bool Clipboard::Empty() {
    m_emptied = m_open && ::EmptyClipboard();
    return m_emptied;
}

}  // namespace qg
