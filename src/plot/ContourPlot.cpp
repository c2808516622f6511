// Paints the Z data over the grid of subsets by points, as lines of equal value or as coloured bands.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "chart/image/ColorCycle.h"
#include "chart/image/ShownPixels.h"
#include "chart/text/Fonts.h"
#include "core/Contours.h"
#include "core/IndexSet.h"
#include "core/NumberText.h"
#include "plot/MethodPainters.h"

namespace qg {
namespace {

constexpr double kLabelFontScale = 0.75;
constexpr std::size_t kMaxLabelLength = 27;

// The corner of a cell that has the lowest subset and point number.
struct Node {
    int row = 0;
    int column = 0;

    Node Corner(std::size_t corner) const {
        return {row + kCellCorners[corner].row, column + kCellCorners[corner].column};
    }
};

// Always subset by subset, whatever the data's orientation, and without null values.
class ContourGrid {
public:
    explicit ContourGrid(const PlotJob& job)
        : m_mapping(MappingFor(job.chart, job.xy, {})),
          m_clamp(job.xy),
          m_columns(std::max(job.chart.data.points, 0)) {
        const ChartData& data = job.chart.data;
        const XyData& wide = job.xy.data;
        const GridShape shape = GridShape::Of(data.subsets, data.points, true);
        m_x = wide.doubleX != 0 ? DataGrid(wide.x.Span(), shape, 0) : DataGrid(data.x.Span(), shape, 0);
        m_y = wide.doubleY != 0 ? DataGrid(wide.y.Span(), shape, 0) : DataGrid(data.y.Span(), shape, 0);
        m_z = DataGrid(data.z.Span(), shape, 0);
        // Counts below one, as the global record may set them until the chart is reinitialised, give no
        // cells.
        m_rows = std::clamp(SatDiv(wide.doubleY != 0 ? wide.y.GetSize() : data.y.GetSize(), m_columns), 0,
                            std::max(data.subsets, 0));
        m_mapping.Specialize([this](const auto& map) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(map)>, LinearMapping>) {
                m_linear = map;
            }
        });
    }

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }

    CellHeights HeightsOf(Node cell) const {
        CellHeights heights{};
        for (std::size_t corner = 0; corner < heights.size(); ++corner) {
            const Node at = cell.Corner(corner);
            heights[corner] = m_z.At(at.row, at.column);
        }
        return heights;
    }

    std::optional<Point> Place(Node cell, const CellPoint& point) const {
        return m_clamp(ToImage(ValueOn(cell, point)));
    }

    // The fractions of the edge, short of both its ends, whose points have a place: the first and the last,
    // as single precision holds them. The grid's axes place X across and Y up, each by itself, and on them a
    // coordinate has a place on a stretch of the edge that reaches one of its ends, or nowhere: a logarithmic
    // axis places the values from 0 up (short of both where its scale is 0), a linear one whose scale is 0
    // the finite ones, and along an edge a coordinate only rises or only falls. So each coordinate's stretch
    // is found from its ends, and the points with a place lie where the two overlap.
    std::optional<std::pair<float, float>> PlacedWithin(Node cell, CellEdge edge) const {
        const auto placed = [&](std::uint32_t bits, std::size_t coordinate) {
            const Position at = ToImage(ValueOn(cell, {edge.from, edge.to, std::bit_cast<float>(bits)}));
            return !std::isnan(coordinate == 0 ? at.x : at.y);
        };
        // Float fractions order as their bits do.
        const std::uint32_t first = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::denorm_min());
        const std::uint32_t last = std::bit_cast<std::uint32_t>(1.0F) - 1;
        std::uint32_t from = first;  // the stretch where the coordinates so far have a place
        std::uint32_t to = last;
        for (std::size_t coordinate = 0; coordinate < 2; ++coordinate) {
            const bool atFirst = placed(first, coordinate);
            const bool atLast = placed(last, coordinate);
            if (!atFirst && !atLast) {
                return std::nullopt;
            }
            if (atFirst != atLast) {
                // The last fraction placed as the first is, and the next.
                std::uint32_t low = first;
                std::uint32_t high = last;
                while (high - low > 1) {
                    const std::uint32_t middle = low + (high - low) / 2;
                    (placed(middle, coordinate) == atFirst ? low : high) = middle;
                }
                if (atFirst) {
                    to = std::min(to, low);
                } else {
                    from = std::max(from, high);
                }
            }
        }
        if (from > to) {
            return std::nullopt;
        }
        return std::pair{std::bit_cast<float>(from), std::bit_cast<float>(to)};
    }

    // A node's coordinates on the image, one by one and clamped as Place clamps them: none where its value is
    // not a number, and NaN where it has no place.
    std::array<std::optional<double>, 2> ImageOf(Node node) const {
        const DataPoint value = ValueAt(node);
        const Position at = ToImage(value);
        const auto clamped = [](double coordinate, double image, auto clamp) {
            return std::isnan(coordinate) ? std::nullopt
                                          : std::optional<double>(std::isnan(image) ? image : clamp(image));
        };
        return {clamped(value.x, at.x, [this](double x) { return m_clamp.X(x); }),
                clamped(value.y, at.y, [this](double y) { return m_clamp.Y(y); })};
    }

    // Whether Place gives the point of the corner `from`.
    static bool AtCorner(const CellPoint& point) {
        return point.IsCorner() || static_cast<float>(point.fraction) == 0;
    }

    // Whether the two nodes hold the same X, Y and Z, so that whatever is drawn at one is drawn at the other;
    // a value that is not a number is alike to any other such, as neither meets a level or has a place. The
    // nodes beyond the end of the data are alike in this way: their Z reads as 0, and the X and Y that the
    // chart sizes to its counts hold the null value.
    bool AreAlike(Node one, Node other) const {
        const auto same = [&](const DataGrid& values) {
            const double value = values.At(one.row, one.column);
            const double otherValue = values.At(other.row, other.column);
            return value == otherValue || (std::isnan(value) && std::isnan(otherValue));
        };
        return same(m_z) && same(m_x) && same(m_y);
    }

    // Whether the nodes of the cell's right edge are alike to those of its left edge.
    bool HasAlikeEdges(Node cell) const {
        return AreAlike({cell.row, cell.column + 1}, cell) &&
               AreAlike({cell.row + 1, cell.column + 1}, {cell.row + 1, cell.column});
    }

