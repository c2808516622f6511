// Paints price figures from two to four subsets: boxes, lines with ticks, and candlesticks.
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "plot/BarWidth.h"
#include "plot/MethodPainters.h"
#include "plot/Series.h"

namespace qg {
namespace {

constexpr double kAutomaticGroup = 0.5;  // points
constexpr int kMaxShadowDistance = 10;

// The values of a figure, in the order of their subsets. The close of QGHL_CLOSE is in the place of the open.
enum Value : std::size_t { kHigh, kLow, kOpen, kClose, kMaxValues };

// The figure at one point.
struct Figure {
    int left = 0;
    int right = 0;
    int half = 0;  // the line stands this far from the left edge
    std::array<int, kMaxValues> y{};

    Figure Moved(Point offset) const {
        Figure moved{SatAdd(left, offset.x), SatAdd(right, offset.x), half, y};
        for (int& height : moved.y) {
            height = SatAdd(height, offset.y);
        }
        return moved;
    }

    Rect Between(Value a, Value b) const { return {left, y[a], right, y[b]}; }
    int Center() const { return SatAdd(left, half); }

    // The level line of a value, as a rectangle without height that starts at its outer end.
    Rect Tick(int style, std::size_t value) const {
        if (style == QGHL_OPENCLOSE && value == kOpen) {
            return {left, y[value], Center(), y[value]};
        }
        if (style == QGHL_OPENCLOSE && value == kClose) {
            return {right, y[value], SatSub(right, half), y[value]};
        }
        return {left, y[value], right, y[value]};
    }
};

// The values first .. end - 1 are shown as ticks.
struct TickedValues {
    std::size_t first = 0;
    std::size_t end = 0;
};

constexpr TickedValues TicksOf(int style) {
    switch (style) {
        case QGHL_LINE:
            return {kHigh, kOpen};
        case QGHL_CLOSE:
            return {kOpen, kClose};
        case QGHL_OPENCLOSE:
            return {kOpen, kMaxValues};
        default:
            return {};
    }
}

struct FigureTools {
    Pen line;
    std::array<Pen, kMaxValues> ticks;
    COLORREF rising = kBlack;
    COLORREF falling = kBlack;
};

struct LineWidth {
    int units = 1;
    int pixels = 1;  // with even pen widths
};

// High/low figures have widths of their own for the line types.
LineWidth WidthOf(const ChartLayout& layout, int lineType) {
    switch (lineType) {
        case QGLT_EXTRATHIN:
            return {layout.thinLineWidth, 1};
        case QGLT_GRIDTICK:
            return {SatMul(layout.thinLineWidth, 2), 2};
        case QGLT_GRIDLINE:
            return {SatMul(layout.thinLineWidth, 3), 3};
        case QGLT_MEDIUMTHIN:
            return {Scale(layout.thickLineWidth, 0.6F), 4};
        case QGLT_MEDIUMTHICK:
            return {Scale(layout.thickLineWidth, 1.2F), 5};
        case QGLT_EXTRATHICK:
            return {Scale(layout.thickLineWidth, 1.8F), 6};
        default:
            return {};
    }
}

// The pen widths of upright and of level lines.
Size PenWidths(const PlotJob& job, const PlottedSubset& first) {
    const LineWidth width = WidthOf(job.chart.layout, job.chart.subsetStyles.lineStyles.GetAt(first.number));
    const Size client = job.canvas.ClientSize();
    if (job.chart.style.evenPenWidths == 0 || first.hasPointColors || job.canvas.IsExport() ||
        client.width <= 0 || client.height <= 0) {
        return {width.units, width.units};
    }
    return {kImageExtent * width.pixels / client.width, kImageExtent * width.pixels / client.height};
}

double FigureWidth(const PlotJob& job) {
    // The host's pixel count also serves as the least half width, taken as image units.
    const double least = 2.0 * std::max(job.xy.plot.fixedBarPixels, 1);
    return GroupWidthOnDevice(job, std::max(least, RequestedGroupWidth(job, kAutomaticGroup)));
}

class HighLowPainter {
public:
    explicit HighLowPainter(const PlotJob& job)
        : m_job(job),
          m_first(job.subsets.front()),
          m_style(HasSubsetMethods(job.xy)
                      ? job.method.highLowStyle
                      : job.xy.y[static_cast<std::size_t>(job.axis.number)].highLowStyle),
          m_tools(job),
          m_mapping(MappingFor(job.chart, job.xy, CodedAxes(job, m_first))),
          m_clamp(job.xy),
          m_width(FigureWidth(job)),
          m_penWidths(PenWidths(job, m_first)),
          m_reach(CalcPointSymbolSize(job.chart.layout.image, job.xy.plot.pointSize)),
          m_trail(job.chart.layout.graph) {
        for (int value = 0; value < std::max(HighLowSubsets(m_style), 2); ++value) {
            m_series.emplace_back(job, SatAdd(m_first.number, value));
        }
    }

    void Paint() {
        const Point shadow =
            ShadowOffset(m_job.chart.layout.image, std::min(ToInt(m_width / 4), kMaxShadowDistance));
        for (const int position : HeldPositions()) {
            std::optional<Figure> figure = FigureAt(position);
            if (!figure) {
                continue;
            }
            // Equal values are set one unit apart, or the body or line between them would vanish.
            if (m_style == QGHL_CANDLESTICK && figure->y[kOpen] == figure->y[kClose]) {
                ++figure->y[kClose];
            }
            if (m_job.HasShadows()) {
                Draw(figure->Moved(shadow), FigureTools{});
            }
            if (figure->y[kHigh] == figure->y[kLow]) {
                ++figure->y[kLow];
            }
            const int point = m_job.points[position];
            Draw(*figure, ToolsAt(point));
            if (m_job.CollectsHotSpots()) {
                RecordHotSpots(*figure, point);
            }
            if (!m_job.HasShadows() && m_job.LabelsAvoid(m_first)) {
                Reserve(*figure);
            }
        }
    }

private:
    // A figure needs all its values: the points where each subset has one, from a scan of the values.
    std::vector<int> HeldPositions() const {
        std::vector<int> held = m_series.front().HeldPositions();
        for (auto series = std::next(m_series.begin()); series != m_series.end() && !held.empty(); ++series) {
            std::vector<int> both;
            std::ranges::set_intersection(held, series->HeldPositions(), std::back_inserter(both));
            held = std::move(both);
        }
        return held;
    }

