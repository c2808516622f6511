// A chart under test: owns the handle and gives the property functions C++ types.
#include "support/Chart.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace qg::test {
namespace {

HWND Create(int type, HWND parent, int width, int height) {
    const RECT rect{0, 0, width, height};
    const HWND handle = QGcreate(type, WS_VISIBLE, &rect, parent, kControlId);
    if (!handle) {
        throw std::runtime_error("cannot create a chart of type " + std::to_string(type));
    }
    return handle;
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
    std::vector<char> buffer(1 << 16);
    QGszget(m_handle, id, buffer.data());
    return buffer.data();
}

Chart& Chart::SpoilRange() {
    return Set(QGP_nMANUALSCALECONTROLY, QGSC_MINMAX)
        .SetDouble(QGP_dMANUALMINY, -std::numeric_limits<double>::max())
        .SetDouble(QGP_dMANUALMAXY, std::numeric_limits<double>::max());
}

bool Chart::Build(int width, int height) {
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
    HGLOBAL block = nullptr;
    DWORD size = 0;
    const int stored = partial ? QGstorepartial(m_handle, &block, &size) : QGstore(m_handle, &block, &size);
    return stored ? TakeBlock(block, size) : Bytes{};
}

bool Chart::Load(const Bytes& stream, bool partial) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, stream.size());
    if (!stream.empty()) {
        std::memcpy(GlobalLock(block), stream.data(), stream.size());
        GlobalUnlock(block);
    }
    const bool loaded = partial ? QGloadpartial(m_handle, &block) : QGload(m_handle, &block);
    GlobalFree(block);
    return loaded;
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

Bytes TakeBlock(HGLOBAL block, DWORD size) {
    const auto* first = static_cast<const std::uint8_t*>(GlobalLock(block));
    Bytes bytes(first, first + size);
    GlobalUnlock(block);
    GlobalFree(block);
    return bytes;
}

Bytes ChartFile(std::size_t type, std::size_t length, const Bytes& stream) {
    constexpr std::uint32_t kFileVersion = 3;
    const std::uint32_t header[kChartFileHeaderSize / sizeof(std::uint32_t)] = {
        kFileVersion, static_cast<std::uint32_t>(type), static_cast<std::uint32_t>(length)};
    Bytes file(sizeof header + stream.size());
    static_assert(sizeof header == kChartFileHeaderSize);
    std::memcpy(file.data(), header, sizeof header);
    std::ranges::copy(stream, file.begin() + sizeof header);
    return file;
}

}  // namespace qg::test
