// Paints lines, steps and sticks point by point, and the lines of a histogram.
#include <cmath>
#include <optional>

#include "plot/DataLabels.h"
#include "plot/MethodPainters.h"
#include "plot/Series.h"

namespace qg {
namespace {

// With station numbers the first two subsets are one survey, and the points of either carry the other's
// line across a gap. Looks back from `point` for a chain of such points whose links are all short enough.
bool CompanionBridgesGap(const PlotJob& job, const PlottedSubset& subset, const PlotPoint& point) {
    constexpr int kLookBack = 20;
    const double threshold = job.xy.plot.lineGapThreshold;
    const DataGrid xs = XValues(job.chart, job.xy);
    const DataGrid ys = YValues(job.chart, job.xy);
    // Subset 0 looks for company in subset 1, and any other subset looks in subset 0.
    const int companion = subset.number == 0 ? 1 : 0;
    // The left end of the chain so far. With a threshold of 5, a point at 12, a preceding point at
    // 0 and companion points at 8, 4 and -1, the links run 12 to 8, 8 to 4 and 4 to 0. Each is 4
    // long, so the gap is bridged.
    double reached = point.value.x;
    for (int position = point.position - 1; position >= std::max(point.position - kLookBack, 0); --position) {
        const int index = job.points.At(position);
        if (ys.IsNull(ys.At(companion, index))) {
            continue;
        }
        const double x = xs.At(companion, index);
        // The maximum ends the last link at the preceding point. A companion point further left
        // would otherwise stretch that link beyond the gap it has to cross.
        if (reached - std::max(x, point.precedingX) > threshold) {
            return false;
        }
        if (x <= point.precedingX) {
            break;
        }
        reached = x;
    }
    return true;
}

// Works in two passes over the job's subsets: DrawLine paints the lines and reserves the room they
// take, then Annotate puts labels and symbols on top. Both passes trace the points with the same
// mapping and clamp, so an annotation falls on the line it belongs to. The job is held by
// reference and must outlive the painter.
class LinePainter {
public:
    explicit LinePainter(const PlotJob& job)
        : m_job(job),
          m_tools(job),
          m_clamp(job.LineClamp()),
          m_marker(job.MarkerSize()),
          m_dot(job.DotSize()),
          m_hotSpots(job.chart.layout, job.canvas, m_marker, job.CollectsHotSpots()),
          m_obstacles(job.chart.layout, job.canvas, m_marker),
          m_spacer(job.xy.plot.shadowDepth) {}

    void Paint() {
        ForEachSubset([&](const PlottedSubset& subset) { DrawLine(subset); });
        // Created after the first pass, when the lines have already reserved their room. It stays
        // empty if the job labels no points, and Annotate tests for that.
        if (m_job.LabelsPoints()) {
            m_labels.emplace(m_job);
        }
        if (m_labels || m_job.ShowsSubsetSymbols()) {
            ForEachSubset([&](const PlottedSubset& subset) { Annotate(subset); });
        }
    }

private:
    bool IsHistogram() const { return m_job.xy.mode.histogram; }
    bool IsLevel(const PlottedSubset& subset) const {
        return IsHistogram() && m_job.xy.Role(subset.number).constant;
    }
    COLORREF InkOf(const PlottedSubset& subset) const {
        return m_job.InkOf(subset, m_job.chart.subsetStyles.lineStyles);
    }

    // A histogram leaves out the subsets whose role lists them on the right, in both passes.
    template <typename Draw>
    void ForEachSubset(Draw draw) {
        for (const PlottedSubset& subset : m_job.SubsetsInPass()) {
            if (!IsHistogram() || !m_job.xy.Role(subset.number).listedRight) {
                draw(subset);
            }
        }
    }

    // AxesOf does not set the session axis, so it is switched on here for strokes and annotations
    // alike.
    Mapping MappingOf(const PlottedSubset& subset) const {
        MappingChoice axes = m_job.AxesOf(subset);
        axes.session = true;
        return MappingFor(m_job.chart, m_job.xy, axes);
    }

