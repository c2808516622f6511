// The parts of the image that change with the page of subsets or of points, in image units.
#include "interaction/PageAreas.h"

namespace qg {
namespace {

// Turns the current layout into the rectangles that a page scroll has to repaint, which spares the
// rest of the image. One function serves paging through subsets, the other paging through points,
// and each adds its graph and table parts as graphTableMode allows. The chart is only read, so the
// rectangles fit the layout as it stands at the call; ShowPage therefore asks for them after its
// ResetImage.
constexpr int kFrameReach = Scale(kImageExtent, 0.002366F);  // of the graph's outline
constexpr int kLabelInset = 25;                              // X labels stay this far inside the image

bool ShowsGraph(const ChartState& chart) {
    return chart.work.graphTableMode != QGGT_TABLE;
}

bool ShowsTable(const ChartState& chart) {
    return chart.work.graphTableMode != QGGT_GRAPH;
}

// At 500 by 250 pixels, one pixel is twice as high in image units as it is wide.
Size OnePixel(const ChartLayout& layout) {
    return {SatDiv(kImageExtent, layout.image.width), SatDiv(kImageExtent, layout.image.height)};
}

Rect FramedGraph(const ChartState& chart) {
    return chart.layout.graph.Inflated(kFrameReach, kFrameReach);
}

// How far the labels of an X axis reach from its edge, with a line to spare for captions and annotations.
int LabelBand(const ChartState& chart, const XyState& xy, XSide side) {
    const AxisRooms& rooms = xy.layout.Rooms(side);
    return SatAdd(SatAdd(rooms.ticks, rooms.numbers), SatAdd(rooms.title, chart.layout.baseFont.height));
}

// Takes the whole strip from the graph to the image's edge, not the legend's own box. A location
// without a case counts as the top.
Rect LegendSide(const ChartState& chart) {
    const Rect& graph = chart.layout.graph;
    Rect side{0, 0, kImageExtent, kImageExtent};
    switch (chart.legend.location) {
        case QGLL_BOTTOM:
            side.top = graph.bottom;
            break;
        case QGLL_LEFT:
            side.right = graph.left;
            break;
        case QGLL_RIGHT:
            side.left = graph.right;
            break;
        default:
            side.bottom = graph.top;
    }
    return side;
}

// The rows that scroll, with their labels. In a table of all subsets any row may turn bold.
Rect ScrolledRows(const ChartState& chart, const XyState& xy) {
    const Rect& table = chart.layout.table;
    const Size pixel = OnePixel(chart.layout);
    const int rowHeight = chart.layout.dataTableFont.height;
    const int top = SatAdd(table.top, rowHeight / 4);
    // With a head of 250, 4 subsets to a page and rows of 100, this gives 650, counted from a
    // quarter row below the table's top.
    const int rows = SatAdd(xy.layout.tableHeadHeight, SatMul(chart.look.working.subsetsToGraph, rowHeight));
    const bool listsAll = xy.choices.working.tableWhat != QGTW_GRAPHED && !xy.mode.histogram;
    return {0, top, SatSub(table.right, pixel.width),
            listsAll ? SatSub(table.bottom, pixel.height) : SatAdd(SatAdd(top, rows), pixel.height)};
}

Rect GraphWithXLabels(const ChartState& chart, const XyState& xy) {
    Rect area = FramedGraph(chart);
    const auto takeIn = [&](XSide side) {
        const int band = LabelBand(chart, xy, side);
        // swapX exchanges the two sides, so the bottom axis then adds its band above the graph.
        if ((side == XSide::Top) != (xy.axisOptions.swapX != 0)) {
            area.top = SatSub(area.top, band);
        } else {
            area.bottom = SatAdd(area.bottom, band);
        }
        area.left = kLabelInset;
        area.right = kImageExtent - kLabelInset;
    };
    // With swapped axes the area opens to the left, and the bottom band is left out even if
    // hasX.bottom is set.
    if (chart.work.axesSwapped) {
        area.left = kLabelInset;
    } else if (xy.mode.hasX.bottom) {
        takeIn(XSide::Bottom);
    }
    const AxisAnnotations& notes = xy.annotations.xAxis;
    // Annotations that show need the top band even where no top axis exists.
    if (xy.mode.hasX.top || (!notes.values.IsEmpty() && (notes.show || chart.look.working.showAnnotations))) {
        takeIn(XSide::Top);
    }
    return area;
}

Rect TableWithHeadings(const ChartState& chart, const XyState& xy) {
    Rect area = chart.layout.table.Inflated(-OnePixel(chart.layout).width, 0);
    // Without a graph above it, the table's area also takes in a band as high as the bottom axis
    // labels.
    if (!ShowsGraph(chart)) {
        area.top = SatSub(area.top, LabelBand(chart, xy, XSide::Bottom));
    }
    return area;
}

}  // namespace

// Never empty, since the one mode that hides the graph shows the table.
std::vector<Rect> SubsetPageAreas(const ChartState& chart, const XyState& xy) {
    std::vector<Rect> areas;
    if (ShowsGraph(chart)) {
        areas = {LegendSide(chart), FramedGraph(chart)};
    }
    if (ShowsTable(chart)) {
        areas.push_back(ScrolledRows(chart, xy));
    }
    return areas;
}

std::vector<Rect> PointPageAreas(const ChartState& chart, const XyState& xy) {
    std::vector<Rect> areas;
    if (ShowsGraph(chart)) {
        areas.push_back(GraphWithXLabels(chart, xy));
    }
    if (ShowsTable(chart)) {
        areas.push_back(TableWithHeadings(chart, xy));
    }
    return areas;
}

}  // namespace qg
