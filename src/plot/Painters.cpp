// Hands the subsets of every graphed axis to the painters of their plotting methods.
#include "plot/Painters.h"

#include <algorithm>
#include <optional>

#include "chart/image/DeviceGrid.h"
#include "plot/BarWidth.h"
#include "plot/MethodPainters.h"

namespace qg {
namespace {

// A line's lowest pixels may reach this fraction of the base font's height below its region.
constexpr int kClipOverhangDivisor = 12;

// Hosts read settings back as they were used, but only once a painter has used them.
void WriteBackLimits(const PlotJob& job, Painter painter, PlotSettings& plot) {
    // `plot` is the same object that the job reads through `job.xy`, so the painter called next
    // already works with the limited values. `painter` is the one really used, which can differ
    // from the method's own.
    constexpr int kMaxContourLabelSpacing = 9;
    constexpr int kMaxHighLowPixels = 20;
    const auto limit = [](auto& setting, auto low, auto high) { setting = std::clamp(setting, low, high); };

    if (painter == Painter::ContourLines || painter == Painter::ContourColors) {
        limit(plot.contourLabelSpacing, 0, kMaxContourLabelSpacing);
        return;
    }
    if (painter != Painter::Bar) {
        limit(plot.pointSize, QGSZ_SMALL, QGSZ_LARGE);
    }
    // Bars and high/low figures do not have their symbol density limited. On a graph their bar
    // width is limited instead, and a width of 0 is left as it is.
    if (painter != Painter::Bar && painter != Painter::HighLow) {
        limit(plot.shadowDepth, 0, kMaxSymbolDensity);
    } else if (job.IsGraph() && plot.barWidth != 0) {
        limit(plot.barWidth, kNarrowestGroup, kWidestGroup);
    }
    if (painter == Painter::HighLow) {
        // Only the upper end is a limit here: 35 becomes 20, while a negative value stays.
        limit(plot.fixedBarPixels, kIntMin, kMaxHighLowPixels);
    }
    // Any size other than small or large counts as medium.
    if (painter == Painter::Points && job.DrawsBubbles() && plot.bubbleSize != QGSZ_SMALL &&
        plot.bubbleSize != QGSZ_LARGE) {
        plot.bubbleSize = QGSZ_MEDIUM;
    }
}

// One such condition is enough to rule out the polyline painter. Point colours count for the whole
// chart, even if the list applies to other subsets than the job's.
bool NeedsPointByPoint(const PlotJob& job) {
    // 1e30 has no exact float and rounds to a slightly larger number. Comparing with the rounded
    // value lets a threshold that was itself stored as a float count as no gap.
    constexpr double kNoLineGapsAsFloat = static_cast<float>(kNoLineGaps);
    const XyState& xy = job.xy;
    return job.appending || (job.comparisonPass && job.chart.objectType == QGO_SGRAPH) ||
           xy.dates.sessionAxis != 0 || !job.chart.subsetStyles.pointColors.IsEmpty() || xy.mode.histogram ||
           xy.plot.nullDataGaps != 0 || xy.plot.lineGapThreshold < kNoLineGapsAsFloat;
}

// Takes the painter from PainterFor rather than from `job.method`, so a histogram of one subset
// arrives here as bars. Only the point painter gets a place for results.
void CallPainter(const PlotJob& job, Painter painter, XyResults& results) {
    switch (painter) {
        case Painter::Line:
            return NeedsPointByPoint(job) ? DrawLinePlot(job) : DrawPolylinePlot(job);
        case Painter::Stick:
        case Painter::Step:
        // DrawLinePlot tells a histogram by the chart's histogram mode, not by the painter.
        case Painter::Histogram:
            return DrawLinePlot(job);
        case Painter::Area:
        case Painter::Ribbon:
            return DrawAreaPlot(job);
        case Painter::StackedArea:
            return DrawStackedAreaPlot(job);
        case Painter::Bar:
            return DrawBarPlot(job);
        case Painter::Points:
            return DrawPointPlot(job, results.bestFit);
        case Painter::HighLow:
            return DrawHighLowPlot(job);
        case Painter::ContourLines:
        case Painter::ContourColors:
            return DrawContourPlot(job);
        case Painter::None:
            return;
    }
}

// The points first .. end - 1.
struct AppendedPoints {
    int first = 0;
    int end = 0;
};

// Paints one graphed axis: in full, or only its appended points.
class AxisDispatcher {
public:
    // `m_axis` copies the graphed subsets in their present order, so they must be sorted before a
    // dispatcher is made.
    AxisDispatcher(const ChartState& chart, XyState& xy, Canvas& canvas, int slot,
                   std::optional<AppendedPoints> appended)
        : m_chart(chart), m_xy(xy), m_canvas(canvas), m_axis(chart, xy, slot), m_appended(appended) {}