private:
    DataPoint ValueAt(Node node) const {
        return {m_x.At(node.row, node.column), m_y.At(node.row, node.column)};
    }

    Position ToImage(DataPoint value) const {
        return m_linear ? m_linear->ToImage(value) : m_mapping.ToImage(value);
    }

    // The X and Y of a point of the cell's outline. A row is taken to have one Y value. A crossing no way
    // along its edge, as on an edge whose ends are both at the level, is the corner itself, and one all the
    // way along it is the far corner, whatever lies at the edge's other end. Any other place on an edge that
    // runs from an infinite value lies infinitely far out too, as it does on one that runs to it.
    DataPoint ValueOn(Node cell, const CellPoint& point) const {
        DataPoint value = ValueAt(cell.Corner(point.from));
        if (const double fraction = static_cast<float>(point.fraction); !point.IsCorner() && fraction != 0) {
            const DataPoint to = ValueAt(cell.Corner(point.to));
            const auto along = [&](double from, double end) {
                return fraction == 1 ? end : std::isinf(from) ? from : from + (end - from) * fraction;
            };
            value.x = along(value.x, to.x);
            if (!point.IsAlongRow()) {
                value.y = along(value.y, to.y);
            }
        }
        return value;
    }

    Mapping m_mapping;
    std::optional<LinearMapping> m_linear;  // the same mapping, where it is that simple
    PositionClamp m_clamp;
    DataGrid m_x;
    DataGrid m_y;
    DataGrid m_z;
    int m_columns;
    int m_rows = 0;
};

// Writes a level's value on its line: in every so many rows, and there every so many cells.
class LevelLabels {
public:
    LevelLabels(const PlotJob& job, const ContourGrid& grid) : m_job(job), m_grid(grid) {
        const ChartState& chart = job.chart;
        // From the closest spacing to the widest, the labelled rows go from 12 to about 2.
        const float spacing = static_cast<float>(job.xy.plot.contourLabelSpacing) / 10;
        m_rowGap = ToInt(static_cast<float>(grid.Rows()) / (12 - 11 * spacing));
        m_distance = ToInt(static_cast<float>(grid.Columns()) / (2.7F - 1.7F * spacing));

        const FontSize size = Scaled(chart.layout.baseFont, chart.fonts.axisLabelScale * kLabelFontScale);
        const ColorSet& colors = chart.work.colors;
        m_measuringFont = PlainFont(chart, chart.look.working.labelFont.face, size);
        job.recorder.SelectFont(LabelFont(chart, size));
        job.recorder.SetTextColor(colors.graphFore);
        job.recorder.SetBkColor(colors.graphBack);
        job.recorder.SetBkMode(colors.graphBack == kMarkerColor ? TRANSPARENT : OPAQUE);
        job.recorder.SetTextAlign(TA_CENTER | TA_TOP);
    }

    bool IsLabelled(int row) const {
        const int lead = m_rowGap / 3;
        return m_job.LabelsPoints() && (row + lead) % (m_rowGap + 1) == 0 && row + lead <= m_grid.Rows();
    }

    void StartRow(int row) {
        m_rowIsLabelled = IsLabelled(row);
        m_lastLabel = -m_distance / 2;
    }

    // The first column of the row whose offer would be taken now, or none while the row takes no more.
    std::optional<int> FirstTaken() const {
        const std::int64_t steps = m_lastLabel + m_distance - (kStepsPerCell - 1);
        const std::int64_t first = steps <= 0 ? 0 : (steps + kStepsPerCell - 1) / kStepsPerCell;
        if (!m_rowIsLabelled || first + m_distance / 4 > m_grid.Columns()) {
            return std::nullopt;
        }
        return static_cast<int>(first);
    }

    // Whether an offer in the column may be taken at all: none is so near the end of a row.
    bool MayTake(int column) const { return column + m_distance / 4 <= m_grid.Columns(); }

