// Writes runs of figures as classic metafile records, and splices them into a metafile that GDI recorded.
#include "win/FigureRun.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/Numeric.h"
#include "win/Figures.h"
#include "win/MetaRecords.h"

namespace qg {
namespace {

// The payload of a marker's comment: this tag, then the run's number.
constexpr DWORD kMarkerTag = 0x72664751;  // "QGfr"
constexpr WORD kMarkerWords = 4;
// An escape's parameters start with its number and the size of its payload in bytes.
constexpr std::size_t kEscapeHeadWords = 2;

// The longest record that creates a tool (a pen), and the record that selects or deletes one.
constexpr std::size_t kCreateToolWords = kRecordHeadWords + 5;
constexpr std::size_t kToolHandleWords = kRecordHeadWords + 1;

// Functions of records that put a new object into the lowest free slot.
enum class Slot { Free, Pen, Brush, Other };

Slot CreatedBy(WORD function) {
    switch (function) {
        case META_CREATEPENINDIRECT:
            return Slot::Pen;
        case META_CREATEBRUSHINDIRECT:
        case META_CREATEPATTERNBRUSH:
        case META_DIBCREATEPATTERNBRUSH:
            return Slot::Brush;
        case META_CREATEFONTINDIRECT:
        case META_CREATEREGION:
        case META_CREATEPALETTE:
            return Slot::Other;
        default:
            return Slot::Free;
    }
}

// Memory for the words of records, used again from one recording to the next: a large picture's runs and
// the metafile spliced from them would otherwise fault in fresh pages at every build. That of a huge
// picture is not kept.
class SpareWords {
public:
    // Empty, with the memory of the last vector kept.
    std::vector<WORD> Take() {
        std::vector<WORD> words = std::exchange(m_kept, {});
        words.clear();
        return words;
    }

    void Keep(std::vector<WORD> words) {
        if (words.capacity() > m_kept.capacity() && words.capacity() <= kMaxKeptWords) {
            m_kept = std::move(words);
        }
    }

private:
    static constexpr std::size_t kMaxKeptWords = 2 << 20;  // 4 MB

    std::vector<WORD> m_kept;
};

SpareWords& SpareRunWords() {
    static SpareWords spare;
    return spare;
}

SpareWords& SpareSplicedWords() {
    static SpareWords spare;
    return spare;
}

// Appends the size in words and the function of a record with this many words of parameters.
DWORD AppendHead(std::vector<WORD>& out, WORD function, std::size_t parameterWords) {
    const auto size = static_cast<DWORD>(kRecordHeadWords + parameterWords);
    out.insert(out.end(), {LOWORD(size), HIWORD(size), function});
    return size;
}

WORD Low(COLORREF value) {
    return LOWORD(value);
}

WORD High(COLORREF value) {
    return HIWORD(value);
}

// The state of a player's object table, followed through the records.
class ObjectTable {
public:
    // What is selected, for SaveDC and RestoreDC.
    struct Selection {
        int pen = -1;
        int brush = -1;
    };

    void Follow(WORD function, std::span<const WORD> parameters) {
        if (const Slot kind = CreatedBy(function); kind != Slot::Free) {
            Take(kind);
        } else if (function == META_DELETEOBJECT && !parameters.empty() && parameters[0] < m_slots.size()) {
            m_slots[parameters[0]] = Slot::Free;
        } else if (function == META_SELECTOBJECT && !parameters.empty() && parameters[0] < m_slots.size()) {
            Select(parameters[0]);
        } else if (function == META_SAVEDC) {
            m_saved.push_back(m_selection);
        } else if (function == META_RESTOREDC && !parameters.empty()) {
            Restore(static_cast<SHORT>(parameters[0]));
        }
    }

    // Returns the slot.
    WORD Take(Slot kind) {
        std::size_t slot = 0;
        while (slot < m_slots.size() && m_slots[slot] != Slot::Free) {
            ++slot;
        }
        if (slot == m_slots.size()) {
            m_slots.push_back(kind);
        }
        m_slots[slot] = kind;
        m_peak = std::max(m_peak, m_slots.size());
        return static_cast<WORD>(slot);
    }
    void Free(WORD slot) { m_slots[slot] = Slot::Free; }

    const Selection& Selected() const { return m_selection; }
    std::size_t Peak() const { return m_peak; }

private:
    void Select(WORD slot) {
        if (m_slots[slot] == Slot::Pen) {
            m_selection.pen = slot;
        } else if (m_slots[slot] == Slot::Brush) {
            m_selection.brush = slot;
        }
    }

