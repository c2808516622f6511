// A chart under test: owns the handle and gives the property functions C++ types.
#include "support/Chart.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>

namespace qg::test {
namespace {

// Throwing here, inside the member initializer, means that a constructed Chart holds a non-null
// handle and that the destructor does not run for a failed one.
HWND Create(int type, HWND parent, int width, int height) {
    const RECT rect{0, 0, width, height};
    const HWND handle = QGcreate(type, WS_VISIBLE, &rect, parent, kControlId);
    if (!handle) {
        throw std::runtime_error("cannot create a chart of type " + std::to_string(type));
    }
    return handle;
}

// Where two streams part.
std::string Parting(const Bytes& stored, const Bytes& again) {
    // The search stops at the end of the shorter stream, so when one is a prefix of the other the
    // position is the shorter length: 10 and 12 bytes that agree in the first 10 give byte 10.
    const auto at = std::ranges::mismatch(stored, again).in1 - stored.begin();
    return " (" + std::to_string(stored.size()) + " and " + std::to_string(again.size()) +
           " bytes, different from byte " + std::to_string(at) + ")";
}

}  // namespace

Chart::Chart(int type) : m_handle(Create(type, nullptr, 800, 600)) {}

Chart::Chart(const Host& host, int type, int width, int height)
    : m_handle(Create(type, host.Window(), width, height)) {}

Chart::~Chart() {
    QGdestroy(m_handle);
}

Chart& Chart::Set(UINT id, int value) {
    return Require(QGnset(m_handle, id, value), id);
}

Chart& Chart::Set(std::initializer_list<std::pair<UINT, int>> values) {
    for (const auto& [id, value] : values) {
        Set(id, value);
    }
    return *this;
}

Chart& Chart::SetText(UINT id, const std::string& text) {
    return Require(QGszset(m_handle, id, text.c_str()), id);
}

Chart& Chart::SetLabels(UINT id, const std::vector<std::string>& labels) {
    int cell = 0;
    for (const std::string& label : labels) {
        Require(QGvsetcell(m_handle, id, cell++, label.c_str()), id);
    }
    return *this;
}

// Lays the rows end to end: {{1, 2}, {3, 4}} becomes 1, 2, 3, 4 with 2 subsets of 2 points. There
// must be at least one row, and the rows must be equally long, since the point count is taken from
// the first.
Chart& Chart::SetData(const std::vector<std::vector<float>>& subsets, UINT id) {
    std::vector<float> cells;
    for (const auto& subset : subsets) {
        cells.insert(cells.end(), subset.begin(), subset.end());
    }
    Set(QGP_nSUBSETS, static_cast<int>(subsets.size()));
    Set(QGP_nPOINTS, static_cast<int>(subsets.front().size()));
    return SetFloats(id, cells);
}

std::string Chart::GetText(UINT id) const {
    // Starts zeroed, so the result is an empty string if nothing is written. The call is given no
    // size, so the text and its terminator must fit in these 65536 bytes.
    std::vector<char> buffer(1 << 16);
    QGszget(m_handle, id, buffer.data());
    return buffer.data();
}

// The width of this range, twice the largest double, overflows to infinity.
Chart& Chart::SpoilRange() {
    return Set(QGP_nMANUALSCALECONTROLY, QGSC_MINMAX)
        .SetDouble(QGP_dMANUALMINY, -std::numeric_limits<double>::max())
        .SetDouble(QGP_dMANUALMAXY, std::numeric_limits<double>::max());
}

bool Chart::Build(int width, int height) {
    // Kept in a variable so that the image is reset even when reinitialising fails; with the two
    // calls joined directly by &&, the second would be skipped.
    const bool reinitialized = QGreinitialize(m_handle);
    return QGresetimage(m_handle, width, height) && reinitialized;
}

void Chart::Command(int id) {
    SendMessageA(m_handle, WM_COMMAND, id, 0);
}

HotSpotRecord Chart::HotSpotAt(int x, int y) const {
    QGgethotspot(m_handle, x, y);
    return GetValue<HotSpotRecord>(QGP_naHOTSPOTDATA);
}

Bytes Chart::Store(bool partial) const {
    return Stored(m_handle, partial);
}

bool Chart::Load(const Bytes& stream, bool partial) {
    return LoadStored(m_handle, stream, partial);
}

Chart& Chart::SetRaw(UINT id, const void* data, std::size_t count) {
    return Require(QGvset(m_handle, id, data, static_cast<int>(count)), id);
}

Chart& Chart::Require(bool accepted, UINT id) {
    if (!accepted) {
        throw std::runtime_error("property " + std::to_string(id) + " was refused");
    }
    return *this;
}

int DeclareCounts(HWND chart, int subsets, int points) {
    GlobalPropsRecord record{};
    // Reads the record first, so that writing it back changes the two counts and keeps its other
    // fields.
    QGgetglobal(chart, &record);
    record.subsets = subsets;
    record.points = points;
    return QGsetglobal(chart, &record);
}

Bytes TakeBlock(HGLOBAL block, DWORD size) {
    const auto* first = static_cast<const std::uint8_t*>(GlobalLock(block));
    Bytes bytes(first, first + size);
    GlobalUnlock(block);
    GlobalFree(block);
    return bytes;
}

Bytes Stored(HWND chart, bool partial) {
    HGLOBAL block = nullptr;
    DWORD size = 0;
    const int stored = partial ? QGstorepartial(chart, &block, &size) : QGstore(chart, &block, &size);
    return stored ? TakeBlock(block, size) : Bytes{};
}

bool LoadStored(HWND chart, const Bytes& stream, bool partial) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, stream.size());
    // A movable block of zero bytes has no memory behind it and GlobalLock returns null for it, so
    // an empty stream skips the copy, and the library is still asked to load it.
    if (!stream.empty()) {
        std::memcpy(GlobalLock(block), stream.data(), stream.size());
        GlobalUnlock(block);
    }
    const bool loaded = partial ? QGloadpartial(chart, &block) : QGload(chart, &block);
    GlobalFree(block);
    return loaded;
}

