// Paints areas, ribbons and plain lines: the methods that draw each subset in one piece.
#include <array>

#include "plot/Areas.h"
#include "plot/DataLabels.h"
#include "plot/MethodPainters.h"
#include "plot/Series.h"

namespace qg {
namespace {

constexpr std::size_t kMaxLabelLength = 59;

// Before the first label: far from any point, so that none is skipped.
constexpr Point kNowhere{-30000, -30000};

enum class Shape { Line, Area, Ribbon };

// Hands a line to the recorder in pieces of a fixed number of points. With a solid pen the recorder keeps of
// each piece only what ThinColumns keeps, which a second thinning leaves as it is; so the pieces are thinned
// here as the points come, and much less is stored and copied.
class PolylineStream {
public:
    explicit PolylineStream(Recorder& recorder)
        : m_recorder(recorder), m_thins(recorder.CurrentPen().style == PS_SOLID), m_thinner(m_piece.data()) {}

    void Add(std::span<const Point> places) {
        while (!places.empty()) {
            if (m_count == m_piece.size()) {
                Flush();
            }
            const auto part = places.first(std::min(places.size(), m_piece.size() - m_count));
            if (m_thins) {
                m_thinner.Add(part);
            } else {
                std::ranges::copy(part, m_piece.begin() + m_count);
            }
            m_last = part.back();
            m_count += part.size();
            places = places.subspan(part.size());
        }
    }

    // The next piece starts where this one ends.
    void Flush() {
        if (m_count > 1) {
            m_thinner.Finish();
            const std::size_t kept = m_thins ? m_thinner.Output() - m_piece.data() : m_count;
            m_recorder.Polyline(std::span(m_piece).first(kept));
            m_thinner = Thinner(m_piece.data());
            m_count = 0;
            const Point start = m_last;
            Add(std::span(&start, 1));
        }
    }

private:
    using Thinner = ColumnThinner<Point, Point*>;

    Recorder& m_recorder;
    bool m_thins;
    std::array<Point, 2048> m_piece;  // the points added, or those of them kept
    Thinner m_thinner;
    std::size_t m_count = 0;  // points added to the piece
    Point m_last{};
};

// A curve that returns to its start encloses its own area, and needs no feet.
std::span<const Point> PolygonOf(const AreaOutline& outline) {
    const auto points = outline.Points();
    return points.front() == points.back() ? points : outline.Vertices();
}

class AreaPainter {
public:
    AreaPainter(const PlotJob& job, Shape shape, bool hasDepth)
        : m_job(job),
          m_shape(shape),
          m_hasDepth(hasDepth),
          m_tools(job),
          m_marker(job.MarkerSize()),
          m_hotSpots(job.chart.layout, job.canvas, m_marker, job.CollectsHotSpots()),
          m_obstacles(job.chart.layout, job.canvas, m_marker) {}

    // Later fills cover earlier ones; lines, markers and labels then follow in the opposite order.
    void Paint() {
        m_job.recorder.SetPolyFillMode(WINDING);
        m_tools.BackHatches(!m_job.chart.subsetStyles.hatch.IsEmpty());
        for (const PlottedSubset& subset : m_job.SubsetsInPass()) {
            RecordPlaces(subset);
            if (m_shape != Shape::Line) {
                Fill(subset);
            }
        }
        m_tools.BackHatches(false);

        const bool hasLines = m_shape == Shape::Line || (!m_hasDepth && m_job.xy.plot.areaWithoutLine == 0 &&
                                                         !HasSubsetMethods(m_job.xy));
        for (const PlottedSubset& subset : m_job.SubsetsInPass() | std::views::reverse) {
            if (hasLines) {
                m_job.ShowsSubsetSymbols() ? DrawLineWithSymbols(subset) : DrawLine(subset);
            }
            if (m_job.MarksPoints()) {
                DrawMarkers(subset);
            }
        }
        if (m_job.LabelsPoints()) {
            WriteLabels();
        }
    }

private:
    Mapping MappingOf(const PlottedSubset& subset) const {
        return MappingFor(m_job.chart, m_job.xy, m_job.AxesOf(subset));
    }

    template <typename Visit>
    Point Trace(const PlottedSubset& subset, Visit visit) const {
        return Series(m_job, subset.number).Trace(MappingOf(subset), m_job.LineClamp(), visit);
    }

    COLORREF ColorOf(const PlottedSubset& subset) const {
        return m_shape == Shape::Line ? m_job.InkOf(subset, m_job.chart.subsetStyles.lineStyles)
                                      : subset.color;
    }

    void RecordPlaces(const PlottedSubset& subset) {
        const bool reserves = m_job.LabelsAvoid(subset);
        if (!reserves && !m_job.CollectsHotSpots()) {
            return;
        }
        Trace(subset, [&](const PlotPoint& point) {
            m_hotSpots.Add(point.at, subset.number, point.index);
            if (reserves && !point.isFirst) {
                m_obstacles.Add(point.previous, point.at);
            }
        });
    }

