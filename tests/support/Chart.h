// A chart under test: owns the handle and gives the property functions C++ types.
#pragma once

#include <qggraphs.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/Host.h"

namespace qg::test {

inline constexpr int kAllChartTypes[] = {QGO_GRAPH, QGO_PIECHART, QGO_SGRAPH, QGO_PGRAPH, QGO_SGRAPH3D};
inline constexpr UINT kControlId = 1001;

using Bytes = std::vector<std::uint8_t>;

class Chart {
public:
    // A chart without a window.
    explicit Chart(int type);
    // A visible child at the host's origin.
    Chart(const Host& host, int type, int width = 800, int height = 600);
    ~Chart();
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    operator HWND() const { return m_handle; }

    // The setters throw when the library refuses, so that a mistyped property fails its test.
    Chart& Set(UINT id, int value);
    Chart& Set(std::initializer_list<std::pair<UINT, int>> values);
    Chart& SetText(UINT id, const std::string& text);
    Chart& SetFloat(UINT id, float value) { return SetRaw(id, &value, 1); }
    Chart& SetDouble(UINT id, double value) { return SetRaw(id, &value, 1); }
    Chart& SetInts(UINT id, const std::vector<int>& values) {
        return SetRaw(id, values.data(), values.size());
    }
    Chart& SetColors(UINT id, const std::vector<COLORREF>& values) {
        return SetRaw(id, values.data(), values.size());
    }
    Chart& SetFloats(UINT id, const std::vector<float>& values) {
        return SetRaw(id, values.data(), values.size());
    }
    Chart& SetDoubles(UINT id, const std::vector<double>& values) {
        return SetRaw(id, values.data(), values.size());
    }
    // Cell by cell from index 0.
    Chart& SetLabels(UINT id, const std::vector<std::string>& labels);
    // The counts and one row of values per subset.
    Chart& SetData(const std::vector<std::vector<float>>& subsets, UINT id = QGP_faYDATA);

    int Get(UINT id) const { return QGnget(m_handle, id); }
    std::string GetText(UINT id) const;
    double GetDouble(UINT id) const { return GetValue<double>(id); }

    template <class T>
    T GetValue(UINT id) const {
        T value{};
        QGvget(m_handle, id, &value);
        return value;
    }

    template <class T>
    std::vector<T> GetArray(UINT id) const {
        const int bytes = QGvget(m_handle, id, nullptr);
        std::vector<T> values(bytes > 0 ? bytes / sizeof(T) : 0);
        if (!values.empty()) {
            QGvget(m_handle, id, values.data());
        }
        return values;
    }

    // Reinitialises and rebuilds; 0 x 0 is the window's size. True when both succeeded.
    bool Build(int width = 0, int height = 0);
    // Gives it a range wider than any axis can show, so that no build succeeds.
    Chart& SpoilRange();
    // Sends a popup-menu command.
    void Command(int id);
    HotSpotRecord HotSpotAt(int x, int y) const;

    // A partial stream holds the look without the data.
    Bytes Store(bool partial = false) const;
    bool Load(const Bytes& stream, bool partial = false);

private:
    Chart& SetRaw(UINT id, const void* data, std::size_t count);
    Chart& Require(bool accepted, UINT id);

    HWND m_handle;
};

// Copies a block that the library handed over, and frees it.
Bytes TakeBlock(HGLOBAL block, DWORD size);

// Sets both counts through the global record, as they stand, without the arrays that setting them one by one
// would bring. The global record's result.
int DeclareCounts(HWND chart, int subsets, int points);

// What the chart stores, whole or its look alone; nothing when it stores nothing.
Bytes Stored(HWND chart, bool partial = false);
bool LoadStored(HWND chart, const Bytes& stream, bool partial = false);

// What keeps a chart from coming back from what it stores, or nothing: its whole stream must load into a
// fresh chart of its kind, which stores the same bytes, and its look, unless left out, must load back into it
// and store the same look.
std::string ReloadFault(HWND chart, bool look = true);
// The same of the files that it writes into `fileName`: its chart file must hold its stream and load into a
// fresh chart as the stream does, reinitialised and built, and its serialised file, which the library does
// not read, must hold its stream.
std::string FileFault(HWND chart, const char* fileName);

// A chart file: a header of eleven little-endian words, which names the chart's type and the length of the
// stream (here either may lie), then the stream.
inline constexpr std::size_t kChartFileHeaderSize = 11 * sizeof(std::uint32_t);
Bytes ChartFile(std::size_t type, std::size_t length, const Bytes& stream);
inline Bytes ChartFile(int type, const Bytes& stream) {
    return ChartFile(static_cast<std::size_t>(type), stream.size(), stream);
}

}  // namespace qg::test
