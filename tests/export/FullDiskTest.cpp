// The six file writers where a write cannot succeed, as a host sees it: on a disk that fills up (a small file
// system that scripts/test mounts and names in QG_SMALL_DISK), and onto a file that may not be written; and
// the text export on the full disk.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "export/ExportFixture.h"

namespace qg::test {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr SIZE kPixels{64, 48};
constexpr SIZE kPaper{2000, 1500};

// A full path behind the prefix of the long form or of the device form.
std::string Prefixed(const char* prefix, const std::string& full) {
    return prefix + (full.starts_with(R"(\\)") ? "UNC" + full.substr(1) : full);
}

std::string Slashed(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

// A PNG file records when it was written, which two writes a second apart need not share: its time chunk is
// left out.
Bytes WithoutWriteTime(Bytes file) {
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::ranges::equal(std::span(file).first(std::min(file.size(), signature.size())), signature)) {
        return file;
    }
    const auto chunks = PngChunks(file);
    if (const auto time = std::ranges::find(chunks, "tIME", &PngChunk::type); time != chunks.end()) {
        file.erase(
            file.begin() + static_cast<std::ptrdiff_t>(time->at),
            file.begin() + static_cast<std::ptrdiff_t>(std::min(file.size(), time->at + 12 + time->length)));
    }
    return file;
}

struct Writer {
    const char* name;
    std::function<int(HWND, const char*, int scale)> write;  // images are `scale` times as wide and high
    Bytes start;                                             // of every file that it writes

    int operator()(HWND chart, const char* path, int scale = 1) const { return write(chart, path, scale); }
};

using CopyToFile = int(WINAPI*)(HWND, const SIZE*, const char*);

// An image export of `size`, scaled.
std::function<int(HWND, const char*, int)> ImageWriter(CopyToFile copy, SIZE size) {
    return [copy, size](HWND chart, const char* path, int scale) {
        const SIZE scaled{size.cx * scale, size.cy * scale};
        return copy(chart, &scaled, path);
    };
}

const Writer kWriters[] = {
    {"QGsavetofile",
     [](HWND chart, const char* path, int) { return QGsavetofile(chart, path); },
     {3, 0, 0, 0}},
    {"QGserializetofile",
     [](HWND chart, const char* path, int) { return QGserializetofile(chart, path); },
     {0, 0, 1, 0}},
    {"QGcopypngtofile", ImageWriter(QGcopypngtofile, kPixels), {0x89, 'P', 'N', 'G'}},
    {"QGcopyjpegtofile", ImageWriter(QGcopyjpegtofile, kPixels), {0xFF, 0xD8}},
    {"QGcopybitmaptofile", ImageWriter(QGcopybitmaptofile, kPixels), {'B', 'M'}},
    {"QGcopymetatofile", ImageWriter(QGcopymetatofile, kPaper), {0xD7, 0xCD, 0xC6, 0x9A}},
};

// Takes every byte that is left but `room`, until it goes out of scope. The room is given back in whole
// pages, which is how the small file system counts.
class Filler {
public:
    explicit Filler(std::string path, DWORD room = 0) : m_path(std::move(path)) {
        const HANDLE file = CreateFileA(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        constexpr DWORD kChunk = 4096;
        const Bytes chunk(kChunk, 0xEE);
        DWORD written = 0;
        while (WriteFile(file, chunk.data(), kChunk, &written, nullptr) && written == kChunk) {
        }
        while (WriteFile(file, chunk.data(), 1, &written, nullptr) && written == 1) {
        }
        if (LARGE_INTEGER size{}; room != 0) {
            EXPECT_TRUE(GetFileSizeEx(file, &size));
            size.QuadPart -= std::min<LONGLONG>(room, size.QuadPart);
            EXPECT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
        }
        CloseHandle(file);
    }
    ~Filler() { DeleteFileA(m_path.c_str()); }
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;

private:
    std::string m_path;
};

// The writes go into the folder `m_root`.
class WriteFolder : public ExportFixture {
protected:
    std::string At(const char* name) const { return m_root + name; }

    std::vector<std::string> Names() const { return NamesIn(m_root); }