    void Paint() {
        if (HasSubsetMethods(m_xy)) {
            PaintBySubset();
            return;
        }
        const XyChoices& choices = m_xy.choices.working;
        const auto axis = static_cast<std::size_t>(m_axis.number);
        // Both runs get all subsets of the axis. The job's pass decides which of them
        // SubsetsInPass yields.
        Run(MethodOf(m_chart.objectType, choices.method[axis]), m_axis.subsets);
        if (choices.comparisonAsNormal == 0) {
            const PlotMethod method = MethodOf(m_chart.objectType, choices.comparisonMethod[axis]);
            m_xy.plot.comparisonPass = 0;
            // If the row is not meant for comparison subsets, there is no second run.
            if (method.comparison) {
                Run(method, m_axis.subsets, Pass::Comparison);
            }
        }
    }

private:
    enum class Pass { Main, Comparison };
    using Subsets = std::span<const PlottedSubset>;

    int CodeOf(const PlottedSubset& subset) const { return SubsetCode(m_xy, subset.number).method; }
    PlotMethod RowOf(const PlottedSubset& subset) const {
        return MethodOf(m_chart.objectType, CodeOf(subset));
    }

    // Walks the subsets from back to front and gives each painter as many as one call can take.
    // SubsetsTaken returns at least 1, so the loop always advances.
    void PaintBySubset() {
        const auto isStackedArea = [&](const PlottedSubset& subset) {
            return RowOf(subset).painter == Painter::StackedArea;
        };
        for (Subsets rest = m_axis.subsets; !rest.empty();) {
            const PlotMethod method = RowOf(rest.front());
            const std::size_t count = SubsetsTaken(method, rest);
            if (method.painter != Painter::StackedArea) {
                Run(method, rest.first(count));
            } else if (std::ranges::none_of(rest.subspan(count), isStackedArea)) {
                Run(method, m_axis.subsets);  // the whole pile is painted in the turn of its top layer
            }
            rest = rest.subspan(count);
        }
    }

    // How many of the subsets, from the first, one call of the painter disposes of.
    std::size_t SubsetsTaken(const PlotMethod& method, Subsets subsets) const {
        switch (method.painter) {
            case Painter::HighLow:
                // A figure near the end of the list makes do with what is left: a style that wants
                // three subsets takes two if only two remain.
                return std::clamp<std::size_t>(HighLowSubsets(method.highLowStyle), 1, subsets.size());
            case Painter::Bar:
            case Painter::ContourLines:
            case Painter::ContourColors: {
                // Neighbours with the same method code go to the painter together. Codes 5, 5, 7,
                // 5 give runs of two, one and one, so equal codes that are apart are not joined.
                const auto differs = [&](const PlottedSubset& subset) {
                    return CodeOf(subset) != CodeOf(subsets.front());
                };
                return static_cast<std::size_t>(std::ranges::find_if(subsets, differs) - subsets.begin());
            }
            default:
                return 1;
        }
    }

    Painter PainterFor(const PlotMethod& method) const {
        // Stacked areas are painted on one axis only. If the stacked axis is not graphed, the
        // first slot takes its place.
        const bool isStackedAxis = m_axis.slot == m_xy.graphed.SlotOf(m_xy.extents.stackedAxis).value_or(0);
        if ((m_appended && !method.extendable) ||
            (method.stacking != Stacking::None && m_xy.plot.noStackedMethods != 0) ||
            (method.painter == Painter::StackedArea && !isStackedAxis)) {
            return Painter::None;
        }
        // The number of subsets is that of the whole chart, not of this axis.
        return method.painter == Painter::Histogram && m_xy.graphed.subsets.size() == 1 ? Painter::Bar
                                                                                        : method.painter;
    }

