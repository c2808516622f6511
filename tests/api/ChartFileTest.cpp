// Stored charts in memory blocks and in files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "support/Chart.h"
#include "support/DebugLog.h"
#include "support/Drawing.h"

namespace qg::test {
namespace {

// Round-trips a stored chart through disk files and checks what is refused. The fixture holds a
// chart titled "Saved"; tests store it, wrap its stream in a header by hand, and compare that with
// what the API writes or feed it back through the load and create calls. The tests share one file
// name, relative to the working directory, so they can't run side by side in the same folder.
// Codes gathered by a DebugLog show which check came first.
constexpr char kFile[] = "chart-file-test.bin";
constexpr RECT kRect{0, 0, 400, 300};

Bytes ReadFile() {
    std::ifstream file(kFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const Bytes& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the API opens the file. Opening it also empties what an earlier round wrote.
    std::ofstream(kFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

// Writes the low 32 bits of each word, lowest byte first: 0x10000 becomes 00 00 01 00.
Bytes Words(std::initializer_list<std::size_t> words) {
    Bytes bytes;
    for (const std::size_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(word >> shift));
        }
    }
    return bytes;
}

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class ChartFiles : public testing::Test {
protected:
    ChartFiles() { m_saved.SetText(QGP_szMAINTITLE, "Saved"); }
    // Runs after a failed assertion too, so no test inherits a file. Removing a file that was
    // never written does no harm.
    ~ChartFiles() override { std::remove(kFile); }

    Chart m_saved{QGO_SGRAPH};
};

TEST_F(ChartFiles, BothFilesAreAHeaderAndTheStream) {
    const Bytes stream = m_saved.Store();
    ASSERT_EQ(QGsavetofile(m_saved, kFile), 1);
    EXPECT_EQ(ReadFile(), ChartFile(304, stream.size(), stream));

    ASSERT_EQ(QGserializetofile(m_saved, kFile), 1);
    // Four words, three bytes and the stream's length make 23 bytes ahead of the stream.
    EXPECT_EQ(ReadFile(),
              (Words({0x10000, 3175, 3175, 96}) + Bytes{0, 0, 1} + Words({stream.size()}) + stream));

    // A device is written to, never replaced.
    EXPECT_EQ(QGsavetofile(m_saved, "NUL"), 1);
    // The cast gives the null entry the same type as the decayed literals; a bare nullptr would
    // stop the list's type from being deduced.
    for (const char* path : {"Z:\\dev\\full", "no\\such\\folder.bin", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(QGsavetofile(m_saved, path), 0);
        EXPECT_EQ(QGserializetofile(m_saved, path), 0);
    }
}

TEST_F(ChartFiles, LoadedAndCreatedChartsComeWithTheirImage) {
    QGsavetofile(m_saved, kFile);
    const Host host;
    const Chart loaded(host, QGO_SGRAPH);
    ASSERT_EQ(QGloadfromfile(loaded, kFile), 1);
    const HWND created = QGcreatefromfile(kFile, host.Window(), &kRect, 9);
    EXPECT_TRUE(IsWindowVisible(created));

    // The log starts after loading and creating, so it covers just the two drawings, which must
    // report nothing.
    DebugLog log;
    EXPECT_TRUE(ReadDrawing(loaded).Shows("Saved"));
    EXPECT_TRUE(ReadDrawing(created).Shows("Saved"));
    EXPECT_EQ(log.Take(), std::vector<int>{});
    QGdestroy(created);

    EXPECT_FALSE(QGcreatefromfile(kFile, nullptr, &kRect, 9));
    EXPECT_FALSE(QGcreatefromfile(kFile, host.Window(), nullptr, 9));
}

TEST_F(ChartFiles, ShortAndForeignFilesChangeAndCreateNothing) {
    const Bytes stream = m_saved.Store();
    const Host host;
    Chart target(QGO_SGRAPH);
    // One file below carries the target's own window handle in place of 304, and must be refused
    // like 301.
    const auto targetHandle = reinterpret_cast<UINT_PTR>(static_cast<HWND>(target));
    const Bytes files[] = {
        {},
        Words({3, 304, 0}),
        ChartFile(304, stream.size() + 1, stream),
        ChartFile(304, 0xFFFFFFFF, stream),
        ChartFile(301, stream.size(), stream),
        ChartFile(targetHandle, stream.size(), stream),
    };
    for (const Bytes& file : files) {
        WriteFile(file);
        EXPECT_EQ(QGloadfromfile(target, kFile), 0);
        EXPECT_FALSE(QGcreatefromfile(kFile, host.Window(), &kRect, 9));
        // The stored title is "Saved", so the default title still standing shows that nothing was
        // taken over.
        EXPECT_EQ(target.GetText(QGP_szMAINTITLE), "Main Title");
    }

    // Here the declared length matches half a stream, so the failure comes from the stream itself.
    // No child window may be left in the host.
    WriteFile(ChartFile(304, stream.size() / 2, stream));
    EXPECT_EQ(QGloadfromfile(target, kFile), 0);
    EXPECT_FALSE(QGcreatefromfile(kFile, host.Window(), &kRect, 9));
    EXPECT_FALSE(GetWindow(host.Window(), GW_CHILD));
}

// The file is read first, then the handle or the placement is looked at, and the stream last.
TEST_F(ChartFiles, FileArgumentsAreCheckedBeforeTheStream) {
    const Bytes stream = m_saved.Store();
    const Bytes damaged(stream.begin(), stream.begin() + std::ssize(stream) / 2);
    const Host host;
    const HWND noChart = reinterpret_cast<HWND>(31234);
    const Bytes files[] = {
        {},
        Words({3, 304}),
        ChartFile(304, stream.size(), stream),
        ChartFile(304, stream.size() + 1, stream),
        ChartFile(304, damaged.size(), damaged),
        ChartFile(301, stream.size(), stream),
    };
    DebugLog log;
    for (const Bytes& file : files) {
        SCOPED_TRACE(file.size());
        WriteFile(file);
        EXPECT_EQ(QGloadfromfile(noChart, kFile), 0);
        EXPECT_EQ(log.Take(), std::vector{QGERR_INVALIDHANDLE});
        EXPECT_FALSE(QGcreatefromfile(kFile, host.Window(), &kRect, 0));
        EXPECT_EQ(log.Take(), std::vector{QGERR_CREATEARGS});
    }
    // With no file to read, both calls fail before looking at their bad arguments, so nothing is
    // logged.
    std::remove(kFile);
    EXPECT_EQ(QGloadfromfile(noChart, kFile), 0);
    EXPECT_FALSE(QGcreatefromfile(kFile, host.Window(), &kRect, 0));
    EXPECT_EQ(log.Take(), std::vector<int>{});
}

TEST_F(ChartFiles, BlockArgumentsAreCheckedBeforeTheHandle) {
    HGLOBAL block = nullptr;
    DWORD size = 65536;
    DebugLog log;
    EXPECT_EQ(QGstore(m_saved, &block, &size), 0);
    EXPECT_EQ(QGstorepartial(nullptr, &block, nullptr), 0);
    EXPECT_EQ(QGload(nullptr, &block), 0);
    EXPECT_EQ(QGloadpartial(m_saved, nullptr), 0);
    // One code per call, in call order. The two null handles give the block codes, not the invalid
    // handle code.
    EXPECT_EQ(log.Take(), (std::vector{50017, 50017, 50016, 50016}));
}

}  // namespace
}  // namespace qg::test
