// A chart whose exports are easy to recognise: red bars on a yellow desk.
#pragma once

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "resources/ExportIds.h"
#include "support/Chart.h"
#include "support/DebugLog.h"
#include "support/Dialogs.h"
#include "support/Drawing.h"
#include "win/Storage.h"

namespace qg::test {

inline constexpr COLORREF kBarColor = RGB(255, 0, 0);
inline constexpr COLORREF kDeskColor = RGB(255, 255, 0);

// A chunk of a PNG file: its type, and where its length field starts and how long its contents are.
struct PngChunk {
    std::string type;
    std::size_t at = 0;
    std::size_t length = 0;
};

// The chunks after the signature, as far as there are bytes for a chunk's head; the contents of the last
// may reach past the end.
inline std::vector<PngChunk> PngChunks(const Bytes& file) {
    std::vector<PngChunk> chunks;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::size_t length = std::size_t{file[at]} << 24 | std::size_t{file[at + 1]} << 16 |
                                   std::size_t{file[at + 2]} << 8 | file[at + 3];
        chunks.push_back({std::string(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                      file.begin() + static_cast<std::ptrdiff_t>(at + 8)),
                          at, length});
        at += 12 + length;
    }
    return chunks;
}

class ExportFixture : public testing::Test {
protected:
    ExportFixture() {
        CreateDirectoryA("exports", nullptr);
        Clipboard(nullptr).Empty();
        Style(chart);
    }

    static void Style(Chart& target) {
        target.SetData({{5, 9, 7}})
            .Set({{QGP_nPLOTTINGMETHOD, QGPM_BAR}, {QGP_nDATASHADOWS, 0}, {QGP_dwDESKFORECOLOR, kDeskColor}})
            .SetColors(QGP_dwaSUBSETCOLORS, {kBarColor})
            .SetText(QGP_szMAINTITLE, "Sales")
            .Build();
    }

    void SpoilData() { chart.SpoilRange(); }

    // A path at which there is no file. scripts/lib/exports.sh has other programs read some of them.
    static std::string FreshPath(const std::string& name) {
        const std::string path = "exports\\" + name;
        DeleteFileA(path.c_str());
        return path;
    }

    static Bytes Contents(const std::string& path) { return ReadWholeFile(path.c_str()).value_or(Bytes()); }

    static Bytes OnClipboard(UINT format) {
        const Clipboard clipboard(nullptr);
        const GlobalView block(GetClipboardData(format));
        return {block.Get().begin(), block.Get().end()};
    }

    template <typename T>
    static T At(const Bytes& bytes, std::size_t offset) {
        T value{};
        if (offset + sizeof value <= bytes.size()) {
            std::memcpy(&value, &bytes[offset], sizeof value);
        }
        return value;
    }

    Host host;
    Chart chart{host, QGO_GRAPH, 600, 400};
};

}  // namespace qg::test
