// Sizes the table annotations, shrinking their fonts until they fit, and places them.
#include "chart/tables/TableLayout.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "chart/marks/Samples.h"
#include "chart/text/Fonts.h"

namespace qg {
namespace {

constexpr int kPassCodes = 100;  // a draw pass from here on also asks for the width of the table before
// TablePassCode has dropped the hundreds before these bounds are applied, so 8, 9, 108 and 209 all
// ask for a column under each point.
constexpr int kFirstPointPass = 8;
constexpr int kLastPointPass = 9;
constexpr int kLastCellSymbol = 150;

constexpr int kMaxTableWidth = 4980;
constexpr int kMaxShrinks = 40;
constexpr int kRightInset = 10;
constexpr int kMiddle = kImageExtent / 2;

// The desk's locations run counterclockwise from the top; the same eight places follow inside the graph.
constexpr int kPlaceCount = QGTL_INSIDETOPCENTER;

// Both tests take a place of 0 to 7. IsAtRight has no upper bound, so a location inside the graph
// must have kPlaceCount taken off first, or it would count as right.
bool IsAtLeft(int place) {
    return place >= QGTL_TOPLEFT && place <= QGTL_BOTTOMLEFT;
}

bool IsAtRight(int place) {
    return place >= QGTL_BOTTOMRIGHT;
}

// The widths are in characters of the table's font. A simple line sample with text "3" takes 10 of
// them, and with "0" or no text 8, so at a character width of 60 that is 600 or 480.
int SampleCellWidth(const LegendSettings& settings, int code, std::string_view text, int charWidth) {
    if (KindOfSample(code) == SampleKind::Line) {
        // Symbol 0 is drawn, but gets no room.
        const bool hasSymbol = CellSymbol(text).value_or(0) > 0;
        return charWidth * (settings.simpleLineSamples ? (hasSymbol ? 10 : 8) : (hasSymbol ? 12 : 11));
    }
    return Scale(charWidth, IsShapeSample(code) && settings.simpleSymbolSamples ? 2.5 : 4.0);
}

// Proof quality would keep a raster face from being scaled to the row height.
Font TableFont(const ChartState& state, std::string_view face, FontSize size) {
    Font font = PlainFont(state, face, size);
    font.quality = DEFAULT_QUALITY;
    return font;
}

// The sum is 64 bits wide because the host's column widths are added as they stand and could
// overflow an int.
std::int64_t Sum(const NCUIntArray& values) {
    return std::accumulate(values.begin(), values.end(), std::int64_t{0});
}

// The widths compared here are the requested characters, not measured sizes. Tables with {10, 20}
// and {15, 15} align, since both add up to 30. A table with a width missing for one of its columns
// aligns with none.
bool AlignsWith(const TableAnnotation& table, const TableAnnotation& before) {
    return table.drawPass >= kPassCodes && table.columnWidths.GetSize() == table.columns &&
           before.columnWidths.GetSize() == before.columns &&
           Sum(table.columnWidths) == Sum(before.columnWidths);
}

class TableSizer {
public:
    // The index must be that of a real table, since both arrays are read here at once; LayoutTable
    // is reached only after IsTableShown has checked it.
    TableSizer(ChartState& state, Canvas& canvas, int index)
        : m_state(state),
          m_canvas(canvas),
          m_index(index),
          m_table(state.tables[index]),
          m_placement(state.layout.tables[index]),
          m_filledCells(FilledCellCount(m_table)) {}

    // Measure has to run again after each change of font, because the width and height come from
    // measured text. A table that follows the points takes the font of the data table and is never
    // shrunk here.
    void Fit(int boundWidth) {
        const ChartLayout& layout = m_state.layout;
        if (FollowsPoints(m_table)) {
            m_placement.font = layout.dataTableFont;
            return Measure();
        }
        // The text size is a percentage of the base font: at 80, a base height of 200 gives 160.
        const double percent = m_table.textSize;
        m_placement.font =
            ToFontSize(percent * layout.baseFont.height / 100, percent * layout.baseFont.width / 100);

        // Up to the axis locations the limit is fixed, whatever the graph's width. Beyond them the
        // caller's bound applies, less one character if there is a header column.
        const int maxWidth = m_table.location < QGTL_INSIDEAXIS
                                 ? kMaxTableWidth
                                 : SatSub(boundWidth, m_table.headerColumn ? m_placement.font.width : 0);
        Measure();
        // The loop also ends when the font has shrunk to nothing or after kMaxShrinks steps, so a
        // table may still be larger than its limit afterwards.
        for (int shrinks = 0; shrinks < kMaxShrinks && m_placement.font != FontSize{} &&
                              (m_placement.width > maxWidth || IsTooHigh());
             ++shrinks) {
            m_placement.font = Shrunk(m_placement.font);
            Measure();
        }
    }

private:
    // Only the tables beside the graph are held to its height. The header rows are taken off the
    // room although the table's own height holds them too, and a negative header count is taken as
    // none.
    bool IsTooHigh() const {
        const int header = SatMul(std::max(m_table.headerRows, 0), m_placement.font.height);
        const int room = SatSub(m_state.layout.graph.Height(), header);
        return (m_table.location == QGTL_LEFT || m_table.location == QGTL_RIGHT) && room != 0 &&
               m_placement.height > room;
    }

