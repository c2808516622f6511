// Draws the boxes, texts and samples of the table annotations.
#include "chart/tables/TableDrawing.h"

#include <algorithm>

#include "chart/image/BorderBox.h"
#include "chart/marks/Samples.h"
#include "chart/text/Fonts.h"

namespace qg {
namespace {

constexpr float kHeaderRise = 0.15F;  // row heights
constexpr double kTurnedWidth = 2.5;  // character widths across a turned text
constexpr int kLeastHeadingX = 10;
// Label steps are counted in hundredths of a point: 100 labels every point, 200 every second one.
constexpr double kEveryPointStep = 100.0;

struct Cell {
    int row = 0;
    int column = 0;  // in the host's arrays
    Point at;        // top left; top centre in a column under a point
    int width = 0;
};

// This relies on the numeric order of the locations, with the data table just past the end of the
// range.
bool IsOutsideAxis(int location) {
    return location >= QGTL_OUTSIDEAXIS && location < QGTL_DATATABLE;
}

// The headings of a table under the points stay where they are while the points scroll, so they go to a layer
// that partial builds keep.
bool HasHeadingsApart(const TableAnnotation& table) {
    return table.headerColumn && FollowsPoints(table);
}

// Headings always go to the frame. A body goes there only if it lies on the desk or outside an
// axis, and otherwise to the plot layer.
Layer LayerOf(const TableAnnotation& table, TablePart part = TablePart::Body) {
    const bool onDesk = IsInSet(table, TableSet::Desk) || IsOutsideAxis(table.location);
    return onDesk || part == TablePart::Headings ? Layer::Frame : Layer::Plot;
}

// What a table annotation lies on.
struct Ground {
    COLORREF ink = 0;
    COLORREF fill = 0;
    bool showsRegions = false;
};

// These colours stand in wherever a table's own colour is kMarkerColor. On the graph, a background
// of kMarkerColor is itself the sign that regions show through.
Ground GroundAt(const ChartState& state, int location) {
    const ColorSet& colors = state.work.colors;
    if (location == QGTL_DATATABLE) {
        return {colors.tableFore, colors.tableBack, ShowsRegions(colors.tableBack, state.backgrounds.table)};
    }
    if (HasDeskColors(location)) {
        return {colors.deskText, colors.deskFill, DeskShowsRegions(state)};
    }
    return {colors.graphFore, colors.graphBack, colors.graphBack == kMarkerColor};
}

// The box of table annotation `index`, in its own style and colours. Its headings lie outside the box.
void DrawTableAnnotationBox(const ChartState& state, Canvas& canvas, int index, Layer layer) {
    const TableAnnotation& table = state.tables[index];
    const TablePlacement& placement = state.layout.tables[index];
    Rect rect = placement.rect;
    const int header = placement.headerHeight;
    // The box starts below the headers. Without a measured header height, two header rows in a
    // font 12 high move its top down by 24.
    rect.top = SatAdd(rect.top, header != 0 ? header : SatMul(table.headerRows, placement.font.height));
    // Column 0 is left outside the box only where it takes up room within the table's rectangle,
    // which it does not when the columns belong to points.
    if (table.headerColumn && !HasPointColumns(table)) {
        rect.left = SatAdd(rect.left, placement.ColumnWidth(0));
    }
    const Ground ground = GroundAt(state, table.location);
    DrawOwnBox(state, canvas,
               {.rect = rect,
                .style = table.borderStyle,
                .depth = placement.shadow,
                .ink = table.textColor == kMarkerColor ? ground.ink : table.textColor,
                .fill = table.backColor == kMarkerColor ? ground.fill : table.backColor,
                .overRegions = ground.showsRegions},
               layer);
}

bool IsDrawable(const ChartState& state, int index) {
    return IsTableShown(state, index) && state.layout.tables[index].placed;
}

// Paints one part of one table. It is made for a single drawing and keeps references to the state
// and the canvas, so both must outlive it. DrawCells walks the rows, the row functions place each
// cell, and DrawCell picks text or sample and records the hot spot.
class TablePainter {
public:
    TablePainter(const ChartState& state, Canvas& canvas, int index, TablePart part)
        : m_state(state),
          m_canvas(canvas),
          m_part(part),
          m_table(state.tables[index]),
          m_placement(state.layout.tables[index]),
          m_recorder(canvas.Layer(LayerOf(m_table, part))),
          m_font(m_table.location == QGTL_DATATABLE ? state.layout.dataTableFont : m_placement.font),
          m_hotSpotKind(QGHS_TABLEANNOTATION + index) {}

