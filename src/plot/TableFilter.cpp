// Decides which table annotations an x/y chart draws.
#include "plot/TableFilter.h"

#include <algorithm>

#include "xygraph/XyState.h"

namespace qg {

// Lets a table through if tables are shown, its number is valid and its location either is tied to
// no axis or belongs to a graphed one.
bool IsTableOnImage(const ChartState& chart, const XyState& xy, int table) {
    if (chart.showTableAnnotations == 0 || table < 0 || table >= std::ssize(chart.tables)) {
        return false;
    }
    const TableAnnotation& annotation = chart.tables[static_cast<std::size_t>(table)];
    if (annotation.location < QGTL_INSIDEAXIS || annotation.location == QGTL_DATATABLE) {
        return true;
    }
    const auto carriesTable = [&](const GraphedAxis& graphed) {
        const int owner = xy.multi.axesPerGroup.IsEmpty() ? graphed.axis : xy.GroupOf(graphed.axis);
        // An axis location carries its owner's number on top of the base code, so QGTL_INSIDEAXIS
        // + 2 belongs to owner 2.
        const int place = SatSub(annotation.location, owner);
        return owner >= 0 &&
               (place == QGTL_INSIDEAXIS || place == QGTL_OUTSIDEAXIS || place == QGTL_OVERLAPAXIS);
    };
    return annotation.show != 0 && std::ranges::any_of(xy.graphed.axes, carriesTable);
}

}  // namespace qg