    // A point is finished one step late, when the stroke to its successor has been drawn. Its
    // marker then covers the ends of both strokes, and it is known whether the point stands alone.
    void DrawLine(const PlottedSubset& subset) {
        COLORREF color = InkOf(subset);
        m_tools.LinePen(subset, color);
        if (IsLevel(subset)) {
            DrawLevel(subset);
            return;
        }
        m_tools.SolidBrush(kBlack);

        const Mapping mapping = MappingOf(subset);
        const bool colorsPoints = subset.hasPointColors && !IsHistogram();
        const bool reserves = m_job.LabelsAvoid(subset) && !IsHistogram();
        const bool finishes = (m_job.MarksPoints() || m_job.CollectsHotSpots()) && !IsHistogram();
        std::optional<Point> last;  // the point drawn last, which still lacks its marker and hot spot
        int lastIndex = 0;
        bool lastIsAlone = false;
        // Call this only while `last` holds a point. A point without a stroke on either side would
        // leave no trace, so it gets the subset's symbol, unless a marker shows it anyway.
        const auto finishLast = [&] {
            if (lastIsAlone && !m_job.MarksPoints()) {
                m_tools.Symbol(m_job.SymbolOf(subset), *last, m_dot, color);
            }
            if (finishes) {
                MarkPoint(subset, *last, lastIndex, color);
            }
        };

        Series::OrBinsOf(m_job, subset).Trace(mapping, m_clamp, [&](const PlotPoint& point) {
            if (colorsPoints) {
                color = m_job.PointColor(subset, point.index);
                m_tools.LinePen(subset, color);
            }
            // Comes before finishLast, so that this stroke lies under the marker of the point it
            // starts from.
            const bool isAlone = !DrawStroke(subset, mapping, point);
            if (last) {
                // The previous point is alone only if no stroke led to it and none leaves it. With
                // points A, B and C and a gap before C, the stroke to B clears A, B was joined
                // already, and C ends up as a single dot.
                lastIsAlone = lastIsAlone && isAlone;
                finishLast();
                if (reserves) {
                    Reserve(point.previous, point.at);
                }
            }
            // LineTo goes on from the current position, so a point that starts a line has to set
            // it first. Sticks never come here, as DrawStroke returns true for each of them.
            if (isAlone) {
                m_job.recorder.MoveTo(point.at);
            }
            last = point.at;
            lastIndex = point.index;
            lastIsAlone = isAlone;
        });
        // The final point has no successor to finish it. A subset without drawable points leaves
        // `last` empty, and nothing is done.
        if (last) {
            finishLast();
        }
    }

    // Draws what leads to the point. False if the point starts a new line instead.
    bool DrawStroke(const PlottedSubset& subset, const Mapping& mapping, const PlotPoint& point) {
        Recorder& recorder = m_job.recorder;
        // Each stick is a separate line to the baseline, or to the centre on a round mapping, so
        // gaps do not matter to it.
        if (m_job.method.painter == Painter::Stick) {
            recorder.Line(point.at, mapping.IsRound() ? m_job.xy.polarSquare.Center()
                                                      : Point{point.at.x, m_job.Baseline(mapping)});
            return true;
        }
        if (point.isFirst || BreaksBefore(subset, point)) {
            return false;
        }
        // The step runs level at the old height and then turns: from (10, 50) to (30, 20) it
        // passes through (30, 50).
        if (m_job.method.painter == Painter::Step) {
            recorder.LineTo({point.at.x, point.previous.y});
        }
        recorder.LineTo(point.at);
        return true;
    }

    bool BreaksBefore(const PlottedSubset& subset, const PlotPoint& point) const {
        const PlotSettings& plot = m_job.xy.plot;
        if (point.afterNull && plot.nullDataGaps != 0) {
            return true;
        }
        // The absolute distance lets a jump back in x break the line as well as a jump forward.
        if (plot.lineGapThreshold < kNoLineGaps &&
            std::abs(point.value.x - point.precedingX) > plot.lineGapThreshold) {
            // The companion is read from subset 0 or 1, so the data must have at least two
            // subsets.
            const bool hasCompanion =
                m_job.xy.axisOptions.stationNumbers != 0 && m_job.chart.data.subsets > 1;
            return !hasCompanion || !CompanionBridgesGap(m_job, subset, point);
        }
        return false;
    }

