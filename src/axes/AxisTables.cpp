// Places the table annotations that belong to an axis or to the data table.
#include "axes/AxisTables.h"

#include <optional>
#include <vector>

#include "chart/tables/TableLayout.h"

namespace qg {
namespace {

// The last digit of a table's pass value: one of four alignments above or below, or columns under the points.
enum class Alignment { Full, Left, Center, Right };
// Codes 0 to 3 lie above and 4 to 7 below, and the remainder by 4 is the alignment: 6 is centred
// below.
constexpr int kAlignments = 4;
constexpr int kPointColumnsAbove = 8;
constexpr int kPointColumnsBelow = 9;

// A table shares the band of an earlier one unless its pass value is higher by more than this.
constexpr int kPassesPerBand = 80;

// Returns the tables in index order, not sorted by pass value; the bands depend on this order.
// Hidden tables and pass codes outside 0 to 9 are left out.
std::vector<int> TablesAt(const ChartState& chart, std::initializer_list<int> locations) {
    std::vector<int> found;
    for (int index = 0; index < kTableAnnotationCount; ++index) {
        const TableAnnotation& table = chart.tables[index];
        const int code = TablePassCode(table);
        if (IsTableShown(chart, index) && code >= 0 && code <= kPointColumnsBelow &&
            std::ranges::find(locations, table.location) != locations.end())
            found.push_back(index);
    }
    return found;
}

bool IsAbove(const TableAnnotation& table) {
    return TablePassCode(table) < kAlignments || TablePassCode(table) == kPointColumnsAbove;
}

void Place(ChartState& chart, int index, const Rect& across, int margin, int top, int bottom) {
    const TableAnnotation& table = chart.tables[index];
    TablePlacement& placement = chart.layout.tables[index];
    const int width = Length(placement.width);
    Rect rect{across.left + margin, top, across.right - margin, bottom};
    // Point columns are tested first because they span the full width, while the remainder of code
    // 9 would make it left aligned. A centred table 1000 wide between 1000 and 5000 runs from 2500
    // to 3500.
    switch (HasPointColumns(table) ? Alignment::Full : Alignment{TablePassCode(table) % kAlignments}) {
        case Alignment::Left:
            rect.right = across.left + width;
            break;
        case Alignment::Center:
            rect.left = across.Center().x - width / 2;
            rect.right = rect.left + width;
            break;
        case Alignment::Right:
            rect.left = across.right - width;
            break;
        case Alignment::Full:
            break;
    }
    placement.rect = rect;
    placement.placed = true;
}

// What one table needs of a band.
struct Needs {
    // A sunken border needs half a base line more, a quarter on either side. With a base height of
    // 200 the table asks for 100 more and has an inset of 50, which PlaceInBand takes off again.
    Needs(const ChartState& chart, int index, const AxisMetrics& metrics) {
        const TableAnnotation& table = chart.tables[index];
        const TablePlacement& placement = chart.layout.tables[index];
        const bool sunken = table.borderStyle == QGBS_INSET;
        rowHeight = placement.font.height;
        height = Length(placement.height) + (sunken ? metrics.base.height / 2 : 0);
        inset = sunken ? metrics.base.height / 4 : 0;
        shadow = table.borderStyle == QGBS_SHADOW ? Length(placement.shadow.dy) : 0;
    }

    int rowHeight;
    int height;  // with the inset on both sides
    int inset;
    int shadow;
};

// The bands along one edge of a region, in which tables stand side by side.
class Bands {
public:
    // First opens the first band at an edge, Later opens a further one, and Shared joins the band
    // opened last.
    enum class Entry { First, Later, Shared };

    // The limit is set by the table that opens a band, and sharing does not move it. After a table
    // with pass 10 the limit is 90: pass 50 shares, pass 95 opens a new band with the limit 175.
    // The saturating sum keeps a huge pass value from overflowing.
    Entry Enter(const TableAnnotation& table) {
        if (m_lastPass && table.drawPass <= *m_lastPass)
            return Entry::Shared;
        const Entry entry = m_lastPass ? Entry::Later : Entry::First;
        m_lastPass = SatAdd(table.drawPass, kPassesPerBand);
        return entry;
    }

