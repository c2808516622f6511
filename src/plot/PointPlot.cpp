// Paints symbols and bubbles, and the line, best fit or spline through them.
#include <cmath>
#include <optional>

#include "plot/Curves.h"
#include "plot/DataLabels.h"
#include "plot/MethodPainters.h"
#include "plot/Series.h"

namespace qg {
namespace {

// Draws a point chart in passes over its subsets: shadows, then curves with their symbols, then
// markers, spaced symbols and labels, so that a later pass lies on top of what earlier ones drew.
// DrawPointPlot builds one PointPainter for the job and runs Paint once. The passes reach their
// points through Trace, which reads a subset as a Series and hands over places on the image. They
// share one set of pens and brushes, so a pass that draws symbols selects its own first. Hot
// spots, line obstacles and the symbol spacer gather over all the subsets.
constexpr int kShadowDistance = 10;
constexpr double kOccupiedPart = 0.65;  // of a symbol, which labels keep off
constexpr double kLabelGap = 0.75;      // from a symbol's centre to its label, in half sizes

// Half the size of the symbols, raised in a window to the host's least size. The two larger least sizes
// also take hold of symbols that are somewhat larger already, and shrink them.
int SymbolUnits(const PlotJob& job) {
    // Both pixel counts are half sizes. A symbol smaller than belowPixels is set to pixels, so
    // with QGMS_MEDIUM one of 6 pixels comes down to 3, while one of 8 or more keeps its size.
    struct LeastSize {
        int setting;
        int belowPixels;
        int pixels;
    };
    constexpr LeastSize kLeastSizes[] = {{QGMS_SMALL, 1, 1}, {QGMS_MEDIUM, 8, 3}, {QGMS_LARGE, 12, 5}};

    const ImageSize& image = job.chart.layout.image;
    const int units = PointSymbolUnits(image, job.xy.plot.lineWidth);
    // Units to a pixel along the longer side of the image. The cast keeps the fraction that an
    // integer division would drop.
    const double pixel = static_cast<double>(kImageExtent) / std::max(image.width, image.height);
    for (const LeastSize& least : kLeastSizes) {
        if (job.canvas.HasWindow() && job.xy.plot.minimumPointSize == least.setting &&
            units < least.belowPixels * pixel) {
            return ToInt(std::ceil(least.pixels * pixel));
        }
    }
    return units;
}

// Half the size of a bubble: from a tenth of the largest at the least Z value to all of it at the greatest.
int BubbleUnits(const XyState& xy, double z) {
    constexpr double kSmall = 0.034F;  // of the image
    constexpr double kMedium = 0.05F;
    constexpr double kLarge = 0.075F;
    const int size = xy.plot.bubbleSize;
    const double largest = size == QGSZ_SMALL ? kSmall : size == QGSZ_LARGE ? kLarge : kMedium;
    const double smallest = largest / 10;
    const double span = static_cast<float>(xy.extents.z.Span());
    // When the least and greatest Z are equal, 1 stands in for the span, so the fraction is 0 / 1
    // and not 0 / 0, and the bubble gets the least size.
    const double fraction = (z - xy.extents.z.min) / (span == 0 ? 1 : span);
    // A medium bubble halfway up the Z range gets 0.005 + 0.045 * 0.5 = 0.0275 of the image. A Z
    // value under the minimum, or a fraction that is NaN, fails the test and counts as 0; one
    // above the maximum is held only by SHRT_MAX.
    return std::min(Scale(kImageExtent, smallest + (largest - smallest) * (fraction > 0 ? fraction : 0)),
                    SHRT_MAX);
}

Size Scaled(Size size, double factor) {
    return {Scale(size.width, factor), Scale(size.height, factor)};
}

// Keeps a reference to the job and a view of the caller's coefficients, so it must not outlive
// either.
class PointPainter {
public:
    PointPainter(const PlotJob& job, std::span<double> coefficients)
        : m_job(job),
          m_coefficients(coefficients),
          m_tools(job),
          m_clamp(job.xy),
          m_bubbles(job.DrawsBubbles()),
          m_splineOnly(job.method.curve == PointCurve::SplineOnly),
          m_symbol(SymbolSize(job.chart.layout.image, SymbolUnits(job))),
          m_marker(job.MarkerSize()),
          m_hotSpots(job.chart.layout, job.canvas, m_marker, job.CollectsHotSpots()),
          m_obstacles(job.chart.layout, job.canvas, m_marker),
          m_spacer(job.xy.plot.shadowDepth) {}

    void Paint() {
        if (m_job.HasShadows() && !m_splineOnly) {
            ForEachSubset(&PointPainter::DrawShadows);
        }
        ForEachSubset(&PointPainter::DrawData);
        // Ordinary symbols already stand at their points. A spline alone has none there, and a
        // bubble does not show its exact centre, so these two get markers.
        if (m_job.MarksPoints() && (m_splineOnly || m_bubbles)) {
            ForEachSubset(&PointPainter::DrawMarkers);
        }
        if (m_splineOnly && m_job.ShowsSubsetSymbols()) {
            ForEachSubset(&PointPainter::DrawSpacedSymbols);
        }
        if (!m_splineOnly && m_job.LabelsPoints()) {
            ForEachSubset(&PointPainter::WriteLabels);
        }
    }

private:
    // Comparison subsets never become bubbles.
    void ForEachSubset(void (PointPainter::*pass)(const PlottedSubset&)) {
        for (const PlottedSubset& subset : m_job.SubsetsInPass()) {
            if (!m_bubbles || !m_job.xy.Role(subset.number).comparison) {
                (this->*pass)(subset);
            }
        }
    }

