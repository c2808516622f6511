// Composes, measures and draws the labels of the slices.
#include "pie/SliceLabels.h"

#include <algorithm>

#include "core/Text.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Directions, as on a clock.
constexpr double kTwelve = -1.570796;
constexpr double kNine = -3.141593;
constexpr double kSix = -4.712389;

// This is 100 / (2 * pi), so a sweep of pi gives 50 percent.
constexpr double kPercentPerRadian = 15.915494;
constexpr double kTurnsPerRadian = 0.15915494;

constexpr int kNumberWeight = 850;
constexpr COLORREF kNoLeaderLines = 2;  // as QGP_dwGRIDPENCOLOR
constexpr int kGuessPad = 2;

bool ShowsNumbers(const PieState& pie) {
    return pie.sliceLabels < QGSLICE_LABEL;
}

bool ShowsNames(const PieState& pie) {
    return pie.sliceLabels == QGSLICE_LABELVALUE || pie.sliceLabels == QGSLICE_LABEL;
}

// The slice of grouped values carries no value of its own, so its number is worked back from its
// share: with a total of 200 and a sweep of pi / 2 it is 200 * 1.5708 * 0.15915, about 50.
double NumberOf(const PieScene& scene, const Slice& slice) {
    const double sweep = ToFloat(slice.sweep);
    if (!scene.ShowsValues())
        return sweep * kPercentPerRadian;
    return slice.isOther ? ToFloat(scene.row.total) * sweep * kTurnsPerRadian : slice.value;
}

Font Weighted(Font font, int weight) {
    font.weight = weight;
    return font;
}

void DrawLeaderLine(const PieScene& scene, Point from, Point to) {
    const ColorSet& colors = scene.chart.work.colors;
    COLORREF color = scene.chart.style.gridPenColor;
    if (color == kNoLeaderLines)
        return;
    if (color == kMarkerColor)
        color = colors.graphBack == RGB(0, 0, 0) ? colors.graphFore : kSliceOutline.color;
    scene.Out().SelectPen(Pen::Solid(color));
    scene.Out().Line(from, to);
}

// The top corner of the text that is nearer to the pie.
Point TextAnchor(const Slice& slice, const SliceLabel& label, Point leaderEnd, FontSize font) {
    // At a whole turn LabelOf answers right and above, and the shift below would move the text
    // left and up; here it starts exactly at the line's end instead.
    if (slice.direction <= -kFullTurn)
        return leaderEnd;
    // Half a character towards the pie. As y points down, a label above is raised by its own
    // height and so ends at the line.
    return leaderEnd + Point{(label.onLeft ? font.width : -font.width) / 2, label.above ? -font.height : 0};
}

// The first value that has as many whole digits as the largest.
float LongestValue(const NCFloatArray& values) {
    constexpr int kDecimals = 3;
    constexpr double kRounding = 0.0005;
    if (values.IsEmpty())
        return 0.0F;
    const float largest = std::ranges::max(values);
    const int digits = Saturate(FormatFixed(largest, kDecimals).size()) - kDecimals - 1;
    // A largest value of 250 prints as 250.000, which makes 3 whole digits and a least of 99.9995,
    // the point from which values print as 100.000. Of 12, 130 and 250 the search then takes 130.
    const double least = digits > 1 ? PowerOfTen(digits - 1) - kRounding : 0.0;
    const auto first = std::ranges::find_if(values, [&](float value) { return value >= least; });
    // If all values are negative, none reaches the least, and the largest stands in.
    return first == values.end() ? largest : *first;
}

}  // namespace

SliceLabel LabelOf(const PieScene& scene, const Slice& slice) {
    SliceLabel label;
    // Directions fall from 0 at 3 o'clock, so the left half runs from twelve to just before six:
    // -2 is left and above, -4 is left and below, and exactly six counts as right.
    label.onLeft = slice.direction <= kTwelve && slice.direction > kSix;
    label.above = slice.direction > kNine || slice.direction <= -kFullTurn;
    if (ShowsNumbers(scene.pie))
        label.number = scene.NumberText(NumberOf(scene, slice));
    label.number += '%';
    if (ShowsNames(scene.pie)) {
        label.name = slice.isOther ? ResourceString(IDS_PIE_OTHER_LABEL)
                                   : scene.chart.data.pointLabels.GetLabel(slice.point);
    }
    (label.onLeft ? label.number : label.name).insert(0, 1, ' ');
    return label;
}

