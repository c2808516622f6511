// One X axis where it stands, and the placing of labels along it: what all X drawers share.
#include "axes/PlacedXAxis.h"

#include <utility>

namespace qg {

Point XLabelOrigin(const AxisScene& scene, const Font& font, std::string_view text, Point at, bool above) {
    if (font.escapement == 0)
        return at;
    const int toTextTop = font.escapement == kReadingUp ? -1 : 1;
    // Text that reads up runs away from an axis below it, and text that reads down from one above
    // it. Otherwise the start is moved out by the text's length: reading up below the axis from
    // 200 with a length of 60, it starts at 260 and runs back to 200.
    const bool runsAway = above == (font.escapement == kReadingUp);
    if (runsAway)
        return {at.x + toTextTop * Scale(font.width, 1.25), at.y};
    const int length = TurnedLength(scene, FontSize{font.height, font.width}, text);
    return {at.x + toTextTop * font.width, at.y + (above ? -length : length)};
}

Rect XLabelBox(const AxisMetrics& metrics, int escapement, Point origin, Size size) {
    if (escapement == 0)  // so an odd width loses its last unit
        return {origin.x - size.width / 2, origin.y, origin.x + size.width / 2, origin.y + size.height};
    const int sign = escapement == kReadingUp ? 1 : -1;
    // Turned text runs along the height, which is negative when it reads up; Normalized puts the
    // edges in order again.
    return Rect::FromSize(origin, {sign * 2 * metrics.base.width, -sign * metrics.Upright(size.width)})
        .Normalized();
}

void AddXAxisHotSpot(const AxisScene& scene, int y, bool above, int extraNumber) {
    if (!scene.xy.axisOptions.axisHotSpots)
        return;
    const ChartLayout& layout = scene.chart.layout;
    const Rect line{layout.graph.left, y, layout.graph.right, y};
    // The line itself has no height, so it is widened vertically to give the mouse something to
    // hit.
    scene.canvas.HotSpots().Add(line.Inflated(0, layout.baseFont.height / 2), QGHS_XAXIS, above, extraNumber);
}

// Swapping sends the top axis to the bottom edge and the reverse. Tick marks follow the edge where
// the axis stands, not its own side, so `above` must be declared before `tickMarks`. The top axis
// owns the grid only where there is no bottom one.
PlacedXAxis::PlacedXAxis(const AxisScene& onScene, XSide ofSide, NumberedAxis numbered)
    : scene(onScene),
      side(ofSide),
      axis(std::move(numbered)),
      metrics(scene),
      graph(scene.chart.layout.graph),
      above((side == XSide::Top) != (scene.xy.axisOptions.swapX != 0)),
      ownsGrid(side == XSide::Bottom || !scene.xy.mode.hasX.bottom),
      tickMarks(scene.xy.x[above ? XSide::Top : XSide::Bottom].tickMarks) {
    const int top = scene.xy.layout.slots[0].region.top;
    y = above ? top : graph.bottom;
    // Grid lines stop a little short of the opposite edge.
    farY = above ? graph.bottom - GridInset(scene.chart) : top + GridInset(scene.chart);
}

bool PlacedXAxis::HasNumbers(AxisPass pass) const {
    return pass != AxisPass::Inside && role != Role::Ruler && HasNumberBand(axis.style) &&
           !scene.xy.data.xByPointNumber;
}

int PlacedXAxis::MajorTickLength() const {
    return FontHeights(above ? 0.5f : 0.6f);
}

Font PlacedXAxis::NumberFont(FontSize size) const {
    return LabelFont(scene.chart, size).Turned(TurnsXNumbers(scene.xy) ? TurnedEscapement(scene.xy) : 0);
}

void PlacedXAxis::AddHotSpot(const Rect& box, double value) const {
    // The kind follows the edge where the number is seen, unlike the kind in the label request.
    if (scene.xy.axisOptions.xNumberHotSpots)
        AddNumberHotSpot(scene, box, above ? QGHS_TXAXISNUMBER : QGHS_XAXISNUMBER, 0, value);
}

}  // namespace qg