    // Wipes whatever the axes drew where the heading column of a table beside them will stand.
    void ClearHeadingGround() {
        const ColorSet& colors = m_state.work.colors;
        const bool besideAxis = m_table.location >= QGTL_INSIDEAXIS;
        // With a graph background of kMarkerColor there is no plain colour to wipe with, so the
        // ground is left alone.
        if (colors.graphBack == kMarkerColor || !m_table.headerColumn || !besideAxis ||
            HasPointColumns(m_table)) {
            return;
        }
        // The ground reaches left to the graph's edge and up by a sixth of a row, which takes in
        // the rise of header rows: for a font 60 high, 10 against a rise of 9.
        Rect ground = m_placement.rect;
        ground.left = SatAdd(m_state.layout.graph.left, m_font.width / 4);
        ground.top = SatSub(ground.top, m_font.height / 6);
        const COLORREF color = HasDeskColors(m_table.location) ? colors.deskFill : colors.graphBack;
        if (color != kMarkerColor) {
            m_recorder.FillRect(ground, Brush::Solid(color));
        }
    }

    void DrawCells() {
        // Rows after the last filled cell are skipped: with 10 rows of 4 columns and 9 filled
        // cells, 9 / 4 gives 2 and rows 0 to 2 are drawn. No rows gives -1, so the loop does not
        // run. The division needs at least one column.
        const int lastRow = std::min(m_table.rows - 1, FilledCellCount(m_table) / m_table.columns);
        for (int row = 0; row <= lastRow; ++row) {
            if (m_part == TablePart::Headings) {
                const int x = FollowsPoints(m_table) ? PointColumnX(0) : m_placement.rect.left;
                DrawCell({row, 0, {x, RowTop(row)}, m_placement.ColumnWidth(0)});
            } else if (FollowsPoints(m_table)) {
                DrawRowUnderPoints(row);
            } else {
                DrawRow(row);
            }
        }
    }

private:
    // A turned header stands on the lower edge of its band, so it too is placed as if it were one row high.
    int RowTop(int row) const {
        // With a turned header 60 high and a font of 12 the band is 48. Row 0 then stands at 48
        // less its rise, and row 1 at 60, just below the header.
        const int band = HasTurnedHeader(m_table) ? m_placement.headerHeight - m_font.height : 0;
        const int rise = row < m_table.headerRows ? Scale(m_font.height, kHeaderRise) : 0;
        // The sum is taken in 64 bits and then clamped, so a large row number cannot overflow.
        return Saturate(m_placement.rect.top + std::int64_t{row} * m_font.height + band - rise);
    }

    void DrawRow(int row) {
        // A flush first column starts at the table's edge, but the later ones do not move with it.
        // With the edge at 100, a character width of 8 and a first column of 50, column 0 starts
        // at 100 and column 1 at 158.
        const bool flush = m_table.headerColumn || m_table.borderStyle == QGBS_NONE;
        // The layout may hold fewer widths than the table has columns; only columns with a width
        // are drawn.
        const int columns = std::min(m_table.columns, Saturate(m_placement.columnWidths.size()));
        int x = SatAdd(m_placement.rect.left, m_font.width);
        for (int column = 0; column < columns; ++column) {
            const int width = m_placement.ColumnWidth(column);
            const int left = column == 0 && flush ? m_placement.rect.left : x;
            DrawCell({row, column, {left, RowTop(row)}, width});
            x = SatAdd(x, width);
        }
    }

