// Paints the Z data over the grid of subsets by points, as lines of equal value or as coloured bands.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <tuple>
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

    // A row is taken to have one Y value. A crossing no way along its edge, as on an edge whose ends are both
    // at the level, is the corner itself, and one all the way along it is the far corner, whatever lies at
    // the edge's other end. Any other place on an edge that runs from an infinite value lies infinitely far
    // out too, as it does on one that runs to it.
    std::optional<Point> Place(Node cell, const CellPoint& point) const {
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
        return m_clamp(m_linear ? m_linear->ToImage(value) : m_mapping.ToImage(value));
    }

    // Whether Place gives the point of the corner `from`.
    static bool AtCorner(const CellPoint& point) {
        return point.IsCorner() || static_cast<float>(point.fraction) == 0;
    }

    // Whether the node's X and Y are numbers.
    bool HasPosition(Node node) const {
        const DataPoint value = ValueAt(node);
        return !std::isnan(value.x) && !std::isnan(value.y);
    }

private:
    DataPoint ValueAt(Node node) const {
        return {m_x.At(node.row, node.column), m_y.At(node.row, node.column)};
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

    struct LevelText {
        double level = 0;
        std::string text;
        Size size;
    };

    // The line of `level` starts at `at`, in this column of the row. Gives the text where the row takes it
    // and its place is free, which is then claimed for it; the caller writes it.
    const LevelText* Offer(int column, Point at, double level) {
        const std::int64_t reached = std::int64_t{column} * kStepsPerCell + kStepsPerCell - 1;
        if (!m_rowIsLabelled || reached - m_lastLabel < m_distance || !MayTake(column)) {
            return nullptr;
        }
        m_lastLabel = reached;
        const LevelText& label = TextOf(level);
        // The place that is claimed lies above and right of the text; hosts' pictures rely on its spacing.
        return m_job.canvas.Labels().OccupyIfFree(
                   Rect::FromSize(at - Point{0, label.size.height}, label.size))
                   ? &label
                   : nullptr;
    }

private:
    static constexpr int kStepsPerCell = 5;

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
                   double level) {
    const LevelCut cut = CutLevel(heights, level);
    if (cut.crossings.empty()) {
        return;
    }
    CellPlaces place(grid, cell);
    for (std::size_t line = 0; line < cut.LineCount(); ++line) {
        const auto from = place(cut.crossings[2 * line]);
        const auto to = place(cut.crossings[2 * line + 1]);
        // A line as long as the image has been clamped out of its true direction.
        if (from && to && IsWithin(*from, *to, kImageExtent - 1)) {
            recorder.Line(*from, *to);
        }
    }
}

