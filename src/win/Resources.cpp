// Finds resources in the optional resource module first, and in the library otherwise.
#include "win/Resources.h"

#include <array>

namespace qg {
namespace {

// Set while the library starts and cleared while it ends, so it needs no lock.
HMODULE g_resourceModule = nullptr;

// A string table entry is at most this long.
constexpr int kMaxStringLength = 4097;

// The first result that is not empty.
template <typename Load>
auto FromEitherModule(Load load) {
    if (g_resourceModule) {
        if (const auto found = load(g_resourceModule)) {
            return found;
        }
    }
    return load(LibraryInstance());
}

void ReadIntl(const char* key, std::size_t maxLength, std::string& value) {
    std::string text(maxLength + 1, '\0');
    text.resize(::GetProfileStringA("intl", key, value.c_str(), text.data(), Saturate(text.size())));
    value = text;
}

void ReadIntl(const char* key, int& value) {
    value = static_cast<int>(::GetProfileIntA("intl", key, value));
}

}  // namespace

HINSTANCE LibraryInstance() {
    HMODULE module = nullptr;
    ::GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<const char*>(&g_resourceModule), &module);
    return module;
}

bool LoadResourceModule(const char* fileName) {
    FreeResourceModule();
    g_resourceModule = ::LoadLibraryExA(fileName, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return g_resourceModule != nullptr;
}

void FreeResourceModule() {
    const UniqueModule freed(std::exchange(g_resourceModule, nullptr));
}

std::string ResourceString(int id) {
    if (id < 0 || id > MAXWORD) {
        return {};
    }
    std::array<char, kMaxStringLength + 1> buffer;
    const int length = FromEitherModule(
        [&](HINSTANCE module) { return ::LoadStringA(module, id, buffer.data(), kMaxStringLength); });
    return std::string(buffer.data(), length);
}

HCURSOR ResourceCursor(int id) {
    return FromEitherModule([&](HINSTANCE module) { return ::LoadCursorA(module, MAKEINTRESOURCEA(id)); });
}

HICON ResourceIcon(int id) {
    return FromEitherModule([&](HINSTANCE module) { return ::LoadIconA(module, MAKEINTRESOURCEA(id)); });
}

UniqueBitmap ResourceBitmap(int id) {
    return ResourceBitmap(MAKEINTRESOURCEA(id));
}

UniqueBitmap ResourceBitmap(const char* name) {
    return UniqueBitmap(FromEitherModule([&](HINSTANCE module) { return ::LoadBitmapA(module, name); }));
}

HINSTANCE ModuleWithResource(const char* type, const char* name) {
    return g_resourceModule && ::FindResourceA(g_resourceModule, name, type) ? g_resourceModule
                                                                             : LibraryInstance();
}

DialogOutline ResourceDialogOutline(int id) {
    const auto type = reinterpret_cast<const char*>(RT_DIALOG);
    const HINSTANCE module = ModuleWithResource(type, MAKEINTRESOURCEA(id));
    const HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(id), type);
    const void* data = resource ? ::LockResource(::LoadResource(module, resource)) : nullptr;
    std::wstring_view words(static_cast<const wchar_t*>(data),
                            data ? ::SizeofResource(module, resource) / sizeof(wchar_t) : 0);

    // Both forms of the header end with the size. The menu, the class and the caption follow.
    constexpr wchar_t kMark = 0xFFFF;  // of the extended form, and of a number in place of a name
    constexpr std::size_t kPlainHeader = 9;
    constexpr std::size_t kExtendedHeader = 13;
    if (words.size() < kExtendedHeader) {
        return {};
    }
    const std::size_t header = words[1] == kMark ? kExtendedHeader : kPlainHeader;
    const Size size{words[header - 2], words[header - 1]};
    words.remove_prefix(header);
    const auto takeName = [&] {
        const std::wstring_view name = words.substr(0, words.starts_with(kMark) ? 1 : words.find(L'\0'));
        words.remove_prefix(std::min(name.size() + 1, words.size()));
        return name;
    };
    takeName();
    takeName();
    return {std::wstring(takeName()), size};
}

IntlSettings ReadIntlSettings() {
    constexpr std::size_t kSeparatorLength = 3;
    constexpr std::size_t kMarkerLength = 9;
    constexpr std::size_t kShortDateLength = 19;
    constexpr std::size_t kLongDateLength = 39;

    IntlSettings intl;
    ReadIntl("sThousand", kSeparatorLength, intl.thousand);
    ReadIntl("sList", kSeparatorLength, intl.list);
    ReadIntl("sTime", kSeparatorLength, intl.time);
    ReadIntl("sDate", kSeparatorLength, intl.date);
    ReadIntl("sDecimal", kSeparatorLength, intl.decimal);
    ReadIntl("s1159", kMarkerLength, intl.am);
    ReadIntl("s2359", kMarkerLength, intl.pm);
    ReadIntl("sShortDate", kShortDateLength, intl.shortDate);
    ReadIntl("sLongDate", kLongDateLength, intl.longDate);
    ReadIntl("iTLZero", intl.leadingZero);
    ReadIntl("iTime", intl.clock24);
    ReadIntl("iDate", intl.dateOrder);
    return intl;
}

}  // namespace qg