    // Rebuilds all sizes of the placement from its current font, so it can be repeated after every
    // shrink. A turned header replaces one ordinary row: 4 rows of height 100 with a header of 350
    // make 3 * 100 + 350 = 650.
    void Measure() {
        const FontSize font = m_placement.font;
        const bool turned = HasTurnedHeader(m_table);
        m_placement.headerHeight = turned ? TurnedHeaderHeight() : 0;
        m_placement.height =
            SatAdd(SatMul(m_table.rows - (turned ? 1 : 0), font.height), m_placement.headerHeight);

        // Columns past both the filled cells and the requested widths are empty in every row, so
        // they are not measured. With 5 filled cells in a table of 100 columns, only the first 5
        // get a width. The clamp needs at least one column.
        const int columns =
            std::clamp(std::max(m_filledCells, m_table.columnWidths.GetSize()), 1, m_table.columns);
        m_placement.columnWidths.clear();
        // The total starts with two characters that belong to no column.
        m_placement.width = 2 * font.width;
        for (int column = 0; column < columns; ++column) {
            m_placement.columnWidths.push_back(ColumnWidth(column));
            m_placement.width = SatAdd(m_placement.width, m_placement.columnWidths.back());
        }
        // Only the total is taken over; the columns keep their own widths. Tables are laid out by
        // rising index, so a shown table of the same set just before this one already has its new
        // width.
        if (m_index > 0 && AlignsWith(m_table, m_state.tables[m_index - 1])) {
            m_placement.width = m_state.layout.tables[m_index - 1].width;
        }
    }

    // The longest text of the first row sets the height for the whole row. The table's own face is
    // used here, not the faces of single cells.
    int TurnedHeaderHeight() const {
        const Font font = TableFont(m_state, m_table.font, m_placement.font).Turned(kReadingUp);
        int height = 0;
        for (int cell = 0; cell < std::min(m_table.columns, m_filledCells); ++cell) {
            height = std::max(height, TurnedTextLength(m_state, m_canvas, font, m_table.texts.Stored(cell)));
        }
        return height;
    }

    // One empty cell is still measured before the loop stops, so a column without any content gets
    // its requested least width. With 3 columns and 4 filled cells, column 1 looks at cells 1 and
    // 4 and then stops.
    int ColumnWidth(int column) const {
        int width = 0;
        for (int row = 0; row < m_table.rows; ++row) {
            const int cell = row * m_table.columns + column;
            width = std::max(width, CellWidth(cell, column));
            if (cell >= m_filledCells) {
                break;  // the rest are as empty as this one
            }
        }
        return width;
    }

    int CellWidth(int cell, int column) const {
        const int code = m_table.types.GetAt(cell);
        const std::string_view text = m_table.texts.Stored(cell);
        // Under the points only the headings need room of their own.
        const bool followsPoints = FollowsPoints(m_table);
        const Font font = CellFont(m_state, m_table, cell, m_placement.font);

        int width = 0;
        // A sample cell is sized by its code, and its text counts only for the symbol. In a table
        // that follows the points, a text outside the first column adds no width.
        if (code != kTextCell) {
            width = SampleCellWidth(m_state.legend, code, text, m_placement.font.width);
        } else if (column == 0 || !followsPoints) {
            width = m_canvas.MeasureTextWidth(font, text);
        }
        // The requested width is a minimum in characters of this cell's font; wider content still
        // wins, and zero or less asks for nothing.
        const int leastCharacters = followsPoints ? 0 : m_table.columnWidths.GetAt(column);
        return leastCharacters > 0 ? std::max(width, LeastWidth(font, leastCharacters)) : width;
    }

