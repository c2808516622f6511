// The rectangles of an image that answer to the mouse.
#pragma once

#include <qggraphs.h>

#include <array>
#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "core/RectIndex.h"

namespace qg {

// Records in the order of drawing. The first search builds a grid over them, so an image that nobody
// points at pays nothing for it.
class CHotSpotArray {
public:
    void Add(const Rect& rect, int kind, int data1 = 0, int data2 = 0) {
        m_records.push_back({rect.left, rect.top, rect.right, rect.bottom, kind, data1, data2});
    }
    void Clear();
    // Removes the records of one kind.
    void Remove(int kind);

    const std::vector<HotSpotRecord>& Records() const { return m_records; }

    // Left and top edges are inside, right and bottom outside.
    std::optional<HotSpotRecord> FirstAt(Point point) const { return Find(point, false); }
    std::optional<HotSpotRecord> LastAt(Point point) const { return Find(point, true); }
    // Whether anything but the graph area (QGHS_GRAPH) lies at the point.
    bool HasDetailAt(Point point) const;

private:
    std::optional<HotSpotRecord> Find(Point point, bool last) const;
    void CatchUp() const;
    void DropIndex();

    std::vector<HotSpotRecord> m_records;
    mutable RectIndex m_index;              // numbered like the records; graph areas are left empty
    mutable std::vector<int> m_graphAreas;  // their numbers
};

struct HotSpots {
    CHotSpotArray subsetLabels;
    CHotSpotArray pointLabels;
    CHotSpotArray data;       // points, annotations, table cells, the graph and table areas
    CHotSpotArray labels;     // titles, axis titles and axis numbers
    CHotSpotArray axisBands;  // also the separators of stacked axes

    // The list that holds a QGHS_ kind.
    CHotSpotArray& ListFor(int kind);

    void Add(const Rect& rect, int kind, int data1 = 0, int data2 = 0) {
        ListFor(kind).Add(rect, kind, data1, data2);
    }
    void Clear();
};

}  // namespace qg