    // A connected method starts one point early, to join the new points to the old.
    IndexList AppendedFor(const PlotMethod& method) const {
        // Requires `m_appended`. With new points 100..102, a connected method gets the run of four
        // from 99. At point 0 there is nothing earlier to join.
        const int first = std::max(m_appended->first - (method.Connected() ? 1 : 0), 0);
        return IndexList::Run(first, m_appended->end - first);
    }

    void Run(const PlotMethod& method, Subsets subsets, Pass pass = Pass::Main) {
        const Painter painter = PainterFor(method);
        if (painter == Painter::None || subsets.empty()) {
            return;
        }
        // The job refers to this list instead of copying it, so it must live until the painter
        // returns.
        const IndexList appended = m_appended ? AppendedFor(method) : IndexList();
        const PlotJob job{.chart = m_chart,
                          .xy = m_xy,
                          .canvas = m_canvas,
                          .recorder = m_canvas.Layer(Layer::Plot),
                          .axis = m_axis,
                          .method = method,
                          .subsets = subsets,
                          .points = m_appended ? appended : m_xy.graphed.points,
                          .appending = m_appended.has_value(),
                          .comparisonPass = pass == Pass::Comparison || m_xy.plot.comparisonPass != 0};
        // Runs before the stop test, so the settings are written back even if nothing is drawn.
        WriteBackLimits(job, painter, m_xy.plot);
        // Painters call nobody who could ask them to stop, so one test serves for the whole job.
        if (m_chart.status.stopDrawing == 0) {
            // An earlier painter may have left the layer opaque through BackHatches, which would
            // fill the gaps of hatches and broken lines.
            job.recorder.SetBkMode(TRANSPARENT);
            CallPainter(job, painter, m_xy.results);
        }
    }

    const ChartState& m_chart;
    XyState& m_xy;
    Canvas& m_canvas;
    PlottedAxis m_axis;
    // Empty when the axis is painted in full.
    std::optional<AppendedPoints> m_appended;
};

// A polar graph has a circle for its first axis only.
int PaintedSlots(const ChartState& chart, const XyState& xy) {
    return chart.objectType == QGO_PGRAPH ? std::min(xy.graphed.Slots(), 1) : xy.graphed.Slots();
}

}  // namespace

void PaintData(const ChartState& chart, XyState& xy, Canvas& canvas) {
    const bool clips = chart.objectType != QGO_PGRAPH;
    // Has to come before the loop, because each dispatcher takes over the order it finds.
    SortByDrawPriority(xy);
    for (int slot = 0; slot < PaintedSlots(chart, xy); ++slot) {
        if (clips) {
            // A copy, so that the overhang added below does not alter the layout. A base font 24
            // high adds 2 units.
            Rect box = xy.layout.slots[static_cast<std::size_t>(slot)].region;
            box.bottom = SatAdd(box.bottom, chart.layout.baseFont.height / kClipOverhangDivisor);
            ClipToBox(chart, canvas, box);
        }
        AxisDispatcher(chart, xy, canvas, slot, std::nullopt).Paint();
    }
    if (clips) {
        ClipToImage(chart, canvas);
    }
}

void PaintAppendedPoints(const ChartState& chart, XyState& xy, Canvas& canvas, int first, int count) {
    // The end is reckoned from `first` as given, so first -2 with count 5 yields points 0..2. With
    // 100 points, first 98 and count 5 yield 98 and 99. The sum saturates, so a huge count cannot
    // wrap round.
    const AppendedPoints appended{std::max(first, 0), std::min(SatAdd(first, count), chart.data.points)};
    if (appended.end <= appended.first) {
        return;
    }
    // No clip is set here; jobs for appended points get a LineClamp bounded by the graph instead.
    // The subsets are not sorted again either, but keep the order they have.
    for (int slot = 0; slot < PaintedSlots(chart, xy); ++slot) {
        AxisDispatcher(chart, xy, canvas, slot, appended).Paint();
    }
}

}  // namespace qg