    // The line of `level` starts at `at`, in this column of the row.
    void Offer(int column, Point at, double level) {
        const std::int64_t reached = std::int64_t{column} * kStepsPerCell + kStepsPerCell - 1;
        if (!m_rowIsLabelled || reached - m_lastLabel < m_distance || !MayTake(column)) {
            return;
        }
        m_lastLabel = reached;
        const LevelText& label = TextOf(level);
        // The place that is claimed lies above and right of the text; hosts' pictures rely on its spacing.
        if (m_job.canvas.Labels().OccupyIfFree(
                Rect::FromSize(at - Point{0, label.size.height}, label.size))) {
            m_job.recorder.Text(at, label.text);
        }
    }

private:
    static constexpr int kStepsPerCell = 5;

    struct LevelText {
        double level = 0;
        std::string text;
        Size size;
    };

    // A level's labels are offered one after another, so its text is written and measured once.
    const LevelText& TextOf(double level) {
        if (!m_text || m_text->level != level) {
            std::string text = FormatNumber(
                level, {.format = m_job.xy.layout.contourZ.format, .maxLength = kMaxLabelLength});
            const Size size{m_job.canvas.MeasureTextWidth(m_measuringFont, text), m_measuringFont.height};
            m_text = LevelText{level, std::move(text), size};
        }
        return *m_text;
    }

    const PlotJob& m_job;
    const ContourGrid& m_grid;
    Font m_measuringFont;
    int m_rowGap = 0;
    int m_distance = 0;  // between the labels of a row, in steps
    bool m_rowIsLabelled = false;
    std::int64_t m_lastLabel = 0;  // in steps from the start of the row
    std::optional<LevelText> m_text;
};

// Where a cell's crossings lie on the image. Those at a corner, as on a flat stretch at the level, share the
// corner's place, which is worked out once for the cell.
class CellPlaces {
public:
    CellPlaces(const ContourGrid& grid, Node cell) : m_grid(grid), m_cell(cell) {}

    std::optional<Point> operator()(const CellPoint& point) {
        if (!ContourGrid::AtCorner(point)) {
            return m_grid.Place(m_cell, point);
        }
        std::optional<std::optional<Point>>& corner = m_corners[point.from];
        if (!corner) {
            corner = m_grid.Place(m_cell, point);
        }
        return *corner;
    }

private:
    const ContourGrid& m_grid;
    Node m_cell;
    std::array<std::optional<std::optional<Point>>, kCellCorners.size()> m_corners;
};

void DrawCellLines(Recorder& recorder, const ContourGrid& grid, Node cell, const CellHeights& heights,
                   double level, LevelLabels& labels) {
    const LevelCut cut = CutLevel(heights, level);
    if (cut.crossings.empty()) {
        return;
    }
    CellPlaces place(grid, cell);
    // The first crossing starts both the first line and the label.
    const auto start = place(cut.crossings[0]);
    for (std::size_t line = 0; line < cut.LineCount(); ++line) {
        const auto from = line == 0 ? start : place(cut.crossings[2 * line]);
        const auto to = place(cut.crossings[2 * line + 1]);
        // A line as long as the image has been clamped out of its true direction.
        if (from && to && IsWithin(*from, *to, kImageExtent - 1)) {
            recorder.Line(*from, *to);
        }
    }
    if (start) {
        labels.Offer(cell.column, *start, level);
    }
}

// Of a cell whose lines are not drawn, only offers the label.
void OfferCellLabel(const ContourGrid& grid, Node cell, const CellHeights& heights, double level,
                    LevelLabels& labels) {
    const LevelCut cut = CutLevel(heights, level);
    if (cut.crossings.empty()) {
        return;
    }
    if (const auto start = grid.Place(cell, cut.crossings[0])) {
        labels.Offer(cell.column, *start, level);
    }
}

// The band of the level of `index` paints what lies above the level in the cells that it crosses, and the
// cells that lie between it and the next level. A cell that draws only every so many levels also draws the
// last, whose band paints all of the cell above it, and a band that it draws reaches to the next that it
// draws.
float BandTop(std::span<const float> levels, std::size_t index, std::size_t stride, float step) {
    const std::size_t last = levels.size() - 1;
    // Each level is the one before it and a step, summed as here.
    return stride == 1 || index == last ? levels[index] + step : levels[std::min(index + stride, last)];
}

// The lowest and highest of some heights, in single precision as the data holds them, leaving out those that
// are not numbers.
struct HeightSpan {
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();

    void Take(double height) {
        if (!std::isnan(height)) {
            low = std::min(low, static_cast<float>(height));
            high = std::max(high, static_cast<float>(height));
        }
    }
    // Takes in the other span, and the heights between the two.
    void Take(const HeightSpan& other) {
        if (!other.IsEmpty()) {
            low = std::min(low, other.low);
            high = std::max(high, other.high);
        }
    }
    bool IsEmpty() const { return !(low <= high); }
    // The heights that lie in both spans.
    HeightSpan Within(const HeightSpan& other) const {
        return {std::max(low, other.low), std::min(high, other.high)};
    }
};

// Whether a level can cross the edge: both its heights are numbers.
bool IsCrossable(const CellHeights& heights, CellEdge edge) {
    return !std::isnan(heights[edge.from]) && !std::isnan(heights[edge.to]);
}