// The whole stream is tried on a separate chart, but the look is loaded into the chart passed in,
// so a caller that must not have its chart loaded into passes false for look.
std::string ReloadFault(HWND chart, bool look) {
    const Bytes stream = Stored(chart);
    if (stream.empty()) {
        return "it stores nothing";
    }
    Chart fresh(QGnget(chart, QGP_nOBJECTTYPE));
    if (!fresh.Load(stream)) {
        return "what it stores does not load again";
    }
    if (const Bytes again = fresh.Store(); again != stream) {
        return "what it stores loads again as other bytes" + Parting(stream, again);
    }
    if (!look) {
        return {};
    }
    const Bytes partial = Stored(chart, /*partial=*/true);
    if (!LoadStored(chart, partial, /*partial=*/true)) {
        return "its look does not load again";
    }
    if (const Bytes again = Stored(chart, /*partial=*/true); again != partial) {
        return "its look loads again as other bytes" + Parting(partial, again);
    }
    return {};
}

std::string FileFault(HWND chart, const char* fileName) {
    const auto contents = [&] {
        // Opened anew on each call to read what is on disk now, and closed when the lambda
        // returns, before the library writes the same file a second time.
        std::ifstream file(fileName, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(file), {});
    };
    const Bytes stream = Stored(chart);
    const int type = QGnget(chart, QGP_nOBJECTTYPE);
    if (!QGsavetofile(chart, fileName)) {
        return "its chart file is not written";
    }
    if (contents() != ChartFile(type, stream)) {
        return "its chart file holds other bytes than its stream";
    }
    // The load of a chart file reinitialises and builds the chart too.
    Chart loaded(type);
    if (!QGloadfromfile(loaded, fileName)) {
        return "its chart file does not load again";
    }
    Chart built(type);
    // The stream goes through a load and a build as the file did, so the comparison allows for
    // whatever a build changes in the stored bytes.
    built.Load(stream);
    built.Build();
    if (const Bytes again = loaded.Store(), expected = built.Store(); again != expected) {
        return "its chart file loads as other bytes than its stream" + Parting(expected, again);
    }
    if (!QGserializetofile(chart, fileName)) {
        return "its serialised file is not written";
    }
    // That file ends in the stream's length and the stream.
    const auto length = static_cast<std::uint32_t>(stream.size());
    // A stream of 1000 bytes gives a tail of 1004 bytes that starts with E8 03 00 00.
    Bytes tail(sizeof length);
    std::memcpy(tail.data(), &length, sizeof length);
    tail.insert(tail.end(), stream.begin(), stream.end());
    // The size is tested first because last() requires a span at least as long as the tail.
    if (const Bytes serialised = contents();
        serialised.size() < tail.size() ||
        !std::ranges::equal(tail, std::span(serialised).last(tail.size()))) {
        return "its serialised file holds other bytes than its stream";
    }
    return {};
}

Bytes ChartFile(std::size_t type, std::size_t length, const Bytes& stream) {
    constexpr std::uint32_t kFileVersion = 3;
    // The eight words not listed here are zero. The length comes from the caller and not from
    // stream.size(), so a header can state another length than that of the bytes that follow.
    const std::uint32_t header[kChartFileHeaderSize / sizeof(std::uint32_t)] = {
        kFileVersion, static_cast<std::uint32_t>(type), static_cast<std::uint32_t>(length)};
    Bytes file(sizeof header + stream.size());
    static_assert(sizeof header == kChartFileHeaderSize);
    std::memcpy(file.data(), header, sizeof header);
    std::ranges::copy(stream, file.begin() + sizeof header);
    return file;
}

}  // namespace qg::test
