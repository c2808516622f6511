// Draws the axes of the graph and the scientific graph, and what lies between and behind them.
#include "axes/Axes.h"

#include <cmath>

#include "axes/AxisKit.h"
#include "axes/DateAxis.h"
#include "axes/HorzBarAxes.h"
#include "axes/XAxis.h"
#include "axes/YAxis.h"
#include "resources/ImageIds.h"
#include "xygraph/AxisGaps.h"

namespace qg {
namespace {

// Hosts know the limits as measured from the bottom of the whole graph, even when axes are stacked.
int LimitY(const AxisScene& scene, double limit) {
    // Only the left axis of slot 0 supplies the scale, and the height counts up from the bottom of
    // the graph, not of that slot's region.
    const XyState& xy = scene.xy;
    const AxisRange& range = xy.ranges.y[0].left;
    // On a logarithmic axis range.min is compared with log10 of the limit, so it counts in
    // decades. With min 0 and 50 units per decade, a limit of 100 lies 2 * 50 = 100 units above
    // the bottom.
    const double height =
        ((range.log ? std::log10(limit) : limit) - range.min) * xy.layout.slots[0].left.unitsPerValue;
    const double y = scene.chart.layout.graph.bottom - height;
    // The clamp works on doubles before the truncation, so a limit far off the scale ends at a
    // clamp edge. A limit of 0 on a logarithmic axis, whose log10 is minus infinity, ends at
    // clamp.high if the scale is positive.
    return Length(std::min<double>(std::max<double>(y, xy.plot.clamp.low), xy.plot.clamp.high));
}

}  // namespace

void PrepareAxes(const AxisScene& scene) {
    XyState& xy = scene.xy;
    // Must come before the overlap test, which runs only if there are gaps. Measured between
    // regions, the gaps include the room of legends inside the axis; FillAxisGaps measures between
    // bands instead.
    xy.layout.gaps = CalcAxisGaps(xy, &SlotLayout::region);
    xy.layout.numbersOverlap = !xy.layout.gaps.empty() && xy.multi.style == QGMA_GROUPED &&
                               !xy.axisOptions.rotatedYNumbers && TestYLabelOverlap(scene);
}

void DrawYAxes(const AxisScene& scene, AxisPass pass) {
    // The count is read anew on each turn because a notification to the host may take slots away;
    // HasYAxis checks the slot again for the same reason.
    for (int slot = 0; slot < scene.xy.graphed.Slots(); ++slot) {
        for (const YSide side : kYSides) {
            if (!HasYAxis(scene.xy, slot, side))
                continue;
            // With swapped axes the values run horizontally and all slots share one value axis per
            // side, so slot 0 alone draws it.
            if (!scene.chart.work.axesSwapped)
                DrawYAxis(scene, slot, side, pass);
            else if (slot == 0)
                DrawHorzBarValueAxis(scene, side, pass);
        }
    }
}

void DrawXAxes(const AxisScene& scene, AxisPass pass) {
    const XyState& xy = scene.xy;
    const bool scientific = IsScientific(scene.chart);
    // Dates take precedence over swapped axes. If the bottom style has no ticks or the layer is
    // not recorded, no numeric axis is drawn instead.
    if (xy.dates.mode != 0) {
        if (HasTicks(xy.x.bottom.style) && scene.canvas.Records(GridLayer(xy)))
            (scientific ? DrawCalendarAxis : DrawPointDateAxis)(scene, pass);
    } else if (scene.chart.work.axesSwapped) {
        DrawHorzBarCategoryAxis(scene, pass);
    } else {
        if (xy.mode.hasX.bottom)
            DrawXAxis(scene, XSide::Bottom, pass);
        // The flag for a top axis may be set for a plain graph too, but only the scientific graph
        // draws one.
        if (xy.mode.hasX.top && scientific)
            DrawXAxis(scene, XSide::Top, pass);
    }
}

void DrawExtraXAxes(const AxisScene& scene) {
    if (!IsScientific(scene.chart))
        return;
    const AxisMetrics metrics(scene);
    for (const XSide side : kXSides) {
        const bool below = side == XSide::Bottom;
        const int pitch = metrics.ExtraAxisPitch(scene.xy.layout.Rooms(side));
        int y = below ? scene.chart.layout.graph.bottom : scene.chart.layout.graph.top;
        for (int index = 0; index < kMaxExtraAxes; ++index) {
            // An unused axis takes up no pitch, so those after it move closer. With the bottom at
            // 800, a pitch of 60 and only axes 0 and 2 in use, they are drawn at 860 and 920.
            if (scene.xy.extraX[side][index].style == QGAS_NONE)
                continue;
            y += below ? pitch : -pitch;
            DrawExtraXAxis(scene, side, index, y);
        }
    }
}

void FillAxisGaps(const AxisScene& scene) {
    const XyState& xy = scene.xy;
    const COLORREF desk = scene.chart.work.colors.deskFill;
    if (desk == kMarkerColor || xy.multi.style != QGMA_SEPARATED)
        return;
    const Rect& graph = scene.chart.layout.graph;
    // The bands still contain the legends inside the axis, which the desk colour must not cover.
    std::vector<AxisGap> gaps = CalcAxisGaps(xy, &SlotLayout::band);
    // The strip above the first band is no gap between axes, so it is added here. It has no height
    // if nothing was carved off above that band.
    gaps.push_back({graph.top, xy.layout.slots[0].band.top});

    Recorder& out = scene.canvas.Layer(GridLayer(xy));
    // Without the null pen, each polygon would get an outline in whatever pen was selected before.
    out.SelectPen(Pen::Null());
    out.SelectBrush(Brush::Solid(desk));
    for (const auto [top, bottom] : gaps)
        out.Polygon({{graph.left, top}, {graph.right, top}, {graph.right, bottom}, {graph.left, bottom}});
}

void DrawLimitRegions(const AxisScene& scene) {
    const XyState& xy = scene.xy;
    const LimitRegions& limits = xy.limits;
    const ColorSet& colors = scene.chart.work.colors;
    const Rect& graph = scene.chart.layout.graph;
    const FontSize font = Scaled(AxisMetrics(scene).base, 0.85f);

    Recorder& out = scene.canvas.Layer(Layer::Plot);
    out.SelectBrush(Brush::Pattern(IDB_HATCH));
    out.SelectPen(Pen::Solid(colors.graphFore));
    out.SelectFont(LabelFont(scene.chart, font));
    out.SetTextColor(colors.graphFore);
    // The transparent mode below keeps this colour from filling the boxes behind the labels. GDI
    // also draws a monochrome pattern brush in the current text and background colours.
    out.SetBkColor(colors.graphBack);
    out.SetBkMode(TRANSPARENT);
    out.SetTextAlign(TA_CENTER | TA_TOP);

    if (xy.extents.upperLimitShown && (limits.shown == QGLR_UPPER || limits.shown == QGLR_BOTH)) {
        const int y = LimitY(scene, limits.upper);
        out.Rectangle({graph.left, graph.top, graph.right, y});
        // TA_TOP makes y the top of the text, so the label is raised by its height and a tenth
        // more. With a font height of 20 and the limit at 300, it starts at 278; the lower label
        // starts at 302.
        out.Text({graph.Center().x, y - font.height - font.height / 10}, limits.upperLabel);
    }
    if (xy.extents.lowerLimitShown && (limits.shown == QGLR_LOWER || limits.shown == QGLR_BOTH)) {
        const int y = LimitY(scene, limits.lower);
        out.Rectangle({graph.left, y, graph.right, graph.bottom});
        out.Text({graph.Center().x, y + font.height / 10}, limits.lowerLabel);
    }
}

}  // namespace qg