    // A column for each labelled point. The host's row holds a cell for every point, after the heading if
    // any.
    void DrawRowUnderPoints(int row) {
        const PointColumns& axis = m_state.layout.pointColumns;
        const int headings = m_table.headerColumn ? 1 : 0;
        // At least 1, since the next line divides by it.
        const int step = std::max(ToInt(axis.labelStep / kEveryPointStep), 1);
        // Whole steps only, which keeps the index in the loop within the points: 10 points with a
        // step of 3 give 3 labels, at indices 2, 5 and 8.
        const int available = Saturate(axis.points.size()) / step;
        const int count = axis.labelledPoints != 0 ? std::min(axis.labelledPoints, available) : available;

        for (int label = 1; label <= count; ++label) {
            const int column = SatAdd(axis.points[label * step - 1], headings);
            const bool indented = label == 1 && headings == 0 && m_table.borderStyle != QGBS_NONE;
            // A point beyond the host's columns has no cell. Without this test its index would run
            // on into the next row.
            if (column >= 0 && column < m_table.columns) {
                const Point at{SatAdd(PointColumnX(label), indented ? m_font.width : 0), RowTop(row)};
                DrawCell({row, column, at, m_placement.ColumnWidth(column)});
            }
        }
    }

    // Labels count from 1; 0 gives the place of the heading.
    int PointColumnX(int label) const {
        const PointColumns& axis = m_state.layout.pointColumns;
        const double step = axis.labelStep / kEveryPointStep;
        const bool shifted = axis.firstLabelOffset >= 1 && axis.labelledPoints != 0;
        // The first label may come earlier than a full step. With a step of 5, an offset of 2 and
        // a scale of 20 the shift is 60, so from an xMin of 0 label 1 stands 40 right of the
        // graph's edge instead of 100.
        const int shift = shifted ? ToInt((step - axis.firstLabelOffset) * axis.xScale) : 0;
        return ToInt(m_state.layout.graph.left + (label * step - axis.xMin) * axis.xScale - shift);
    }

    // Cells lie row by row in the arrays: with 4 columns, row 2 and column 1 give index 9.
    int IndexOf(const Cell& cell) const { return cell.row * m_table.columns + cell.column; }

    void DrawCell(const Cell& cell) {
        const int index = IndexOf(cell);
        const int code = m_table.types.GetAt(index);
        const Rect covered = code == kTextCell ? DrawCellText(cell) : DrawSample(cell, code);
        // Only cells that the host marked get a hot spot. It carries the row and the column, and
        // RemoveBodyHotSpots relies on the column to tell headings apart.
        if (m_table.hotSpots.GetAt(index) != 0) {
            m_canvas.HotSpots().Add(covered, m_hotSpotKind, cell.row, cell.column);
        }
    }

    // The drawers of a cell return its hot spot.

    Rect DrawSample(const Cell& cell, int code) {
        const ColorSet& colors = m_state.work.colors;
        const bool isLine = KindOfSample(code) == SampleKind::Line;
        // In a sample cell the text is not drawn but names a symbol, which is used on line samples
        // only.
        const std::optional<int> symbol = CellSymbol(m_table.texts.Stored(IndexOf(cell)));
        const COLORREF ground = IsInSet(m_table, TableSet::Desk) ? colors.deskFill : colors.graphBack;
        const Point center = cell.at + Point{cell.width / 2, 0};

        DrawLegendSample(
            m_state, m_canvas, m_recorder,
            {.code = code,
             .color = m_table.colors.GetAt(IndexOf(cell)),
             .barOutline = colors.graphFore,
             .withSymbol = isLine && symbol,
             .symbol = symbol.value_or(0)},
            {center.x, center.y, m_font, m_table.backColor == kMarkerColor ? ground : m_table.backColor});
        // A line sample covers the whole column, any other a fixed six character widths: 48 for a
        // width of 8.
        return TextRect(center, {isLine ? cell.width : 6 * m_font.width, m_font.height}, TA_CENTER);
    }

