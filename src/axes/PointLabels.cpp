// Draws the labels of a graph's points: under the X axis, or as the headings of its data table.
#include "axes/PointLabels.h"

#include "axes/AxisSteps.h"
#include "axes/PlacedXAxis.h"
#include "axes/PointLabelLayout.h"
#include "core/Text.h"

namespace qg {
namespace {

constexpr int kSlanted = 3250;

// Order matters here: flat labels leave first with 0, which the code below takes as the mark of
// flat text. Headings of a table without a graph then read upwards even when the plan says
// slanted.
int EscapementOf(const AxisScene& scene) {
    const PointLabelPlan& plan = scene.xy.layout.pointLabels;
    if (!plan.turned)
        return 0;
    if (ShowsTableOnly(scene.chart))
        return kReadingUp;
    return plan.slanted ? kSlanted : TurnedEscapement(scene.xy);
}

Point OriginOf(const AxisScene& scene, const AxisMetrics& metrics, const Font& font, int x,
               std::string_view text) {
    const ChartLayout& layout = scene.chart.layout;
    const AxisRooms& rooms = scene.xy.layout.bottom;
    if (font.escapement != 0)
        x += (font.escapement == kReadingDown ? 1 : -1) * Length(font.width * 1.25);
    if (ShowsTableOnly(scene.chart)) {
        // Flat headings are centred in the room for numbers. With a room of 30 and a font height
        // of 20, the text starts 20 + 5 units above the table, plus one pixel height.
        const int lift = font.escapement != 0
                             ? rooms.ticks / 4
                             : PixelHeight(layout) + font.height + (rooms.numbers - font.height) / 2;
        return {x, layout.table.top - lift};
    }
    int y = layout.graph.bottom + rooms.ticks / 2 + metrics.xNumberOffset;
    if (font.escapement != 0)
        y += rooms.ticks / 8;
    // Text that reads upwards starts at its lower end, so its origin goes down by its own length
    // and its last character ends up next to the axis.
    if (font.escapement == kReadingUp)
        y += TurnedLength(scene, layout.pointLabelFont, text);
    return {x, y};
}

// A slanted label has the box of one that reads upwards; hosts know it so.
Rect BoxOf(const AxisScene& scene, const AxisMetrics& metrics, int escapement, Point origin,
           std::string_view text) {
    const FontSize size = scene.chart.layout.pointLabelFont;
    const int width = LabelWidth(scene, size, text);
    if (escapement == 0)
        return XLabelBox(metrics, 0, origin, {width, size.height});
    // One of the two extents is negative for either direction, hence the call of Normalized.
    const int sign = escapement == kReadingDown ? -1 : 1;
    return Rect::FromSize(origin, {sign * Length(size.width * 2.5), -sign * metrics.Upright(width)})
        .Normalized();
}

// The value at the lower end of a bin, counted from 0. Logarithmic bins show their exponent.
std::string BinBoundaryText(const AxisScene& scene, int bin) {
    const XyState& xy = scene.xy;
    const int power = xy.y[0].left.powerOfTen;
    const double value = xy.extents.rawY[0].min + bin * xy.ranges.histogram.binWidth;
    NumberStyle style = DataValueStyle(scene.chart);
    if (xy.extents.y[0].left.log) {
        style.prefix = 'e';
        // The value is an exponent already, so a scaling by a power of ten is added, not
        // multiplied.
        return FormatNumber(value + (scene.chart.text.scaleDataByPowerOfTen ? power : 0), style);
    }
    style.unit = UnitSuffix(power, scene.chart.text.unitPrefixes);
    return FormatNumber(value * ShownUnitOf(scene.chart, power).factor, style);
}

}  // namespace

std::string PointLabelText(const ChartState& chart, int point) {
    return Cut(chart.data.pointLabels.GetLabel(point), kLongestLabel);
}

void DrawPointLabels(const AxisScene& scene) {
    const ChartState& chart = scene.chart;
    const XyState& xy = scene.xy;
    if (chart.work.axesSwapped || xy.dates.mode != 0 || !scene.canvas.Records(Layer::PointLabels))
        return;
    // Clearing comes before the returns for an empty font or a bare style, so that labels no
    // longer drawn leave no boxes behind. If the layer is not recorded, the old boxes stay.
    scene.canvas.HotSpots().pointLabels.Clear();
    const FontSize size = chart.layout.pointLabelFont;
    const int style = xy.x.bottom.style;
    if (size.height == 0 || size.width == 0 || style == QGAS_TITLE || style == QGAS_GRID ||
        style == QGAS_TITLEONLY)
        return;

    const AxisMetrics metrics(scene);
    const Font font = LabelFont(chart, size).Turned(EscapementOf(scene));
    Recorder& out = scene.canvas.Layer(Layer::PointLabels);
    SelectDeskText(out, chart, xy.x.bottom.color, font, XLabelAlign(font));

    const LabelPositions labels(chart, xy);
    if (xy.mode.histogram) {
        // Four bins have five boundaries, hence `<=`. Boundary 4 lies half a distance left of
        // where label 5 would be, which is the right end of the last bin.
        for (int bin = 0; bin <= labels.Count(); ++bin) {
            const std::string text = BinBoundaryText(scene, bin);
            out.Text(OriginOf(scene, metrics, font, labels.X(bin + 1) - Length(labels.Distance() / 2), text),
                     text);
        }
        return;
    }
    for (int label = 1; label <= labels.Count(); ++label) {
        // Three countings meet here: labels from 1, positions among the graphed points from 0, and
        // the point numbers of the data. Text and hot spot both take the last.
        const int point = xy.graphed.points.At(labels.PositionOf(label));
        const std::string text = PointLabelText(chart, point);
        const Point origin = OriginOf(scene, metrics, font, labels.X(label), text);
        out.Text(origin, text);
        if (chart.allowHotSpots.points)
            scene.canvas.HotSpots().Add(BoxOf(scene, metrics, font.escapement, origin, text), QGHS_POINT,
                                        point);
    }
}

}  // namespace qg