// What a row's levels draw in its cells.
enum class CellDrawing {
    Lines,
    LabelledLines,
    Bands,
};

// The lowest and highest height of each cell at which a level may draw in it, row by row, and the stride of
// the levels drawn in each. The cells that each level may cut are gathered level by level, so that the walk
// costs what it draws rather than every level times every cell, however many levels pass over cells that
// they cannot cut.
class CellLevels {
public:
    // Cells that the picture cannot show are passed over. So is a cell whose nodes are alike to those of the
    // cell before it: it would draw the same lines and pieces again, at the same places and in the same
    // colours, and its labels are still offered as a hidden cell's. That spares the long rows of cells beyond
    // the end of the data all but a scan, and the offers of labelled rows.
    // The levels draw the lines of `labels`, or bands without them.
    CellLevels(const ContourGrid& grid, std::span<const float> levels, Size device, const LevelLabels* labels)
        : m_levels(levels), m_columns(std::max(grid.Columns() - 1, 0)) {
        m_cells.reserve(static_cast<std::size_t>(std::max(grid.Rows() - 1, 0)) * m_columns);
        for (Node cell; cell.row + 1 < grid.Rows(); ++cell.row) {
            const CellDrawing drawing = !labels                        ? CellDrawing::Bands
                                        : labels->IsLabelled(cell.row) ? CellDrawing::LabelledLines
                                                                       : CellDrawing::Lines;
            bool leftEdgeRepeats = false;  // the cell's left edge is alike to the one before it
            for (cell.column = 0; cell.column + 1 < grid.Columns(); ++cell.column) {
                const bool rightEdgeRepeats = grid.HasAlikeEdges(cell);
                if (leftEdgeRepeats && rightEdgeRepeats) {
                    Cell repeat = m_cells.back();
                    repeat.hidden = true;
                    m_cells.push_back(repeat);
                } else {
                    m_cells.push_back(Measure(grid, cell, levels, device, drawing));
                }
                leftEdgeRepeats = rightEdgeRepeats;
            }
        }
    }

    int Columns() const { return static_cast<int>(m_columns); }

    // Of the levels, counted from the first of all, every how many-th is drawn in the cell.
    std::size_t Stride(Node cell) const { return At(cell).stride; }

    // Whether the walk passes over the cell: the picture cannot show it, or it repeats the cell before it.
    bool IsHidden(Node cell) const { return At(cell).hidden; }

    // The lowest and highest height at which a level may have something drawn in the cell; empty if none.
    HeightSpan DrawnRange(Node cell) const { return {At(cell).low, At(cell).high}; }

    // Calls `startLevel(index)` for each level from the lowest, and then `draw(index, cell)` for each cell
    // that the level's lines, or with `step` its band, may be drawn in, row by row as the grid runs: a
    // picture drawn level by level over the whole grid. A level's cells are gathered all at once, or in as
    // few windows of levels as keep the list within MostGathered.
    template <typename StartLevel, typename Draw>
    void Walk(std::optional<float> step, StartLevel&& startLevel, Draw&& draw) const {
        if (m_levels.empty()) {
            return;
        }
        std::vector<std::size_t> counts(m_levels.size());
        EachDrawn(step, 0, m_levels.size(), [&](std::size_t level, std::size_t) { ++counts[level]; });
        std::vector<std::size_t> starts;
        // Cells are counted in 32 bits: a grid has no more rows of cells than its Y values fill, which an int
        // counts.
        std::vector<std::uint32_t> gathered;
        for (std::size_t first = 0, end = 0; first < m_levels.size(); first = end) {
            starts.assign(1, 0);
            for (end = first;
                 end < m_levels.size() && (end == first || starts.back() + counts[end] <= MostGathered());
                 ++end) {
                starts.push_back(starts.back() + counts[end]);
            }
            gathered.resize(starts.back());
            std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
            EachDrawn(step, first, end, [&](std::size_t level, std::size_t cell) {
                gathered[next[level - first]++] = static_cast<std::uint32_t>(cell);
            });
            for (std::size_t level = first; level < end; ++level) {
                startLevel(level);
                for (std::size_t at = starts[level - first]; at < starts[level - first + 1]; ++at) {
                    const auto column = static_cast<int>(gathered[at] % m_columns);
                    draw(level, Node{static_cast<int>(gathered[at] / m_columns), column});
                }
            }
        }
    }

private:
    // Small, as a grid may have millions of cells. The heights are single precision, and no stride passes
    // the most levels that a plot takes.
    struct Cell {
        float low;
        float high;
        std::uint16_t stride;
        bool hidden = false;
    };
    static_assert(kMaxContourLevels <= std::numeric_limits<std::uint16_t>::max());
    using CornerSet = std::array<bool, kCellCorners.size()>;
    // The list of a window of levels takes no more than a third of what the cells' records take, or some
    // millions of entries where a small grid has many levels.
    std::size_t MostGathered() const { return std::max(m_cells.size(), std::size_t{1} << 22); }

    const Cell& At(Node cell) const {
        return m_cells[static_cast<std::size_t>(cell.row) * m_columns + cell.column];
    }

