// What plain and stacked areas share: their outline, shadow, depth and symbols.
#include "plot/Areas.h"

namespace qg {

// Derives an area's shadow, edge colour, depth faces and symbol places from its outline. The
// shadow is a moved copy whose two feet get their old y back, so it stands on the same base line.
AreaOutline AreaOutline::Shadow(const ImageSize& image) const {
    constexpr int kShadowDistance = 25;
    const Point offset = ShadowOffset(image, kShadowDistance);
    AreaOutline shadow = *this;
    for (Point& vertex : shadow.m_vertices) {
        vertex = vertex + offset;
    }
    shadow.m_vertices.front().y = m_vertices.front().y;
    shadow.m_vertices.back().y = m_vertices.back().y;
    return shadow;
}

COLORREF AreaEdgeColor(const PlotJob& job, const PlottedSubset& subset) {
    if (!job.IsMonochrome()) {
        return subset.color;
    }
    return job.chart.subsetStyles.hatch.IsEmpty() ? job.chart.work.colors.graphBack : kBlack;
}

void DrawFaces(Recorder& recorder, std::span<const Point> vertices, Point depth) {
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        DrawFace(recorder, vertices[i - 1], vertices[i], depth);
    }
}

Point SymbolPlaceInArea(const ChartLayout& layout, Point from, Point to, Size symbol) {
    const Point run = to - from;
    // A vertical run counts as level, which avoids a division by zero.
    const double slope = run.x == 0 ? 0 : static_cast<double>(run.y) / run.x;
    // Image y grows downward: a run of (10, -30) has slope -3, climbs to the right, and has its
    // area on that side.
    const int aside = slope < -1 ? layout.baseFont.width : slope > 1 ? SatSub(0, layout.baseFont.width) : 0;
    return Midpoint(from, to) + Point{aside, SatMul(2, symbol.height)};
}

}  // namespace qg
