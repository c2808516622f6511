// Chooses the steps and number formats of the axes of an x/y chart.
#include "axes/AxisSteps.h"

#include <optional>

#include "axes/NumberedAxis.h"
#include "xygraph/ContourSteps.h"

namespace qg {
namespace {

// Steps are stored as integers in parts of a unit, kStepsPerUnit of them to one unit, so this puts
// both major and minor steps on whole units.
constexpr GridSteps kWholeUnits{kStepsPerUnit, kStepsPerUnit};  // a decade, or a day

// What the steps of one axis depend on.
struct StepRequest {
    double span = 0.0;
    int length = 0;  // image units
    // Empty when the steps are to be chosen automatically.
    std::optional<GridSteps> manual = {};
    StepSeries series = StepSeries::Decimal;
    bool fitted = true;  // else the first guess stands
    // Turns a step in data values into a step as printed, from which the decimals follow.
    double shownFactor = 1.0;
    int minDecimals = 0;
};

StepRequest RequestFor(const ChartState& chart, const AxisSettings& axis, const AxisRange& range,
                       int length) {
    StepRequest request{range.span, length};
    // The flag decides, not whether the step fields are filled: Publish writes the automatic steps
    // into the same fields.
    if (axis.manualGrid)
        request.manual = GridSteps::FromUnits(axis.manualTick, axis.manualLine);
    request.minDecimals = TemplateOf(chart, axis.numberTemplate).minDecimals;
    return request;
}

// Fixed fonts need a line of text between two numbers; otherwise the ticks only have to stay apart.
bool IsTooDense(const ChartState& chart, const XyState& xy, const GridSteps& steps, double unitsPerValue) {
    // Numbers stand at major steps, so the test for fixed fonts looks at those; the tick test
    // below looks at the minor ones.
    if (chart.work.fixedFonts && !xy.axisOptions.rotatedYNumbers) {
        const double numberHeight = chart.layout.baseFont.height * double{chart.fonts.axisLabelScale};
        return steps.major * unitsPerValue / 90 < numberHeight;
    }
    // About 1/120 of the image. The constant is a widened float, so writing it as a double literal
    // would shift the limit slightly.
    constexpr double kLeastTickDistance = kImageExtent * double{0.0083333f};
    return steps.minor * unitsPerValue / 150 < kLeastTickDistance;
}

void SetSteps(AxisScale& scale, const GridSteps& steps, const StepRequest& request) {
    // The decimals must suit the printed number: a step of 500 shown with factor 0.001 is judged
    // as 0.5.
    const double shownStep = steps.major * request.shownFactor / kStepsPerUnit;
    int decimals = StepDecimals(shownStep);
    constexpr int kEighthsDecimals = 3;  // fractions are read back from the printed decimals
    // A step of 0.5 needs one decimal, but eighths such as 0.125 need three to be told apart.
    if (request.series == StepSeries::Fractions && shownStep < 1 && decimals >= 1)
        decimals = std::max(decimals, kEighthsDecimals);
    scale.steps = steps;
    // Counts the point too, so two decimals give 3. The template's minimum is left out here, which
    // lets ExcessDecimals compare the two.
    scale.fractionChars = decimals > 0 ? decimals + 1 : 0;
    // The template can raise the number of decimals, but the cap is applied last and wins.
    scale.format = {std::min(std::max(decimals, request.minDecimals), kMaxAxisDecimals)};
}

// Manual steps are taken without fitting, though a fraction axis converts them as well. Automatic
// ones start from a guess based on the span, which FitSteps then adjusts against the axis length.
// Needs `unitsPerValue` in the scale beforehand.
void ChooseSteps(const ChartState& chart, const XyState& xy, AxisScale& scale, const StepRequest& request) {
    GridSteps steps = request.manual ? *request.manual : StartSteps(request.span);
    if (request.series == StepSeries::Fractions)
        steps = ToFractionSteps(steps);
    if (!request.manual && request.fitted) {
        steps = FitSteps(steps, request.series, [&](const GridSteps& tried) {
            // Density is tested first, so steps that fail both tests are reported as too dense.
            if (IsTooDense(chart, xy, tried, scale.unitsPerValue))
                return StepFit::TooDense;
            const bool overHalfTheAxis = request.length < tried.major * scale.unitsPerValue / 50;
            return overHalfTheAxis ? StepFit::TooSparse : StepFit::Fits;
        });
    }
    SetSteps(scale, steps, request);
}

// Hosts read the automatic steps from the manual ones.
void Publish(AxisSettings& axis, const AxisRange& range, AxisScale& scale) {
    // Clears the count after ChooseSteps has set it, so decimals on a logarithmic axis ask for no
    // extra room; the number format stays.
    if (range.log)
        scale.fractionChars = 0;
    if (!axis.manualGrid) {
        axis.manualTick = scale.steps.MajorUnits();
        axis.manualLine = scale.steps.MinorUnits();
    }
}

bool CountsExponents(const XyState& xy, const AxisRange& range) {
    return range.log && xy.axisOptions.logExponentLabels;
}

void CalcExtraSpacing(const ChartState& chart, XyState& xy, XSide side, int index) {
    const ExtraAxisRecord& record = xy.extraX[side][index];
    const AxisRange& range = xy.ranges.extraX[side][index];
    AxisScale& scale = xy.layout.extraX[side][index];
    if (record.style == QGAS_NONE || CountsExponents(xy, range))
        return;
    // An extra axis spans the same graph width as the side's own axis. A major step of zero means
    // automatic steps, and these are not written back to the record.
    StepRequest request{range.span, xy.layout.graphWidth};
    if (record.majorStep != 0)
        request.manual = GridSteps::FromUnits(record.majorStep, record.minorStep);
    request.minDecimals = TemplateOf(chart, NumberTemplateOf(record)).minDecimals;
    ChooseSteps(chart, xy, scale, request);
    // Overwrites the count of the side's own axis, so the last extra axis that gets this far
    // decides.
    xy.layout.X(side).fractionChars = scale.fractionChars;  // the layout watches one count per side
}

void CalcNumericXSpacing(const ChartState& chart, XyState& xy) {
    CalcXGridSpacing(chart, xy, XSide::Bottom);
    if (xy.mode.hasX.top)
        CalcXGridSpacing(chart, xy, XSide::Top);
    // Must follow CalcXGridSpacing, which would otherwise replace the whole-day steps with fitted
    // ones. The number format found there is kept.
    if (xy.dates.mode != 0)
        xy.layout.x.steps = kWholeUnits;
    if (xy.allow.Contours())
        CalcContourSteps(xy);
    if (!IsScientific(chart))
        return;
    for (int index = 0; index < kMaxExtraAxes; ++index) {
        for (const XSide side : kXSides)
            CalcExtraSpacing(chart, xy, side, index);
    }
}

}  // namespace

ShownUnit ShownUnitOf(const ChartState& chart, int powerOfTen) {
    // A power of 3 gives the factor 0.001. If the data is to be scaled by the power itself, the
    // factor is 1 but the power is still reported.
    return {chart.text.scaleDataByPowerOfTen ? 1.0 : PowerOfTen(-static_cast<double>(powerOfTen)),
            powerOfTen};
}

// Counts and percentages are shown as they are.
ShownUnit ShownUnitOf(const ChartState& chart, const XyState& xy, int axis, YSide side) {
    const bool percent = xy.mode.percentStacked && axis == xy.extents.stackedAxis;
    // The left axis shows percentages whichever side they are stacked on; the right one only when
    // stacked on the right.
    const bool asTheyAre = side == YSide::Left ? percent || xy.mode.histogram
                                               : percent && xy.mode.percentStacked == YSide::Right;
    return asTheyAre ? ShownUnit{} : ShownUnitOf(chart, xy.y[axis][side].powerOfTen);
}

void CalcGridSpacing(const ChartState& chart, XyState& xy, int slot, YSide side) {
    const AxisSettings& axis = YSettings(xy, slot, side);
    // On swapped axes the values run along the graph's width, and `scalePercent` is not applied.
    // Otherwise a slot 6000 high at 50 percent gives a length of 3000.
    int length = xy.layout.slots[slot].height;
    if (chart.work.axesSwapped)
        length = xy.layout.graphWidth;
    else if (axis.scalePercent != 0)
        length = ToInt(axis.scalePercent / 100.0 * length);

    StepRequest request = RequestFor(chart, axis, xy.ranges.y[slot][side], length);
    request.series = axis.fractionalNumbers == 1 ? StepSeries::Fractions : StepSeries::Decimal;
    request.shownFactor = ShownUnitOf(chart, xy, xy.AxisAt(slot), side).factor;
    ChooseSteps(chart, xy, xy.layout.slots[slot][side], request);
    // Settings belong to the axis, ranges and scales to the slot, hence the two kinds of index.
    Publish(xy.y[xy.AxisAt(slot)][side], xy.ranges.y[slot][side], xy.layout.slots[slot][side]);
}

void CalcXGridSpacing(const ChartState& chart, XyState& xy, XSide side) {
    AxisScale& scale = xy.layout.X(side);
    const AxisRange& range = xy.ranges.x[side];
    // Exponent labels step by whole decades. Returning here leaves the host's step properties and
    // `fractionChars` as they were.
    if (CountsExponents(xy, range)) {
        scale.steps = kWholeUnits;
        return;
    }
    StepRequest request = RequestFor(chart, xy.x[side], range, xy.layout.graphWidth);
    // The bottom axis of a plain graph keeps the first guess; the top axis and other chart types
    // have theirs fitted.
    request.fitted = side == XSide::Top || chart.objectType != QGO_GRAPH;
    request.shownFactor = ShownUnitOf(chart, xy.x[side].powerOfTen).factor;
    ChooseSteps(chart, xy, scale, request);
    // Has to come after ChooseSteps, which assigns the whole format anew.
    if (side == XSide::Bottom && xy.axisOptions.stationNumbers)
        scale.format.minLength = 3;
    Publish(xy.x[side], range, scale);
}

void CalcAllGridSpacing(const ChartState& chart, XyState& xy) {
    // Some paths below return without setting a count, so counts from an earlier layout are
    // cleared first.
    xy.layout.x.fractionChars = xy.layout.topX.fractionChars = 0;
    if (!xy.data.xByPointNumber)
        CalcNumericXSpacing(chart, xy);

    for (int slot = 0; slot < xy.graphed.Slots(); ++slot) {
        for (const YSide side : kYSides) {
            xy.layout.slots[slot][side].fractionChars = 0;
            if (HasYAxis(xy, slot, side) && !CountsExponents(xy, xy.ranges.y[slot][side]))
                CalcGridSpacing(chart, xy, slot, side);
        }
    }
}

}  // namespace qg
