// A second instance of the library, which a test can load and unload at will.
#pragma once

#include <windows.h>

#include <filesystem>

namespace qg::test {

inline constexpr char kLibraryName[] = "qggrap32.dll";

// A path in the folder of the running program.
std::filesystem::path BesideTests(const char* fileName);

class LibraryCopy {
public:
    LibraryCopy();
    ~LibraryCopy();
    LibraryCopy(const LibraryCopy&) = delete;
    LibraryCopy& operator=(const LibraryCopy&) = delete;

    // This instance's export of that name; `linked` only lends its type.
    template <typename Function>
    Function Find(const char* name, Function /*linked*/) const {
        return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(m_module, name)));
    }

private:
    std::filesystem::path m_path;
    HMODULE m_module = nullptr;
};

}  // namespace qg::test
