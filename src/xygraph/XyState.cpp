// Reads the records of an x/y chart where that takes more than a line.
#include "xygraph/XyState.h"

#include <algorithm>

#include "core/Numeric.h"
#include "core/Text.h"

namespace qg {
namespace {

// Chooses the arrays, matrix shape and null value through which chart data are read, and resolves
// extra-axis text, counts and axis groups. X and Y each follow their own switch between double and
// float arrays, so one may be double while the other is not; Z comes from the chart's own array
// and shares Y's null value.
GridShape MatrixOf(const ChartData& data) {
    return GridShape::Of(data.subsets, data.points, data.orientation != 0);
}

}  // namespace

int XyState::GroupOf(int axis) const {
    // Exclusive end of the groups added so far. With sizes {2, 1}, axis 1 is in group 0, axis 2 in
    // group 1 and axis 3 in none. A negative size counts as 0.
    int groupEnd = 0;
    for (int group = 0; group < std::min(multi.axesPerGroup.GetSize(), kMaxAxes); ++group) {
        groupEnd += std::clamp(multi.axesPerGroup.GetAt(group), 0, kMaxAxes);
        if (axis < groupEnd) {
            return group;
        }
    }
    return -1;
}

DataGrid XValues(const ChartState& chart, const XyState& xy) {
    const GridShape shape =
        chart.objectType == QGO_GRAPH ? GridShape::SharedRow(chart.data.points) : MatrixOf(chart.data);
    return xy.data.doubleX ? DataGrid(xy.data.x.Span(), shape, xy.data.nullX)
                           : DataGrid(chart.data.x.Span(), shape, xy.data.nullX);
}

DataGrid YValues(const ChartState& chart, const XyState& xy) {
    return xy.data.doubleY ? DataGrid(xy.data.y.Span(), MatrixOf(chart.data), xy.data.nullY)
                           : DataGrid(chart.data.y.Span(), MatrixOf(chart.data), xy.data.nullY);
}

DataGrid ZValues(const ChartState& chart, const XyState& xy) {
    return {chart.data.z.Span(), MatrixOf(chart.data), xy.data.nullY};
}

std::string TitleOf(const ExtraAxisRecord& axis) {
    return std::string(FieldText(axis.title));
}

std::string NumberTemplateOf(const ExtraAxisRecord& axis) {
    return std::string(FieldText(axis.format));
}

int ShownExtraAxes(const XyState& xy, XSide side) {
    return Saturate(std::ranges::count_if(
        xy.extraX[side], [](const ExtraAxisRecord& axis) { return axis.style != QGAS_NONE; }));
}

}  // namespace qg
