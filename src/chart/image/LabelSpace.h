// The rectangles that an image's labels, symbols and lines occupy, and the search for a free place among
// them.
#pragma once

#include <optional>

#include "chart/ChartLayout.h"
#include "chart/ChartSettings.h"
#include "core/Geometry.h"
#include "core/Occupancy.h"
#include "core/PlaceSearch.h"

namespace qg {

// Where a label may go. To occupy or test a rectangle of your own, use Occupy or OccupyIfFree.
enum class LabelFit {
    Always,      // the first free place, or else the last one tried
    IfFree,      // one of the first four places, or not at all
    UpperRight,  // only there, if it is free
    UpperLeft,
    LowerLeft,
    LowerRight,
};

class LabelSpace {
public:
    // Starts afresh, with everything outside the graph occupied.
    void BuildExclusionRects(const Rect& graph);
    void Clear();

    bool IsFree(const Rect& rect) const { return !m_occupied.Meets(rect); }
    // Labels that found no free place pile up on the others.
    void Occupy(const Rect& rect) { m_occupied.Add(rect); }
    bool OccupyIfFree(const Rect& rect);

    // Places a label `gap` away from a corner of `at`, counterclockwise from the upper right, and occupies
    // its rectangle.
    std::optional<Rect> PlaceLabelRect(Point at, Size label, Size gap, LabelFit fit = LabelFit::Always);

    // Places a label on the ellipse of these radii round `at`, at the host's angles, moving outward when all
    // are taken, and occupies its rectangle: the first free place, or else the last one tried.
    std::optional<Rect> CalcAngleOffset(const LabelPlacement& settings, Point at, Size label, Size radii);

    // Hosts read back the growth limit as it was used, once a label has been placed by it.
    void WriteBackGrowthLimit(LabelPlacement& settings);

private:
    // The image and an image's width round it; what lies further off is free.
    static constexpr Rect kBounds{-kImageExtent, -kImageExtent, 2 * kImageExtent, 2 * kImageExtent};

    Occupancy m_occupied{kBounds};
    bool m_growthLimitUsed = false;
    PlaceSearch m_ellipses;
};

}  // namespace qg