    Rect DrawCellText(const Cell& cell) {
        const int index = IndexOf(cell);
        const std::string_view text = m_table.texts.Stored(index);
        const Font font = CellFont(m_state, m_table, index, m_font);
        if (text.empty() || font.height < 1) {
            return {};
        }
        m_recorder.SetBkMode(TRANSPARENT);
        m_recorder.SetTextColor(TextColor(index));

        // Only a single header row can be turned; with two or more, all headers stay horizontal.
        const int turn =
            cell.row == 0 && m_table.headerRows == 1 ? m_table.headerOrientation : QGHO_HORIZONTAL;
        if (turn == QGHO_90 || turn == QGHO_270) {
            return DrawTurnedText(cell, text, font.Turned(turn == QGHO_90 ? kReadingUp : kReadingDown));
        }
        const auto [x, align] = Anchor(cell);
        m_recorder.SelectFont(font);
        m_recorder.SetTextAlign(align | TA_TOP);
        m_recorder.Text({x, cell.at.y}, text);
        // The width serves only the hot spot, so the text is measured only for cells that have
        // one. The height is the row's, even if the cell has a font of its own.
        const int width = m_table.hotSpots.GetAt(index) != 0 ? m_canvas.MeasureTextWidth(font, text) : 0;
        return TextRect({x, cell.at.y}, {width, m_font.height}, align);
    }

    Rect DrawTurnedText(const Cell& cell, std::string_view text, const Font& font) {
        const bool readsDown = font.escapement == kReadingDown;
        const int length = TurnedTextLength(m_state, m_canvas, font, text);
        const int across = Scale(m_font.width, kTurnedWidth);
        // The foot is the lower edge of the row, and the text rises from it by its whole length,
        // over the band that RowTop left free.
        const int foot = SatAdd(cell.at.y, m_font.height);

        Rect covered{cell.at.x, SatSub(foot, length), SatAdd(cell.at.x, across), foot};
        // Text that reads up starts at the bottom left, text that reads down at the top right. For
        // a cell at (100, 48), a font 8 wide and 12 high and a length of 60, the area is 100 to
        // 120 by 0 to 60, and the starts are (100, 60) and (120, 0).
        Point start{readsDown ? covered.right : covered.left, readsDown ? covered.top : covered.bottom};
        if (m_table.justifications.GetAt(IndexOf(cell)) == QGTJ_CENTER) {
            // For a column 80 wide and a font 8 wide the area moves right by 40 - 12 = 28.
            const int shift = cell.width / 2 - Scale(m_font.width, 1.5);
            covered = covered.Offset(shift, 0);
            start.x = SatAdd(start.x, readsDown ? cell.width / 2 - m_font.width : shift);
        }

        // Inside an axis the header rises into the grid, which it covers.
        const COLORREF graphBack = m_state.work.colors.graphBack;
        if (m_table.location >= QGTL_INSIDEAXIS && m_table.location < QGTL_OUTSIDEAXIS &&
            graphBack != kMarkerColor) {
            m_recorder.SetBkColor(graphBack);
            m_recorder.SetBkMode(OPAQUE);
        }
        m_recorder.SelectFont(font);
        m_recorder.SetTextAlign(TA_LEFT | TA_TOP);
        m_recorder.Text(start, text);
        // The layer is left transparent, so that later text on it does not paint a background.
        m_recorder.SetBkMode(TRANSPARENT);
        return covered;
    }

    COLORREF TextColor(int index) const {
        // Without cell colours the table's own colour holds for all cells. In either case
        // kMarkerColor means the ink of the ground beneath.
        const COLORREF color = m_table.colors.IsEmpty() ? m_table.textColor : m_table.colors.GetAt(index);
        if (color != kMarkerColor) {
            return color;
        }
        return HasDeskColors(m_table.location) ? m_state.work.colors.deskText : m_state.work.colors.graphFore;
    }

    std::pair<int, UINT> Anchor(const Cell& cell) const {
        // Tested before the justifications, which therefore have no effect under points. There the
        // cell's x is already the centre of its column.
        if (FollowsPoints(m_table)) {
            return m_table.headerColumn && cell.column == 0 ? HeadingAnchor(cell)
                                                            : std::pair<int, UINT>(cell.at.x, TA_CENTER);
        }
        switch (m_table.justifications.GetAt(IndexOf(cell))) {
            case QGTJ_CENTER:
                return {SatAdd(cell.at.x, cell.width / 2), TA_CENTER};
            case QGTJ_RIGHT:
                return {SatAdd(cell.at.x, cell.width), TA_RIGHT};
            default:
                return {cell.at.x, TA_LEFT};
        }
    }

