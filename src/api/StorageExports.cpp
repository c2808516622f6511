// The exported functions that move a chart's properties to and from memory blocks and files.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "api/ChartKinds.h"
#include "api/Frame.h"
#include "api/LifeCycle.h"
#include "chart/properties/Access.h"
#include "chart/stream/WholeStream.h"
#include "core/Archive.h"
#include "win/Storage.h"

using namespace qg;

namespace {

// Older hosts passed a 16-bit size; anything larger is taken for a variable that was never set.
constexpr DWORD kLargestSizeOnEntry = 0xFFFF;

Bytes Store(RBaseEnt& chart) {
    Archive archive;
    chart.SerializeProperties(archive, false);
    return archive.TakeStored();
}

// Throws for a damaged stream, and for counts that the data cannot credibly meet once the whole stream is
// read, whole or partial, with what data it brought. They are refused as the setters refuse them, so that
// whatever a chart stores loads again.
void LoadInto(RBaseEnt& chart, ByteView stream, bool partial) {
    Archive archive(stream);
    chart.SerializeProperties(archive, partial);
    if (!chart.HasCredibleCounts()) {
        throw ArchiveError("counts beyond the data");
    }
}

// The stream is read into a copy of the chart's records, which the chart takes only once the whole stream
// has been read: a failed load leaves it exactly as it was.
void Load(RBaseEnt& chart, ByteView stream, bool partial = false) {
    const ChartPtr copy = FindKind(chart.ObjectType())->construct();
    copy->TakeRecords(chart, RBaseEnt::Transfer::Copy);
    LoadInto(*copy, stream, partial);
    chart.TakeRecords(*copy, RBaseEnt::Transfer::Move);
}

int StoreInBlock(HWND handle, HGLOBAL* block, DWORD* size, bool partial) {
    if (!block || !size || *size > kLargestSizeOnEntry) {
        return Refuse(QGERR_STOREARG);
    }
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        *block = nullptr;
        // The host is told the size in 32 bits, which cannot tell a longer stream's: such a stream is not
        // stored.
        GlobalStream stored = StreamInGlobal(chart, partial, {}, MAXDWORD);
        if (!stored.block) {
            return false;
        }
        *size = static_cast<DWORD>(stored.length);
        *block = stored.block.Release();
        return true;
    });
}

int LoadFromBlock(HWND handle, const HGLOBAL* block, bool partial) {
    if (!block || !*block) {
        return Refuse(QGERR_LOADARG);
    }
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        Load(chart, GlobalView(*block).Get(), partial);
        return 1;
    });
}

struct ChartFileHeader {
    std::uint16_t version = 3;  // never checked
    std::uint16_t reserved = 0;
    std::uint32_t objectType = 0;
    std::uint32_t streamLength = 0;
    std::array<std::uint8_t, 32> padding{};
};
static_assert(sizeof(ChartFileHeader) == 44);

void Transfer(Archive& ar, ChartFileHeader& header) {
    ar.io(header.version, header.reserved, header.objectType, header.streamLength, header.padding);
}

// Precedes the stream in the file of QGserializetofile, which is written for a reader outside the library.
struct ControlStreamHeader {
    std::array<std::uint32_t, 4> fixedWords{0x00010000, 3175, 3175, 96};
    std::uint16_t reserved = 0;
    std::uint8_t fixedByte = 1;
    std::uint32_t streamLength = 0;
};

void Transfer(Archive& ar, ControlStreamHeader& header) {
    ar.io(header.fixedWords, header.reserved, header.fixedByte, header.streamLength);
}

template <typename Header>
bool WriteChartFile(const char* fileName, Header header, RBaseEnt& chart) {
    const std::size_t length = StreamLength(chart, false);
    header.streamLength = static_cast<std::uint32_t>(length);
    Archive file;
    Transfer(file, header);
    // A chart file is no longer than the library reads, and its header tells the stream's length in 32 bits.
    if (length > std::numeric_limits<std::uint32_t>::max() || length > kLongestReadFile - file.Position()) {
        return false;
    }
    file.Reserve(file.Position() + length);
    chart.SerializeProperties(file, false);
    return fileName && WriteWholeFile(fileName, file.Stored());
}

// A file too short for its header names no kind of chart.
struct ChartFile {
    UINT_PTR objectType = 0;
    // Nothing when the file ends before the stream that its header announces.
    std::optional<Bytes> stream;
};