    // A cell is measured by its corners that can be placed, as nothing is drawn at the others: one without
    // two of them has no outline. A cell with a corner beyond the image, where it may have been held at the
    // edge of the positions allowed, draws every level: its outline there says nothing of how far apart its
    // levels lie. One wholly beyond an edge of the picture is hidden.
    static Cell Measure(const ContourGrid& grid, Node cell, std::span<const float> levels, Size device,
                        CellDrawing drawing) {
        // A corner that is not a number meets no level, so the range is that of the others, and a cell
        // without any number has none.
        const CellHeights heights = grid.HeightsOf(cell);
        HeightSpan all;
        for (const double height : heights) {
            all.Take(height);
        }
        float low = all.low;
        float high = all.high;
        // With the level below the cell, whose band paints its lowest part.
        const auto levelsWithin = [&](float lowest, float highest) {
            const auto first = std::ranges::lower_bound(levels, lowest) - levels.begin();
            const auto end = std::ranges::upper_bound(levels, highest) - levels.begin();
            return static_cast<std::size_t>(
                std::max<std::ptrdiff_t>(end - std::max<std::ptrdiff_t>(first - 1, 0), 0));
        };
        std::size_t count = levelsWithin(low, high);
        if (count <= 1) {
            return {low, high, 1};  // as many as any outline shows
        }
        // A corner without a place has nothing drawn at it, so the cell's stride is measured by the others,
        // their heights and their outline, though lines may run towards it along a row. One with a value that
        // is a number but has no place, as a negative value on a logarithmic axis, may have lines partway
        // towards it anywhere, so its cell draws every level that may have something drawn. The corners
        // measured, in order round the cell, the last of them also taking the others' places.
        std::array<Point, kCellCorners.size()> corners;
        CornerSet isPlaced{};
        std::size_t placed = 0;
        HeightSpan placedHeights;
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            const auto at = grid.Place(cell, CellPoint{corner, corner, 0});
            if (!at) {
                continue;
            }
            std::fill(corners.begin() + static_cast<std::ptrdiff_t>(placed), corners.end(), *at);
            isPlaced[corner] = true;
            ++placed;
            placedHeights.Take(heights[corner]);
        }
        const Size margin{kImageExtent / device.width + 1, kImageExtent / device.height + 1};
        if (placed < corners.size()) {
            const HeightSpan drawn = DrawnOfPart(grid, cell, heights, isPlaced, drawing);
            if (drawn.IsEmpty()) {
                return {HeightSpan{}.low, HeightSpan{}.high, 1};
            }
            low = std::max(low, drawn.low);
            high = std::min(high, drawn.high);
            const CellReach reach = ReachOf(grid, cell);
            const bool hidden = reach.IsBeyond(margin);
            if (placed <= 1 || reach.unplaced || hidden) {
                return {low, high, 1, hidden};
            }
            count = levelsWithin(placedHeights.low, placedHeights.high);
        }
        // Every line and piece of such a cell lies between its corners with a place and the points at the
        // ends of its rows' edges, which have the end's X and the start's Y, all clamped, which keeps their
        // order along each axis; where all four corners have a place, those points lie among them. Beyond an
        // edge by a pixel and more, the device shows none of them.
        std::array<Point, kCellCorners.size() + 2> outline;
        std::ranges::copy(corners, outline.begin());
        std::size_t points = corners.size();
        if (placed < corners.size()) {
            for (const auto [from, to] : kCellEdges) {
                const CellPoint end{from, to, 1};
                if (const auto at = end.IsAlongRow() ? grid.Place(cell, end) : std::nullopt) {
                    outline[points++] = *at;
                }
            }
        }
        const auto outlinePoints = std::span(outline).first(points);
        const auto allBeyond = [&](auto beyond) { return std::ranges::all_of(outlinePoints, beyond); };
        if (allBeyond([&](Point at) { return at.x < -margin.width; }) ||
            allBeyond([&](Point at) { return at.x > kImageExtent + margin.width; }) ||
            allBeyond([&](Point at) { return at.y < -margin.height; }) ||
            allBeyond([&](Point at) { return at.y > kImageExtent + margin.height; })) {
            return {low, high, 1, true};
        }
        if (std::ranges::any_of(outlinePoints, [](Point at) {
                return at.x < 0 || at.x > kImageExtent || at.y < 0 || at.y > kImageExtent;
            })) {
            return {low, high, 1};
        }
        // Where a corner was left out, the edges measured are not the cell's, and only their pixels count.
        constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
        const CellHeights edgeHeights =
            placed == corners.size() ? heights : CellHeights{kUnknown, kUnknown, kUnknown, kUnknown};
        return {low, high,
                static_cast<std::uint16_t>(CellLevelStride(count, corners, edgeHeights, levels, device))};
    }

    // Where the points of a cell with a corner without a place may lie on the image, axis by axis. Along an
    // axis they lie between the corners whose value there is a number, clamped as their points are, unless
    // one of those has no place there, and then anywhere.
    struct CellReach {
        std::array<double, 2> lowest{std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::infinity()};
        std::array<double, 2> highest{-std::numeric_limits<double>::infinity(),
                                      -std::numeric_limits<double>::infinity()};
        std::array<bool, 2> known{true, true};
        bool unplaced = false;  // a corner's value on some axis is a number without a place

        // Beyond an edge of the picture by the margin, along either axis.
        bool IsBeyond(Size margin) const {
            const std::array<int, 2> margins{margin.width, margin.height};
            for (std::size_t axis = 0; axis < margins.size(); ++axis) {
                if (known[axis] && lowest[axis] <= highest[axis] &&
                    (highest[axis] < -margins[axis] || lowest[axis] > kImageExtent + margins[axis])) {
                    return true;
                }
            }
            return false;
        }
    };

    static CellReach ReachOf(const ContourGrid& grid, Node cell) {
        CellReach reach;
        for (std::size_t corner = 0; corner < kCellCorners.size(); ++corner) {
            const auto image = grid.ImageOf(cell.Corner(corner));
            for (std::size_t axis = 0; axis < image.size(); ++axis) {
                if (!image[axis]) {
                    continue;
                }
                if (std::isnan(*image[axis])) {
                    reach.known[axis] = false;
                    reach.unplaced = true;
                }
                reach.lowest[axis] = std::min(reach.lowest[axis], *image[axis]);
                reach.highest[axis] = std::max(reach.highest[axis], *image[axis]);
            }
        }
        return reach;
    }

    // The heights at which a level has something drawn in a cell with a corner that has no place: only
    // where it meets points of the outline that have one. A line joins crossings of two edges, and so does
    // each piece of a band where all four heights are numbers; a label, or a band's piece cut short by a
    // height that is not a number, needs one. A crossing is the start of its edge, its end or a point
    // inside, as single precision makes its fraction 0, 1 or neither; along a row a point takes the Y of
    // the edge's start, so the one at fraction 1 is not always the corner there. Each edge takes the
    // heights from the lowest to the highest that lead to its points with a place, and those so near that
    // the fraction rounds onto one; the cell takes the lowest to the highest of what its pairs of edges, or
    // its edges one by one, lead to.
    static HeightSpan DrawnOfPart(const ContourGrid& grid, Node cell, const CellHeights& heights,
                                  const CornerSet& isPlaced, CellDrawing drawing) {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        std::array<HeightSpan, kCellEdges.size()> reached;
        for (std::size_t edge = 0; edge < kCellEdges.size(); ++edge) {
            if (!IsCrossable(heights, kCellEdges[edge])) {
                continue;
            }
            const auto [from, to] = kCellEdges[edge];
            const double start = heights[from];
            const double rise = heights[to] - start;
            double lowest = std::numeric_limits<double>::infinity();
            double highest = -lowest;
            const auto take = [&](double height) {
                lowest = std::min(lowest, height);
                highest = std::max(highest, height);
            };
            if (isPlaced[from]) {
                take(start);
            }
            if (grid.Place(cell, {from, to, 1})) {
                take(heights[to]);
            }
            if (const auto inside = grid.PlacedWithin(cell, kCellEdges[edge])) {
                take(start + inside->first * rise);
                take(start + inside->second * rise);
            }
            if (!(lowest <= highest)) {
                continue;
            }
            // Single precision rounds a crossing's fraction onto a point with a place from this far of its
            // height, and the heights worked out here are this near. An infinite height makes it infinite,
            // and the edge, as it has a point with a place, takes every height.
            const double rounding = std::ldexp(std::abs(rise), -std::numeric_limits<float>::digits) +
                                    std::ldexp(std::max(std::abs(start), std::abs(heights[to])), -50);
            reached[edge] = std::isfinite(rounding) ? HeightSpan{static_cast<float>(lowest - rounding),
                                                                 static_cast<float>(highest + rounding)}
                                                    : HeightSpan{-kInfinity, kInfinity};
        }
        const bool anyEdge = drawing == CellDrawing::LabelledLines ||
                             (drawing == CellDrawing::Bands &&
                              std::ranges::any_of(heights, [](double height) { return std::isnan(height); }));
        HeightSpan drawn;
        for (std::size_t edge = 0; edge < reached.size(); ++edge) {
            if (anyEdge) {
                drawn.Take(reached[edge]);
            }
            for (std::size_t other = edge + 1; !anyEdge && other < reached.size(); ++other) {
                drawn.Take(reached[edge].Within(reached[other]));
            }
        }
        return drawn;
    }

    // Calls `visit(level, cell)` for each cell, in the grid's order, and each of the levels from `first` to
    // `end` that it draws and whose lines, or band, its range lets through. A level's lines meet a cell
    // within its range; a band may reach it from the levels of one stride and one more below.
    template <typename Visit>
    void EachDrawn(std::optional<float> step, std::size_t first, std::size_t end, Visit&& visit) const {
        const std::size_t last = m_levels.size() - 1;
        for (std::size_t index = 0; index < m_cells.size(); ++index) {
            const Cell& cell = m_cells[index];
            if (cell.hidden) {
                continue;
            }
            const std::size_t stride = cell.stride;
            auto from =
                static_cast<std::size_t>(std::ranges::lower_bound(m_levels, cell.low) - m_levels.begin());
            const std::size_t to = std::min(
                end,
                static_cast<std::size_t>(std::ranges::upper_bound(m_levels, cell.high) - m_levels.begin()));
            if (step) {
                from = from > stride + 1 ? from - stride - 1 : 0;
            }
            from = std::max(from, first);
            const auto reaches = [&](std::size_t level) {
                return !step || !(cell.low > BandTop(m_levels, level, stride, *step));
            };
            for (std::size_t level = (from + stride - 1) / stride * stride; level < to; level += stride) {
                if (reaches(level)) {
                    visit(level, index);
                }
            }
            if (step && last % stride != 0 && last >= from && last < to && reaches(last)) {
                visit(last, index);
            }
        }
    }

    std::span<const float> m_levels;
    std::size_t m_columns;
    std::vector<Cell> m_cells;
};