    template <typename Visit>
    void Trace(const PlottedSubset& subset, Visit visit) const {
        MappingChoice axes = m_job.AxesOf(subset);
        axes.session = true;
        // Series leaves out null points, points without a place and those within the skip
        // tolerance of the last one drawn, so they get no symbol, hot spot or label either.
        Series(m_job, subset.number).Trace(MappingFor(m_job.chart, m_job.xy, axes), m_clamp, visit);
    }

    COLORREF InkOf(const PlottedSubset& subset) const {
        return m_bubbles ? subset.color : m_job.InkOf(subset, m_job.chart.subsetStyles.pointTypes);
    }

    void SelectSymbolTools(COLORREF color) {
        m_tools.SolidPen(color);
        m_tools.SolidBrush(color);
    }

    Size SizeAt(const PlottedSubset& subset, int point) const {
        if (!m_bubbles) {
            return m_symbol;
        }
        const ChartData& data = m_job.chart.data;
        return SymbolSize(m_job.chart.layout.image,
                          BubbleUnits(m_job.xy, data.z.GetAt(data.Index(subset.number, point))));
    }

    // Returns the symbol's centre, which the host may have asked to move beside the point.
    Point DrawSymbolAt(const PlottedSubset& subset, int point, Point at, Size size, COLORREF color) {
        const ChartState& chart = m_job.chart;
        // Bubbles are circles whatever the host has set. Otherwise types given per point win over
        // the subset's symbol.
        const int code = m_bubbles ? QGPT_SOLIDCIRCLE
                         : subset.hasPointTypes
                             ? chart.subsetStyles.perPointTypes.GetAt(chart.data.Index(subset.number, point))
                             : m_job.SymbolOf(subset);
        const Point center = m_job.xy.plot.shiftPointSymbols != 0 ? BesidePoint(code, at, size) : at;
        // A spline alone paints no symbol here, but DrawData still needs the centre for hot spots
        // and for the space that labels avoid.
        if (!m_splineOnly) {
            m_tools.Symbol(code, center, size, color);
        }
        return center;
    }

    void DrawShadows(const PlottedSubset& subset) {
        // The shadows are finished before the first symbol is drawn, so none falls on a symbol of
        // another subset.
        const Point offset = ShadowOffset(m_job.chart.layout.image, kShadowDistance);
        SelectSymbolTools(kBlack);
        Trace(subset, [&](const PlotPoint& point) {
            DrawSymbolAt(subset, point.index, point.at + offset, SizeAt(subset, point.index), kBlack);
        });
    }

    void DrawData(const PlottedSubset& subset) {
        COLORREF color = InkOf(subset);
        m_tools.LinePen(subset, color);
        m_tools.SolidBrush(color);
        // The curve goes first, so that the subset's symbols cover it.
        if (m_job.method.curve == PointCurve::Line) {
            DrawLines(subset);
        } else if (m_job.method.curve != PointCurve::None) {
            DrawCurve(subset);
        }

        const bool reserves = m_job.LabelsAvoid(subset);
        // The line pen is still selected, perhaps in the colour of the last point, so the symbols
        // need their own pen and brush.
        SelectSymbolTools(color);
        Trace(subset, [&](const PlotPoint& point) {
            if (subset.hasPointColors) {
                color = m_job.PointColor(subset, point.index);
                SelectSymbolTools(color);
            }
            const Size size = SizeAt(subset, point.index);
            const Point center = DrawSymbolAt(subset, point.index, point.at, size, color);
            m_hotSpots.Add(center, subset.number, point.index);
            if (reserves) {
                Reserve(center, size);
            }
        });
    }

    void Reserve(Point center, Size symbol) {
        LabelSpace& labels = m_job.canvas.Labels();
        // The core of the symbol, 65 units for a size of 100, is taken only when data labels are
        // included; the area of a marker is taken in either case.
        if (m_job.xy.choices.working.includeDataLabels != 0) {
            const Size core = Scaled(symbol, kOccupiedPart);
            labels.Occupy(Rect::Around(center, core.width, core.height));
        }
        labels.Occupy(Rect::Around(center, m_marker.width, m_marker.height));
    }