    // What a successful write leaves at `path`: the file that the writer writes where there is none, of the
    // writer's kind, whatever stood there before, and whatever its length.
    testing::AssertionResult HoldsAFreshWrite(const Writer& writer, const std::string& path) const {
        const std::string fresh = FreshPath("fresh-write");
        if (!writer(chart, fresh.c_str())) {
            return testing::AssertionFailure() << writer.name << " cannot write " << fresh;
        }
        const Bytes expected = WithoutWriteTime(Contents(fresh));
        DeleteFileA(fresh.c_str());
        if (!std::ranges::equal(std::span(expected).first(std::min(expected.size(), writer.start.size())),
                                writer.start)) {
            return testing::AssertionFailure() << writer.name << " writes no such file";
        }
        if (const Bytes written = WithoutWriteTime(Contents(path)); written != expected) {
            const auto at = std::ranges::mismatch(written, expected).in1 - written.begin();
            return testing::AssertionFailure() << writer.name << " left " << written.size() << " bytes, not "
                                               << expected.size() << ", different from byte " << at;
        }
        return testing::AssertionSuccess();
    }

    // Of the files and folders in `folder`, which ends in a separator.
    static std::vector<std::string> NamesIn(const std::string& folder) {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        const HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
        for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found)) {
            if (std::string name = found.cFileName; name != "." && name != "..") {
                names.push_back(std::move(name));
            }
        }
        FindClose(search);
        return names;
    }

    // Removes the files and folders in `folder`, whatever their marks, depth and length of names.
    static void Clear(const std::string& folder) {
        std::wstring full(32768, L'\0');
        full.resize(GetFullPathNameW(std::wstring(folder.begin(), folder.end()).c_str(),
                                     static_cast<DWORD>(full.size()), full.data(), nullptr));
        if (!full.empty()) {
            ClearLong(full.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + full.substr(1) : LR"(\\?\)" + full);
        }
    }

    static void ClearLong(const std::wstring& folder) {
        WIN32_FIND_DATAW found;
        const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
        for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search, &found)) {
            if (const std::wstring name = found.cFileName; name != L"." && name != L"..") {
                const std::wstring path = folder + name;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    ClearLong(path + L"\\");
                    RemoveDirectoryW(path.c_str());
                } else {
                    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(path.c_str());
                }
            }
        }
        FindClose(search);
    }

    std::string m_root;
};

class FullDisk : public WriteFolder {
protected:
    void SetUp() override {
        const char* root = std::getenv("QG_SMALL_DISK");
        if (!root) {
            GTEST_SKIP() << "QG_SMALL_DISK names no small file system; scripts/test mounts one where it can";
        }
        m_root = root;
    }
};

TEST_F(FullDisk, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const std::string kept = At("kept");
    const Bytes old(3000, 'o');
    ASSERT_TRUE(WriteWholeFile(kept.c_str(), old));
    {
        const Filler filler(At("filler"));
        const ModalUser user;  // cancels each offer to try again
        for (const Writer& writer : kWriters) {
            EXPECT_EQ(writer(chart, kept.c_str()), 0) << writer.name;
            EXPECT_EQ(Contents(kept), old) << writer.name;
            EXPECT_EQ(writer(chart, At("new").c_str()), 0) << writer.name;
            EXPECT_THAT(Names(), UnorderedElementsAre("filler", "kept")) << writer.name;
        }
        EXPECT_EQ(user.messages.size(), 4u);  // those of the bitmap and the metafile
        EXPECT_THAT(user.messages, Each(StartsWith("Error writing information to disk")));
    }
    for (const Writer& writer : kWriters) {
        ASSERT_EQ(writer(chart, kept.c_str()), 1) << writer.name;
        EXPECT_TRUE(HoldsAFreshWrite(writer, kept));
    }
    EXPECT_THAT(Names(), UnorderedElementsAre("kept"));
    DeleteFileA(kept.c_str());
}

