// The six file writers on a disk that fills up, as a host sees it: a small file system that scripts/test
// mounts and names in QG_SMALL_DISK.
#include <cstdlib>
#include <functional>

#include "export/ExportFixture.h"

namespace qg::test {
namespace {

using testing::Each;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr SIZE kPixels{64, 48};
constexpr SIZE kPaper{2000, 1500};

struct Writer {
    const char* name;
    std::function<int(HWND, const char*)> write;
    Bytes start;  // of what a successful write leaves
};

const Writer kWriters[] = {
    {"QGsavetofile", QGsavetofile, {3, 0, 0, 0}},
    {"QGserializetofile", QGserializetofile, {0, 0, 1, 0}},
    {"QGcopypngtofile",
     [](HWND chart, const char* path) { return QGcopypngtofile(chart, &kPixels, path); },
     {0x89, 'P', 'N', 'G'}},
    {"QGcopyjpegtofile",
     [](HWND chart, const char* path) { return QGcopyjpegtofile(chart, &kPixels, path); },
     {0xFF, 0xD8}},
    {"QGcopybitmaptofile",
     [](HWND chart, const char* path) { return QGcopybitmaptofile(chart, &kPixels, path); },
     {'B', 'M'}},
    {"QGcopymetatofile",
     [](HWND chart, const char* path) { return QGcopymetatofile(chart, &kPaper, path); },
     {0xD7, 0xCD, 0xC6, 0x9A}},
};

// Takes every byte that is left, until it goes out of scope.
class Filler {
public:
    explicit Filler(std::string path) : m_path(std::move(path)) {
        const HANDLE file = CreateFileA(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        constexpr DWORD kChunk = 4096;
        const Bytes chunk(kChunk, 0xEE);
        DWORD written = 0;
        while (WriteFile(file, chunk.data(), kChunk, &written, nullptr) && written == kChunk) {
        }
        while (WriteFile(file, chunk.data(), 1, &written, nullptr) && written == 1) {
        }
        CloseHandle(file);
    }
    ~Filler() { DeleteFileA(m_path.c_str()); }
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;

private:
    std::string m_path;
};

class FullDisk : public ExportFixture {
protected:
    void SetUp() override {
        const char* root = std::getenv("QG_SMALL_DISK");
        if (!root) {
            GTEST_SKIP() << "QG_SMALL_DISK names no small file system; scripts/test mounts one where it can";
        }
        m_root = root;
    }

    std::string At(const char* name) const { return m_root + name; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        const HANDLE search = FindFirstFileA(At("*").c_str(), &found);
        for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found)) {
            if (std::string name = found.cFileName; name != "." && name != "..") {
                names.push_back(std::move(name));
            }
        }
        FindClose(search);
        return names;
    }

    std::string m_root;
};

TEST_F(FullDisk, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const std::string kept = At("kept");
    const Bytes old(3000, 'o');
    ASSERT_TRUE(WriteWholeFile(kept.c_str(), old));
    {
        const Filler filler(At("filler"));
        const ModalUser user;  // cancels each offer to try again
        for (const Writer& writer : kWriters) {
            EXPECT_EQ(writer.write(chart, kept.c_str()), 0) << writer.name;
            EXPECT_EQ(Contents(kept), old) << writer.name;
            EXPECT_EQ(writer.write(chart, At("new").c_str()), 0) << writer.name;
            EXPECT_THAT(Names(), UnorderedElementsAre("filler", "kept")) << writer.name;
        }
        EXPECT_EQ(user.messages.size(), 4u);  // those of the bitmap and the metafile
        EXPECT_THAT(user.messages, Each(StartsWith("Error writing information to disk")));
    }
    for (const Writer& writer : kWriters) {
        ASSERT_EQ(writer.write(chart, kept.c_str()), 1) << writer.name;
        Bytes written = Contents(kept);
        written.resize(std::min(written.size(), writer.start.size()));
        EXPECT_EQ(written, writer.start) << writer.name;
    }
    EXPECT_THAT(Names(), UnorderedElementsAre("kept"));
    DeleteFileA(kept.c_str());
}

}  // namespace
}  // namespace qg::test
