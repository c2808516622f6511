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
    enum class StepKind { Pen, Brush, Polygon, Polyline };
    struct Step {
        StepKind kind;
        std::size_t index;  // of the tool, or of the first vertex
        std::size_t count;  // of vertices
    };

    std::size_t Figures() const { return m_figures; }
    bool Empty() const { return m_steps.empty(); }
    std::size_t Tools() const { return m_pens.size() + m_brushes.size(); }
    // A pattern brush is not written by this class, and must not be selected.
    void Select(const Pen& pen);
    void Select(const Brush& brush);
    // At most kMaxRecordVertices, with coordinates within 16 bits.
    void Add(StepKind figure, std::span<const POINT> vertices);
    // Keeps the memory.
    void Clear();

    std::span<const Step> Steps() const { return m_steps; }
    std::span<const POINT> Vertices(const Step& step) const {
        return std::span(m_vertices).subspan(step.index, step.count);
    }
    const Pen& PenOf(const Step& step) const { return m_pens[step.index]; }
    const Brush& BrushOf(const Step& step) const { return m_brushes[step.index]; }
    std::span<const Pen> Pens() const { return m_pens; }
    std::span<const Brush> Brushes() const { return m_brushes; }

private:
    template <typename Tool>
    std::size_t IndexOf(const Tool& tool, std::vector<Tool>& tools, std::map<Tool, std::size_t>& known);

    std::vector<Step> m_steps;
    std::vector<POINT> m_vertices;
    std::vector<Pen> m_pens;
    std::vector<Brush> m_brushes;
    std::map<Pen, std::size_t> m_knownPens;
    std::map<Brush, std::size_t> m_knownBrushes;
    std::size_t m_figures = 0;
};

// Records the marker of run number `index` of a recording.
void RecordRunMarker(HDC metafileDC, std::size_t index);

// The metafile with the marker of each run replaced by the run. Throws when a marker is missing, or a run
// would have to bring back a pen or brush that was never selected.
UniqueMetafile SpliceRuns(HMETAFILE metafile, std::span<const FigureRun> runs);

}  // namespace qg