// Nothing if the file cannot be read. Only the object type and the stream's length are looked at. A file that
// is too short is only marked as such, so that its caller reports a wrong handle or placement first.
std::optional<ChartFile> ReadChartFile(const char* fileName) {
    const std::optional<Bytes> bytes = fileName ? ReadWholeFile(fileName) : std::nullopt;
    if (!bytes) {
        return std::nullopt;
    }
    Archive file(*bytes);
    if (file.Remaining() < sizeof(ChartFileHeader)) {
        return ChartFile{};
    }
    ChartFileHeader header;
    Transfer(file, header);
    ChartFile chartFile{header.objectType};
    if (header.streamLength <= file.Remaining()) {
        const ByteView stream = file.Peek(header.streamLength);
        chartFile.stream.emplace(stream.begin(), stream.end());
    }
    return chartFile;
}

bool LoadAndBuild(HWND handle, const ChartFile& file) {
    return WithChart(handle, false, [&](RBaseEnt& chart) {
        if (file.objectType != static_cast<UINT_PTR>(chart.ObjectType()) || !file.stream) {
            return false;
        }
        Load(chart, *file.stream);
        chart.Reinitialize();
        chart.ResetImage();
        return true;
    });
}

}  // namespace

int WINAPI QGstore(HWND handle, HGLOBAL* block, DWORD* size) {
    return StoreInBlock(handle, block, size, false);
}

int WINAPI QGstorepartial(HWND handle, HGLOBAL* block, DWORD* size) {
    return StoreInBlock(handle, block, size, true);
}

int WINAPI QGload(HWND handle, HGLOBAL* block) {
    return LoadFromBlock(handle, block, false);
}

int WINAPI QGloadpartial(HWND handle, HGLOBAL* block) {
    return LoadFromBlock(handle, block, true);
}

int WINAPI QGreset(HWND handle) {
    if (!Charts().Find(handle)) {
        // Without a chart there is no object type either, and both are reported.
        Refuse(QGERR_INVALIDHANDLE);
        return Refuse(QGERR_CREATETYPE);
    }
    return WithChart(handle, 0, [](RBaseEnt& chart) {
        const ChartPtr defaults = MakeChart(*FindKind(chart.ObjectType()));
        Load(chart, Store(*defaults));
        ResetUnstreamedProperties(chart, *defaults);
        chart.Reinitialize();
        return 1;
    });
}

int WINAPI QGsavetofile(HWND handle, const char* fileName) {
    // Alone among the exports, it does not report an unknown handle.
    return Charts().Find(handle) && WithChart(handle, false, [&](RBaseEnt& chart) {
               const auto objectType = static_cast<std::uint32_t>(chart.ObjectType());
               return WriteChartFile(fileName, ChartFileHeader{.objectType = objectType}, chart);
           });
}

int WINAPI QGserializetofile(HWND handle, const char* fileName) {
    return WithChart(handle, 0,
                     [&](RBaseEnt& chart) { return WriteChartFile(fileName, ControlStreamHeader{}, chart); });
}

int WINAPI QGloadfromfile(HWND handle, const char* fileName) {
    return Guarded(false, [&] {
        const std::optional<ChartFile> file = ReadChartFile(fileName);
        return file && LoadAndBuild(handle, *file);
    });
}

HWND WINAPI QGcreatefromfile(const char* fileName, HWND parent, const RECT* rect, UINT controlId) {
    return Guarded(HWND{}, [&]() -> HWND {
        const std::optional<ChartFile> file = parent && rect ? ReadChartFile(fileName) : std::nullopt;
        if (!file) {
            return nullptr;
        }
        const Placement placement{WS_VISIBLE, FromWin32(*rect), parent, controlId};
        if (!IsPlaceable(placement)) {
            return nullptr;
        }
        // A file must not be able to name a live chart, which would be created anew.
        const ChartKind* kind = FindKind(file->objectType);
        if (!kind) {
            Diagnose(QGERR_CREATETYPE);
            return nullptr;
        }
        // A short or damaged file is found out before the host sees a window come and go.
        if (!file->stream) {
            return nullptr;
        }
        LoadInto(*MakeChart(*kind), *file->stream, false);
        const HWND handle = CreateChart(file->objectType, placement);
        if (handle && !LoadAndBuild(handle, *file)) {
            DestroyChart(handle);
            return nullptr;
        }
        return handle;
    });
}