// The heights at which a level crosses a cell: those of its edges whose ends are both numbers, as the data
// holds them. Such edges join up round the cell, so every level between the lowest and highest crosses one.
HeightSpan CrossedRange(const CellHeights& heights) {
    HeightSpan crossed;
    for (const CellEdge edge : kCellEdges) {
        if (IsCrossable(heights, edge)) {
            crossed.Take(heights[edge.from]);
            crossed.Take(heights[edge.to]);
        }
    }
    return crossed;
}

// The labels of the cells in labelled rows that the walk passes over. Their lines are not drawn, but a row's
// labels are spaced by every cell that its level crosses, a label may reach into the picture, and a cell that
// repeats the one before it offers at the levels that it would draw. So that such cells cost what their
// labels do, each row keeps the cells that the level of the moment lies within, by column, and only those are
// offered where the row would take an offer.
class HiddenLabels {
public:
    HiddenLabels(const ContourGrid& grid, const CellLevels& cells, std::span<const float> levels,
                 LevelLabels& labels)
        : m_grid(grid), m_cells(cells), m_levels(levels), m_labels(labels), m_columns(cells.Columns()) {
        for (Node cell; cell.row + 1 < grid.Rows(); ++cell.row) {
            if (!labels.IsLabelled(cell.row)) {
                continue;
            }
            Row row{cell.row, {}, {}, IndexSet(static_cast<std::size_t>(m_columns))};
            for (cell.column = 0; cell.column < m_columns; ++cell.column) {
                if (!cells.IsHidden(cell) || !labels.MayTake(cell.column)) {
                    continue;
                }
                const HeightSpan offered = CrossedRange(grid.HeightsOf(cell)).Within(cells.DrawnRange(cell));
                if (!offered.IsEmpty()) {
                    row.byLow.push_back({cell.column, offered.low});
                    row.byHigh.push_back({cell.column, offered.high});
                }
            }
            if (!row.byLow.empty()) {
                std::ranges::sort(row.byLow, {}, &Edge::height);
                std::ranges::sort(row.byHigh, {}, &Edge::height);
                m_rows.push_back(std::move(row));
            }
        }
    }

