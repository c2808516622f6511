// The library as a module: what it exports and imports, loading and unloading, and its resource module.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "resources/ExportIds.h"
#include "support/Chart.h"
#include "support/DebugLog.h"
#include "support/LibraryCopy.h"

// Reads the headers of the loaded library in memory to check its exports and imports, then loads
// further copies to see what unloading ends and what a resource module changes. The header checks
// go through At and Directory, which find the tables by their addresses relative to the module.
// The other tests reach a copy through Find, since a direct call would go to the library that the
// tests themselves are linked to. A copy lasts as long as its LibraryCopy, so the inner scopes
// decide when the unloading happens.
extern "C" int CreateAndDestroyFromC();

namespace qg::test {
namespace {

using ::testing::AnyOf;
using ::testing::Each;
using ::testing::MatchesRegex;

// Adds an address relative to the module's start to where the module is loaded. Address 0 gives
// the DOS header, from which Directory finds the rest.
template <typename T>
const T* At(DWORD address) {
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(GetModuleHandleA(kLibraryName)) +
                                      address);
}

DWORD Directory(int entry) {
    return At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew)
        ->OptionalHeader.DataDirectory[entry]
        .VirtualAddress;
}

TEST(Module, ExportsExactlyItsFunctionsUndecorated) {
    const auto* exports = At<IMAGE_EXPORT_DIRECTORY>(Directory(IMAGE_DIRECTORY_ENTRY_EXPORT));
    std::set<std::string> names;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        // A linker may leave the table of names unaligned, so each entry is copied out.
        DWORD name = 0;
        std::memcpy(&name, At<char>(exports->AddressOfNames + i * sizeof name), sizeof name);
        // The entry is itself a relative address, so it takes a second lookup to reach the text.
        names.insert(At<char>(name));
    }
    // An export by ordinal alone would raise this number but not the count of names.
    EXPECT_EQ(exports->NumberOfFunctions, 71u);
    EXPECT_EQ(names.size(), 71u);
    // The whole name must match, so the underscore in front or the @ and byte count behind that
    // 32-bit calling conventions can add would fail here.
    EXPECT_THAT(names, Each(MatchesRegex("QG\\w+")));
    EXPECT_EQ(CreateAndDestroyFromC(), 1);
}

TEST(Module, ImportsOnlyLibrariesOfWindows) {
    std::vector<std::string> names;
    // The table carries no count; a descriptor whose name is zero ends it.
    for (auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(Directory(IMAGE_DIRECTORY_ENTRY_IMPORT)); entry->Name;
         ++entry) {
        names.emplace_back(At<char>(entry->Name));
        // Windows ignores case in module names, but the matcher below does not.
        CharLowerA(names.back().data());
    }
    EXPECT_THAT(names, Each(AnyOf("kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "comdlg32.dll",
                                  "winspool.drv", "msimg32.dll", "msvcrt.dll")));
}

TEST(Module, UnloadingEndsItsChartsAndLoadingAgainStartsAfresh) {
    const Host host;
    const RECT rect{0, 0, 400, 300};
    for (int round = 0; round < 2; ++round) {
        DebugLog log;
        HWND window = nullptr;
        {
            const LibraryCopy library;
            const auto create = library.Find("QGcreate", QGcreate);
            // Handle 1 in both rounds shows that the numbering begins anew with each load.
            EXPECT_EQ(create(QGO_PIECHART, 0, &rect, nullptr, 1), reinterpret_cast<HWND>(1));
            window = create(QGO_GRAPH, WS_VISIBLE, &rect, host.Window(), 2);
            ASSERT_TRUE(IsWindow(window));
            library.Find("QGnset", QGnset)(window, QGP_nDEBUGOUTPUT, 1);
        }
        EXPECT_FALSE(IsWindow(window));
        // Two charts were left, the windowless pie and the graph, but the unloading reports them
        // with a single code.
        EXPECT_EQ(log.Take(), std::vector{QGERR_OBJECTSLEFT});
    }
}

TEST(Module, ResourceModuleReplacesTextsAndDialogsWithoutRunning) {
    // Its entry point refuses to load, so it can only have been read as data. It must not outlive the test,
    // whose library would go on using it.
    const std::filesystem::path module = BesideTests("qggrc32b.dll");
    // A file left by an interrupted run would make copy_file fail.
    std::filesystem::remove(module);
    std::filesystem::copy_file(BesideTests("test_resources.dll"), module);
    // Serves as a scope guard: the file goes even if the test stops early. It is declared outside
    // the block below, so the copy is unloaded first.
    const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)> removal(
        &module, [](const std::filesystem::path* path) { std::filesystem::remove(*path); });
    {
        const LibraryCopy library;
        const RECT rect{0, 0, 400, 300};
        const auto create = library.Find("QGcreate", QGcreate);
        const HWND chart = create(QGO_GRAPH, 0, &rect, nullptr, 1);
        char prefixes[16] = "";
        library.Find("QGszget", QGszget)(chart, QGP_szUNITPREFIXES, prefixes);
        EXPECT_STREQ(prefixes, "a b c d e f g h");

        // Its text-export dialog has list boxes of strings, which take the labels, though no more of them
        // than a host could mean to pick from.
        const auto listed = [&](HWND shownFor, int points, int entry) {
            library.Find("QGnset", QGnset)(shownFor, QGP_nPOINTS, points);
            library.Find("QGvsetcell", QGvsetcell)(shownFor, QGP_szaPOINTLABELS, 1, "y");
            EXPECT_EQ(library.Find("QGlaunchtextexport", QGlaunchtextexport)(shownFor, FALSE, nullptr), 0);
            // The class is that of every standard dialog, so the search is clear only while no
            // other is open. That is why each call cancels its dialog before returning.
            const HWND dialog = FindWindowA("#32770", nullptr);
            const HWND list = GetDlgItem(dialog, IDC_POINTS_TO_EXPORT);
            EXPECT_NE(list, nullptr);
            char label[16] = "";
            // On failure the length is negative; it is raised to 0 below so that the string comes
            // out empty.
            const LRESULT length = SendMessageA(list, LB_GETTEXT, entry, reinterpret_cast<LPARAM>(label));
            const std::pair shown(SendMessageA(list, LB_GETCOUNT, 0, 0),
                                  std::string(label, std::max<LRESULT>(length, 0)));
            SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return shown;
        };
        // Only index 1 was given a label, so entry 2, the third point, shows its number counted
        // from one.
        EXPECT_EQ(listed(chart, 3, 2), std::pair(LRESULT{3}, std::string("3")));
        EXPECT_EQ(listed(create(QGO_GRAPH, 0, &rect, nullptr, 2), 100000, 1),
                  std::pair(LRESULT{1 << 16}, std::string("y")));
    }
    EXPECT_TRUE(std::filesystem::remove(module));
}

}  // namespace
}  // namespace qg::test