    // A heading ends before the first point, or starts at the image's edge when it would run over that.
    std::pair<int, UINT> HeadingAnchor(const Cell& cell) const {
        // With the heading's place at 100 and a font 8 wide, a width of 60 leaves 24, so the text
        // ends at 92 outside an axis, 88 in the data table and 84 elsewhere. A width of 80 leaves
        // only 4, so the text starts at 10 instead.
        if (SatSub(cell.at.x, SatAdd(cell.width, 2 * m_font.width)) < kLeastHeadingX) {
            return {kLeastHeadingX, TA_LEFT};
        }
        const double gap = m_table.location == QGTL_DATATABLE ? 1.5 : IsOutsideAxis(m_table.location) ? 1 : 2;
        return {SatSub(cell.at.x, Scale(m_font.width, gap)), TA_RIGHT};
    }

    // Members are initialised in the order declared here. The recorder is chosen from the table
    // and the part, and the font from the table and the placement, so those must stay ahead of
    // them.
    const ChartState& m_state;
    Canvas& m_canvas;
    TablePart m_part;
    const TableAnnotation& m_table;
    const TablePlacement& m_placement;
    Recorder& m_recorder;
    FontSize m_font;
    int m_hotSpotKind;
};

// Keeps those of the point headings, which are not drawn again.
void RemoveBodyHotSpots(CHotSpotArray& list, int kind, bool hasPointHeadings) {
    // Removal takes every spot of the kind, so the headings are copied out first and added back
    // afterwards. They are the spots whose second value, the column, is 0.
    std::vector<HotSpotRecord> headings;
    std::ranges::copy_if(list.Records(), std::back_inserter(headings), [&](const HotSpotRecord& spot) {
        return hasPointHeadings && spot.kind == kind && spot.data2 == 0;
    });
    list.Remove(kind);
    for (const HotSpotRecord& spot : headings) {
        list.Add({spot.left, spot.top, spot.right, spot.bottom}, kind, spot.data1, spot.data2);
    }
}

}  // namespace

// Tables are drawn in the order of their index, so on the same layer a later one lies over an
// earlier one.
void DrawTableText(const ChartState& state, Canvas& canvas, TableSet set) {
    for (int index = 0; index < kTableAnnotationCount; ++index) {
        if (IsInSet(state.tables[index], set)) {
            DrawTableText(state, canvas, index);
        }
    }
}

void DrawTableText(const ChartState& state, Canvas& canvas, int index, TablePart part) {
    if (!IsDrawable(state, index)) {
        return;
    }
    const TableAnnotation& table = state.tables[index];
    // In other tables the body draws the heading column itself, so there is nothing to do in this
    // pass.
    if (part == TablePart::Headings && !HasHeadingsApart(table)) {
        return;
    }
    TablePainter painter(state, canvas, index, part);
    if (part == TablePart::Body) {
        // The order matters: the wiped ground and the filled box would cover the cells if they
        // came after them.
        painter.ClearHeadingGround();
        // The data table gets no box in this pass; DrawTable does draw one for it.
        if (table.location != QGTL_DATATABLE) {
            DrawTableAnnotationBox(state, canvas, index, LayerOf(table));
        }
    }
    painter.DrawCells();
}

// Draws the body of one table again over what is already there. Headings under points are left
// alone, both on their layer and in the hot spots.
void DrawTable(const ChartState& state, Canvas& canvas, int index) {
    if (!IsDrawable(state, index)) {
        return;
    }
    const TableAnnotation& table = state.tables[index];
    // While only the graph is shown, the data table has nothing to redraw.
    if (table.location == QGTL_DATATABLE && state.work.graphTableMode == QGGT_GRAPH) {
        return;
    }
    const int kind = QGHS_TABLEANNOTATION + index;
    // This comes before the cells are drawn, because drawing adds their hot spots anew and the old
    // ones would otherwise remain beside them.
    RemoveBodyHotSpots(canvas.HotSpots().ListFor(kind), kind, FollowsPoints(table) && table.headerColumn);
    // Here every table gets its box, which wipes the old cells.
    DrawTableAnnotationBox(state, canvas, index, LayerOf(table));
    TablePainter(state, canvas, index, TablePart::Body).DrawCells();
}

}  // namespace qg