// Counts the percent sign even where DrawSliceLabel leaves it off, so the width can exceed that of
// the text drawn.
int MeasureLabel(const PieScene& scene, const SliceLabel& label) {
    const Font font = LabelFont(scene.chart, scene.LabelSize());
    return SatAdd(scene.canvas.MeasureTextWidth(Weighted(font, FW_EXTRABOLD), label.number),
                  scene.canvas.MeasureTextWidth(font, label.name));
}

Disc::Reach LeaderEnd(const PieScene& scene, const Disc& disc, const Slice& slice) {
    return disc.Beyond(slice.direction, {kLeaderLength, kLeaderLength * scene.Flattening()});
}

void DrawSliceLabel(const PieScene& scene, const Disc& disc, const Slice& slice) {
    const Disc::Reach reach = LeaderEnd(scene, disc, slice);
    const Point leaderEnd{ToInt(reach.x), ToInt(reach.y)};
    DrawLeaderLine(scene, disc.Edge(slice.direction), leaderEnd);

    const SliceLabel label = LabelOf(scene, slice);
    const Font font = LabelFont(scene.chart, scene.LabelSize());
    const Point anchor = TextAnchor(slice, label, leaderEnd, scene.LabelSize());
    const UINT align = label.onLeft ? TA_RIGHT : TA_LEFT;
    std::string_view number = label.number;
    // With names alone the number is just the sign, so cutting it leaves nothing visible.
    if (scene.ShowsValues() || scene.pie.sliceLabels == QGSLICE_LABEL)
        number.remove_suffix(1);

    // The name goes on from where the number ends, so the two meet whatever the device makes of the fonts.
    Recorder& out = scene.Out();
    out.SetBkMode(TRANSPARENT);
    // TA_UPDATECP makes GDI write from the current position and move it past the text, so MoveTo
    // has to come before the first Text. With TA_RIGHT the position moves left, which puts the
    // name before the number.
    out.SetTextAlign(align | TA_TOP | TA_UPDATECP);
    out.MoveTo(anchor);
    out.SelectFont(Weighted(font, kNumberWeight));
    out.Text(anchor, number);
    out.SelectFont(font);
    out.Text(anchor, label.name);
    out.SetTextAlign(TA_LEFT | TA_TOP);

    if (scene.chart.allowHotSpots.points) {
        const int width = scene.canvas.MeasureTextWidth(font, label.number + label.name);
        scene.canvas.HotSpots().Add(TextRect(anchor, {width, font.height}, align), QGHS_POINT,
                                    slice.isOther ? QGHS_OTHERSLICE : slice.point, scene.row.subset);
    }
}

std::string WidestPointLabel(ChartState& chart, Canvas& canvas) {
    const int index = CalcMaxPointLabelWidth(chart, canvas).index;
    return index < 0 ? chart.text.longestPointLabel : chart.data.pointLabels.GetLabel(index);
}

int CalcSliceLabelWidth(const PieScene& scene, const std::string& widestName) {
    const Look& look = scene.chart.look.working;
    const Font font = PlainFont(scene.chart, look.labelFont.face, scene.LabelSize());
    const auto measure = [&](int weight, const std::string& text) {
        return scene.canvas.MeasureTextWidth(Weighted(font, weight), text, kGuessPad);
    };

    int width = 0;
    if (ShowsNumbers(scene.pie)) {
        // Percentages are judged by a fixed sample, 99.00% at two decimals, but values by a number
        // picked from the whole of the X data.
        width = measure(FW_EXTRABOLD, scene.ShowsValues()
                                          ? FormatFixed(LongestValue(scene.chart.data.x), look.dataPrecision)
                                          : "99." + std::string(look.dataPrecision, '0') + '%');
    }
    if (ShowsNames(scene.pie)) {
        // The widest number and the widest name are added up, though they may belong to different
        // slices.
        width = SatAdd(width, std::max(measure(FW_NORMAL, widestName),
                                       measure(FW_NORMAL, ResourceString(IDS_PIE_OTHER))));
    }
    return width;
}

}  // namespace qg