    // Levels come one after another from the lowest.
    void StartLevel(std::size_t index) {
        m_level = index;
        const float level = m_levels[index];
        for (Row& row : m_rows) {
            for (; row.entered < row.byLow.size() && row.byLow[row.entered].height <= level; ++row.entered) {
                row.within.Insert(static_cast<std::size_t>(row.byLow[row.entered].column));
            }
            for (; row.left < row.byHigh.size() && row.byHigh[row.left].height < level; ++row.left) {
                row.within.Erase(static_cast<std::size_t>(row.byHigh[row.left].column));
            }
        }
        m_next = 0;
        m_row = -1;
        m_current = nullptr;
    }

    // Brings the level up to `cell`, whose lines are drawn next: the rows before it are done, and its own row
    // has been started and offered the labels of the hidden cells before it.
    void Reach(Node cell) {
        if (cell.row != m_row) {
            FinishRow();
            while (m_next < m_rows.size() && m_rows[m_next].row < cell.row) {
                StartRow(m_rows[m_next].row);
                FinishRow();
            }
            StartRow(cell.row);
        }
        OfferBefore(cell.column);
        m_column = cell.column + 1;
    }

    // Does the rows of the level that are left.
    void FinishLevel() {
        FinishRow();
        while (m_next < m_rows.size()) {
            StartRow(m_rows[m_next].row);
            FinishRow();
        }
        m_row = -1;
        m_current = nullptr;
    }

private:
    struct Edge {
        int column;
        float height;
    };
    struct Row {
        int row;
        std::vector<Edge> byLow;  // the cells, by the lowest height at which a level may offer a label
        std::vector<Edge> byHigh;
        IndexSet within;  // the columns of the cells that the level lies within
        std::size_t entered = 0;
        std::size_t left = 0;
    };

    void StartRow(int row) {
        m_labels.StartRow(row);
        m_row = row;
        m_column = 0;
        m_current = nullptr;
        if (m_next < m_rows.size() && m_rows[m_next].row == row) {
            m_current = &m_rows[m_next++];
        }
    }

    void FinishRow() { OfferBefore(std::numeric_limits<int>::max()); }

