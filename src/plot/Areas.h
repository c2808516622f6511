// What plain and stacked areas share: their outline, shadow, depth and symbols.
#pragma once

#include <span>
#include <vector>

#include "plot/PlotJob.h"

namespace qg {

inline constexpr int kAreaThickness = 20;

// The vertices of a filled area: a foot on the base line, the data points, and another foot.
class AreaOutline {
public:
    explicit AreaOutline(int mostPoints) {
        m_vertices.reserve(static_cast<std::size_t>(mostPoints) + kFeet);
        m_vertices.emplace_back();
    }

    void Add(Point at) { m_vertices.push_back(at); }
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

    std::vector<Point> m_vertices;
};

// The colour of a flat area's edge.
COLORREF AreaEdgeColor(const PlotJob& job, const PlottedSubset& subset);

// The face behind each edge between consecutive vertices.
void DrawFaces(Recorder& recorder, std::span<const Point> vertices, Point depth);

// Where the symbol of an edge stands: at its middle, moved into the area.
Point SymbolPlaceInArea(const ChartLayout& layout, Point from, Point to, Size symbol);

}  // namespace qg