    void MarkPoint(const PlottedSubset& subset, Point at, int index, COLORREF color) {
        if (m_job.MarksPoints()) {
            if (!subset.hasPointColors) {
                m_tools.SolidPen(color);
            }
            m_tools.Symbol(QGPT_SOLIDCIRCLE, at, m_marker, color);
            // DrawLine may select the line pen just once per subset, so it is put back here for
            // the strokes that follow.
            m_tools.LinePen(subset, color);
        }
        m_hotSpots.Add(at, subset.number, index);
    }

    void Reserve(Point from, Point to) {
        if (m_job.method.painter != Painter::Step) {
            m_obstacles.Add(from, to);
            return;
        }
        LabelSpace& labels = m_job.canvas.Labels();
        // A step takes two boxes, one for each leg, widened across the leg by the marker's half
        // size. From (10, 50) to (30, 20) with a half size of 3, these are 10..30 by 47..53 and
        // 27..33 by 20..50. Normalized orders the edges when a leg runs left or up.
        labels.Occupy(Rect{from.x, from.y, to.x, from.y}.Normalized().Inflated(0, m_marker.height));
        labels.Occupy(Rect{to.x, from.y, to.x, to.y}.Normalized().Inflated(m_marker.width, 0));
    }

    // A histogram does not count a constant subset, but shows where its value lies among the bins.
    void DrawLevel(const PlottedSubset& subset) {
        const Rect& graph = m_job.chart.layout.graph;
        const Interval& covered = m_job.xy.extents.rawY[0];
        // The subset is constant, so its first point stands for all.
        const double value = YValues(m_job.chart, m_job.xy).At(subset.number, 0);
        // The bins span the graph's width, so the value becomes a horizontal position. With
        // 20..120 covered by 400 units from a left edge of 50, the scale is 4 and a value of 45
        // lands at 150.
        const auto scale = static_cast<float>(graph.Width() / covered.Span());
        const auto foot =
            m_clamp({(value - covered.min) * scale + graph.left, static_cast<double>(graph.bottom)});
        // The clamp may yield no position, and then neither the line nor its symbol is drawn.
        if (!foot) {
            return;
        }
        m_job.recorder.Line(*foot, {foot->x, graph.top});
        if (m_job.ShowsSubsetSymbols()) {
            m_tools.SolidBrush(InkOf(subset));
            m_tools.Symbol(m_job.SymbolOf(subset), {foot->x, graph.Center().y}, m_dot, InkOf(subset));
        }
    }

    // Data labels and the symbols that tell monochrome lines apart lie above all lines.
    void Annotate(const PlottedSubset& subset) {
        const COLORREF color = InkOf(subset);
        m_tools.ThinPen(color);
        // The level is drawn a second time, now with the thin pen and above the other lines.
        if (IsLevel(subset)) {
            DrawLevel(subset);
            return;
        }
        m_tools.SolidBrush(color);
        const bool showsSymbols = m_job.ShowsSubsetSymbols();
        Series::OrBinsOf(m_job, subset).Trace(MappingOf(subset), m_clamp, [&](const PlotPoint& point) {
            if (m_labels) {
                m_labels->Write(subset, point);
            }
            const Point middle = Midpoint(point.previous, point.at);
            // Symbols sit halfway between two points, so the first point, which has no
            // predecessor, gets none. The one spacer serves all subsets and must be told of each
            // symbol that is placed.
            if (showsSymbols && !point.isFirst && m_spacer.HasRoomAt(middle)) {
                m_tools.Symbol(m_job.SymbolOf(subset), middle, m_dot, color);
                m_spacer.Placed(middle);
            }
        });
    }

    // The order of these members matters: the sizes must be set before the hot spots and
    // obstacles, which are constructed from `m_marker`.
    const PlotJob& m_job;
    PlotTools m_tools;
    PositionClamp m_clamp;
    Size m_marker;
    Size m_dot;
    PointHotSpots m_hotSpots;
    LineObstacles m_obstacles;
    SymbolSpacer m_spacer;
    std::optional<DataLabels> m_labels;
};

}  // namespace

void DrawLinePlot(const PlotJob& job) {
    LinePainter(job).Paint();
}

}  // namespace qg
