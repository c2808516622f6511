// The contours of the 3-D graph: bands on the surface itself, and the flat plane on the top or the floor.
#pragma once

#include <vector>

#include "chart/image/GdiCache.h"
#include "graph3d/Scene3D.h"

namespace qg {

// In the units of the Y data.
struct ContourRange {
    double first = 0;
    double last = 0;
    double step = 0;
};

ContourRange ContourRangeOf(const Graph3DState& graph);

// Colours polygons by their height. A manual last level does not end the bands of a surface.
class SurfaceBands {
public:
    SurfaceBands(const Scene3D& scene, GdiCache& tools);

    // Fills the polygon in pieces, each outlined with the selected pen.
    void FillContourBands(const PolygonRecord& polygon);

private:
    void SelectBand(std::ptrdiff_t band);
    std::ptrdiff_t BandOutsideLevels(double height) const;

    const Scene3D& m_scene;
    GdiCache& m_tools;
    ContourRange m_range;
    std::vector<float> m_levels;         // up to the highest value
    std::vector<float> m_levelsInRange;  // up to the last level
};

// The plane is drawn before or after the surface, whichever the viewing height calls for.
enum class PlanePass { BehindSurface, InFrontOfSurface };

void DrawContour2D(const Scene3D& scene, PlanePass pass);

}  // namespace qg