    // A negative level counts back from the latest save.
    void Restore(int level) {
        const auto depth = static_cast<std::ptrdiff_t>(m_saved.size());
        const std::ptrdiff_t kept = level < 0 ? depth + level : level - 1;
        if (kept >= 0 && kept < depth) {
            m_selection = m_saved[static_cast<std::size_t>(kept)];
            m_saved.resize(static_cast<std::size_t>(kept));
        }
    }

    std::vector<Slot> m_slots;
    std::vector<Selection> m_saved;
    Selection m_selection;
    std::size_t m_peak = 0;
};

class RecordWriter {
public:
    explicit RecordWriter(std::vector<WORD>& out) : m_out(out) {}

    void Record(WORD function, std::initializer_list<WORD> parameters) {
        m_longest = std::max(m_longest, AppendHead(m_out, function, parameters.size()));
        m_out.insert(m_out.end(), parameters);
    }
    void Create(const Pen& pen) {
        const int width = To16Bits(SatAbs(pen.width));
        Record(META_CREATEPENINDIRECT,
               {static_cast<WORD>(pen.style), static_cast<WORD>(width), 0, Low(pen.color), High(pen.color)});
    }
    void Create(const Brush& brush) {
        Record(META_CREATEBRUSHINDIRECT, {static_cast<WORD>(brush.style), Low(brush.color), High(brush.color),
                                          static_cast<WORD>(brush.detail)});
    }
    // With the slots of its tools filled in.
    void Run(const FigureRun& run, std::span<const WORD> penSlots, std::span<const WORD> brushSlots) {
        const std::size_t base = m_out.size();
        m_out.insert(m_out.end(), run.Words().begin(), run.Words().end());
        for (const FigureRun::Selection& selection : run.Selections()) {
            m_out[base + selection.at] = (selection.pen ? penSlots : brushSlots)[selection.tool];
        }
        m_longest = std::max(m_longest, run.LongestRecord());
    }