    // The sides of the band opened last.
    int outer = 0;
    int inner = 0;

private:
    // Empty until the first table has entered.
    std::optional<int> m_lastPass;
};

// The ends may come in either order, as stacking from the bottom yields the lower one first;
// PlaceInBand sorts them.
struct Stretch {
    int from = 0;
    int to = 0;
};

// Moves the region's top down and leaves a gap above the frame. From edge 1000, with row height 90
// and height 200 but no shadow, the first table takes 1000 to 1200 and the edge goes to 1230. A
// second such band takes 1200 to 1400 and the edge goes to 1430. A sharing table fills its band
// and moves nothing.
Stretch StackAboveFrame(Bands& bands, Bands::Entry entry, const Needs& needs, int& edge) {
    const int gap = needs.rowHeight / 3;
    if (entry == Bands::Entry::Shared)
        return {bands.outer, edge - gap};
    const bool first = entry == Bands::Entry::First;
    bands.outer = edge;
    edge += needs.height + needs.shadow + (first ? gap : 0);
    return {bands.outer - (first ? 0 : gap), edge - gap - needs.shadow};
}

Stretch StackBelowFrame(Bands& bands, Bands::Entry entry, const Needs& needs, int frameShadow, int& edge) {
    const int gap = needs.rowHeight / 3;
    if (entry == Bands::Entry::Shared)
        return {edge, bands.outer - gap};
    bands.outer = edge;
    if (entry == Bands::Entry::Later)
        return {edge -= needs.height, bands.outer};
    // The frame's own shadow falls into this space, so it is added to the gap. From edge 5000,
    // with height 200, gap 30 and frame shadow 20, the edge goes to 4750 and the table takes 4800
    // to 5000.
    edge -= needs.height + gap + frameShadow + needs.shadow;
    return {edge + gap + frameShadow, bands.outer - needs.shadow};
}

// Tables within the frame stack from either edge alike; `inward` is +1 from the top and -1 from the bottom.
Stretch StackInward(Bands& bands, Bands::Entry entry, int start, int inward, int height) {
    // `start` matters only for the first band; a later one begins where the last ended. From 1000
    // downwards, heights of 200 and 100 give 1000 to 1200 and 1200 to 1300. A sharing table starts
    // at the band's outer side but keeps its own height.
    if (entry != Bands::Entry::Shared) {
        bands.outer = entry == Bands::Entry::First ? start : bands.inner;
        bands.inner = bands.outer + inward * height;
    }
    return {bands.outer, bands.outer + inward * height};
}

void PlaceInBand(ChartState& chart, int index, const Needs& needs, int margin, Stretch stretch) {
    // minmax returns references to the two ends, which stay valid because `stretch` is a parameter
    // of this function.
    const auto [top, bottom] = std::minmax(stretch.from, stretch.to);
    Place(chart, index, chart.layout.graph, margin, top + needs.inset, bottom - needs.inset);
}

}  // namespace

void PlaceTablesOutsideAxis(const AxisScene& scene, const AxisMetrics& metrics, int axis, Rect& region) {
    ChartState& chart = scene.chart;
    // Top and bottom keep separate bands, so a table above has no effect on those below.
    BottomTop<Bands> bands;
    for (const int index : TablesAt(chart, {QGTL_OUTSIDEAXIS + axis})) {
        const TableAnnotation& table = chart.tables[index];
        const Needs needs(chart, index, metrics);
        const Stretch stretch = IsAbove(table)
                                    ? StackAboveFrame(bands.top, bands.top.Enter(table), needs, region.top)
                                    : StackBelowFrame(bands.bottom, bands.bottom.Enter(table), needs,
                                                      metrics.shadow.dy, region.bottom);
        PlaceInBand(chart, index, needs, 0, stretch);
    }
}

void PlaceTablesInsideAxis(const AxisScene& scene, const AxisMetrics& metrics, int axis, Rect& region) {
    ChartState& chart = scene.chart;
    const bool underSeparator =
        scene.xy.multi.style == QGMA_GROUPED && scene.xy.multi.separatorLine != QGSL_NONE;
    // Tables that take room and tables that lie over the region share the bands of their edge: one beside
    // another takes the band's room too, and a later band starts past the last one, whichever kind opened it.
    BottomTop<Bands> bands;
    BottomTop<bool> carved{};
    for (const int index : TablesAt(chart, {QGTL_INSIDEAXIS + axis, QGTL_OVERLAPAXIS + axis})) {
        const TableAnnotation& table = chart.tables[index];
        const Needs needs(chart, index, metrics);
        const XSide side = IsAbove(table) ? XSide::Top : XSide::Bottom;
        const bool carves = table.location == QGTL_INSIDEAXIS + axis;
        // A reference into `region`: moving the edge shrinks the region for the caller.
        int& edge = side == XSide::Top ? region.top : region.bottom;
        const int inward = side == XSide::Top ? 1 : -1;
        const int shadow = side == XSide::Top ? 0 : needs.shadow;
        // A row height of 120 gives a gap of 30 under a separator line and 20 otherwise. Shadows
        // fall downwards, so they need room only at the bottom edge.
        const int gap = needs.rowHeight / (underSeparator ? 4 : 6) + shadow;

        Stretch stretch = StackInward(bands[side], bands[side].Enter(table), edge + inward * gap, inward,
                                      needs.height + (carves ? 0 : shadow));
        if (carves) {
            // A table that takes room is stretched to the inner side of its band, however high it
            // is itself, and the region then begins there.
            stretch.to = edge = bands[side].inner;
            carved[side] = true;
        }
        PlaceInBand(chart, index, needs, chart.layout.tables[index].font.width, stretch);
    }
    // Added once per edge after all tables are placed, and only where one took room. A base height
    // of 175 gives 100.
    const int clearance = Length(metrics.base.height / 1.75);
    region.top += carved.top ? clearance : 0;
    region.bottom -= carved.bottom ? clearance : 0;
}

AnnotationRows CountAnnotationRows(const ChartState& chart) {
    AnnotationRows rows;
    for (const int index : TablesAt(chart, {QGTL_DATATABLE})) {
        const TableAnnotation& table = chart.tables[index];
        // Both kinds count towards `all`; two rows above and three below give 5 in all, 2 of them
        // above.
        rows.all += Length(table.rows);
        rows.above += TablePassCode(table) == kPointColumnsAbove ? Length(table.rows) : 0;
    }
    return rows;
}

void PlaceTablesInDataTable(const AxisScene& scene) {
    ChartState& chart = scene.chart;
    const XyLayout& layout = scene.xy.layout;
    const FontSize font = chart.layout.dataTableFont;
    // Multiplies as double, so a large row count cannot overflow an int before Length converts it.
    const auto heightOf = [&](int rows) { return Length(static_cast<double>(rows) * font.height); };

    // Two positions advance independently, one above the subset rows and one below them. With a
    // font height of 70, a head of 100 and three rows, they start 20 and 330 under the table's
    // top.
    int aboveRows = chart.layout.table.top + Length(font.height / 3.5);
    int belowRows = aboveRows + layout.tableHeadHeight + heightOf(layout.tableRows);
    for (const int index : TablesAt(chart, {QGTL_DATATABLE})) {
        // Binds to the position for this table's side, so setting `top` at the end of the loop
        // moves the start of the next table there.
        int& top = TablePassCode(chart.tables[index]) == kPointColumnsAbove ? aboveRows : belowRows;
        const int bottom = top + heightOf(chart.tables[index].rows);
        chart.layout.tables[index].font = font;
        Place(chart, index, chart.layout.table, font.width, top, bottom);
        top = bottom;
    }
}

int HeadingColumnRoom(const AxisScene& scene, const AxisMetrics& metrics) {
    const ChartState& chart = scene.chart;
    // Room beside the graph that a heading may use without asking for more: one and a half base
    // widths. At a base width of 60, a heading column of 400 asks for 310, and one of 80 for
    // nothing.
    const int spare = ShowsTableOnly(chart) ? 0 : metrics.base.width + metrics.base.width / 2;
    int room = 0;
    const auto consider = [&](std::initializer_list<int> locations) {
        for (const int index : TablesAt(chart, locations)) {
            if (HasPointColumns(chart.tables[index]))
                room = std::max(room, Length(chart.layout.tables[index].ColumnWidth(0)) - spare);
        }
    };
    if (ShowsDataTable(chart))
        consider({QGTL_DATATABLE});
    if (!ShowsTableOnly(chart)) {
        // Tables that lie over the region are not considered here, only those that take room from
        // it.
        for (const GraphedAxis& graphed : scene.xy.graphed.axes)
            consider({QGTL_INSIDEAXIS + graphed.axis, QGTL_OUTSIDEAXIS + graphed.axis});
    }
    return room;
}

}  // namespace qg
