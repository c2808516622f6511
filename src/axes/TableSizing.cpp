// Sizes a graph's data table: its rows, its font and its rectangle.
#include "axes/TableSizing.h"

#include <cstdint>

#include "axes/NumberedAxis.h"
#include "axes/PointLabelLayout.h"
#include "core/Text.h"

namespace qg {
namespace {

constexpr double kShrink = 0.95;

// The characters that prefix, separators and suffix may add to a value.
int DressLength(const ChartState& chart, const XyState& xy) {
    // Goes through the templates of all axes and both sides and keeps the longest. A one-character
    // prefix, a one-character suffix and a thousands separator make 3, and the result is 5 with
    // the fixed 2. The flags for the separator are set while the Y axes are measured, so that has
    // to come first.
    if (!xy.axisOptions.tablePowerOfTen)
        return 0;
    size_t longest = 0;
    for (int axis = 0; axis < kMaxAxes; ++axis) {
        for (const YSide side : kYSides) {
            const NumberTemplate dress = TemplateOf(chart, xy.y[axis][side].numberTemplate);
            longest = std::max(longest, dress.prefix.size() + dress.suffix.size() +
                                            (xy.layout.groupsThousands[axis][side] ? 1 : 0));
        }
    }
    return longest > 0 ? Length(static_cast<double>(longest)) + 2 : 0;
}

int CellWidth(const AxisScene& scene, FontSize size, std::string_view text, int pad) {
    const Font font = PlainFont(scene.chart, scene.chart.look.working.tableFont.face, size);
    return scene.canvas.MeasureTextWidth(font, text, pad);
}

// A histogram's cells hold counts. Otherwise a largest value named in the chart's texts replaces
// the one found in the data. With percent stacking the cells are sized for 100, unless a
// comparison subset on the stacked axis is in the table and its value comes out wider.
std::string WidestCellText(const AxisScene& scene, FontSize size) {
    const XyState& xy = scene.xy;
    if (xy.mode.histogram)
        return std::to_string(xy.ranges.histogram.maxCount);
    const std::string& named = scene.chart.text.largestTableValue;
    const NumberStyle style = DataValueStyle(scene.chart);
    const std::string value =
        FormatNumber(named.empty() ? xy.extents.widestValue.value : ParseDouble(named), style);
    if (!xy.mode.percentStacked)
        return value;

    const std::string hundred = FormatNumber(100, style);
    const bool showsValues = std::ranges::any_of(xy.graphed.tabled, [&](int subset) {
        return xy.Role(subset).comparison && xy.Role(subset).axis == xy.extents.stackedAxis;
    });
    return showsValues && CellWidth(scene, size, value, 2) > CellWidth(scene, size, hundred, 2) ? value
                                                                                                : hundred;
}

// The widest header and the widest cell text are picked once, at the starting size, and only their
// widths are measured again after each shrink. An empty result means that the font fell below 2
// units.
FontSize FitColumns(const AxisScene& scene, const AxisMetrics& metrics) {
    const XyState& xy = scene.xy;
    FontSize size = metrics.base;
    const int widestLabel = CalcMaxLabelWidth(scene.chart, scene.canvas, size, SubsetChoice::All).index;
    const std::string header = scene.chart.data.subsetLabels.GetLabel(widestLabel);
    const std::string cell = WidestCellText(scene, size);
    const int percentPad = !xy.mode.percentStacked ? 0 : xy.mode.percentStacked == YSide::Left ? 2 : 4;
    const int pad = percentPad + DressLength(scene.chart, xy) + 1;
    // One column more than the data needs is reckoned in; 64 bits keep the product with the cell
    // width from overflowing.
    const std::int64_t columns = std::int64_t{LabelColumns(xy)} + 1;
    const int room = kImageExtent - kImageExtent / 100 - metrics.shadow.dx;

    int headerPad = 0;
    while (room - LabelWidth(scene, size, header, headerPad) < columns * CellWidth(scene, size, cell, pad)) {
        size = Scaled(size, kShrink);
        if (size.height < 2 || size.width < 2)
            return {};
        // From the first shrink on, the header is measured with a pad of 1.
        headerPad = 1;
    }
    return size;
}

// Reckons with one row more than it is given: 9 rows of height 20 need 200, so a room of 180 takes
// two shrinks, to 19 and then to about 18. An empty size from FitColumns comes out empty again.
FontSize FitRows(FontSize size, int rows, int room) {
    while ((std::int64_t{rows} + 1) * size.height > room) {
        size = Scaled(size, kShrink);
        if (size.height < 2 || size.width < 2)
            return {};
    }
    return size;
}

}  // namespace

std::vector<TableRow> TableRowsOf(const XyState& xy) {
    // The bin counts of a histogram exist for the graphed subsets only.
    const std::vector<int>& offered = xy.mode.histogram ? xy.graphed.subsets : xy.graphed.tabled;
    std::vector<TableRow> rows;
    // The position counts skipped subsets too. If subsets 3, 5 and 7 are offered and 5 is
    // constant, the rows are {3, 0} and {7, 2}.
    for (int position = 0; position < std::ssize(offered); ++position) {
        const SubsetRole role = xy.Role(offered[position]);
        if (!role.constant && !(xy.mode.histogram && role.axis == 0 && role.listedRight))
            rows.push_back({offered[position], position});
    }
    return rows;
}

// Columns go first. FitRows can only shrink the font further, so what fitted across still fits.
void CalcTable(const AxisScene& scene, const AxisMetrics& metrics, int top) {
    scene.chart.layout.dataTableFont =
        FitRows(FitColumns(scene, metrics), scene.xy.layout.tableRows, kImageExtent - top);
}

// Needs the font that CalcTable stored, since both the top and the bottom edge depend on its
// height.
void PlaceDataTable(const AxisScene& scene, const Rect& across) {
    ChartLayout& chart = scene.chart.layout;
    const XyLayout& layout = scene.xy.layout;
    const int rowHeight = chart.dataTableFont.height;
    const int top =
        ShowsTableOnly(scene.chart)
            ? chart.graph.top + rowHeight + (layout.pointLabels.turned ? layout.bottom.numbers : 0)
            : chart.graph.bottom + layout.bottom.numbers + layout.bottom.ticks;
    // The table gets 0.4 of a row below its rows, 8 units at a row height of 20.
    chart.table = {across.left, top, across.right, ToInt(rowHeight / 2.5 + top + layout.tableHeight)};
}

}  // namespace qg
