// What one painter is asked to paint, and the rules of colour and size that all painters share.
#pragma once

#include <ranges>
#include <span>

#include "chart/image/Canvas.h"
#include "chart/image/GdiCache.h"
#include "chart/image/LinePens.h"
#include "chart/marks/DataMarks.h"
#include "xygraph/Mapping.h"
#include "xygraph/PlotMethods.h"
#include "xygraph/XyState.h"

namespace qg {

// How bright the top and side faces of a solid are.
inline constexpr double kSideShade = 0.75;

// A graphed subset, with everything that would otherwise take a search.
struct PlottedSubset {
    int number = 0;
    int position = 0;    // among the graphed subsets of its axis
    COLORREF color = 0;  // in the viewing style
    bool hasPointColors = false;
    bool hasPointTypes = false;
    int barSlot = 0;  // with per-subset methods, the places in a group of bars that earlier subsets take
};

// A graphed axis and its subsets, from back to front.
struct PlottedAxis {
    PlottedAxis(const ChartState& chart, const XyState& xy, int graphedSlot);

    int slot;
    int number;
    Rect region;
    std::vector<PlottedSubset> subsets;
    int barSlots = 0;  // with per-subset methods, the places in a group of bars; all stacks share one
};

struct PlotJob {
    const ChartState& chart;
    const XyState& xy;
    Canvas& canvas;
    Recorder& recorder;
    const PlottedAxis& axis;
    PlotMethod method;
    std::span<const PlottedSubset> subsets;  // those of the axis that this job is about
    const IndexList& points;                 // the graphed points, or the appended ones
    bool appending = false;
    bool comparisonPass = false;

    bool IsGraph() const { return chart.objectType == QGO_GRAPH; }
    bool IsMonochrome() const { return chart.look.working.viewingStyle != QGVS_COLOR; }
    bool MarksPoints() const { return chart.look.working.markDataPoints != 0; }
    bool HasShadows() const { return chart.look.working.dataShadows != QGDS_NONE; }
    bool WantsDepth() const { return chart.look.working.dataShadows == QGDS_3D; }
    bool LabelsPoints() const { return !IsGraph() && xy.choices.working.includeDataLabels != 0; }
    bool LabelsAvoid(const PlottedSubset& subset) const {
        return chart.placement.avoidSubsetLines.GetAt(subset.number) != 0;
    }
    bool CollectsHotSpots() const;
    bool DrawsBubbles() const;
    // Whether subsets are told apart by symbols, for want of colours.
    bool ShowsSubsetSymbols() const;

    // Comparison subsets have a pass of their own, unless they are painted like the others.
    bool InPass(int subset) const {
        return xy.choices.working.comparisonAsNormal != 0 || xy.Role(subset).comparison == comparisonPass;
    }
    auto SubsetsInPass() const {
        return subsets |
               std::views::filter([this](const PlottedSubset& subset) { return InPass(subset.number); });
    }

    int SymbolOf(const PlottedSubset& subset) const {
        return chart.subsetStyles.pointTypes.GetAt(subset.number);
    }
    // In monochrome all subsets share one ink if the host's list `styles` tells them apart.
    COLORREF InkOf(const PlottedSubset& subset, const NCUIntArray& styles) const;
    COLORREF PointColor(const PlottedSubset& subset, int point) const {
        return chart.subsetStyles.pointColors.GetAt(chart.data.Index(subset.number, point));
    }
    // Bars and high/low figures read the point colours subset by subset, whatever the data's orientation.
    COLORREF BarColor(const PlottedSubset& subset, int point) const {
        return chart.subsetStyles.pointColors.GetAt(std::int64_t{subset.number} * chart.data.points + point);
    }

    // Half sizes: of markers and hot spots, and of the symbols on lines and fills.
    Size MarkerSize() const;
    Size DotSize() const;

    // The axes that a subset's role names. Comparison subsets follow horizontal bars onto their side.
    MappingChoice AxesOf(const PlottedSubset& subset) const;
    // Appended points are painted over the finished picture, where no clip region protects the frame.
    PositionClamp LineClamp() const {
        return appending ? PositionClamp(chart.layout.graph) : PositionClamp(xy);
    }
    // The height at which areas and sticks stand: the zero line where the host asks for it, else the bottom.
    int Baseline(const Mapping& mapping) const;
};

// The pens and brushes of one job.
class PlotTools {
public:
    explicit PlotTools(const PlotJob& job) : m_job(job), m_linePens(job.chart, job.canvas) {}

    void SolidPen(COLORREF color, int width = 1) { SelectPen(Pen::Solid(color, width)); }
    void ThinPen(COLORREF color) { SolidPen(color, m_job.chart.layout.thinLineWidth); }
    void LinePen(const PlottedSubset& subset, COLORREF color);
    void SelectPen(const Pen& pen) { m_cache.SelectCachedPen(m_job.recorder, pen); }

    void SolidBrush(COLORREF color) { m_cache.SelectCachedBrush(m_job.recorder, color); }
    void SelectBrush(const Brush& brush);
    // For shadows, which stay black however full the cache is.
    void Black();
    // Fills the gaps of hatches with the host's colour, or leaves them open.
    void BackHatches(bool filled);

    void Symbol(int code, Point at, Size half, COLORREF color);

private:
    const PlotJob& m_job;
    LinePens m_linePens;
    GdiCache m_cache;
};

// Hatched if entry `index` of the host's list is a hatch style, else solid.
Brush FillBrushOf(COLORREF color, const NCUIntArray& hatches, std::int64_t index);

// Each of red, green and blue times the factor, truncated.
COLORREF Darkened(COLORREF color, double factor);

// A colour that shows on a fill of `color`, or on any hatch.
constexpr COLORREF SymbolColorOn(COLORREF color, bool hatched) {
    return hatched || color == kWhite ? kBlack : kWhite;
}

// From the front of a solid of this thickness to its back: to the right and up.
Point DepthOffset(const ImageSize& image, int thickness);
// From a shape to its flat shadow: to the right and down.
Point ShadowOffset(const ImageSize& image, int distance);

// The face that the edge from `a` to `b` sweeps on its way back.
inline void DrawFace(Recorder& recorder, Point a, Point b, Point depth) {
    recorder.Polygon({a, a + depth, b + depth, b});
}

}  // namespace qg
