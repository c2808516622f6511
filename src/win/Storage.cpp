// Files, global memory and the clipboard.
#include "win/Storage.h"

namespace qg {
namespace {

using UniqueFile = UniqueHandle<HANDLE, &::CloseHandle>;

UniqueFile Open(const char* path, DWORD access, DWORD disposition) {
    const HANDLE file = path ? ::CreateFileA(path, access, FILE_SHARE_READ, nullptr, disposition,
                                             FILE_ATTRIBUTE_NORMAL, nullptr)
                             : INVALID_HANDLE_VALUE;
    return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

}  // namespace

std::optional<Bytes> ReadWholeFile(const char* path) {
    const UniqueFile file = Open(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || !::GetFileSizeEx(file.Get(), &size) || size.QuadPart > kIntMax) {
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
    UniqueFile file = Open(path, GENERIC_WRITE, CREATE_ALWAYS);
    if (!file) {
        return WriteResult::CannotOpen;
    }
    const bool onDisk = ::GetFileType(file.Get()) == FILE_TYPE_DISK;
    DWORD written = 0;
    const bool complete = ::WriteFile(file.Get(), bytes.data(), Saturate(bytes.size()), &written, nullptr) &&
                          written == bytes.size();
    if (::CloseHandle(file.Release()) && complete) {
        return WriteResult::Written;
    }
    if (onDisk) {
        ::DeleteFileA(path);
    }
    return WriteResult::CannotWrite;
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
