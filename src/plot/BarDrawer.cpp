// Draws single bars: their fill, shadow or depth, symbol and hot spot.
#include "plot/BarDrawer.h"

namespace qg {
namespace {

// Paints one bar per call to Draw. The constructor decides once for all bars whether they get
// depth, a shadow or neither, and how far it reaches. Draw then lays down the shadow, the bar, its
// hot spot and label space, and last the subset symbol. Pen and brush are state shared through the
// tools object, so each step selects what it needs before it draws.
constexpr int kMaxThickness = 20;

// Above the limit, bars are drawn without depth. A histogram counts its bins, other graphs their
// graphed points, not multiplied by the subsets.
bool HasDepth(const PlotJob& job) {
    const XyState& xy = job.xy;
    const int bars = xy.mode.histogram ? xy.ranges.histogram.bins : xy.graphed.points.Count();
    return job.WantsDepth() && bars <= xy.plot.depthPointLimit;
}

}  // namespace

// The shadow flag is computed from the depth flag, so the class must declare m_hasDepth first. A
// bar never has both.
BarDrawer::BarDrawer(const PlotJob& job, double barWidth)
    : m_job(job),
      m_tools(job),
      m_dot(job.DotSize()),
      m_histogram(job.xy.mode.histogram),
      m_hasDepth(HasDepth(job)),
      m_hasShadow(job.HasShadows() && !m_hasDepth),
      m_hatched(!job.chart.subsetStyles.hatch.IsEmpty() || !job.xy.plot.barHatchStyles.IsEmpty()) {
    // Half the bar's width, but at most 20: a width of 16 gives 8, one of 60 gives 20.
    const int thickness = std::min(ToInt(barWidth / 2), kMaxThickness);
    const ImageSize& image = job.chart.layout.image;
    m_offset = m_hasDepth ? DepthOffset(image, thickness) : ShadowOffset(image, thickness);
    m_tools.BackHatches(m_hatched);
}

void BarDrawer::Draw(const PlottedSubset& subset, int point, const Bar& bar) {
    const COLORREF color =
        subset.hasPointColors && !m_histogram ? m_job.BarColor(subset, point) : subset.color;
    if (m_hasShadow) {
        m_tools.Black();
        m_job.recorder.Rectangle(ShadowOf(bar.rect));
    }
    // Must come after the shadow, which is drawn with black tools.
    SelectTools(subset, point, color);
    if (m_hasDepth) {
        DrawSolid(bar, color);
    } else {
        m_job.recorder.Rectangle(bar.rect);
    }

    // The bar's edges may come in reverse order; the intersection and the size checks below need
    // them sorted.
    const Rect rect = bar.rect.Normalized();
    if (!m_histogram) {
        RecordPlace(subset, point, rect);
    }
    if (m_job.ShowsSubsetSymbols()) {
        DrawSubsetSymbol(subset, rect, color);
    }
}

void BarDrawer::SelectTools(const PlottedSubset& subset, int point, COLORREF color) {
    const ChartState& chart = m_job.chart;
    COLORREF outline = m_job.xy.plot.outlineColor;
    if (outline == QGCOLOR_AUTO) {
        // Subsets with point colours are left out, so without depth their automatic outline keeps
        // the bar's own colour.
        const bool monoHatch =
            m_job.IsMonochrome() && !chart.subsetStyles.hatch.IsEmpty() && !subset.hasPointColors;
        outline = m_hasDepth || monoHatch ? kBlack : color;
    }
    if (!subset.hasPointColors) {
        m_tools.ThinPen(outline);
        m_tools.SelectBrush(FillBrushOf(color, chart.subsetStyles.hatch, subset.number));
        return;
    }
    m_tools.SolidPen(outline);
    m_tools.SelectBrush(m_histogram ? Brush::Solid(color)
                                    : FillBrushOf(color, m_job.xy.plot.barHatchStyles,
                                                  chart.data.Index(subset.number, point)));
}

// The shadow of an upright bar rises from the same ground.
Rect BarDrawer::ShadowOf(const Rect& bar) const {
    if (m_job.method.horizontal) {
        return bar.Offset(m_offset.x, m_offset.y);
    }
    Rect shadow = bar.Offset(m_offset.x, -m_offset.y);
    // A stacked segment's shadow keeps the segment's bottom. Any other stops at the region's, so a
    // bar reaching 310 in a region that ends at 300 gets 300.
    shadow.bottom =
        m_job.method.stacking != Stacking::None ? bar.bottom : std::min(bar.bottom, m_job.axis.region.bottom);
    return shadow;
}

// Upright bars show their top and right faces, those on their side the lower and the right one. A hanging
// segment's face would lie inside its pile, unless it is the one on a bare zero line.
void BarDrawer::DrawSolid(const Bar& bar, COLORREF color) {
    Recorder& recorder = m_job.recorder;
    const auto [left, top, right, bottom] = bar.rect;
    recorder.Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    // The front took the brush from SelectTools; the side faces are solid and darker, even on
    // hatched bars.
    m_tools.SolidBrush(Darkened(color, kSideShade));
    const bool showsEnd = !bar.hangs || bar.isBare;
    if (m_job.method.horizontal) {
        const Point depth{m_offset.x, -m_offset.y};
        const int end = bar.hangs ? left : right;
        DrawFace(recorder, {left, bottom}, {right, bottom}, depth);
        if (showsEnd) {
            DrawFace(recorder, {end, top}, {end, bottom}, depth);
        }
        return;
    }
    const int end = bar.hangs ? bottom : top;
    if (showsEnd) {
        DrawFace(recorder, {left, end}, {right, end}, m_offset);
    }
    DrawFace(recorder, {right, top}, {right, bottom}, m_offset);
}

void BarDrawer::RecordPlace(const PlottedSubset& subset, int point, const Rect& rect) {
    const Rect visible = rect.Intersection(m_job.chart.layout.graph);
    if (m_job.CollectsHotSpots() && !visible.IsEmpty()) {
        m_job.canvas.HotSpots().Add(visible, QGHS_DATAPOINT, subset.number, point);
    }
    // Shadowed bars keep no labels off; hosts' label places rely on it.
    if (!m_hasShadow && m_job.LabelsAvoid(subset)) {
        // This takes the whole bar, including a part outside the graph that the hot spot leaves
        // out.
        m_job.canvas.Labels().Occupy(rect);
    }
}

void BarDrawer::DrawSubsetSymbol(const PlottedSubset& subset, const Rect& rect, COLORREF barColor) {
    // Both limits are strict: a dot of 6 by 6 needs a bar at least 19 high and 13 wide.
    if (rect.Height() > 3 * m_dot.height && rect.Width() > 2 * m_dot.width) {
        const COLORREF color = SymbolColorOn(barColor, m_hatched);
        m_tools.ThinPen(color);
        m_tools.SolidBrush(color);
        m_tools.Symbol(m_job.SymbolOf(subset), {rect.left + rect.Width() / 2, rect.bottom - 2 * m_dot.height},
                       m_dot, color);
    }
}

}  // namespace qg