    // Offers the labels of the hidden cells of the row from m_column up to `end`, where it would take them.
    void OfferBefore(int end) {
        if (!m_current) {
            return;
        }
        const float level = m_levels[m_level];
        for (std::optional<int> first = m_labels.FirstTaken(); first; first = m_labels.FirstTaken()) {
            const std::size_t column =
                m_current->within.Next(static_cast<std::size_t>(std::max(*first, m_column)));
            if (column >= static_cast<std::size_t>(std::min(end, m_columns))) {
                break;
            }
            m_column = static_cast<int>(column) + 1;
            const Node cell{m_current->row, static_cast<int>(column)};
            if (m_level % m_cells.Stride(cell) != 0) {
                continue;
            }
            const CellHeights heights = m_grid.HeightsOf(cell);
            if (MayCut(heights, level, level)) {
                OfferCellLabel(m_grid, cell, heights, level, m_labels);
            }
        }
    }

    const ContourGrid& m_grid;
    const CellLevels& m_cells;
    std::span<const float> m_levels;
    LevelLabels& m_labels;
    int m_columns;            // of cells in a row
    std::vector<Row> m_rows;  // the labelled rows with hidden cells, from the first
    std::size_t m_level = 0;
    std::size_t m_next = 0;    // of m_rows, the first that the level has not started
    Row* m_current = nullptr;  // of m_rows, the row started, if it is one
    int m_row = -1;
    int m_column = 0;  // of the row started, the first cell not offered
};

void DrawLines(const PlotJob& job, const ContourGrid& grid, std::span<const float> levels, Size device) {
    const COLORREF color = job.xy.plot.outlineColor;
    job.recorder.SelectPen(Pen::Solid(color == QGCOLOR_AUTO ? job.chart.work.colors.graphFore : color));
    LevelLabels labels(job, grid);
    const CellLevels cells(grid, levels, device, &labels);
    HiddenLabels hidden(grid, cells, levels, labels);
    bool started = false;
    cells.Walk(
        std::nullopt,
        [&](std::size_t index) {
            if (std::exchange(started, true)) {
                hidden.FinishLevel();
            }
            hidden.StartLevel(index);
        },
        [&](std::size_t index, Node cell) {
            hidden.Reach(cell);
            const float level = levels[index];
            const CellHeights heights = grid.HeightsOf(cell);
            if (MayCut(heights, level, level)) {
                DrawCellLines(job.recorder, grid, cell, heights, level, labels);
            }
        });
    if (started) {
        hidden.FinishLevel();
    }
}

// Paints the pieces of a band's cells. A piece of one point has nothing to fill, and one just as the last,
// in the same colour, would paint the same pixels again: that is how the cells of a flat stretch, or of nodes
// that all stand at one place, come out.
class BandPainter {
public:
    BandPainter(Recorder& recorder, const ContourGrid& grid) : m_recorder(recorder), m_grid(grid) {}

    void StartBand(COLORREF color) {
        m_recorder.SelectPen(Pen::Solid(color));
        m_recorder.SelectBrush(Brush::Solid(color));
        m_lastSize = 0;
    }

    void Fill(Node cell, const CellPoints& piece) {
        if (piece.size() < 2) {
            return;
        }
        std::array<Point, CellPoints::kCapacity> polygon;
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const auto at = m_grid.Place(cell, piece[i]);
            if (!at) {
                return;
            }
            polygon[i] = *at;
        }
        const auto shape = std::span(polygon).first(piece.size());
        if (shape.size() == m_lastSize && std::ranges::equal(shape, std::span(m_last).first(m_lastSize))) {
            return;
        }
        m_recorder.Polygon(shape);
        std::ranges::copy(shape, m_last.begin());
        m_lastSize = shape.size();
    }

private:
    Recorder& m_recorder;
    const ContourGrid& m_grid;
    std::array<Point, CellPoints::kCapacity> m_last{};
    std::size_t m_lastSize = 0;
};

}  // namespace

void DrawContourPlot(const PlotJob& job) {
    const Interval& range = job.xy.extents.z;
    const double step = job.xy.layout.contourZ.steps.MajorUnits();
    const double first = FirstContourLevel(range.min, step, job.xy.axisOptions.gridFromMinimum != 0);
    const std::vector<float> levels = ContourLevels(first, range.max, step);
    const ContourGrid grid(job);
    const Size device = ShownSize(job.canvas, job.chart.layout.image);
    if (job.method.painter == Painter::ContourLines) {
        DrawLines(job, grid, levels, device);
        return;
    }
    const CellLevels cells(grid, levels, device, nullptr);
    const auto step32 = static_cast<float>(step);
    BandPainter painter(job.recorder, grid);
    cells.Walk(
        step32, [&](std::size_t band) { painter.StartBand(SubsetColorAt(job.chart, Saturate(band))); },
        [&](std::size_t band, Node cell) {
            const float top = BandTop(levels, band, cells.Stride(cell), step32);
            const CellHeights heights = grid.HeightsOf(cell);
            if (MayCut(heights, levels[band], top)) {
                const BandCut cut = CutBand(heights, levels[band], top);
                for (const CellPoints& piece : cut.Pieces()) {
                    painter.Fill(cell, piece);
                }
            }
        });
}

}  // namespace qg