    // The room that a column keeps for so many characters, measured once for the cells that share a font.
    int LeastWidth(const Font& font, int characters) const {
        // A single entry is enough as long as neighbouring cells of a column share a font. Both
        // the font and the count are compared, since shrinking changes the one and the next column
        // the other.
        if (!m_least || m_least->characters != characters || m_least->font != font) {
            m_least = Least{font, characters, m_canvas.MeasureTextWidth(font, "", characters)};
        }
        return m_least->width;
    }

    struct Least {
        Font font;
        int characters;
        int width;
    };

    const ChartState& m_state;
    Canvas& m_canvas;
    int m_index;
    const TableAnnotation& m_table;
    TablePlacement& m_placement;
    int m_filledCells;
    mutable std::optional<Least> m_least;
};

// Places a table on the desk and takes its room from the graph. Tables side by side share one band when they
// are numbered from left to right: at the top the last of them takes it, at the bottom the first.
class DeskPlacer {
public:
    // The graph is held by reference and cut down as the table is placed, so each table sees what
    // the earlier ones have left. The placement must already be sized.
    DeskPlacer(ChartState& state, int index)
        : m_state(state),
          m_index(index),
          m_placement(state.layout.tables[index]),
          m_graph(state.layout.graph),
          m_frame(state.layout.frame),
          m_font(state.layout.baseFont),
          m_place(state.tables[index].location),
          m_inset(state.tables[index].borderStyle == QGBS_INSET) {}

    // The place must be one of the desk's eight; whatever is neither above nor beside the graph
    // goes below it.
    Rect Run() {
        switch (m_place) {
            case QGTL_TOPLEFT:
            case QGTL_TOPCENTER:
            case QGTL_TOPRIGHT:
                return PlaceAbove();
            case QGTL_LEFT:
            case QGTL_RIGHT:
                return PlaceBeside();
            default:
                return PlaceBelow();
        }
    }

private:
    Rect PlaceAbove() {
        // An inset table starts a gap lower, to leave room for its bevel. The graph's top is still
        // the old one here, since it moves only after the rectangle is known.
        Rect rect = RectAt(m_graph.top).Offset(0, m_inset ? Gap() : 0);
        // Up here an inset table gets narrower instead of moving.
        if (m_place == QGTL_TOPLEFT) {
            rect.left = SatAdd(rect.left, BevelShift());
        } else if (m_place == QGTL_TOPRIGHT) {
            rect.right = SatAdd(rect.right, BevelShift());
        }

        const std::optional<int> center = NeighborWidth(+1, QGTL_TOPCENTER);
        const std::optional<int> right = NeighborWidth(+1, QGTL_TOPRIGHT);
        // The band is left to the next table only if that one starts to the right of this one.
        // With the frame's right at 9900, a top right neighbour 3000 wide and this table ending at
        // 5000, 6900 > 5000 and they share.
        const bool shares = (m_place == QGTL_TOPLEFT && center && SatSub(kMiddle, *center) > rect.right) ||
                            (m_place != QGTL_TOPRIGHT && right && SatSub(m_frame.right, *right) > rect.right);
        // A left table that shares leaves the top where it is, so the next one lies level with it.
        // A centre table that shares still moves it down by a gap, and the table that does not
        // share takes the full band.
        m_graph.top = SatAdd(m_graph.top, !shares ? BandHeight() : m_place == QGTL_TOPCENTER ? Gap() : 0);
        return rect;
    }

    Rect PlaceBelow() {
        // Only the left edge is needed yet, and it does not depend on the top, so any top will do.
        const int leftEdge = SatAdd(RectAt(0).left, BevelShift());
        const std::optional<int> left = NeighborWidth(-1, QGTL_BOTTOMLEFT);
        const std::optional<int> center = NeighborWidth(-1, QGTL_BOTTOMCENTER);
        const bool shares = (m_place != QGTL_BOTTOMLEFT && left && SatAdd(m_frame.left, *left) < leftEdge) ||
                            (m_place == QGTL_BOTTOMRIGHT && center && SatAdd(kMiddle, *center) < leftEdge);
        // The neighbour is the table before this one, which has already taken the band if they
        // share; taking it again would leave an empty strip.
        if (!shares) {
            m_graph.bottom = SatSub(m_graph.bottom, BandHeight());
        }
        // The bottom must be moved first, because the table lies just under the new one. With a
        // bottom of 9000, a height of 600, a gap of 50 and neither shadow nor bevel, the graph
        // ends at 8350 and the table covers 8400 to 9000.
        return RectAt(m_graph.bottom).Offset(BevelShift(), (m_inset ? 2 : 1) * Gap());
    }

