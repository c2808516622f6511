// The table of plotting methods.
#include "xygraph/PlotMethods.h"

#include <algorithm>
#include <functional>

namespace qg {
namespace {

// Turns a method code and a kind of chart into a PlotMethod row that says how the method is
// painted, ordered and shown in the legend. Small builders fill the rows of related methods and
// leave other fields at their defaults, and GraphMethod gathers them into the base table. The
// scientific and polar tables start from a base row and swap its painter through PaintedBy, with
// Painter::None for what they cannot paint. MethodOf chooses among the three tables. The remaining
// functions decide which codes the user may choose, find the code of a subset and sort subsets by
// the priority in their rows.
constexpr PlotMethod Lines(Painter painter) {
    // Priority 1 is the lowest in the table, so lines are painted last and stay visible over areas
    // and bars.
    return {.painter = painter,
            .priority = 1,
            .sample = SampleFamily::Line,
            .comparison = true,
            .extendable = true};
}

// Symbols with a curve get priority 7 and so lie behind plain symbols at 5. Splines and fits are
// not extendable, since a new point can change the part of the curve that is already drawn.
constexpr PlotMethod Symbols(PointCurve curve) {
    return {.painter = Painter::Points,
            .priority = curve == PointCurve::None ? 5 : 7,
            .sample = SampleFamily::Symbol,
            .curve = curve,
            .comparison = true,
            .extendable = curve == PointCurve::None || curve == PointCurve::Line};
}

// A plain area has the highest priority, 20, and is painted before a stacked one at 15, so that it
// does not cover it.
constexpr PlotMethod Areas(Stacking stacking) {
    const bool stacked = stacking != Stacking::None;
    return {.painter = stacked ? Painter::StackedArea : Painter::Area,
            .priority = stacked ? 15 : 20,
            .margin = MarginClass::Area,
            .stacking = stacking,
            .hatched = true};
}

// Upright and horizontal bars share painter and priority; the horizontal ones differ in that a
// partial update cannot extend them.
constexpr PlotMethod Bars(Stacking stacking, bool horizontal = false) {
    return {.painter = Painter::Bar,
            .priority = stacking == Stacking::None ? 10 : 12,
            .margin = MarginClass::Bar,
            .stacking = stacking,
            .horizontal = horizontal,
            .hatched = true,
            .extendable = !horizontal};
}

// The style tells how many subsets form one figure, through HighLowSubsets. QGPM_HIGHLOW passes
// QGHL_NONE, which stands for no fixed number and gives 0 there.
constexpr PlotMethod HighLow(int style) {
    return {.painter = Painter::HighLow,
            .priority = 8,
            .margin = MarginClass::Bar,
            .highLowStyle = style,
            .extendable = true};
}

constexpr PlotMethod GraphMethod(int method) {
    constexpr bool kHorizontal = true;
    // clang-format off
    switch (method) {
        case QGPM_LINE:                     return Lines(Painter::Line);
        case QGPM_STEP:                     return Lines(Painter::Step);
        case QGPM_POINT:                    return Symbols(PointCurve::None);
        case QGPM_POINTSPLUSLINE:           return Symbols(PointCurve::Line);
        case QGPM_POINTSPLUSSPLINE:         return Symbols(PointCurve::Spline);
        case QGPM_POINTSPLUSBESTFITLINE:    return Symbols(PointCurve::BestFitLine);
        case QGPM_POINTSPLUSBESTFITLINEII:  return Symbols(PointCurve::BestFitLineII);
        case QGPM_POINTSPLUSBESTFITCURVE:   return Symbols(PointCurve::BestFitCurve);
        case QGPM_POINTSPLUSBESTFITCURVEII: return Symbols(PointCurve::BestFitCurveII);
        case QGPM_AREA:                     return Areas(Stacking::None);
        case QGPM_AREASTACKED:              return Areas(Stacking::Sums);
        case QGPM_AREASTACKEDPERCENT:       return Areas(Stacking::Percent);
        case QGPM_BAR:                      return Bars(Stacking::None);
        case QGPM_BARSTACKED:               return Bars(Stacking::Sums);
        case QGPM_BARSTACKEDPERCENT:        return Bars(Stacking::Percent);
        case QGPM_HORIZONTALBAR:            return Bars(Stacking::None, kHorizontal);
        case QGPM_HORZBARSTACKED:           return Bars(Stacking::Sums, kHorizontal);
        case QGPM_HORZBARSTACKEDPERCENT:    return Bars(Stacking::Percent, kHorizontal);
        case QGPM_HIGHLOW:                  return HighLow(QGHL_NONE);
        case QGPM_HIGHLOWBAR:               return HighLow(QGHL_BAR);
        case QGPM_HIGHLOWLINE:              return HighLow(QGHL_LINE);
        case QGPM_HIGHLOWCLOSE:             return HighLow(QGHL_CLOSE);
        case QGPM_OPENHIGHLOWCLOSE:         return HighLow(QGHL_OPENCLOSE);
        case QGPM_CANDLESTICK:              return HighLow(QGHL_CANDLESTICK);
        case QGPM_HISTOGRAM:                return {.painter = Painter::Histogram, .priority = 10};
        case QGPM_RIBBON:                   return {.painter = Painter::Ribbon, .priority = 19,
                                                    .comparison = true, .extendable = true};
        // Goes through the point painter, which leaves out the symbols for SplineOnly, but takes
        // the priority and legend sample of a line.
        case QGPM_SPLINE:                   return {.painter = Painter::Points, .priority = 1,
                                                    .sample = SampleFamily::Line,
                                                    .curve = PointCurve::SplineOnly, .comparison = true};
        // An unknown code yields the default row, with no painter and priority 2, so callers need
        // no separate error path.
        default:                            return {};
    }
    // clang-format on
}

// Only the painting changes with the kind; order, margin and legend sample go by the code alone.
constexpr PlotMethod PaintedBy(Painter painter, PlotMethod row) {
    row.painter = painter;
    // Clearing these keeps callers from treating the replaced method as stacked, horizontal or
    // extendable. The curve, the high/low style and the hatch pass through unchanged.
    row.stacking = Stacking::None;
    row.horizontal = row.comparison = row.extendable = false;
    return row;
}

PlotMethod ScientificMethod(int method) {
    // Read first, because its priority, margin and sample stay in force even where the painter is
    // replaced.
    const PlotMethod row = GraphMethod(method);
    switch (method) {
        case QGPM_SGRAPHSTICK:
            return PaintedBy(Painter::Stick, row);
        case QGPM_BUBBLE:
            return PaintedBy(Painter::Points, row);
        case QGPM_CONTOURLINES:
            return PaintedBy(Painter::ContourLines, row);
        case QGPM_CONTOURCOLORS:
            return PaintedBy(Painter::ContourColors, row);
        case QGPM_HISTOGRAM:
        case QGPM_POINTSPLUSBESTFITLINEII:
        case QGPM_POINTSPLUSBESTFITCURVEII:
            return PaintedBy(Painter::None, row);
        default:
            // Tests the row rather than the code, so a stacked or horizontal method added to
            // GraphMethod is refused here without a case of its own.
            return row.stacking != Stacking::None || row.horizontal ? PaintedBy(Painter::None, row) : row;
    }
}

// Works the other way round from ScientificMethod: a method has no painter here until it is
// listed. A bar becomes a stick that keeps priority 10 and the bar margin but is no longer
// extendable.
PlotMethod PolarMethod(int method) {
    const PlotMethod row = GraphMethod(method);
    switch (method) {
        case QGPM_LINE:
        case QGPM_POINT:
        case QGPM_POINTSPLUSLINE:
            return row;
        case QGPM_BAR:
            return PaintedBy(Painter::Stick, row);
        default:
            return PaintedBy(Painter::None, row);
    }
}

}  // namespace

// Expects a plain code. A per-subset code that carries an axis offset must go through DecodeMethod
// first, as GetMethodDrawPriority does.
PlotMethod MethodOf(int objectType, int method) {
    switch (objectType) {
        case QGO_SGRAPH:
            return ScientificMethod(method);
        case QGO_PGRAPH:
            return PolarMethod(method);
        default:
            return GraphMethod(method);
    }
}

bool IsOffered(const XyState& xy, int method) {
    const AllowedMethods& allow = xy.allow;
    const bool stacks = !xy.plot.noStackedMethods;
    // A share of a total makes no sense when parts of the stack are negative, so the percent
    // methods depend on this.
    const bool positive = !xy.extents.negativeStack;
    // clang-format off
    switch (method) {
        case QGPM_LINE:                     return allow.line != 0;
        case QGPM_STEP:                     return allow.step != 0;
        case QGPM_BAR:                      return allow.bar != 0;
        case QGPM_HORIZONTALBAR:            return allow.horizontalBar != 0;
        // Horizontal stacked bars follow their own allow setting and ignore noStackedMethods,
        // which governs the upright ones.
        case QGPM_HORZBARSTACKED:           return allow.horzBarStacked != 0;
        case QGPM_HORZBARSTACKEDPERCENT:    return allow.horzBarStacked != 0 && positive;
        case QGPM_POINT:                    return allow.point != 0;
        case QGPM_AREA:                     return allow.area != 0;
        case QGPM_BARSTACKED:               return stacks;
        case QGPM_BARSTACKEDPERCENT:
        case QGPM_AREASTACKEDPERCENT:       return stacks && positive;
        // A stacked area cannot start from the floating base that stacked bars take.
        case QGPM_AREASTACKED:              return stacks && positive && !xy.plot.floatingStackedBars;
        case QGPM_POINTSPLUSBESTFITLINE:    return allow.bestFitLine != 0;
        case QGPM_POINTSPLUSBESTFITLINEII:  return allow.bestFitLineII != 0;
        case QGPM_POINTSPLUSBESTFITCURVE:   return allow.bestFitCurve != 0;
        case QGPM_POINTSPLUSBESTFITCURVEII: return allow.bestFitCurveII != 0;
        case QGPM_POINTSPLUSLINE:           return allow.pointsPlusLine != 0;
        case QGPM_POINTSPLUSSPLINE:         return allow.pointsPlusSpline != 0;
        case QGPM_SPLINE:                   return allow.spline != 0;
        case QGPM_HISTOGRAM:                return allow.histogram != 0;
        case QGPM_RIBBON:                   return allow.ribbon != 0;
        case QGPM_BUBBLE:                   return allow.bubble != 0;
        case QGPM_CONTOURLINES:             return allow.contourLines != 0;
        case QGPM_CONTOURCOLORS:            return allow.contourColors != 0;
        // Codes without a case, such as the high/low methods, are not offered.
        default:                            return false;
    }
    // clang-format on
}

int MethodOfSubset(const XyState& xy, int subset) {
    if (HasSubsetMethods(xy)) {
        // The axis offset is already stripped here, so the result can go straight to MethodOf.
        return SubsetCode(xy, subset).method;
    }
    const XyChoices& choices = xy.choices.working;
    const SubsetRole role = xy.Role(subset);
    // Both lists hold one method per axis. With comparisonAsNormal set, a comparison subset takes
    // the plain method of its axis.
    return (role.comparison && !choices.comparisonAsNormal ? choices.comparisonMethod
                                                           : choices.method)[role.axis];
}

void SortByDrawPriority(XyState& xy) {
    if (!HasSubsetMethods(xy) || xy.plot.keepSubsetOrder) {
        return;
    }
    const auto priority = [&](int subset) {
        // Passes the raw code, since GetMethodDrawPriority decodes it; the axis a subset is on
        // does not affect its priority.
        return GetMethodDrawPriority(xy.plot.subsetMethods.GetAt(subset));
    };
    for (GraphedAxis& axis : xy.graphed.axes) {
        // Descending order puts the back first: subsets 0, 1 and 2 drawn as line, area and bar
        // have priorities 1, 20 and 10 and end up as 1, 2, 0. The sort is stable, so subsets of
        // equal priority keep their order.
        std::ranges::stable_sort(axis.subsets, std::greater{}, priority);
    }
}

}  // namespace qg
