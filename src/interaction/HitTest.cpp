// Finds the hot spot of an x/y chart at a point, and works out what the host is told about it.
#include "interaction/HitTest.h"

#include <algorithm>
#include <cmath>

#include "axes/PointLabelLayout.h"
#include "interaction/Coordinates.h"

namespace qg {
namespace {

constexpr double kRowsAboveFirst = 1 / 3.5;

// The nearest cell of the data table. A column that stands for several points reports the last of them.
void NameTableCell(const ChartState& chart, const XyState& xy, Point image, HotSpotRecord& hit) {
    const std::vector<int>& rows = xy.layout.tabledSubsets;
    const IndexList& points = xy.graphed.points;
    const LabelPositions columns(chart, xy);
    const double rowHeight = chart.layout.dataTableFont.height;
    if (rows.empty() || points.Empty() || rowHeight <= 0 || !(columns.Distance() > 0)) {
        return;
    }
    const int top = SatAdd(chart.layout.table.top, xy.layout.tableHeadHeight);
    const int row = ToInt(SatSub(image.y, top) / rowHeight - kRowsAboveFirst);
    const int column = RoundToInt(SatSub(image.x, columns.X(1)) / columns.Distance());
    const int last = points.Count() - 1;
    hit.data1 = rows[std::clamp(row, 0, Saturate(rows.size()) - 1)];
    hit.data2 = points.At(std::min(columns.PositionOf(std::clamp(column, 0, last) + 1), last));
}

}  // namespace

Hit FindXyHotSpot(ChartState& chart, XyState& xy, Point image) {
    const HotSpots& spots = chart.hotSpots;
    for (const CHotSpotArray* list : {&spots.labels, &spots.axisBands, &spots.data}) {
        const std::optional<HotSpotRecord> found = list->LastAt(image);
        if (!found) {
            continue;
        }
        HotSpotRecord& hit = chart.exchange.lastHotSpot = *found;
        if (list == &spots.axisBands || hit.kind == QGHS_GRAPH) {
            xy.results.location = LocationAt(chart, xy, image);
        } else if (hit.kind == QGHS_TABLE) {
            NameTableCell(chart, xy, image, hit);
        } else if (list == &spots.data && hit.kind != QGHS_DATAPOINT) {
            return Hit::Provisional;
        }
        return Hit::Final;
    }
    return Hit::None;
}

}  // namespace qg