    DWORD Longest() const { return m_longest; }

private:
    std::vector<WORD>& m_out;
    DWORD m_longest = 0;
};

void WriteRun(const FigureRun& run, ObjectTable& table, RecordWriter& writer) {
    const ObjectTable::Selection before = table.Selected();
    std::vector<WORD> pens;
    std::vector<WORD> brushes;
    for (const Pen& pen : run.Pens()) {
        pens.push_back(table.Take(Slot::Pen));
        writer.Create(pen);
    }
    for (const Brush& brush : run.Brushes()) {
        brushes.push_back(table.Take(Slot::Brush));
        writer.Create(brush);
    }
    writer.Run(run, pens, brushes);
    // A tool is deleted only once it is no longer selected.
    for (const auto& [tools, selected] : {std::pair{&pens, before.pen}, std::pair{&brushes, before.brush}}) {
        if (tools->empty()) {
            continue;
        }
        if (selected < 0) {
            throw std::logic_error("a run changed a tool that was never selected");
        }
        writer.Record(META_SELECTOBJECT, {static_cast<WORD>(selected)});
        for (const WORD slot : *tools) {
            writer.Record(META_DELETEOBJECT, {slot});
            table.Free(slot);
        }
    }
}

std::optional<std::size_t> MarkedRun(WORD function, std::span<const WORD> parameters) {
    if (function != META_ESCAPE || parameters.size() != kEscapeHeadWords + kMarkerWords ||
        parameters[0] != MFCOMMENT || parameters[1] != kMarkerWords * sizeof(WORD)) {
        return std::nullopt;
    }
    DWORD payload[2];
    std::memcpy(payload, &parameters[kEscapeHeadWords], sizeof payload);
    return payload[0] == kMarkerTag ? std::optional<std::size_t>(payload[1]) : std::nullopt;
}

}  // namespace

template <typename Tool>
WORD FigureRun::IndexOf(const Tool& tool, std::vector<Tool>& tools, std::map<Tool, WORD>& known) {
    const auto [entry, added] = known.emplace(tool, static_cast<WORD>(tools.size()));
    if (added) {
        tools.push_back(tool);
    }
    return entry->second;
}

bool FigureRun::Takes(const Pen& pen) {
    return pen.style >= PS_SOLID && pen.style <= PS_INSIDEFRAME;
}

bool FigureRun::Takes(const Brush& brush) {
    return brush.style == BS_SOLID || brush.style == BS_HOLLOW ||
           (brush.style == BS_HATCHED && brush.detail >= HS_HORIZONTAL && brush.detail <= HS_DIAGCROSS);
}

void FigureRun::Select(const Pen& pen) {
    AddSelection(true, IndexOf(pen, m_pens, m_knownPens));
}

void FigureRun::Select(const Brush& brush) {
    AddSelection(false, IndexOf(brush, m_brushes, m_knownBrushes));
}

void FigureRun::Reserve() {
    if (m_words.capacity() == 0) {
        m_words = SpareRunWords().Take();
    }
}

void FigureRun::GiveBackWords() {
    SpareRunWords().Keep(std::exchange(m_words, {}));
}

void FigureRun::AddSelection(bool pen, WORD tool) {
    Reserve();
    AppendHead(m_words, META_SELECTOBJECT, 1);
    m_selections.push_back({m_words.size(), pen, tool});
    m_words.push_back(0);
}

void FigureRun::Add(WORD function, std::span<const POINT> vertices) {
    Reserve();
    m_longest = std::max(m_longest, AppendHead(m_words, function, 1 + 2 * vertices.size()));
    m_words.push_back(static_cast<WORD>(vertices.size()));
    for (const POINT vertex : vertices) {
        m_words.insert(m_words.end(), {static_cast<WORD>(vertex.x), static_cast<WORD>(vertex.y)});
    }
    ++m_figures;
}

void FigureRun::Clear() {
    m_words.clear();
    m_selections.clear();
    m_pens.clear();
    m_brushes.clear();
    m_knownPens.clear();
    m_knownBrushes.clear();
    m_figures = 0;
    m_longest = 0;
}

void RecordRunMarker(HDC metafileDC, std::size_t index) {
    const DWORD payload[] = {kMarkerTag, static_cast<DWORD>(index)};
    ::Escape(metafileDC, MFCOMMENT, sizeof payload, reinterpret_cast<LPCSTR>(payload), nullptr);
}

UniqueMetafile SpliceRuns(UniqueMetafile metafile, std::vector<FigureRun> runs) {
    std::vector<WORD> in = MetafileWords(metafile.Get());
    if (in.size() < kMetaHeaderWords) {
        throw std::bad_alloc();
    }
    metafile = {};
    METAHEADER header;
    if (!ReadMetaHeader(in, header)) {
        throw std::runtime_error("a metafile of another kind");
    }

    std::size_t words = in.size();
    for (const FigureRun& run : runs) {
        // Each tool is created and deleted, and the pen and brush of before are selected again.
        words +=
            run.Words().size() + (kCreateToolWords + kToolHandleWords) * run.Tools() + 2 * kToolHandleWords;
    }
    std::vector<WORD> out = SpareSplicedWords().Take();
    out.reserve(words);
    out.assign(in.begin(), in.begin() + kMetaHeaderWords);
    RecordWriter writer(out);
    ObjectTable table;
    std::size_t spliced = 0;
    const MetaRecords records{std::span<const WORD>(in).subspan(kMetaHeaderWords)};
    if (records.Damaged()) {
        throw std::runtime_error("a damaged metafile");
    }
    for (const MetaRecord record : records) {
        if (const std::optional<std::size_t> run = MarkedRun(record.function, record.parameters)) {
            if (*run >= runs.size()) {
                throw std::runtime_error("a marker of another recording");
            }
            WriteRun(runs[*run], table, writer);
            runs[*run].GiveBackWords();
            runs[*run] = {};
            ++spliced;
        } else {
            table.Follow(record.function, record.parameters);
            out.insert(out.end(), record.words.begin(), record.words.end());
        }
    }
    if (spliced != runs.size()) {
        throw std::runtime_error("a run without its marker");
    }
    in = {};

    header.mtSize = static_cast<DWORD>(out.size());
    // A copy of the old length: the header is packed, so a reference to it would be misaligned.
    header.mtMaxRecord = std::max(DWORD{header.mtMaxRecord}, writer.Longest());
    header.mtNoObjects = static_cast<WORD>(std::max<std::size_t>(header.mtNoObjects, table.Peak()));
    std::memcpy(out.data(), &header, sizeof header);
    UniqueMetafile spliceOut(::SetMetaFileBitsEx(static_cast<UINT>(out.size() * sizeof(WORD)),
                                                 reinterpret_cast<const BYTE*>(out.data())));
    SpareSplicedWords().Keep(std::move(out));
    if (!spliceOut) {
        throw std::bad_alloc();
    }
    return spliceOut;
}

}  // namespace qg
