// Sorts hot spots into their lists and finds them by place.
#include "chart/HotSpots.h"

namespace qg {
namespace {

Rect RectOf(const HotSpotRecord& record) {
    return {record.left, record.top, record.right, record.bottom};
}

}  // namespace

void CHotSpotArray::Clear() {
    m_records.clear();
    DropIndex();
}

void CHotSpotArray::Remove(int kind) {
    // Erasing shifts the numbers of later records, which the index relies on, so it is dropped
    // unless nothing matched.
    if (std::erase_if(m_records, [kind](const HotSpotRecord& record) { return record.kind == kind; }) > 0) {
        DropIndex();
    }
}

void CHotSpotArray::DropIndex() {
    m_index.Clear();
    m_graphAreas.clear();
}

// Indexes just the records added since the last search: with 3 indexed and 5 held, it adds numbers
// 3 and 4.
void CHotSpotArray::CatchUp() const {
    for (int number = m_index.Count(); number < std::ssize(m_records); ++number) {
        const bool graphArea = m_records[number].kind == QGHS_GRAPH;
        // The empty rectangle keeps index numbers equal to record numbers.
        m_index.Add(graphArea ? Rect{} : RectOf(m_records[number]));
        if (graphArea) {
            m_graphAreas.push_back(number);
        }
    }
}

std::optional<HotSpotRecord> CHotSpotArray::Find(Point point, bool last) const {
    CatchUp();
    std::optional<int> found = last ? m_index.LastContaining(point) : m_index.FirstContaining(point);
    // Graph areas are compared by number with the index's hit. If record 4 and graph area 2 both
    // contain the point, FirstAt gives 2 and LastAt gives 4.
    for (const int number : m_graphAreas) {
        const bool better = !found || (last ? number > *found : number < *found);
        if (better && RectOf(m_records[number]).Contains(point)) {
            found = number;
        }
    }
    return found ? std::optional(m_records[*found]) : std::nullopt;
}

// Graph areas have empty rectangles in the index, so a hit there is some other kind.
bool CHotSpotArray::HasDetailAt(Point point) const {
    CatchUp();
    return m_index.FirstContaining(point).has_value();
}

CHotSpotArray& HotSpots::ListFor(int kind) {
    if (kind == QGHS_SUBSET) {
        return subsetLabels;
    }
    if (kind == QGHS_POINT) {
        return pointLabels;
    }
    if (kind == QGHS_YAXIS || kind == QGHS_XAXIS) {
        return axisBands;
    }
    // Kinds that no test above or this range claims fall into the data list.
    return kind >= QGHS_MAINTITLE && kind <= QGHS_TXAXISNUMBER ? labels : data;
}

void HotSpots::Clear() {
    for (CHotSpotArray* list : {&subsetLabels, &pointLabels, &data, &labels, &axisBands}) {
        list->Clear();
    }
}

}  // namespace qg
