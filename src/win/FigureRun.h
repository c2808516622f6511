// Runs of figures that a recording writes as metafile records itself: GDI takes longer to record a polygon
// than to play it.
#pragma once

#include <windows.h>

#include <map>
#include <span>
#include <vector>

#include "win/DrawingTools.h"
#include "win/Handles.h"

namespace qg {

// Polygons and polylines in the order they were drawn, with the pens and brushes they change to. A run is
// recorded in one place by a marker, and its records take the marker's place once the metafile is closed.
// There each tool is created in the lowest free slot, as a player assigns them, and deleted after the run
// with the pen and brush of before selected again, so the slots that GDI assigned stay right.
class FigureRun {
public:
    // A selection record whose slot is not known yet.
    struct Selection {
        std::size_t at;  // the word of the slot
        bool pen;
        WORD tool;
    };

    std::size_t Figures() const { return m_figures; }
    bool Empty() const { return m_words.empty(); }
    std::size_t Tools() const { return m_pens.size() + m_brushes.size(); }
    // Only tools that GDI is sure to make can be selected, so that a player fills the same slots as the
    // recording: plain pens, and solid, hollow and hatched brushes.
    static bool Takes(const Pen& pen);
    static bool Takes(const Brush& brush);
    void Select(const Pen& pen);
    void Select(const Brush& brush);
    // META_POLYGON or META_POLYLINE, of at most kMaxRecordVertices with coordinates within 16 bits.
    void Add(WORD function, std::span<const POINT> vertices);
    // Keeps the memory.
    void Clear();
    // Hands the memory of the records to the next run that is made, once they have been read.
    void GiveBackWords();

    // The records, and where their slots are to be filled in, in order.
    std::span<const WORD> Words() const { return m_words; }
    std::span<const Selection> Selections() const { return m_selections; }
    std::span<const Pen> Pens() const { return m_pens; }
    std::span<const Brush> Brushes() const { return m_brushes; }
    DWORD LongestRecord() const { return m_longest; }

private:
    // Takes the memory that an earlier run gave back, before the first record.
    void Reserve();
    void AddSelection(bool pen, WORD tool);
    template <typename Tool>
    WORD IndexOf(const Tool& tool, std::vector<Tool>& tools, std::map<Tool, WORD>& known);

    std::vector<WORD> m_words;
    std::vector<Selection> m_selections;
    std::vector<Pen> m_pens;
    std::vector<Brush> m_brushes;
    std::map<Pen, WORD> m_knownPens;
    std::map<Brush, WORD> m_knownBrushes;
    std::size_t m_figures = 0;
    DWORD m_longest = 0;
};

// Records the marker of run number `index` of a recording.
void RecordRunMarker(HDC metafileDC, std::size_t index);

// The metafile with the marker of each run replaced by the run. Throws when a marker is missing, or a run
// would have to bring back a pen or brush that was never selected. The metafile and each run are freed as
// soon as they are read, so that a large picture is held about twice at the most.
UniqueMetafile SpliceRuns(UniqueMetafile metafile, std::vector<FigureRun> runs);

}  // namespace qg
