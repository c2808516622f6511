// Decides which points of a point-number X axis are labelled, which way round, and how large.
#include "axes/PointLabelLayout.h"

#include <cmath>
#include <cstdint>

#include "axes/AxisSteps.h"
#include "axes/NumberedAxis.h"

namespace qg {
namespace {

// A last label that would stand within a quarter step of the end is left out.
int LabelsWithStep(int points, int step) {
    // With step 4, 9 points give 2.25 and so 2 labels, while 8 points give exactly 2 and so only
    // 1. Few points and a large step can give -1, which ChooseLabelStep raises to 0.
    const double ratio = static_cast<double>(points) / step;
    return ToInt(ratio) - (ratio - std::floor(ratio) >= 0.25 ? 0 : 1);
}

// Picks the listed step whose label count comes closest to the target; the earlier one wins a tie.
// For 20 points and target 5, the steps 2, 3 and 5 give 9, 6 and 3 labels, so 3 is taken. Steps
// below 1 cannot win, and without a winner the step is 1.
int BestListedStep(const PointAxisSettings& settings, int points) {
    int best = 1;
    int leastMiss = 30000;
    for (const int step : settings.labelSteps) {
        const int miss =
            step >= 1 ? SatAbs(SatSub(LabelsWithStep(points, step), settings.labelTarget)) : kIntMax;
        if (miss < leastMiss) {
            best = step;
            leastMiss = miss;
        }
    }
    return best;
}

int StepForTarget(int target, int points) {
    // For 20 points and target 4 this is 20 / 5 - 0.5 = 3.5, rounded up to step 4. A negative
    // target labels every point.
    return target < 0 ? 1 : std::max(ToInt(std::ceil(points / (target + 1.0) - 0.5)), 1);
}

// Keeps the labels on the multiples of the step while the points scroll.
int PhaseOf(int firstPoint, int step, int offset) {
    if (step <= offset)
        return 0;
    // With step 4 and offset 0, a first point of 10 gives phase 2, and 11 gives 1 after scrolling
    // by one. A first point of 12 gives 4, the full step, because 0 is kept for "no phase".
    const int phase = SatAdd(step - firstPoint % step, offset);
    return phase > step ? phase - step : phase;
}

// The longer of the texts of a histogram's two ends.
std::string LongerEnd(const AxisScene& scene, double factor, double shift) {
    const NumberStyle style = DataValueStyle(scene.chart);
    const Interval ends = scene.xy.extents.rawY[0];
    const std::string low = FormatNumber(ends.min * factor + shift, style);
    const std::string high = FormatNumber(ends.max * factor + shift, style);
    // Compares the number of characters, not the drawn width.
    return low.size() > high.size() ? low : high;
}

bool HasLogBins(const XyState& xy) {
    return xy.mode.histogram && xy.extents.y[0].left.log;
}

std::string TextToFit(const AxisScene& scene) {
    const XyState& xy = scene.xy;
    if (xy.mode.histogram)
        return LongerEnd(scene, 1.0, HasLogBins(xy) ? xy.y[0].left.powerOfTen : 0);
    if (!scene.chart.text.longestPointLabel.empty())
        return scene.chart.text.longestPointLabel;
    return scene.chart.data.pointLabels.GetLabel(CalcMaxPointLabelWidth(scene.chart, scene.canvas).index);
}

}  // namespace

void ChooseLabelStep(const ChartState& chart, XyState& xy) {
    PointLabelPlan& plan = xy.layout.pointLabels;
    // Reset before the early return, so that no plan from an earlier layout stays behind. A count
    // of 0 means that the labels were not thinned out here, and LabelColumns then falls back to
    // the points.
    plan.phase = plan.count = 0;
    if (!xy.data.xByPointNumber)
        return;

    const PointAxisSettings& settings = xy.pointAxis;
    const int points = xy.graphed.points.Count();
    int step = 1;
    if (!xy.mode.histogram && points >= settings.labelThreshold) {
        step = settings.labelSteps.IsEmpty() ? StepForTarget(settings.labelTarget, points)
                                             : BestListedStep(settings, points);
        if (ShowsDataTable(chart) || chart.layout.tableFollowsPoints) {
            plan.count = step != 1 ? std::max(LabelsWithStep(points, step), 0) : 0;
        } else {
            plan.phase = PhaseOf(std::max(xy.graphed.points.At(0), 0), step, settings.labelOffset);
            // For 10 points, step 4 and phase 2 this is 9 / 4 rounded up, thus 3 labels, on the
            // 2nd, 6th and 10th point.
            if (plan.phase != 0)
                plan.count = std::max(ToInt(std::ceil((points + 1.0 - plan.phase) / step)), 0);
        }
    }
    xy.layout.x.steps = GridSteps::FromUnits(step, step);
}

// Must run before FitPointLabelFont, whose automatic turn would be lost when `turned` is set here.
// Slanted labels count as turned too.
void ChooseLabelOrientation(const AxisScene& scene, const AxisMetrics& metrics) {
    const bool belowGraph = scene.xy.data.xByPointNumber && !scene.chart.work.axesSwapped;
    const int asked = belowGraph ? scene.xy.choices.working.pointLabelOrientation : QGLO_HORIZONTAL;
    PointLabelPlan& plan = scene.xy.layout.pointLabels;
    plan.slanted = asked == QGLO_SLANTED;
    plan.turned = asked == QGLO_VERTICAL || plan.slanted;
    if (belowGraph)
        scene.chart.layout.pointLabelFont = metrics.number;
}

void FitPointLabelFont(const AxisScene& scene, const AxisMetrics& metrics) {
    XyState& xy = scene.xy;
    FontSize& font = scene.chart.layout.pointLabelFont;
    const std::string text = TextToFit(scene);
    // 64 bits wide, so that the product with the label width below cannot overflow.
    const std::int64_t count = LabelColumns(xy);
    const bool mayTurn = xy.dates.mode == 0 && xy.choices.working.pointLabelOrientation != QGLO_HORIZONTAL;
    const int leastReadableWidth = std::max(
        Scale(kImageExtent, 0.0055f), Scale(metrics.base.width, scene.chart.fonts.fixedFonts ? 0.8 : 0.65));

    font = metrics.number;
    // Shrinks the font by 2% a round until all columns fit side by side. Once it has shrunk and is
    // too narrow to read, labels that may turn do so and get their full size back. Others go on
    // shrinking, and below a size of 2 the font becomes empty.
    for (bool shrunk = false;
         count * LabelWidth(scene, font, text, HasLogBins(xy) ? 2 : 1) > scene.chart.layout.graph.Width();
         shrunk = true) {
        if (mayTurn && shrunk && font.width < leastReadableWidth) {
            font = metrics.number;
            xy.layout.pointLabels.turned = true;
            return;
        }
        font = Scaled(font, 0.98);
        if (font.height < 2 || font.width < 2) {
            font = {};
            return;
        }
    }
}

// Keeps turned labels from running into their neighbours. With step 2 and 10 units per point, the
// limit is 20 * 1.428 = 28.56, so a height of 40 is cut to that. An empty font is left as it is.
// True tells the caller that the font has changed.
bool LimitTurnedLabelFont(const AxisScene& scene, const AxisMetrics& metrics) {
    constexpr double kHeightPerDistance = 1.428;
    const AxisScale& x = scene.xy.layout.x;
    const double tallest = x.steps.MajorUnits() * x.unitsPerValue * kHeightPerDistance;
    FontSize& font = scene.chart.layout.pointLabelFont;
    if (!(tallest < font.height) || font.height <= 0)
        return false;
    font = ToFontSize(tallest, std::trunc(tallest) * kCharacterAspect / metrics.aspect);
    return true;
}

int TurnedLabelRoom(const AxisScene& scene, const AxisMetrics& metrics) {
    const XyState& xy = scene.xy;
    const FontSize font = scene.chart.layout.pointLabelFont;
    if (xy.mode.histogram) {
        const std::string text =
            LongerEnd(scene, ShownUnitOf(scene.chart, xy.y[0].left.powerOfTen).factor, 0);
        return metrics.Upright(LabelWidth(scene, font, text, HasLogBins(xy) ? 3 : 2)) + metrics.xNumberSpace;
    }
    const double length = double{metrics.aspect} * WidestPointLabel(scene);
    // Slanted labels need three quarters of their length, but at least four characters: a length
    // of 100 takes 75, and a short one falls back to that minimum.
    const int room = xy.layout.pointLabels.slanted
                         ? std::max(Length(length * 0.75), metrics.Upright(4 * font.width))
                         : Length(length);
    return room + metrics.xNumberSpace;
}

int WidestPointLabel(const AxisScene& scene) {
    return Length(CalcMaxPointLabelWidth(scene.chart, scene.canvas).width);
}

// Measures with the current point label font, so that font must be settled first.
int WidestFlatPointLabel(const AxisScene& scene) {
    return LabelWidth(scene, scene.chart.layout.pointLabelFont, TextToFit(scene));
}

int LabelColumns(const XyState& xy) {
    if (xy.mode.histogram)
        return xy.ranges.histogram.bins;
    return xy.layout.pointLabels.count != 0 ? xy.layout.pointLabels.count : xy.graphed.points.Count();
}

// Labels count from 1. The stride is at least 1, as it is divided by, and m_origin is the axis
// minimum counted in strides.
LabelPositions::LabelPositions(const ChartState& chart, const XyState& xy)
    : m_stride(std::max(ToInt(xy.layout.x.steps.MajorUnits()), 1)),
      m_count(LabelColumns(xy)),
      m_distance(m_stride * xy.layout.x.unitsPerValue),
      m_origin(xy.ranges.x.bottom.min / m_stride) {
    const PointLabelPlan& plan = xy.layout.pointLabels;
    if (!ShowsDataTable(chart) && plan.phase >= 1 && plan.count != 0) {
        // A phase moves the labels back from the multiples of the stride: stride 4 and phase 2
        // give 2 points, so the first label stands on the 2nd point instead of the 4th.
        m_pointsBack = m_stride - plan.phase;
        m_shift = m_pointsBack * xy.layout.x.unitsPerValue;
    }
    // Drops labels beyond the last point, and needs m_pointsBack from above. With 10 points and
    // stride 4, an unthinned count of 10 becomes 2.
    if (!xy.mode.histogram)
        m_count = std::min(m_count, SatAdd(xy.graphed.points.Count(), m_pointsBack) / m_stride);
    m_left = chart.layout.graph.left;
}

int LabelPositions::PositionOf(int label) const {
    // The result is a position from 0 among the graphed points: stride 4 with 2 points back puts
    // label 1 at 4 - 2 - 1 = 1. The product is formed in 64 bits and then limited to the range of
    // int.
    return Saturate(std::int64_t{m_stride} * label - m_pointsBack - 1);
}

int LabelPositions::X(int label) const {
    // With left 100, distance 40, origin 0 and shift 20, label 1 stands at 100 + 40 - 20 = 120.
    return Length(m_left + m_distance * (label - m_origin)) - Length(m_shift);
}

}  // namespace qg