    // Unlike a plain line, these break only where X rises by more than the threshold, not where it falls.
    void DrawLines(const PlottedSubset& subset) {
        const PlotSettings& plot = m_job.xy.plot;
        const bool reserves = m_job.LabelsAvoid(subset);
        double previousX = 0;
        Trace(subset, [&](const PlotPoint& point) {
            if (subset.hasPointColors) {
                // Selected before the segment is drawn, so a segment has the colour of the point
                // it ends at.
                m_tools.LinePen(subset, m_job.PointColor(subset, point.index));
            }
            // With a threshold of 5, X going from 2 to 9 breaks the line, while 9 to 2 gives -7
            // and does not. For the first point previousX is still 0, but isFirst starts a new
            // line there anyhow.
            const bool farApart =
                plot.lineGapThreshold < kNoLineGaps && point.value.x - previousX > plot.lineGapThreshold;
            // Without nullDataGaps the line bridges a null, straight from the last drawn point to
            // this one.
            if (point.isFirst || farApart || (point.afterNull && plot.nullDataGaps != 0)) {
                m_job.recorder.MoveTo(point.at);
            } else {
                DrawSegment(point.previous, point.at, reserves);
            }
            previousX = point.value.x;
        });
    }

    // Lines and curves both pass through here, so the obstacles for labels match the segments that
    // are drawn.
    void DrawSegment(Point from, Point to, bool reserves) {
        m_job.recorder.Line(from, to);
        if (reserves) {
            m_obstacles.Add(from, to);
        }
    }

    void DrawCurve(const PlottedSubset& subset) {
        const Mapping mapping = MappingFor(m_job.chart, m_job.xy, m_job.AxesOf(subset));
        const bool isSpline = m_splineOnly || m_job.method.curve == PointCurve::Spline;
        const bool showsSymbols = !isSpline && m_job.ShowsSubsetSymbols();
        std::optional<Point> last;
        // Joins the samples in the order they come. A sample without a place is passed over, and
        // the next one joins to the last that was kept. Because last moves only when a sample is
        // kept, steps shorter than the tolerance add up until one is long enough to draw. The
        // first sample is measured from the zero point, as in Series::Trace.
        const CurveSink join = [&](DataPoint offset) {
            const auto at = m_clamp(mapping.Place(offset));
            if (!at || IsWithin(*at, last.value_or(Point{}), m_job.xy.plot.pointSkipTolerance)) {
                return;
            }
            if (last) {
                DrawSegment(*last, *at, m_job.LabelsAvoid(subset));
                if (showsSymbols) {
                    DrawSpacedSymbol(subset, Midpoint(*last, *at));
                }
            }
            last = at;
        };

        // When no fit can be had, nothing is drawn and the subset's coefficients stay untouched.
        if (isSpline) {
            SampleSpline(m_job, subset, mapping, join);
        } else if (const auto fit = FitSubset(m_job, subset, mapping)) {
            Publish(subset, *fit);
            SampleFit(m_job, *fit, mapping, join);
        }
    }

    // Cells above the degree keep what an earlier fit left there.
    void Publish(const PlottedSubset& subset, const Polynomial& fit) {
        // Each subset has a row of kBestFitTerms cells, so subset 2 starts at cell 2 *
        // kBestFitTerms. The span must hold kBestFitSubsets such rows; the fit of a subset beyond
        // them is drawn but not published.
        if (subset.number >= 0 && subset.number < kBestFitSubsets) {
            std::copy_n(fit.coefficients.begin(), fit.terms,
                        m_coefficients.begin() + subset.number * kBestFitTerms);
        }
    }

    void DrawSpacedSymbol(const PlottedSubset& subset, Point at) {
        // The spacer hears only of symbols that were drawn, and those of earlier subsets count
        // too.
        if (m_spacer.HasRoomAt(at)) {
            m_tools.Symbol(m_job.SymbolOf(subset), at, m_symbol, InkOf(subset));
            m_spacer.Placed(at);
        }
    }

    void DrawSpacedSymbols(const PlottedSubset& subset) {
        SelectSymbolTools(InkOf(subset));
        Trace(subset, [&](const PlotPoint& point) { DrawSpacedSymbol(subset, point.at); });
    }

    void DrawMarkers(const PlottedSubset& subset) {
        const COLORREF color = InkOf(subset);
        m_tools.Black();
        m_tools.SolidBrush(color);
        Trace(subset,
              [&](const PlotPoint& point) { m_tools.Symbol(QGPT_SOLIDCIRCLE, point.at, m_marker, color); });
    }

    void WriteLabels(const PlottedSubset& subset) {
        DataLabels labels(m_job, DataLabels::kMaxLength, " ");
        Trace(subset, [&](const PlotPoint& point) {
            // The gap grows with the symbol: a size of 100 gives 75, so each bubble's label has a
            // gap of its own.
            labels.Write(subset, point, Scaled(SizeAt(subset, point.index), kLabelGap));
        });
    }

    const PlotJob& m_job;
    std::span<double> m_coefficients;
    PlotTools m_tools;
    PositionClamp m_clamp;
    bool m_bubbles;
    bool m_splineOnly;
    Size m_symbol;
    // Must stay above m_hotSpots and m_obstacles: members are set in the order of their
    // declaration, and both are built from this size.
    Size m_marker;
    PointHotSpots m_hotSpots;
    LineObstacles m_obstacles;
    SymbolSpacer m_spacer;
};

}  // namespace

// The coefficients are written only where a best fit is drawn.
void DrawPointPlot(const PlotJob& job, std::span<double> coefficients) {
    PointPainter(job, coefficients).Paint();
}

}  // namespace qg
