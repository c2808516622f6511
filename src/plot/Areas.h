// What plain and stacked areas share: their outline, shadow, depth and symbols.
#pragma once

#include <span>
#include <vector>

#include "plot/PlotJob.h"
#include "win/Figures.h"

namespace qg {

inline constexpr int kAreaThickness = 20;

// The vertices of a filled area: a foot on the base line, the data points, and another foot.
class AreaOutline {
public:
    void Add(Point at) { m_vertices.push_back(at); }
    // For an outline that is only filled and edged: it keeps no more of dense data than can be seen.
    void AddThinned(Point at) {
        Add(at);
        if (m_vertices.size() - m_thinned == kThinningBatch) {
            ThinColumns(m_vertices, m_thinned);
            m_thinned = m_vertices.size();
        }
    }
    bool Empty() const { return m_vertices.size() == 1; }

    // Sets the feet, below the first point and at `endX`. The outline must not be empty.
    void Close(int baseline, int endX) {
        m_vertices.front() = {m_vertices[1].x, baseline};
        m_vertices.push_back({endX, baseline});
    }

    // These three need a closed outline.
    std::span<const Point> Vertices() const { return m_vertices; }
    std::span<const Point> Points() const { return Vertices().subspan(1, m_vertices.size() - kFeet); }
    // The shadow's feet stay on the base line.
    AreaOutline Shadow(const ImageSize& image) const;

private:
    static constexpr std::size_t kFeet = 2;
    static constexpr std::size_t kThinningBatch = 4096;

    std::vector<Point> m_vertices{Point{}};  // starts with the place of the first foot
    std::size_t m_thinned = 1;
};

// The colour of a flat area's edge.
COLORREF AreaEdgeColor(const PlotJob& job, const PlottedSubset& subset);

// The face behind each edge between consecutive vertices.
void DrawFaces(Recorder& recorder, std::span<const Point> vertices, Point depth);

// Where the symbol of an edge stands: at its middle, moved into the area.
Point SymbolPlaceInArea(const ChartLayout& layout, Point from, Point to, Size symbol);

}  // namespace qg