// A write that finds room for its first page only fails after writing it, and leaves the old file too.
TEST_F(FullDisk, AWriteThatRunsOutOfRoomPartwayLeavesTheOldFile) {
    constexpr DWORD kRoom = 4096;
    constexpr int kScale = 8;
    std::vector<std::vector<float>> data(4);
    for (std::size_t subset = 0; subset < data.size(); ++subset) {
        for (int point = 0; point < 300; ++point) {
            data[subset].push_back(static_cast<float>(1 + (point * 7 + subset * 3) % 11));
        }
    }
    chart.SetData(data);  // many bars, so that every file is several pages long
    QGreinitialize(chart);
    const std::string kept = At("kept");
    const Bytes old(3000, 'o');
    ASSERT_TRUE(WriteWholeFile(kept.c_str(), old));
    const Filler filler(At("filler"), kRoom);
    const std::string probe = At("probe");
    ASSERT_TRUE(WriteWholeFile(probe.c_str(), Bytes(kRoom, 'p'))) << "no page is left";
    DeleteFileA(probe.c_str());
    const bool overfilled = WriteWholeFile(probe.c_str(), Bytes(kRoom + 1, 'p'));
    DeleteFileA(probe.c_str());
    ASSERT_FALSE(overfilled) << "more than a page is left";
    const ModalUser user;  // cancels each offer to try again
    for (const Writer& writer : kWriters) {
        const std::string elsewhere = "exports\\partway.tmp";
        ASSERT_EQ(writer(chart, elsewhere.c_str(), kScale), 1) << writer.name;
        const std::size_t size = Contents(elsewhere).size();
        DeleteFileA(elsewhere.c_str());
        ASSERT_GT(size, kRoom) << writer.name << " would not run out of room";

        EXPECT_EQ(writer(chart, kept.c_str(), kScale), 0) << writer.name;
        EXPECT_EQ(Contents(kept), old) << writer.name;
        EXPECT_THAT(Names(), UnorderedElementsAre("filler", "kept")) << writer.name;
    }
    EXPECT_EQ(user.messages.size(), 2u);  // those of the bitmap and the metafile
    EXPECT_THAT(user.messages, Each(StartsWith("Error writing information to disk")));
}

// The text export writes its file as the other writers do, once its dialog has been answered.
TEST_F(FullDisk, AFailedTextExportLeavesTheOldFileAndNothingElse) {
    chart.Set(QGP_nUSEMODALDIALOGS, 1);
    std::vector<std::string> messages;
    const auto exportTo = [&](const std::string& path) {
        const ModalUser user({[](const DialogUser& dialog) { dialog.Click({IDOK}); }});
        const int exported = QGlaunchtextexport(chart, TRUE, path.c_str());
        messages.insert(messages.end(), user.messages.begin(), user.messages.end());
        return exported;
    };
    const std::string kept = At("kept");
    const Bytes old(3000, 'o');
    ASSERT_TRUE(WriteWholeFile(kept.c_str(), old));
    {
        const Filler filler(At("filler"));
        EXPECT_EQ(exportTo(kept), 0);
        EXPECT_EQ(Contents(kept), old);
        EXPECT_EQ(exportTo(At("new")), 0);
        EXPECT_THAT(Names(), UnorderedElementsAre("filler", "kept"));
    }
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_THAT(messages, Each(StartsWith("Error writing information to disk")));
    ASSERT_EQ(exportTo(kept), 1);
    const Bytes written = Contents(kept);
    EXPECT_THAT(std::string(written.begin(), written.end()), testing::HasSubstr("9"));
    EXPECT_THAT(Names(), UnorderedElementsAre("kept"));
    DeleteFileA(kept.c_str());
}

// An empty folder of its own, emptied again after the test.
class Replace : public WriteFolder {
protected:
    Replace() {
        m_root = "exports\\replace\\";
        Clear(m_root);
        CreateDirectoryA(m_root.c_str(), nullptr);
    }
    ~Replace() override {
        Clear(m_root);
        RemoveDirectoryA(m_root.c_str());
    }

    static DWORD Attributes(const std::string& path) { return GetFileAttributesA(path.c_str()); }
};

TEST_F(Replace, AFileThatMayNotBeWrittenStaysAsItWas) {
    constexpr DWORD kNotHeld = ~0U;
    const struct {
        const char* name;
        DWORD attributes;
        DWORD sharing;  // of another handle that reads it, or kNotHeld
    } kLocks[] = {
        {"read-only", FILE_ATTRIBUTE_READONLY, kNotHeld},
        {"hidden and read-only", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, kNotHeld},
        {"held by a reader who shares it for reading", FILE_ATTRIBUTE_NORMAL, FILE_SHARE_READ},
        {"held by a reader who shares it with nobody", FILE_ATTRIBUTE_NORMAL, 0},
        {"held by a reader who shares it for writing but not for deleting", FILE_ATTRIBUTE_NORMAL,
         FILE_SHARE_READ | FILE_SHARE_WRITE},
    };
    const std::string kept = At("kept");
    const Bytes old(3000, 'o');
    const ModalUser user;  // cancels each offer to try again
    for (const auto& lock : kLocks) {
        ASSERT_TRUE(WriteWholeFile(kept.c_str(), old)) << lock.name;
        ASSERT_TRUE(SetFileAttributesA(kept.c_str(), lock.attributes)) << lock.name;
        const DWORD attributes = Attributes(kept);
        const HANDLE reader = lock.sharing == kNotHeld ? INVALID_HANDLE_VALUE
                                                       : CreateFileA(kept.c_str(), GENERIC_READ, lock.sharing,
                                                                     nullptr, OPEN_EXISTING, 0, nullptr);
        for (const Writer& writer : kWriters) {
            EXPECT_EQ(writer(chart, kept.c_str()), 0) << lock.name << ", " << writer.name;
            EXPECT_EQ(Names(), std::vector<std::string>{"kept"}) << lock.name << ", " << writer.name;
            EXPECT_EQ(Attributes(kept), attributes) << lock.name << ", " << writer.name;
            if (reader == INVALID_HANDLE_VALUE) {
                EXPECT_EQ(Contents(kept), old) << lock.name << ", " << writer.name;
            }
        }
        if (reader != INVALID_HANDLE_VALUE) {
            CloseHandle(reader);
            EXPECT_EQ(Contents(kept), old) << lock.name;
        }
        SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(kept.c_str());
    }
    EXPECT_EQ(user.messages.size(), 2 * std::size(kLocks));  // those of the bitmap and the metafile
    EXPECT_THAT(user.messages, Each(StartsWith("Error attempting to open")));
}