// Offers the label of the level's line in the cell, which starts at its first crossing.
const LevelLabels::LevelText* OfferCellLabel(const ContourGrid& grid, Node cell, const CellHeights& heights,
                                             double level, LevelLabels& labels, Point& at) {
    const LevelCut cut = CutLevel(heights, level);
    if (cut.crossings.empty()) {
        return nullptr;
    }
    const auto start = grid.Place(cell, cut.crossings[0]);
    if (!start) {
        return nullptr;
    }
    at = *start;
    return labels.Offer(cell.column, *start, level);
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

// Of the levels from `first` to before `end`, those whose lines a cell of the stride draws: every stride-th,
// counted from the first of all.
struct DrawnLevels {
    std::size_t stride;

    std::size_t Count(std::size_t first, std::size_t end) const {
        return first >= end ? 0 : (end - 1) / stride + 1 - (first + stride - 1) / stride;
    }
    std::optional<std::size_t> First(std::size_t first, std::size_t end) const {
        const std::size_t multiple = (first + stride - 1) / stride * stride;
        return multiple < end ? std::optional(multiple) : std::nullopt;
    }
    std::optional<std::size_t> Last(std::size_t first, std::size_t end) const {
        const std::size_t multiple = end == 0 ? 0 : (end - 1) / stride * stride;
        return end > first && multiple >= first ? std::optional(multiple) : std::nullopt;
    }
};

// The first level at or above `height`, or with `above`, the first above it. Levels are evenly spaced, but
// for their rounding, so the search looks first where the spacing puts the height.
std::size_t LevelAt(std::span<const float> levels, float height, bool above) {
    const auto before = [&](float level) { return above ? level <= height : level < height; };
    const std::size_t count = levels.size();
    if (count >= 2 && std::isfinite(height)) {
        const double spacing =
            (static_cast<double>(levels.back()) - levels.front()) / static_cast<double>(count - 1);
        const double guess = (height - static_cast<double>(levels.front())) / spacing;
        const auto guessed = static_cast<std::size_t>(std::clamp(guess, 0.0, static_cast<double>(count)));
        const std::size_t from = guessed > 2 ? guessed - 2 : 0;
        const std::size_t to = std::min(count, guessed + 2);
        if ((from == 0 || before(levels[from - 1])) && (to == count || !before(levels[to]))) {
            std::size_t at = from;
            while (at < to && before(levels[at])) {
                ++at;
            }
            return at;
        }
    }
    return static_cast<std::size_t>(std::ranges::partition_point(levels, before) - levels.begin());
}

// The levels that meet heights from `low` to `high`: from the first to before the second.
std::pair<std::size_t, std::size_t> LevelsMeeting(std::span<const float> levels, float low, float high) {
    return {LevelAt(levels, low, false), LevelAt(levels, high, true)};
}

// A cell that lies within one column of pixels, or one row, whose lines are drawn as lines along it: upright
// in a column, flat in a row.
enum class Span : std::uint8_t { None, Upright, Flat };

// The pixel that the device shows a place on the image in, one way: image units are rounded to pixels.
double PixelOf(double at, int extent) {
    return std::floor(at * extent / kImageExtent + 0.5);
}

// Of lines that run side by side, where they lie along the cell and where across it, and whether they paint
// the pixels at their ends: a line leaves the pixel where it ends unpainted.
struct Stretch {
    int low;
    int high;
    int across;
    bool lowPainted;
    bool highPainted;
};

// Where along a cell narrower than a pixel its lines at the levels from `from` to before `end` paint: each
// line crosses the cell from one edge to another, and so paints the pixels between its ends. Between two
// heights of its corners a level crosses the same edges, and its ends move evenly from level to level, so the
// lines of such a stretch of levels paint no more than the pixels from their lowest end to their highest, and
// all of those as long as the lines of neighbouring levels drawn lie within a pixel of each other. Gives each
// stretch's ends, in image units along the cell, or false where two neighbouring lines lie further apart.
bool SpanStretches(const ContourGrid& grid, Node cell, const CellHeights& heights,
                   std::span<const float> levels, const DrawnLevels& drawn, Span span, Size device,
                   std::size_t from, std::size_t end, std::vector<Stretch>* stretches) {
    const bool upright = span == Span::Upright;
    const int extent = upright ? device.height : device.width;
    // Less than a pixel, as the ends of lines are rounded to image units.
    const double pixel = 0.9 * kImageExtent / extent;
    struct Ends {
        std::array<std::pair<double, double>, 2> lines{};
        std::array<int, 2> across{};
        std::size_t count = 0;
    };
    const auto endsAt = [&](std::size_t index) -> std::optional<Ends> {
        const LevelCut cut = CutLevel(heights, levels[index]);
        Ends ends;
        for (; ends.count < cut.LineCount(); ++ends.count) {
            const auto a = grid.Place(cell, cut.crossings[2 * ends.count]);
            const auto b = grid.Place(cell, cut.crossings[2 * ends.count + 1]);
            if (!a || !b) {
                return std::nullopt;
            }
            ends.lines[ends.count] =
                upright ? std::pair<double, double>(a->y, b->y) : std::pair<double, double>(a->x, b->x);
            ends.across[ends.count] = upright ? a->x : a->y;
        }
        return ends;
    };
    std::array<float, 4> corners{};
    std::ranges::transform(heights, corners.begin(), [](double h) { return static_cast<float>(h); });
    std::ranges::sort(corners);
    std::array<std::pair<std::size_t, std::size_t>, 4> atCorners{};  // the levels at each height
    std::ranges::transform(corners, atCorners.begin(), [&](float h) { return LevelsMeeting(levels, h, h); });
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        if (corner > 0 && corners[corner - 1] == corners[corner]) {
            continue;
        }
        const auto [atFirst, atEnd] = atCorners[corner];
        const auto above = static_cast<std::size_t>(
            std::ranges::find_if(corners, [&](float h) { return h > corners[corner]; }) - corners.begin());
        // The levels at the corner's height, and those between it and the next.
        const std::array<std::pair<std::size_t, std::size_t>, 2> stretchesOf{
            std::pair(atFirst, atEnd),
            std::pair(atEnd, above < corners.size() ? atCorners[above].first : atEnd)};
        for (auto [first, past] : stretchesOf) {
            first = std::max(first, from);
            past = std::min(past, end);
            const auto firstDrawn = drawn.First(first, past);
            if (!firstDrawn) {
                continue;
            }
            const auto low = endsAt(*firstDrawn);
            const auto high = endsAt(*drawn.Last(first, past));
            if (!low || !high || low->count != high->count) {
                return false;
            }
            const auto steps = static_cast<double>(drawn.Count(first, past) - 1);
            for (std::size_t line = 0; line < low->count; ++line) {
                const auto [a0, b0] = low->lines[line];
                const auto [a1, b1] = high->lines[line];
                if (a0 == b0 && a1 == b1) {
                    // Every line of the stretch runs across the cell within its pixel, and so paints none.
                    continue;
                }
                if (stretches) {
                    const double lowest = std::min({a0, b0, a1, b1});
                    const double highest = std::max({a0, b0, a1, b1});
                    stretches->push_back({static_cast<int>(lowest), static_cast<int>(highest),
                                          low->across[line],
                                          PixelOf(std::min(a0, a1), extent) == PixelOf(lowest, extent),
                                          PixelOf(std::max(a0, a1), extent) == PixelOf(highest, extent)});
                }
                if (steps == 0) {
                    continue;
                }
                // From one level drawn to the next, each end moves by as much; the gaps between the lines of
                // neighbouring levels are widest at the first or last or where the ends pass each other.
                const double da = (a1 - a0) / steps;
                const double db = (b1 - b0) / steps;
                const auto gap = [&](double i) {
                    const double a = a0 + da * i;
                    const double b = b0 + db * i;
                    return std::max(std::min(a + da, b + db) - std::max(a, b),
                                    std::min(a, b) - std::max(a + da, b + db));
                };
                double widest = std::max(gap(0), gap(steps - 1));
                if (da != db) {
                    for (const double i : {(b0 - a0) / (da - db), (b0 - a0 + db - da) / (da - db)}) {
                        widest = std::max(widest, gap(std::clamp(i, 0.0, steps - 1)));
                    }
                }
                if (widest > pixel) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Whether the lines of a cell are drawn as lines along it: where it lies within one column of pixels or one
// row, and its lines paint what such lines do. A cell that draws only a few levels keeps them.
Span SpanOf(const ContourGrid& grid, Node cell, const std::array<Point, kCellCorners.size()>& corners,
            const CellHeights& heights, std::span<const float> levels, const DrawnLevels& drawn,
            Size device) {
    constexpr std::size_t kFewest = 3;
    const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
    const auto within = [](int from, int to, int extent) {
        return PixelOf(from, extent) == PixelOf(to, extent);
    };
    const Span span = within(left.x, right.x, device.width)    ? Span::Upright
                      : within(top.y, bottom.y, device.height) ? Span::Flat
                                                               : Span::None;
    if (span == Span::None || std::ranges::any_of(heights, [](double h) { return std::isnan(h); })) {
        return Span::None;
    }
    const auto [low, high] = std::ranges::minmax(heights);
    const auto [first, end] = LevelsMeeting(levels, static_cast<float>(low), static_cast<float>(high));
    if (drawn.Count(first, end) < kFewest ||
        !SpanStretches(grid, cell, heights, levels, drawn, span, device, 0, levels.size(), nullptr)) {
        return Span::None;
    }
    return span;
}

// The lowest and highest corner of each cell, row by row, and the stride of the levels drawn in each. The
// cells that each level may cut are gathered level by level, so that the walk costs what it draws rather
// than every level times every cell, however many levels pass over cells that they cannot cut.
class CellLevels {
public:
    // Cells that the picture cannot show are passed over, and with `spans`, so are those whose lines are
    // drawn as one along them.
    CellLevels(const ContourGrid& grid, std::span<const float> levels, Size device, bool spans = false)
        : m_levels(levels), m_columns(std::max(grid.Columns() - 1, 0)), m_spans(spans) {
        m_cells.reserve(static_cast<std::size_t>(std::max(grid.Rows() - 1, 0)) * m_columns);
        for (Node cell; cell.row + 1 < grid.Rows(); ++cell.row) {
            for (cell.column = 0; cell.column + 1 < grid.Columns(); ++cell.column) {
                m_cells.push_back(Measure(grid, cell, device));
            }
        }
    }

    int Columns() const { return static_cast<int>(m_columns); }

    // Of the levels, counted from the first of all, every how many-th is drawn in the cell.
    std::size_t Stride(Node cell) const { return At(cell).stride; }

    // Whether the picture cannot show the cell, which the walk passes over.
    bool IsHidden(Node cell) const { return At(cell).hidden; }

    // The cell's lowest and highest corner.
    std::pair<float, float> Range(Node cell) const { return {At(cell).low, At(cell).high}; }

    // How the cell's lines are drawn as one, which the walk then passes over.
    Span SpanOf(Node cell) const { return At(cell).span; }

    // The levels whose lines the cell draws.
    DrawnLevels Drawn(Node cell) const { return {Stride(cell)}; }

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
        Span span = Span::None;
    };
    static_assert(kMaxContourLevels <= std::numeric_limits<std::uint16_t>::max());
    // The list of a window of levels takes no more than a third of what the cells' records take, or some
    // millions of entries where a small grid has many levels.
    std::size_t MostGathered() const { return std::max(m_cells.size(), std::size_t{1} << 22); }

    const Cell& At(Node cell) const {
        return m_cells[static_cast<std::size_t>(cell.row) * m_columns + cell.column];
    }

    // A cell is measured by its corners that can be placed, as nothing is drawn at or towards the others: one
    // without two of them has no outline. A cell with a corner beyond the image, where it may have been held
    // at the edge of the positions allowed, draws every level: its outline there says nothing of how far
    // apart its levels lie. One wholly beyond an edge of the picture is hidden.
    Cell Measure(const ContourGrid& grid, Node cell, Size device) const {
        const std::span<const float> levels = m_levels;
        // A corner that is not a number meets no level, so the range is that of the others, and a cell
        // without any number has none.
        float low = std::numeric_limits<float>::infinity();
        float high = -std::numeric_limits<float>::infinity();
        const CellHeights heights = grid.HeightsOf(cell);
        for (const double height : heights) {
            if (!std::isnan(height)) {
                low = std::min(low, static_cast<float>(height));  // as the data holds them
                high = std::max(high, static_cast<float>(height));
            }
        }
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
        // A corner whose X or Y is not a number has nothing drawn at or towards it, so the cell is measured
        // by the others, their heights and their outline. One that has numbers but no place, as 0 on a
        // logarithmic axis, may have lines partway towards it anywhere. The corners measured, in order round
        // the cell, the last of them also taking the others' places.
        std::array<Point, kCellCorners.size()> corners;
        std::size_t placed = 0;
        float placedLow = std::numeric_limits<float>::infinity();
        float placedHigh = -std::numeric_limits<float>::infinity();
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            if (!grid.HasPosition(cell.Corner(corner))) {
                continue;
            }
            const auto at = grid.Place(cell, CellPoint{corner, corner, 0});
            if (!at) {
                return {low, high, 1};
            }
            std::fill(corners.begin() + static_cast<std::ptrdiff_t>(placed), corners.end(), *at);
            ++placed;
            if (!std::isnan(heights[corner])) {
                placedLow = std::min(placedLow, static_cast<float>(heights[corner]));
                placedHigh = std::max(placedHigh, static_cast<float>(heights[corner]));
            }
        }
        if (placed == 0) {
            return {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 1};
        }
        if (placed == 1) {
            return {low, high, 1};
        }
        if (placed < corners.size()) {
            count = levelsWithin(placedLow, placedHigh);
        }
        // Every line and piece of a cell lies between its corners, which a clamp moves no nearer the image.
        // Beyond an edge by a pixel and more, the device shows none of them.
        const Size margin{kImageExtent / device.width + 1, kImageExtent / device.height + 1};
        const auto allBeyond = [&](auto beyond) { return std::ranges::all_of(corners, beyond); };
        if (allBeyond([&](Point at) { return at.x < -margin.width; }) ||
            allBeyond([&](Point at) { return at.x > kImageExtent + margin.width; }) ||
            allBeyond([&](Point at) { return at.y < -margin.height; }) ||
            allBeyond([&](Point at) { return at.y > kImageExtent + margin.height; })) {
            return {low, high, 1, true};
        }
        if (std::ranges::any_of(corners, [](Point at) {
                return at.x < 0 || at.x > kImageExtent || at.y < 0 || at.y > kImageExtent;
            })) {
            return {low, high, 1};
        }
        // Where a corner was left out, the edges measured are not the cell's, and only their pixels count.
        constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
        const CellHeights edgeHeights =
            placed == corners.size() ? heights : CellHeights{kUnknown, kUnknown, kUnknown, kUnknown};
        const auto stride =
            static_cast<std::uint16_t>(CellLevelStride(count, corners, edgeHeights, levels, device));
        const Span span = m_spans && placed == corners.size()
                              ? qg::SpanOf(grid, cell, corners, heights, levels, {stride}, device)
                              : Span::None;
        return {low, high, stride, false, span};
    }

    // Calls `visit(level, cell)` for each cell, in the grid's order, and each of the levels from `first` to
    // `end` that it draws and whose lines, or band, its range lets through. A level's lines meet a cell
    // within its range; a band may reach it from the levels of one stride and one more below.
    template <typename Visit>
    void EachDrawn(std::optional<float> step, std::size_t first, std::size_t end, Visit&& visit) const {
        const std::size_t last = m_levels.size() - 1;
        for (std::size_t index = 0; index < m_cells.size(); ++index) {
            const Cell& cell = m_cells[index];
            if (cell.hidden || cell.span != Span::None) {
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
    bool m_spans;
    std::vector<Cell> m_cells;
};

// The heights at which a level crosses a cell: those of its edges whose ends are both numbers, as the data
// holds them. Such edges join up round the cell, so every level between the lowest and highest crosses one.
std::optional<std::pair<float, float>> CrossedRange(const CellHeights& heights) {
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();
    for (std::size_t corner = 0; corner < heights.size(); ++corner) {
        const double from = heights[corner];
        const double to = heights[(corner + 1) % heights.size()];
        if (!std::isnan(from) && !std::isnan(to)) {
            low = std::min({low, static_cast<float>(from), static_cast<float>(to)});
            high = std::max({high, static_cast<float>(from), static_cast<float>(to)});
        }
    }
    return low <= high ? std::optional(std::pair(low, high)) : std::nullopt;
}

// A label that the lines take, in the order that they are drawn: level by level, and within a level row by
// row and cell by cell.
struct PlannedLabel {
    std::size_t level;
    Node cell;
    Point at;
    std::string text;
    Size size;

    // Whether the label comes before the lines of the level in the cell. Those of its own cell come first.
    bool IsBefore(std::size_t other, Node of) const {
        return level != other       ? level < other
               : cell.row != of.row ? cell.row < of.row
                                    : cell.column < of.column;
    }
};

// Which labels the lines take, worked out before any line is drawn, as no line changes where one finds room.
// A row's labels are spaced by every cell whose lines its level crosses, on the picture or not, and only the
// cells where the row would take an offer are offered. So that this costs what the labels do, each labelled
// row keeps, for each stride of the levels that its cells draw, the cells that the level of the moment lies
// within, by column. A cell that the picture cannot show draws no lines and is offered every level that
// crosses it.
class LabelPlan {
public:
    LabelPlan(const ContourGrid& grid, const CellLevels& cells, std::span<const float> levels,
              LevelLabels& labels)
        : m_grid(grid), m_levels(levels), m_labels(labels), m_columns(cells.Columns()) {
        for (Node cell; cell.row + 1 < grid.Rows(); ++cell.row) {
            if (!labels.IsLabelled(cell.row)) {
                continue;
            }
            Row row{cell.row, {}};
            for (cell.column = 0; cell.column < m_columns; ++cell.column) {
                if (!labels.MayTake(cell.column)) {
                    continue;
                }
                const auto range = CrossedRange(grid.HeightsOf(cell));
                const auto [low, high] = cells.Range(cell);
                if (!range || std::max(range->first, low) > std::min(range->second, high)) {
                    continue;
                }
                const std::size_t stride = cells.IsHidden(cell) ? 1 : cells.Stride(cell);
                auto group = std::ranges::find(row.groups, stride, &Group::stride);
                if (group == row.groups.end()) {
                    row.groups.push_back({stride, {}, {}, IndexSet(static_cast<std::size_t>(m_columns))});
                    group = row.groups.end() - 1;
                }
                group->byLow.push_back({cell.column, std::max(range->first, low)});
                group->byHigh.push_back({cell.column, std::min(range->second, high)});
            }
            for (Group& group : row.groups) {
                std::ranges::sort(group.byLow, {}, &Edge::height);
                std::ranges::sort(group.byHigh, {}, &Edge::height);
            }
            if (!row.groups.empty()) {
                m_rows.push_back(std::move(row));
            }
        }
    }

    std::vector<PlannedLabel> Take() {
        std::vector<PlannedLabel> taken;
        for (std::size_t index = 0; index < m_levels.size(); ++index) {
            for (Row& row : m_rows) {
                TakeInRow(row, index, taken);
            }
        }
        return taken;
    }

private:
    struct Edge {
        int column;
        float height;
    };
    struct Group {
        std::size_t stride;
        std::vector<Edge> byLow;  // each cell's lowest crossed height
        std::vector<Edge> byHigh;
        IndexSet within;  // the columns of the cells that the level lies within
        std::size_t entered = 0;
        std::size_t left = 0;
    };
    struct Row {
        int row;
        std::vector<Group> groups;
    };

    // Levels come one after another from the lowest.
    void TakeInRow(Row& row, std::size_t index, std::vector<PlannedLabel>& taken) {
        const float level = m_levels[index];
        for (Group& group : row.groups) {
            for (; group.entered < group.byLow.size() && group.byLow[group.entered].height <= level;
                 ++group.entered) {
                group.within.Insert(static_cast<std::size_t>(group.byLow[group.entered].column));
            }
            for (; group.left < group.byHigh.size() && group.byHigh[group.left].height < level;
                 ++group.left) {
                group.within.Erase(static_cast<std::size_t>(group.byHigh[group.left].column));
            }
        }
        m_labels.StartRow(row.row);
        int column = 0;
        for (std::optional<int> first = m_labels.FirstTaken(); first; first = m_labels.FirstTaken()) {
            const auto from = static_cast<std::size_t>(std::max(*first, column));
            auto next = static_cast<std::size_t>(m_columns);
            for (const Group& group : row.groups) {
                if (index % group.stride == 0) {
                    next = std::min(next, group.within.Next(from));
                }
            }
            if (next >= static_cast<std::size_t>(m_columns)) {
                return;
            }
            column = static_cast<int>(next) + 1;
            const Node cell{row.row, static_cast<int>(next)};
            const CellHeights heights = m_grid.HeightsOf(cell);
            Point at;
            if (!MayCut(heights, level, level)) {
                continue;
            }
            if (const auto* label = OfferCellLabel(m_grid, cell, heights, level, m_labels, at)) {
                taken.push_back({index, cell, at, label->text, label->size});
            }
        }
    }

    const ContourGrid& m_grid;
    std::span<const float> m_levels;
    LevelLabels& m_labels;
    int m_columns;            // of cells in a row
    std::vector<Row> m_rows;  // the labelled rows with cells that may take a label, from the first
};

// Draws the lines of the cells whose lines run within a pixel of each other, each cell's as one line along it
// from the lowest of their crossings to the highest, and those of neighbouring cells in a pixel as one. A
// label lies over the lines of the levels before it and under those after it, so where one lies over a cell,
// the cell's lines are drawn as one for each stretch of levels between the labels over it.
class SpanLines {
public:
    SpanLines(const ContourGrid& grid, const CellLevels& cells, std::span<const float> levels, Size device,
              std::span<const PlannedLabel> labels)
        : m_pixel{std::max(kImageExtent / device.width, 1), std::max(kImageExtent / device.height, 1)} {
        const LabelTiles tiles(labels, m_pixel);
        std::vector<std::size_t> over;
        for (Node cell; cell.row + 1 < grid.Rows(); ++cell.row) {
            for (cell.column = 0; cell.column < cells.Columns(); ++cell.column) {
                const Span span = cells.SpanOf(cell);
                if (span == Span::None) {
                    continue;
                }
                const CellHeights heights = grid.HeightsOf(cell);
                Rect box{kImageExtent, kImageExtent, 0, 0};
                for (std::size_t corner = 0; corner < kCellCorners.size(); ++corner) {
                    const Point at = grid.Place(cell, CellPoint{corner, corner, 0}).value_or(Point{});
                    box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                           std::max(box.bottom, at.y)};
                }
                Piece piece{0, span};
                tiles.Over(box, over);
                std::size_t from = 0;
                std::size_t slot = 0;
                for (const std::size_t label : over) {
                    const PlannedLabel& planned = labels[label];
                    // The levels up to the label's, and its own only where the cell comes no later.
                    const std::size_t end =
                        planned.IsBefore(planned.level, cell) ? planned.level : planned.level + 1;
                    piece.slot = slot;
                    Add(grid, cell, heights, cells.Drawn(cell), levels, device, piece, from, end);
                    from = std::max(from, end);
                    slot = label + 1;
                }
                piece.slot = slot;
                Add(grid, cell, heights, cells.Drawn(cell), levels, device, piece, from, levels.size());
            }
        }
        std::ranges::sort(m_pieces, [](const Piece& a, const Piece& b) {
            return std::tie(a.slot, a.span, a.column, a.from) < std::tie(b.slot, b.span, b.column, b.from);
        });
        Merge();
    }

    // Draws the lines that come before the first label, with slot 0, or right after the label before `slot`.
    void Draw(Recorder& recorder, std::size_t slot) const {
        auto at = std::ranges::lower_bound(m_pieces, slot, {}, &Piece::slot);
        for (; at != m_pieces.end() && at->slot == slot; ++at) {
            // A line leaves the pixel where it ends unpainted, so it runs from an end whose pixel is painted,
            // and on by a pixel where the other is too.
            const int pixel = at->span == Span::Upright ? m_pixel.height : m_pixel.width;
            int from = at->from;
            int to = at->to;
            if (at->fromPainted && at->toPainted) {
                to += pixel;
            } else if (at->toPainted) {
                std::swap(from, to);
            } else if (!at->fromPainted) {
                from += pixel;
                if (from >= to) {
                    continue;
                }
            }
            if (at->span == Span::Upright) {
                recorder.Line({at->across, from}, {at->across, to});
            } else {
                recorder.Line({from, at->across}, {to, at->across});
            }
        }
    }

private:
    struct Piece {
        std::size_t slot;
        Span span;
        int column = 0;  // of pixels, that an upright line stands in, or the row that a flat one lies in
        int across = 0;  // there, in image units
        int from = 0;
        int to = 0;
        bool fromPainted = false;
        bool toPainted = false;
    };

    // The labels that lie over each part of the image, by squares of it.
    class LabelTiles {
    public:
        LabelTiles(std::span<const PlannedLabel> labels, Size pixel) {
            m_tiles.resize(kSide * kSide);
            for (std::size_t index = 0; index < labels.size(); ++index) {
                const PlannedLabel& label = labels[index];
                // The text stands centred on its place and below it, and may reach a little further than
                // measured where its font is bolder or slanted.
                const Size margin{label.size.width / 2 + 2 * pixel.width,
                                  label.size.height / 2 + 2 * pixel.height};
                const Rect box{label.at.x - label.size.width / 2 - margin.width, label.at.y - margin.height,
                               label.at.x + label.size.width / 2 + margin.width,
                               label.at.y + label.size.height + margin.height};
                m_boxes.push_back(box);
                EachTile(m_tiles, box, [&](std::vector<std::size_t>& tile) { tile.push_back(index); });
            }
        }

        // The labels whose box meets `box`, in their order.
        void Over(const Rect& box, std::vector<std::size_t>& over) const {
            over.clear();
            EachTile(m_tiles, box, [&](const std::vector<std::size_t>& tile) {
                for (const std::size_t index : tile) {
                    const Rect& label = m_boxes[index];
                    if (label.left <= box.right && box.left <= label.right && label.top <= box.bottom &&
                        box.top <= label.bottom) {
                        over.push_back(index);
                    }
                }
            });
            std::ranges::sort(over);
            over.erase(std::ranges::unique(over).begin(), over.end());
        }

    private:
        static constexpr int kTile = 64;
        static constexpr int kSide = kImageExtent / kTile + 1;

        template <typename Tiles, typename Visit>
        static void EachTile(Tiles& tiles, const Rect& box, Visit&& visit) {
            const auto tile = [](int at) { return std::clamp(at, 0, kImageExtent) / kTile; };
            for (int row = tile(box.top); row <= tile(box.bottom); ++row) {
                for (int column = tile(box.left); column <= tile(box.right); ++column) {
                    visit(tiles[static_cast<std::size_t>(row) * kSide + static_cast<std::size_t>(column)]);
                }
            }
        }

        std::vector<std::vector<std::size_t>> m_tiles;
        std::vector<Rect> m_boxes;
    };

    // The lines of the levels from `from` to before `end` that the cell draws.
    void Add(const ContourGrid& grid, Node cell, const CellHeights& heights, const DrawnLevels& drawn,
             std::span<const float> levels, Size device, Piece piece, std::size_t from, std::size_t end) {
        m_stretches.clear();
        SpanStretches(grid, cell, heights, levels, drawn, piece.span, device, from, end, &m_stretches);
        const int extent = piece.span == Span::Upright ? device.width : device.height;
        for (const Stretch& stretch : m_stretches) {
            piece.column = static_cast<int>(PixelOf(stretch.across, extent));
            piece.across = stretch.across;
            piece.from = stretch.low;
            piece.to = stretch.high;
            piece.fromPainted = stretch.lowPainted;
            piece.toPainted = stretch.highPainted;
            m_pieces.push_back(piece);
        }
    }

    // Joins the lines of a slot that stand in the same pixel and meet or lie within a pixel of each other.
    void Merge() {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < m_pieces.size(); ++index) {
            const Piece& piece = m_pieces[index];
            if (kept > 0) {
                Piece& last = m_pieces[kept - 1];
                const int gap = piece.span == Span::Upright ? m_pixel.height : m_pixel.width;
                if (last.slot == piece.slot && last.span == piece.span && last.column == piece.column &&
                    piece.from <= last.to + gap) {
                    last.fromPainted = last.fromPainted || (piece.from == last.from && piece.fromPainted);
                    last.toPainted = piece.to > last.to    ? piece.toPainted
                                     : piece.to == last.to ? last.toPainted || piece.toPainted
                                                           : last.toPainted;
                    last.to = std::max(last.to, piece.to);
                    continue;
                }
            }
            m_pieces[kept++] = piece;
        }
        m_pieces.resize(kept);
    }

    Size m_pixel;  // in image units
    std::vector<Piece> m_pieces;
    std::vector<Stretch> m_stretches;
};

void DrawLines(const PlotJob& job, const ContourGrid& grid, std::span<const float> levels, Size device) {
    const COLORREF color = job.xy.plot.outlineColor;
    job.recorder.SelectPen(Pen::Solid(color == QGCOLOR_AUTO ? job.chart.work.colors.graphFore : color));
    LevelLabels labels(job, grid);
    const CellLevels cells(grid, levels, device, true);
    const std::vector<PlannedLabel> planned = LabelPlan(grid, cells, levels, labels).Take();
    const SpanLines spans(grid, cells, levels, device, planned);
    spans.Draw(job.recorder, 0);
    std::size_t next = 0;
    const auto writeBefore = [&](std::size_t index, Node cell) {
        for (; next < planned.size() && planned[next].IsBefore(index, cell); ++next) {
            job.recorder.Text(planned[next].at, planned[next].text);
            spans.Draw(job.recorder, next + 1);
        }
    };
    cells.Walk(
        std::nullopt,
        [&](std::size_t index) {
            writeBefore(index, Node{-1, 0});
        },
        [&](std::size_t index, Node cell) {
            writeBefore(index, cell);
            const float level = levels[index];
            const CellHeights heights = grid.HeightsOf(cell);
            if (MayCut(heights, level, level)) {
                DrawCellLines(job.recorder, grid, cell, heights, level);
            }
        });
    writeBefore(levels.size(), Node{});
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
    const CellLevels cells(grid, levels, device);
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
