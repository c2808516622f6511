// One record for any numeric axis, left or right, bottom, top or extra, and the texts of its numbers.
#include "axes/NumberedAxis.h"

#include <cmath>

#include "axes/AxisSteps.h"

namespace qg {
namespace {

// The Y limit replaces the X limit that Describe sets for every axis; the third one serves data
// values and the measuring of range ends.
constexpr size_t kYDigits = 35;
constexpr size_t kXDigits = 27;
constexpr size_t kValueDigits = 25;

// Fills in what all numeric axes have in common. The caller still has to set the axis kind in the
// request, and YAxisOf also the axis number and its own length limit.
NumberedAxis Describe(const AxisScene& scene, const AxisSettings& settings, const AxisRange& range,
                      const AxisScale& scale, ShownUnit unit) {
    const ChartState& chart = scene.chart;
    NumberedAxis axis;
    axis.style = settings.style;
    axis.color = settings.color;
    axis.extendTicks = settings.extendTicks;
    axis.negated = settings.inverted;
    axis.request.wanted = settings.customNumbers;
    axis.log = range.log;
    axis.exponentForm = scene.xy.axisOptions.logExponentLabels;

    // Must come before the unit is used below: a factor would distort positions that are counted
    // in decades. The power of ten is kept apart, to be worked into the digits or the exponent.
    if (range.log)
        unit = {1.0, chart.text.scaleDataByPowerOfTen ? settings.powerOfTen : 0};
    axis.powerOfTen = unit.powerOfTen;
    axis.ruling =
        Ruling{range, scale.steps, scale.unitsPerValue, scene.xy.axisOptions.gridFromMinimum != 0}.Times(
            unit.factor);
    // An interval left at its default means no limits. Otherwise they are scaled like the ruling:
    // 2000 to 4000 with a factor of 0.001 becomes 2 to 4.
    if (range.numbered != Interval{})
        axis.limits = {range.numbered.min * unit.factor, range.numbered.max * unit.factor};

    const NumberTemplate dress = TemplateOf(chart, settings.numberTemplate);
    // The separator is only set aside here, and `numbers` starts from a style that wasn't told of
    // the template's comma. FitNumbersSideBySide is one place that switches it on.
    axis.thousands = LocalNumberStyle(chart.intl, dress.hasComma).thousands;
    axis.numbers = LocalNumberStyle(chart.intl);
    axis.numbers.format = scale.format;
    axis.numbers.maxLength = kXDigits;
    axis.numbers.prefix = dress.prefix;
    axis.numbers.unit = UnitSuffix(unit.powerOfTen, chart.text.unitPrefixes);
    axis.numbers.suffix = dress.suffix;
    return axis;
}

// Goes by the axis's own side, so the host is asked about the same axis when swapped X axes stand
// at each other's edge.
int KindOf(XSide side) {
    return side == XSide::Bottom ? QGAK_X : QGAK_TOPX;
}

}  // namespace

// Two indexes are at work: ranges and layout are stored by slot, settings and units by the axis
// number found in that slot. The host is told the axis number.
NumberedAxis YAxisOf(const AxisScene& scene, int slot, YSide side) {
    const XyState& xy = scene.xy;
    const int number = xy.AxisAt(slot);
    const AxisSettings& settings = xy.y[number][side];
    NumberedAxis axis = Describe(scene, settings, xy.ranges.y[slot][side], xy.layout.slots[slot][side],
                                 ShownUnitOf(scene.chart, xy, number, side));
    axis.request.axisKind = side == YSide::Left ? QGAK_LEFTY : QGAK_RIGHTY;
    axis.request.axis = number;
    axis.numbers.maxLength = kYDigits;
    // The steps have already been scaled, so the test is in printed units: a major step of 0.25
    // gives fractions of that step, while a step of 2 leaves the numbers as they are.
    if (settings.fractionalNumbers == 1 && axis.ruling.steps.MajorUnits() < 1)
        axis.numbers.fractionStep = axis.ruling.steps.MajorUnits();
    return axis;
}

NumberedAxis XAxisOf(const AxisScene& scene, XSide side) {
    const XyState& xy = scene.xy;
    NumberedAxis axis = Describe(scene, xy.x[side], xy.ranges.x[side], xy.layout.X(side),
                                 ShownUnitOf(scene.chart, xy.x[side].powerOfTen));
    axis.request.axisKind = KindOf(side);
    return axis;
}

// An extra axis has a smaller record of its own, so its settings are put together here. Whether
// the host is asked for custom numbers is taken from the main axis of the same side.
NumberedAxis ExtraXAxisOf(const AxisScene& scene, XSide side, int index) {
    const XyState& xy = scene.xy;
    const ExtraAxisRecord& record = xy.extraX[side][index];
    AxisSettings settings;
    settings.numberTemplate = NumberTemplateOf(record);
    settings.style = record.style;
    settings.color = record.color;
    settings.inverted = record.inverted;
    settings.customNumbers = xy.x[side].customNumbers;
    NumberedAxis axis =
        Describe(scene, settings, xy.ranges.extraX[side][index], xy.layout.extraX[side][index], {});
    axis.request.axisKind = KindOf(side);
    return axis;
}

NumberTemplate TemplateOf(const ChartState& chart, std::string_view text) {
    return ParseNumberTemplate(text, chart.text.Delimiter());
}

NumberStyle DataValueStyle(const ChartState& chart) {
    NumberStyle style = LocalNumberStyle(chart.intl);
    style.format.decimals = chart.look.working.dataPrecision;
    style.maxLength = kValueDigits;
    return style;
}

AxisNumber LinearNumber(const AxisScene& scene, const NumberedAxis& axis, double tickValue) {
    // Zero is left out of the negation, which would turn it into a negative zero.
    const double shown = axis.negated && tickValue != 0 ? -tickValue : tickValue;
    // Back to data units for the host: 5 printed with a power of 3 is offered as 5000, or as -5000
    // on a negated axis.
    const double value = shown != 0 ? shown * PowerOfTen(axis.powerOfTen) : 0.0;
    return {scene.labels.Ask(axis.request, value, FormatNumber(shown, axis.numbers)), value};
}

// In plain form the host gets the finished text, prefix and suffix included; in exponent form it
// gets the base alone, and its answer replaces only that. The axis's power of ten goes into the
// digits or the exponent, not into `valueForHost`.
LogNumber LogarithmicNumber(const AxisScene& scene, const NumberedAxis& axis, const LogTicks& ticks,
                            const LogTick& tick, double valueForHost) {
    if (!axis.exponentForm) {
        const std::string text = DecorateDigits(ticks.PlainDigits(tick, axis.powerOfTen), axis.numbers);
        return {scene.labels.Ask(axis.request, valueForHost, text), {}};
    }
    const ExponentText form = ticks.InExponentForm(tick, axis.powerOfTen);
    return {scene.labels.Ask(axis.request, valueForHost, form.base), form.exponent};
}

int SnapLogTick(double position, std::span<const int> edges, float aspect) {
    // The reach doesn't shrink below that of an aspect of 1, which is 10 units: for an edge at
    // 100, a position of 105.3 moves to 100, while 110 stays. Each later edge is compared with the
    // position as already moved.
    const int reach = Scale(10, std::max(aspect, 1.0f));
    for (const int edge : edges) {
        if (std::abs(position - edge) < reach)
            position = edge;
    }
    return Length(position);
}

// Plain text was decorated before the host saw it, so adding prefix and suffix again would double
// them.
std::string Unraised(const NumberedAxis& axis, const LogNumber& number) {
    return axis.exponentForm ? axis.numbers.prefix + number.text + axis.numbers.suffix : number.text;
}

Font ExponentFont(const Font& font) {
    constexpr double kExponentScale = 0.7;
    return font.Sized(Scale(font.height, kExponentScale), Scale(font.width, kExponentScale));
}

void WriteExponentForm(Recorder& out, const NumberedAxis& axis, const LogNumber& number, const Font& font,
                       Point at, bool leftwards) {
    const std::string head = axis.numbers.prefix + number.text;
    const auto write = [&](const Font& pieceFont, std::string_view piece) {
        out.SelectFont(pieceFont);
        out.Text(at, piece);
    };
    const UINT align = TA_TOP | (leftwards ? TA_RIGHT : TA_LEFT);
    // With TA_UPDATECP, GDI ignores the coordinates passed with a text and writes at the current
    // position, then moves it past the text. That joins the pieces without measuring them, and
    // makes the MoveTo necessary.
    out.SetTextAlign(align | TA_UPDATECP);
    out.MoveTo(at);
    // Leftwards, each piece ends where the previous one began, so the order is reversed and the
    // number still reads base, exponent, suffix.
    write(font, leftwards ? axis.numbers.suffix : head);
    write(ExponentFont(font), number.exponent);
    write(font, leftwards ? head : axis.numbers.suffix);
    // Later texts are placed by their coordinates again, so the updating has to end here. The last
    // piece has already put the full-sized font back, but the horizontal alignment stays as this
    // call chose it.
    out.SetTextAlign(align);
}

FontSize FitNumbersSideBySide(NumberedAxis& axis, const AxisMetrics& metrics) {
    constexpr int kSpareCharacters = 3;
    const auto digits = [&](double value) {
        return Saturate(
            FormatNumber(value, {.format = axis.numbers.format, .maxLength = kValueDigits}).size());
    };
    // Only the two ends of the range are measured, bare; separators, prefix and suffix are added
    // below. Ends of at most 5 characters give 8, and separators make that 10, one for every three
    // characters but no more than 3.
    int characters =
        std::max(digits(axis.ruling.range.min), digits(axis.ruling.range.max)) + kSpareCharacters;
    axis.numbers.thousands = axis.thousands;
    if (axis.thousands)
        characters += std::min((characters - 1) / 3, 3);
    characters += Length(static_cast<double>(axis.numbers.prefix.size() + axis.numbers.suffix.size()));

    const int distance = Length(axis.ruling.MajorDistance());
    // With 10 characters of width 6 and major ticks 50 apart, 60 units don't fit, so the width
    // becomes 5. The spare characters keep the divisor above zero.
    return distance < SatMul(characters, metrics.number.width) ? FontOfWidth(distance / characters, metrics)
                                                               : metrics.number;
}

FontSize FontOfWidth(int width, const AxisMetrics& metrics) {
    return ToFontSize(width / double{kCharacterAspect} * metrics.aspect, width);
}

}  // namespace qg