TEST_F(Replace, TheNewFileKeepsTheOldOnesHiddenAndSystemMarks) {
    const std::string kept = At("kept");
    for (const DWORD marks : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM}) {
        for (const Writer& writer : kWriters) {
            ASSERT_TRUE(WriteWholeFile(kept.c_str(), Bytes(3000, 'o')));
            ASSERT_TRUE(SetFileAttributesA(kept.c_str(), marks));
            ASSERT_EQ(Attributes(kept) & marks, marks) << "this file system keeps no such marks";
            ASSERT_EQ(writer(chart, kept.c_str()), 1) << writer.name;
            EXPECT_TRUE(HoldsAFreshWrite(writer, kept));
            EXPECT_EQ(Attributes(kept) & marks, marks) << writer.name;
            EXPECT_EQ(Names(), std::vector<std::string>{"kept"}) << writer.name;
            SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    }
}

// A path just short of the longest that a host may give, with a name shorter than the one of the file that
// the write makes beside it.
TEST_F(Replace, AShortNameInAFolderOfALongPathIsWritten) {
    std::string folder(MAX_PATH, '\0');
    folder.resize(GetFullPathNameA(m_root.c_str(), MAX_PATH, folder.data(), nullptr));
    constexpr std::size_t kLongestFolder = MAX_PATH - 13;  // of the folders that a host may make
    ASSERT_FALSE(folder.empty());
    ASSERT_LT(folder.size() + 2, kLongestFolder) << "the tests run too deep in the file system";
    while (folder.size() < kLongestFolder) {
        folder.append(std::min<std::size_t>(kLongestFolder - folder.size(), 100), 'd').push_back('\\');
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
    }
    // A path in the long form names the file as it stands; one in the device form is tidied first.
    const struct {
        std::string path;
        const char* name;  // of the file that it names
    } kPaths[] = {
        {folder + "k", "k"},
        {Prefixed(R"(\\?\)", folder) + "k.", "k."},
        {Prefixed(R"(\\.\)", folder) + "k.", "k"},
        {Slashed(Prefixed(R"(\\?\)", folder)) + "k.", "k"},
    };
    const ModalUser user;  // cancels each offer to try again
    for (const auto& [path, name] : kPaths) {
        ASSERT_LT(path.size() + 1, std::size_t{MAX_PATH}) << path;
        const std::string kept = folder + name;
        for (const Writer& writer : kWriters) {
            for (const bool replacing : {false, true}) {
                const std::string what = path + (replacing ? ", replacing a file" : ", making a file");
                if (replacing) {
                    EXPECT_TRUE(WriteWholeFile(path.c_str(), Bytes(3000, 'o'))) << what;
                }
                EXPECT_EQ(writer(chart, path.c_str()), 1) << writer.name << ", " << what;
                EXPECT_TRUE(HoldsAFreshWrite(writer, Prefixed(R"(\\?\)", kept))) << what;
                EXPECT_THAT(NamesIn(folder), UnorderedElementsAre(name)) << writer.name << ", " << what;
                DeleteFileA(Prefixed(R"(\\?\)", kept).c_str());
            }
        }
    }
    EXPECT_THAT(user.messages, IsEmpty());
}

}  // namespace
}  // namespace qg::test