    std::optional<Figure> FigureAt(int position) const {
        const auto x = m_series.front().XAt(position);
        Figure figure;
        for (std::size_t value = 0; value < m_series.size(); ++value) {
            const auto y = m_series[value].YAt(position);
            if (!x || !y) {
                return std::nullopt;
            }
            const Position center = m_mapping.ToImage({*x, *y});
            const auto corner = m_clamp({center.x - m_width / 2, center.y});
            if (!corner) {
                return std::nullopt;
            }
            figure.left = corner->x;
            figure.y[value] = corner->y;
        }
        figure.right = SatAdd(figure.left, ToInt(m_width));
        figure.half = ToInt(m_width / 2);
        return figure;
    }

    // That of the graphed subset so many places after the first, or of the first if the axis has no more.
    COLORREF ColorOf(std::size_t value, int point) const {
        const std::size_t position = static_cast<std::size_t>(m_first.position) + value;
        const PlottedSubset& subset =
            position < m_job.axis.subsets.size() ? m_job.axis.subsets[position] : m_first;
        return m_first.hasPointColors ? m_job.BarColor(subset, point) : subset.color;
    }

    FigureTools ToolsAt(int point) const {
        const bool ownColors = m_job.xy.plot.highLowSubsetColors != 0;
        const bool ownFills = ownColors && !m_job.IsMonochrome();
        FigureTools tools;
        tools.line = Pen::Solid(ColorOf(kHigh, point), m_penWidths.width);
        for (std::size_t value = 0; value < kMaxValues; ++value) {
            tools.ticks[value] =
                ownColors ? Pen::Solid(ColorOf(value, point), m_penWidths.height) : tools.line;
        }
        tools.rising = ColorOf(ownFills || m_first.hasPointColors ? kClose : kHigh, point);
        tools.falling = ownFills ? ColorOf(kOpen, point) : m_job.chart.work.colors.graphBack;
        return tools;
    }

    void Draw(const Figure& figure, const FigureTools& tools) {
        Recorder& recorder = m_job.recorder;
        m_tools.SelectPen(tools.line);
        if (m_style == QGHL_BAR) {
            m_tools.SolidBrush(tools.rising);
            recorder.Rectangle(figure.Between(kHigh, kLow));
            return;
        }
        recorder.Line({figure.Center(), figure.y[kHigh]}, {figure.Center(), figure.y[kLow]});
        if (m_style == QGHL_CANDLESTICK) {
            m_tools.SolidBrush(figure.y[kClose] > figure.y[kOpen] ? tools.falling : tools.rising);
            recorder.Rectangle(figure.Between(kOpen, kClose));
        }
        for (auto [value, end] = TicksOf(m_style); value < end; ++value) {
            const Rect tick = figure.Tick(m_style, value);
            m_tools.SelectPen(tools.ticks[value]);
            recorder.Line(tick.TopLeft(), tick.BottomRight());
        }
    }

    Rect BandOf(const Figure& figure, std::size_t value) const {
        return figure.Tick(m_style, value).Normalized().Inflated(0, m_reach.height);
    }

    // A figure whose high meets that of the one before gets none at all.
    void RecordHotSpots(const Figure& figure, int point) {
        if (m_trail.MeetsLast(BandOf(figure, kHigh))) {
            return;
        }
        m_trail.Take(BandOf(figure, kHigh));
        for (std::size_t value = 0; value < m_series.size(); ++value) {
            const Rect band = BandOf(figure, value).Intersection(m_job.chart.layout.graph);
            if (!band.IsEmpty()) {
                m_job.canvas.HotSpots().Add(band, QGHS_DATAPOINT, SatAdd(m_first.number, Saturate(value)),
                                            point);
            }
        }
    }

    void Reserve(const Figure& figure) {
        LabelSpace& labels = m_job.canvas.Labels();
        if (m_style == QGHL_BAR) {
            labels.Occupy(figure.Between(kHigh, kLow).Normalized());
            return;
        }
        const Rect line{figure.Center(), figure.y[kHigh], figure.Center(), figure.y[kLow]};
        labels.Occupy(line.Normalized().Inflated(m_reach.width, m_reach.height));
        if (m_style == QGHL_CANDLESTICK) {
            labels.Occupy(figure.Between(kOpen, kClose).Normalized());
        }
        for (auto [value, end] = TicksOf(m_style); value < end; ++value) {
            labels.Occupy(BandOf(figure, value));
        }
    }

    const PlotJob& m_job;
    const PlottedSubset& m_first;
    int m_style;
    PlotTools m_tools;
    Mapping m_mapping;
    PositionClamp m_clamp;
    double m_width;
    Size m_penWidths;
    Size m_reach;  // of hot spots and reserved places round a line
    RectTrail m_trail;
    std::vector<Series> m_series;  // by value
};

}  // namespace

void DrawHighLowPlot(const PlotJob& job) {
    if (!job.xy.Role(job.subsets.front().number).comparison) {
        HighLowPainter(job).Paint();
    }
}

}  // namespace qg
