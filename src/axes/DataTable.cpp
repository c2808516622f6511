// Draws the rows of a graph's data table.
#include "axes/DataTable.h"

#include <unordered_set>

#include "axes/AxisSteps.h"
#include "axes/NumberedAxis.h"
#include "axes/PointLabelLayout.h"
#include "axes/PointLabels.h"
#include "axes/TableSizing.h"
#include "core/Text.h"

namespace qg {
namespace {

// Turns the values of one subset into the texts of its cells.
class RowWriter {
public:
    // Keeps references to the chart and the graph, so a writer must not outlive them; the style,
    // factor and percent flag are settled once here for the whole row.
    RowWriter(const ChartState& chart, const XyState& xy, TableRow row)
        : m_chart(chart), m_xy(xy), m_row(row), m_values(YValues(chart, xy)), m_style(DataValueStyle(chart)) {
        const SubsetRole role = xy.Role(row.subset);
        const AxisSettings& axis = xy.y[role.axis][role.ySide];
        // Only subsets that belong to the stack show a share of it. Comparison subsets and those
        // on the other axis keep their own values, and since the factor then stays 1, these are
        // printed unscaled.
        m_percent = xy.mode.percentStacked && role.axis == xy.extents.stackedAxis && !role.comparison;
        if (!xy.mode.percentStacked)
            m_factor = ShownUnitOf(chart, axis.powerOfTen).factor;

        if (m_percent) {
            m_style.suffix = '%';
        } else if (xy.axisOptions.tablePowerOfTen) {
            const NumberTemplate dress = TemplateOf(chart, axis.numberTemplate);
            const bool grouped = !xy.mode.percentStacked && xy.layout.groupsThousands[role.axis][role.ySide];
            // Only the separator is taken from the local style; the rest of the data value style
            // is kept.
            m_style.thousands = LocalNumberStyle(chart.intl, grouped).thousands;
            m_style.prefix = dress.prefix;
            m_style.suffix = dress.suffix;
        }
    }

    // Empty for a missing value. In a histogram the position is that of a bin.
    std::string TextAt(int position) const {
        // The counts lie row after row: with 10 bins, position 3 of the row at position 2 is read
        // from index 23. The product is formed in 64 bits so that it cannot overflow an int.
        if (m_xy.mode.histogram)
            return FormatFixed(
                m_chart.data.z.GetAt(std::int64_t{m_row.position} * m_xy.ranges.histogram.bins + position),
                0);
        const int point = m_xy.graphed.points.At(position);
        const double value = m_values.At(m_row.subset, point);
        // Tested on the raw value, before scaling could turn the null marker into an ordinary
        // number.
        if (m_values.IsNull(value))
            return {};
        if (!m_percent)
            return FormatNumber(value * m_factor, m_style);
        // A value of 30 in a stack of 120 prints as 25. A total of zero prints 0 instead of
        // dividing by it.
        const double total = m_xy.extents.StackTotal(point);
        return FormatNumber(total != 0 ? value / total * 100 : 0.0, m_style);
    }

private:
    const ChartState& m_chart;
    const XyState& m_xy;
    TableRow m_row;
    DataGrid m_values;
    NumberStyle m_style;
    bool m_percent = false;
    double m_factor = 1.0;
};

// Bold marks the graphed subsets among all, or those that stay on every page among the graphed ones.
class Emphasis {
public:
    Emphasis(const ChartState& chart, const XyState& xy) {
        const int perPage = chart.look.working.subsetsToGraph;
        if (xy.choices.working.tableWhat == QGTW_GRAPHED) {
            // With 3 subsets a page, rows at position 3 and up are bold; without scrolling the
            // limit stays out of reach.
            m_firstPosition = chart.work.scrollSubsets ? perPage : kIntMax;
        } else if (!xy.mode.histogram &&
                   (perPage != 0 || xy.graphed.subsets.size() != xy.graphed.tabled.size())) {
            // Left empty when every tabled subset is graphed, since bold would then tell nothing
            // apart.
            m_subsets.insert(xy.graphed.subsets.begin(), xy.graphed.subsets.end());
        }
    }

    bool Marks(TableRow row) const {
        return row.position >= m_firstPosition || m_subsets.contains(row.subset);
    }

private:
    int m_firstPosition = kIntMax;
    std::unordered_set<int> m_subsets;
};

// The font comes by value, so the extra weight does not carry over to the next row.
void SelectCellText(Recorder& out, Font font, bool bold, COLORREF color, COLORREF back, UINT align) {
    if (bold)
        font.weight = FW_EXTRABOLD;
    out.SelectFont(font);
    out.SetTextColor(color);
    out.SetBkColor(back);
    out.SetTextAlign(align | TA_TOP);
}

}  // namespace

// The scene is const but its graph state is not: the list of tabled subsets is rewritten as the
// rows are drawn.
void DrawDataTable(const AxisScene& scene, bool withHotSpots) {
    const ChartState& chart = scene.chart;
    XyState& xy = scene.xy;
    const FontSize size = chart.layout.dataTableFont;
    if (size.height == 0 || size.width == 0)
        return;

    const ColorSet& colors = chart.work.colors;
    const Font headerFont = LabelFont(chart, size);
    Font valueFont = PlainFont(chart, chart.look.working.tableFont.face, size);
    valueFont.weight = FW_LIGHT;
    // One set of columns serves all rows, which keeps the cells aligned.
    const LabelPositions columns(chart, xy);
    const Emphasis emphasis(chart, xy);
    Recorder& out = scene.canvas.Layer(Layer::Plot);
    // Opaque text fills its box with the background colour, which would cover a gradient.
    out.SetBkMode(chart.style.bitmapGradientMode ? TRANSPARENT : OPAQUE);

    xy.layout.tabledSubsets.clear();
    // The right end of the first row's label, half a character left of the table. At a font height
    // of 14 the text starts 4 units below the table's head.
    Point header = chart.layout.table.TopLeft() +
                   Point{-size.width / 2, Length(size.height / 3.5) + xy.layout.tableHeadHeight};
    for (const TableRow row : TableRowsOf(xy)) {
        xy.layout.tabledSubsets.push_back(row.subset);
        const bool bold = emphasis.Marks(row);
        const std::string label = Cut(chart.data.subsetLabels.GetLabel(row.subset), kLongestLabel);
        SelectCellText(out, headerFont, bold, colors.deskText, colors.deskFill, TA_RIGHT);
        out.Text(header, label);
        if (withHotSpots && chart.allowHotSpots.subsets) {
            const Rect box = TextRect(header, {LabelWidth(scene, size, label), size.height}, TA_RIGHT);
            scene.canvas.HotSpots().Add(box, QGHS_SUBSET, row.subset);
        }

        const RowWriter cells(chart, xy, row);
        SelectCellText(out, valueFont, bold, colors.tableFore, colors.tableBack, TA_CENTER);
        for (int column = 1; column <= columns.Count(); ++column) {
            // A missing value leaves its cell blank, and the columns after it keep their places.
            if (const std::string text = cells.TextAt(columns.PositionOf(column)); !text.empty())
                out.Text({columns.X(column), header.y}, text);
        }
        // Moved only now, because the label and the cells of a row share this height.
        header.y = SatAdd(header.y, size.height);
    }
}

}  // namespace qg
