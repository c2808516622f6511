// Lays out a polar graph: the legend's room, the square round its circle, and the scale of its radius.
#include "graphtypes/polar/PolarLayout.h"

#include <algorithm>

#include "axes/AxisKit.h"
#include "axes/AxisSteps.h"
#include "chart/image/DeviceGrid.h"
#include "chart/tables/TableLayout.h"
#include "graphtypes/polar/StackedPolar.h"
#include "xygraph/AxisRanges.h"
#include "xygraph/XyLegend.h"

namespace qg {
namespace {

constexpr int kMaxLegendRounds = 33;
constexpr int kLeastSide = kImageExtent / 5;
constexpr int kKeyGap = kImageExtent / 50;
constexpr double kLabelScale = 0.75;
constexpr double kHubShare = 0.1;  // of the highest stack: the empty ring round the pole

// Hosts know the graph to move in by one unit for each graphed subset.
void InsetGraph(ChartLayout& layout, const XyState& xy) {
    const int inset = Saturate(xy.graphed.subsets.size());
    const Rect inner = layout.graph.Inflated(-inset, -inset);
    layout.graph = {Length(inner.left), Length(inner.top), Length(SatSub(inner.right, layout.shadow.dx)),
                    Length(SatSub(inner.bottom, layout.shadow.dy))};
}

void TakeLegendRoom(const AxisScene& scene) {
    Rect& graph = scene.chart.layout.graph;
    const LegendLayout& legend = scene.chart.layout.legend;
    const int location = scene.chart.legend.location;
    const Rect area = graph;

    CalcLegendLayout(scene.canvas, scene.chart, scene.xy, area.Width());
    if (location == QGLL_LEFT || location == QGLL_RIGHT) {
        graph.left += location == QGLL_LEFT ? Length(legend.bandWidth) : 0;
        graph.right -= location == QGLL_RIGHT ? Length(legend.bandWidth) : 0;
        return;
    }
    for (int round = 0; round < kMaxLegendRounds; ++round) {
        const int height = legend.groups[0].bandHeight;
        graph.top = area.top + (location == QGLL_TOP ? Length(height) : 0);
        graph.bottom = area.bottom - (location == QGLL_BOTTOM ? Length(height) : 0);
        CalcLegendLayout(scene.canvas, scene.chart, scene.xy, area.Width());
        if (legend.groups[0].bandHeight == height) {
            return;
        }
    }
}

PolarRooms MeasureRooms(const AxisScene& scene) {
    constexpr int kDegreePad = 3;
    constexpr int kKeyPad = 5;
    ChartState& chart = scene.chart;
    PolarRooms rooms;
    rooms.labelFont = Scaled(chart.layout.baseFont, chart.fonts.axisLabelScale * kLabelScale);

    const Font bold =
        MakeFont(chart, {.face = chart.look.working.labelFont.face, .bold = 1}, rooms.labelFont);
    const int pad = SatAdd(chart.look.working.fontSize, kDegreePad);
    rooms.degreeLabel = Length(scene.canvas.MeasureTextWidth(bold, "270", pad));
    if (scene.xy.polar.IsStacked()) {
        const int widest = CalcMaxLabelWidth(chart, scene.canvas, rooms.labelFont, SubsetChoice::All).index;
        rooms.keyLabel =
            Length(scene.canvas.MeasureTextWidth(bold, chart.data.subsetLabels.GetLabel(widest), kKeyPad));
    }
    return rooms;
}

// A stacked chart has its radius scale under the circle, and its key beside or under that.
Rect AreaOfCircle(const ChartLayout& layout, const PolarRooms& rooms, bool stacked) {
    const Rect& graph = layout.graph;
    const FontSize font = rooms.labelFont;
    Rect area = graph.Inflated(-rooms.degreeLabel, -font.height);
    if (!stacked) {
        return area;
    }
    area.bottom -= 2 * font.height;
    if (IsKeyBeside(layout.image)) {
        area.right -= std::max(5 * font.width + rooms.keyLabel + kKeyGap, 0);
    } else {
        area.bottom = std::min(area.bottom, graph.bottom - 7 * font.height - kKeyGap);
    }
    return area;
}

// The largest part of the area that is square on the device, centred.
Rect SquareWithin(const Rect& area, float aspect) {
    const double width = area.Width();
    const double height = area.Height();
    const double shape = width / height * aspect;
    return shape < 1 ? area.Inflated(0, -Length((height - shape * height) / 2))
                     : area.Inflated(-Length((width - width / shape) / 2), 0);
}

// Enlarges the square, and puts the corner of the zoom box on that of the graph.
Rect Zoomed(const Rect& square, const PolarSettings& zoom, const Rect& graph) {
    const Rect large = square.Inflated(Length(square.Width() * double{zoom.zoomExpand}),
                                       Length(square.Height() * double{zoom.zoomExpand}));
    return large.Offset(-Length(large.left + large.Width() * double{zoom.zoomX} - graph.left),
                        -Length(large.top + large.Height() * double{zoom.zoomY} - graph.top));
}

// False when the circle would be too small.
bool LayoutPolarArea(const AxisScene& scene) {
    const ChartLayout& layout = scene.chart.layout;
    XyState& xy = scene.xy;
    xy.layout.polar = MeasureRooms(scene);

    const Rect area = AreaOfCircle(layout, xy.layout.polar, xy.polar.IsStacked());
    xy.polarSquare = SquareWithin(area, layout.image.aspect);
    if (xy.zoom.zoomed) {
        xy.polarSquare = Zoomed(xy.polarSquare, xy.polar, layout.graph);
    }
    return area.Width() >= kLeastSide && area.Height() >= kLeastSide;
}

// Automatic scaling acts on the outer radius only: the pole is 0 unless the host says otherwise.
void SetRadiusRanges(const ChartState& chart, XyState& xy) {
    const double stackedMax = xy.polar.IsStacked() ? CalcStackedMax(chart, xy) : 0.0;
    for (const YSide side : kYSides) {
        AxisRange& range = xy.ranges.y[0][side];
        if (xy.polar.IsStacked()) {
            range.Set({-kHubShare * stackedMax, stackedMax});
            range.log = false;
        } else if (xy.polar.IsRx() || !YSettings(xy, 0, side).HasManualMin()) {
            range.min = 0.0;
        }
        range.span = xy.polar.IsRx() ? 1.0 : range.IsUsable() ? range.Span() : 0.0;
    }
}

// The X scales hold the vertical size of a radius unit. Without a span everything falls on the pole.
void SetRadiusScales(const ChartState& chart, XyState& xy) {
    const Rect& graph = chart.layout.graph;
    SlotLayout& slot = xy.layout.slots[0];
    slot.region = slot.band = graph;
    slot.height = graph.Height();
    xy.layout.graphWidth = graph.Width();

    for (const YSide side : kYSides) {
        const double span = xy.ranges.y[0][side].span;
        const auto unitsPerValue = [span](int diameter) { return span > 0 ? diameter / 2.0 / span : 0.0; };
        slot[side].unitsPerValue = unitsPerValue(xy.polarSquare.Width());
        (side == YSide::Left ? xy.layout.x : xy.layout.topX).unitsPerValue =
            unitsPerValue(xy.polarSquare.Height());
        if (span > 0) {
            CalcGridSpacing(chart, xy, 0, side);
        }
    }
}

// Fixed fonts step down to the small size, and then give way to fonts that follow the image.
void ChooseSmallerFonts(ChartState& chart) {
    int& fontSize = chart.look.working.fontSize;
    if (chart.work.fixedFonts && fontSize >= QGFS_SMALL) {
        chart.work.fixedFonts = false;
    } else {
        fontSize = SatAdd(fontSize, 1);
    }
}

}  // namespace

LayoutResult LayoutPolarGraph(const AxisScene& scene) {
    ChartLayout& layout = scene.chart.layout;
    if (!SetupAxisRanges(scene.chart, scene.xy)) {
        return LayoutResult::Failed;
    }
    InsetGraph(layout, scene.xy);
    TakeLegendRoom(scene);
    const bool fits = LayoutPolarArea(scene);
    layout.graph = AlignRectToDeviceGrid(layout.image, layout.graph);
    if (!fits) {
        ChooseSmallerFonts(scene.chart);
        return LayoutResult::Retry;
    }
    LayoutTableAnnotations(scene.chart, scene.canvas, TableSet::InsideGraph);
    SetRadiusRanges(scene.chart, scene.xy);
    SetRadiusScales(scene.chart, scene.xy);
    return LayoutResult::Done;
}

}  // namespace qg