    void Fill(const PlottedSubset& subset) {
        AreaOutline outline;
        const Point end = Trace(subset, [&](const PlotPoint& point) {
            m_hasDepth ? outline.Add(point.at) : outline.AddThinned(point.at);
        });
        if (outline.Empty()) {
            return;
        }
        outline.Close(m_job.Baseline(MappingOf(subset)), end.x);

        Recorder& recorder = m_job.recorder;
        const ImageSize& image = m_job.chart.layout.image;
        const Point depth = DepthOffset(image, kAreaThickness);
        if (m_shape == Shape::Ribbon) {
            m_tools.SolidPen(kBlack);
            m_tools.SolidBrush(subset.color);
            DrawFaces(recorder, outline.Points(), depth);
            return;
        }
        if (m_hasDepth) {
            m_tools.Black();
            m_tools.SolidBrush(Darkened(subset.color, kSideShade));
            DrawFaces(recorder, outline.Vertices(), depth);
        } else if (m_job.HasShadows()) {
            m_tools.Black();
            recorder.Polygon(PolygonOf(outline.Shadow(image)));
        }
        m_tools.SolidPen(m_hasDepth ? kBlack : AreaEdgeColor(m_job, subset));
        m_tools.SelectBrush(FillBrushOf(subset.color, m_job.chart.subsetStyles.hatch, subset.number));
        recorder.Polygon(PolygonOf(outline));
        m_frontArea = &subset;
    }

    // An area's line is dashed, and shows where the areas in front have covered its edge.
    void SelectLinePen(const PlottedSubset& subset) {
        if (m_shape == Shape::Line) {
            m_tools.LinePen(subset, ColorOf(subset));
        } else {
            m_tools.SelectPen({PS_DASH, 1, AreaEdgeColor(m_job, subset)});
        }
    }

    void DrawLine(const PlottedSubset& subset) {
        // Nothing covers the front area's edge, so dashes on it cannot be seen. Being dashes, they cannot
        // be thinned either, which would make dense data slow.
        if (&subset == m_frontArea && m_job.points.Count() > kImageExtent) {
            return;
        }
        SelectLinePen(subset);
        PolylineStream line(m_job.recorder);
        Series(m_job, subset.number)
            .TracePlaces(MappingOf(subset), m_job.LineClamp(), [&](const auto places) { line.Add(places); });
        line.Flush();
    }

    void DrawLineWithSymbols(const PlottedSubset& subset) {
        const Size dot = m_job.DotSize();
        SymbolSpacer spacer(m_job.xy.plot.shadowDepth);
        SelectLinePen(subset);
        m_tools.SolidBrush(kBlack);
        Trace(subset, [&](const PlotPoint& point) {
            if (point.isFirst) {
                return;
            }
            m_job.recorder.Line(point.previous, point.at);
            const Point middle = Midpoint(point.previous, point.at);
            if (spacer.HasRoomAt(middle)) {
                const Point place = m_shape == Shape::Line ? middle
                                                           : SymbolPlaceInArea(m_job.chart.layout,
                                                                               point.previous, point.at, dot);
                m_tools.ThinPen(kBlack);
                m_tools.Symbol(m_job.SymbolOf(subset), place, dot, ColorOf(subset));
                spacer.Placed(place);
                SelectLinePen(subset);
            }
        });
    }

    void DrawMarkers(const PlottedSubset& subset) {
        const COLORREF color = ColorOf(subset);
        m_tools.SolidPen(color);
        m_tools.SolidBrush(kBlack);
        Trace(subset,
              [&](const PlotPoint& point) { m_tools.Symbol(QGPT_SOLIDCIRCLE, point.at, m_marker, color); });
    }

    void WriteLabels() {
        DataLabels labels(m_job, kMaxLabelLength);
        for (const PlottedSubset& subset : m_job.SubsetsInPass() | std::views::reverse) {
            const auto write = [&](const PlotPoint& point) { labels.Write(subset, point); };
            Series(m_job, subset.number).Trace(MappingOf(subset), PositionClamp(m_job.xy), write, kNowhere);
        }
    }

    const PlotJob& m_job;
    Shape m_shape;
    bool m_hasDepth;
    PlotTools m_tools;
    Size m_marker;
    PointHotSpots m_hotSpots;
    LineObstacles m_obstacles;
    const PlottedSubset* m_frontArea = nullptr;
};

}  // namespace

void DrawPolylinePlot(const PlotJob& job) {
    AreaPainter(job, Shape::Line, false).Paint();
}

void DrawAreaPlot(const PlotJob& job) {
    const std::int64_t cells = std::int64_t{job.xy.graphed.points.Count()} * std::ssize(job.axis.subsets);
    const bool depthAllowed = cells <= job.xy.plot.depthPointLimit;
    if (job.method.painter == Painter::Ribbon) {
        AreaPainter(job, depthAllowed ? Shape::Ribbon : Shape::Line, depthAllowed).Paint();
    } else {
        AreaPainter(job, Shape::Area, depthAllowed && job.WantsDepth()).Paint();
    }
}

}  // namespace qg