    Rect PlaceBeside() {
        // The rectangle is taken before the graph is narrowed, since a right table hangs on the
        // graph's old right edge. Its height is centred on the image, not on the graph.
        const Rect rect = RectAt(kMiddle - m_placement.height / 2).Offset(BevelShift(), 0);
        const int room = SatAdd(m_placement.width, m_placement.shadow.dx + (m_inset ? 2 : 1) * m_font.width);
        if (m_place == QGTL_LEFT) {
            m_graph.left = SatAdd(m_graph.left, room);
        } else {
            m_graph.right = SatSub(m_graph.right, room);
        }
        return rect;
    }

    // Left tables start at the frame and centred ones straddle the middle of the image, but right
    // ones follow the graph's right edge, which earlier tables on that side have moved.
    Rect RectAt(int top) const {
        const int width = m_placement.width;
        const int left = IsAtLeft(m_place)    ? m_frame.left
                         : IsAtRight(m_place) ? SatSub(SatSub(m_graph.right, kRightInset), width)
                                              : kMiddle - width / 2;
        return Rect::FromSize({left, top}, {width, m_placement.height});
    }

    // Away from the image's edge, to leave room for an inset table's bevel.
    int BevelShift() const {
        const int shift = m_inset ? m_font.width / 2 : 0;
        return IsAtLeft(m_place) ? shift : IsAtRight(m_place) ? -shift : 0;
    }

    int Gap() const { return m_font.height / 4; }

    // What the graph gives up for a table above or below it: the table, its shadow, one gap and,
    // if it is inset, half a line for the bevel.
    int BandHeight() const {
        return SatAdd(m_placement.height, m_placement.shadow.dy + Gap() + (m_inset ? m_font.height / 2 : 0));
    }

    // Of the table before or after this one, if it is shown at that place. The table after has not been sized
    // yet, so its width is that of the last layout and a first image can differ from the second.
    std::optional<int> NeighborWidth(int step, int place) const {
        const int index = m_index + step;
        // IsTableShown comes first because it rejects an index outside the array, as for the
        // neighbours of the first and last tables.
        if (!IsTableShown(m_state, index) || m_state.tables[index].location != place) {
            return std::nullopt;
        }
        return m_state.layout.tables[index].width;
    }

