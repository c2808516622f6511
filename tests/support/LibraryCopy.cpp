// A second instance of the library, which a test can load and unload at will.
#include "support/LibraryCopy.h"

#include <array>
#include <stdexcept>

namespace qg::test {

std::filesystem::path BesideTests(const char* fileName) {
    std::array<char, MAX_PATH> program{};
    GetModuleFileNameA(nullptr, program.data(), MAX_PATH);
    return std::filesystem::path(program.data()).replace_filename(fileName);
}

LibraryCopy::LibraryCopy() : m_path(BesideTests("qggrap32-copy.dll")) {
    CopyFileW(BesideTests(kLibraryName).c_str(), m_path.c_str(), FALSE);
    m_module = LoadLibraryW(m_path.c_str());
    if (!m_module) {
        throw std::runtime_error("cannot load a copy of the library");
    }
}

LibraryCopy::~LibraryCopy() {
    FreeLibrary(m_module);
    DeleteFileW(m_path.c_str());
}

}  // namespace qg::test
