// What the layout and all axis drawers share: sizes, the meaning of the axis styles, pens and text helpers.
#include "axes/AxisKit.h"

#include "chart/image/LinePens.h"

namespace qg {

// Members are initialised in the order the struct declares them, so base must stay declared ahead
// of the sizes computed from it. Each number space truncates its sum once: with a height of 25, an
// offset of 0.5 and a room of 0.5 give 25, where two truncated halves would give only 24.
AxisMetrics::AxisMetrics(const AxisScene& scene)
    : aspect(scene.chart.layout.image.aspect),
      base(scene.chart.layout.baseFont),
      number(Scaled(base, scene.chart.fonts.axisLabelScale)),
      title(Scaled(base, scene.chart.fonts.axisTitleScale)),
      shadow{Length(scene.chart.layout.shadow.dx), Length(scene.chart.layout.shadow.dy)},
      xNumberOffset(Length(base.height * scene.xy.rooms.xNumberOffset)),
      xNumberSpace(
          Length(base.height * scene.xy.rooms.xNumberOffset + base.height * scene.xy.rooms.xNumberRoom)),
      yNumberOffset(Length(base.width * scene.xy.rooms.yNumberOffset)),
      yNumberSpace(
          Length(base.width * scene.xy.rooms.yNumberOffset + base.width * scene.xy.rooms.yNumberRoom)) {}

bool ShareRegion(const XyState& xy, int slot, int otherSlot) {
    const int group = xy.GroupOf(xy.AxisAt(slot));
    // A negative group means that the axis overlaps no other. Without the first test, two such
    // axes could count as sharing a region.
    return group >= 0 && group == xy.GroupOf(xy.AxisAt(otherSlot));
}

AxisPens::AxisPens(const AxisScene& scene) {
    // Needed only while the constructor runs, since the pens are kept as members. The one grid
    // style governs the axis pen as well as the grid pens.
    const LinePens pens(scene.chart, scene.canvas);
    const int style = scene.xy.axisOptions.gridStyle;
    grid = pens.Grid(style, scene.chart.work.colors.graphFore);
    axis = pens.Axis(style, scene.chart.work.colors.graphFore);
    minorGrid = pens.MinorGrid(style);
    minorTick = pens.MinorTick(style);
}

COLORREF AxisTextColor(const ChartState& chart, COLORREF axisColor) {
    return axisColor == kMarkerColor ? chart.work.colors.deskText : axisColor;
}

void SelectDeskText(Recorder& out, const ChartState& chart, COLORREF axisColor, const Font& font,
                    UINT align) {
    // Only text settings change here; the caller selects its own pen and brush.
    out.SetTextColor(AxisTextColor(chart, axisColor));
    out.SetBkColor(chart.work.colors.deskFill);
    out.SetBkMode(TRANSPARENT);
    out.SetTextAlign(align);
    out.SelectFont(font);
}

int LabelWidth(const AxisScene& scene, FontSize size, std::string_view text, int pad) {
    return Length(scene.canvas.MeasureTextWidth(LabelFont(scene.chart, size), text, pad));
}

int PlainLabelWidth(const AxisScene& scene, FontSize size, std::string_view text, int pad) {
    const Font font = PlainFont(scene.chart, scene.chart.look.working.labelFont.face, size);
    return Length(scene.canvas.MeasureTextWidth(font, text, pad));
}

int TurnedLength(const AxisScene& scene, const Font& font, std::string_view text) {
    const double aspect = scene.chart.layout.image.aspect;
    // The measured width is in units along x, and the aspect turns it into units along y: a width
    // of 200 at an aspect of 1.5 reaches 300 units.
    return Length(aspect * scene.canvas.Measurer().Width(font.Turned(kReadingUp), text));
}

int TurnedLength(const AxisScene& scene, FontSize size, std::string_view text) {
    Font font = LabelFont(scene.chart, size);
    // This overload measures at normal weight even if the label font is bold. A caller that draws
    // in another weight should pass its font to the other overload.
    font.weight = FW_NORMAL;
    return TurnedLength(scene, font, text);
}

void AddNumberHotSpot(const AxisScene& scene, const Rect& box, int kind, int axis, double value) {
    XyResults& results = scene.xy.results;
    if (results.axisNumberCount >= kAxisNumberValues)
        return;
    // The value's index and the one in the hot spot must agree, so the count goes up only after
    // both are stored. The third number goes to index 2, its hot spot carries 2, and the count
    // becomes 3.
    results.axisNumbers[results.axisNumberCount] = value;
    scene.canvas.HotSpots().Add(box, kind, axis, results.axisNumberCount++);
}

}  // namespace qg