    const ChartState& m_state;
    int m_index;
    const TablePlacement& m_placement;
    Rect& m_graph;
    const Rect& m_frame;
    FontSize m_font;
    int m_place;
    bool m_inset;
};

// The table starts out centred, and then each side it touches replaces one coordinate. Nothing is
// taken from the graph, so tables here may cover it. On the right and at the bottom the shadow is
// counted too, to keep it inside.
Rect PlaceInsideGraph(const ChartLayout& layout, const TablePlacement& table, int place) {
    const int gap = ToInt(layout.baseFont.height / 1.5);
    const Rect& graph = layout.graph;

    Point origin = graph.Center() - Point{table.width / 2, table.height / 2};
    if (IsAtLeft(place)) {
        origin.x = SatAdd(graph.left, 2 * layout.baseFont.width);
    } else if (IsAtRight(place)) {
        origin.x = SatSub(graph.right, SatAdd(table.width, layout.baseFont.width + table.shadow.dx));
    }
    if (place >= QGTL_BOTTOMLEFT && place <= QGTL_BOTTOMRIGHT) {
        // The three bottom places are consecutive, and left and right keep the centred height, so
        // all that remain are at the top.
        origin.y = SatSub(graph.bottom, SatAdd(table.height, gap + table.shadow.dy));
    } else if (place != QGTL_LEFT && place != QGTL_RIGHT) {
        origin.y = SatAdd(graph.top, gap);
    }
    return Rect::FromSize(origin, {table.width, table.height});
}

// The desk's tables are sized with the desk, all others of the first hundred locations with the graph, where
// those that have no place there still give their width to a table after them. The rest are sized in both.
bool IsSizedWith(const TableAnnotation& table, TableSet set) {
    if (table.location < 0 || table.location >= QGTL_INSIDEAXIS) {
        return true;
    }
    // Location 3 is sized with the desk; locations 8 to 15 and the unplaced ones after them are
    // sized with the graph.
    return (table.location < kPlaceCount) == (set == TableSet::Desk);
}

void LayoutTable(ChartState& state, Canvas& canvas, int index, TableSet set, int maxWidth) {
    ChartLayout& layout = state.layout;
    const TableAnnotation& table = state.tables[index];
    if (!IsSizedWith(table, set)) {
        return;
    }
    if (FollowsPoints(table) &&
        (table.location != QGTL_DATATABLE || state.work.graphTableMode != QGGT_GRAPH)) {
        // The flag is set even if the table gets no rectangle here. A data table does not count
        // while only the graph is shown.
        layout.tableFollowsPoints = true;
    }
    // A bound of 0 stands for the graph's width at this moment, after any desk tables before this
    // one have taken their room. Sizing must come before placing, which works from the width,
    // height and shadow.
    TableSizer(state, canvas, index).Fit(maxWidth != 0 ? maxWidth : layout.graph.Width());

    if (IsInSet(table, set)) {
        TablePlacement& placement = layout.tables[index];
        // Taking off kPlaceCount maps an inside location to the matching desk place, so 11 becomes
        // 3.
        placement.rect = set == TableSet::Desk
                             ? DeskPlacer(state, index).Run()
                             : PlaceInsideGraph(layout, placement, table.location - kPlaceCount);
        placement.placed = true;
    }
}

}  // namespace

bool IsInSet(const TableAnnotation& table, TableSet set) {
    const int first = set == TableSet::Desk ? 0 : kPlaceCount;
    return table.location >= first && table.location < first + kPlaceCount;
}

// Negative locations count as the desk's too.
bool HasDeskColors(int location) {
    return location < kPlaceCount || location >= QGTL_OUTSIDEAXIS;
}

bool IsTableShown(const ChartState& state, int index) {
    if (!state.showTableAnnotations || index < 0 || index >= kTableAnnotationCount) {
        return false;
    }
    const TableAnnotation& table = state.tables[index];
    // If CheckedProduct gives no value, the table counts as having no cells. ColumnWidth relies on
    // this, as it numbers the cells in an int.
    return table.show && CheckedProduct(table.rows, table.columns).value_or(0) > 0;
}

int TablePassCode(const TableAnnotation& table) {
    // A negative code is returned whole, because a remainder would turn -101 into -1.
    return table.drawPass < 0 ? table.drawPass : table.drawPass % kPassCodes;
}

bool HasPointColumns(const TableAnnotation& table) {
    const int code = TablePassCode(table);
    return code >= kFirstPointPass && code <= kLastPointPass;
}

bool FollowsPoints(const TableAnnotation& table) {
    return table.location >= QGTL_INSIDEAXIS && HasPointColumns(table);
}

bool HasTurnedHeader(const TableAnnotation& table) {
    // Only a single header row can be turned; with two or more, the texts stay level.
    return table.headerRows == 1 && table.headerOrientation != QGHO_HORIZONTAL;
}

int FilledCellCount(const TableAnnotation& table) {
    // A cell counts as filled if it has any of the three, so one with only a type or a font of its
    // own is included.
    return std::max({table.texts.GetSize(), table.types.GetSize(), table.cellFonts.GetSize()});
}

Font CellFont(const ChartState& state, const TableAnnotation& table, std::int64_t cell, FontSize size) {
    const std::string_view face = table.cellFonts.Stored(cell);
    return TableFont(state, face.empty() ? table.font : face, size);
}

std::optional<int> CellSymbol(std::string_view text) {
    // "5" gives 5 and "A" gives 17. The cast keeps bytes above 127 positive, so symbols up to 150
    // can be reached; an empty text or a character below '0' has no symbol.
    const int symbol = text.empty() ? -1 : static_cast<unsigned char>(text.front()) - '0';
    return symbol >= 0 && symbol <= kLastCellSymbol ? std::optional(symbol) : std::nullopt;
}

// The measurer gives a width in horizontal units, and the image's aspect turns it into vertical
// ones: 400 at an aspect of 1.5 becomes 600. A font without height is not measured at all.
int TurnedTextLength(const ChartState& state, Canvas& canvas, const Font& turnedFont, std::string_view text) {
    return turnedFont.height < 1
               ? 0
               : Scale(canvas.Measurer().Width(turnedFont, text), state.layout.image.aspect);
}

void LayoutTableAnnotations(ChartState& state, Canvas& canvas, TableSet set, int maxWidth) {
    // Each call finds this anew. Tables that can follow the points are at axis locations, which
    // are sized with the graph or in both sets, so the later call does not lose them.
    state.layout.tableFollowsPoints = false;
    for (int index = 0; index < kTableAnnotationCount; ++index) {
        if (set == TableSet::Desk) {
            // Hidden tables are unplaced as well. Their last width stays, and NeighborWidth can
            // read it once they are shown again.
            state.layout.tables[index].placed = false;
        }
        if (IsTableShown(state, index)) {
            LayoutTable(state, canvas, index, set, maxWidth);
        }
    }
}

}  // namespace qg
