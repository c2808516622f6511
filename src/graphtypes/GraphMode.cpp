// Settles what only the graph has: the margin round its points, its histogram and its stacks.
#include "graphtypes/GraphMode.h"

#include <algorithm>
#include <optional>

#include "chart/tables/TableLayout.h"
#include "xygraph/PlotMethods.h"
#include "xygraph/WorkingSettings.h"

namespace qg {
namespace {

// Half a point on either side gives each point a column of its own.
constexpr float kColumnMargin = 0.5F;
// A little under half a point, so that a margin stored just short of 0.5 still counts as a full
// column: 0.4995 is kept, while 0.4 is replaced by kColumnMargin.
constexpr double kLeastColumnMargin = 0.499;

// An empty optional compares less than any value, so the first subset always sets the class and
// later ones can only raise it. This relies on MarginClass being declared from narrow to wide.
// With nothing graphed the result is Line.
MarginClass WidestMarginClass(const XyState& xy) {
    std::optional<MarginClass> widest;
    for (const GraphedAxis& axis : xy.graphed.axes) {
        for (const int subset : axis.subsets) {
            const int method =
                HasSubsetMethods(xy) ? SubsetCode(xy, subset).method : xy.choices.working.method[axis.axis];
            widest = std::max(widest, std::optional(MethodOf(method).margin));
        }
    }
    return widest.value_or(MarginClass::Line);
}

bool HasTableUnderPoints(const ChartState& chart) {
    for (int index = 0; index < kTableAnnotationCount; ++index) {
        const TableAnnotation& table = chart.tables[index];
        if (IsTableShown(chart, index) && table.location != QGTL_DATATABLE && HasPointColumns(table)) {
            return true;
        }
    }
    return false;
}

// Runs after SettleStacking has filled both modes from the method of the axis, and overrides them
// with the side of the subsets that stack. When several subsets stack, the last one in the list
// decides the side.
void NoteSubsetStacks(XyState& xy) {
    const std::optional<int> slot = xy.graphed.SlotOf(xy.extents.stackedAxis);
    if (!slot || !HasSubsetMethods(xy)) {
        return;
    }
    for (const int subset : xy.graphed.axes[*slot].subsets) {
        const MethodCode code = SubsetCode(xy, subset);
        const PlotMethod method = MethodOf(code.method);
        if (method.StackedUpright()) {
            xy.mode.stacked = code.ySide;
        }
        if (method.stacking == Stacking::Percent) {
            xy.mode.percentStacked = code.ySide;
        }
    }
}

// Acts when every graphed subset is a comparison on axis 0, which leaves nothing to stack. An
// empty list passes the test too, because all_of is true for no elements.
void GraphAllUnlessSomeStack(const ChartState& chart, XyState& xy) {
    const auto isComparison = [&](int subset) {
        return xy.Role(subset).axis == 0 && xy.Role(subset).comparison;
    };
    if (chart.work.scrollSubsets || !std::ranges::all_of(xy.graphed.subsets, isComparison)) {
        return;
    }
    // The user and working selections are emptied as well, so that they agree with the full list
    // graphed below.
    if (chart.tiers.useUserSettings) {
        xy.choices.user.randomSubsets.RemoveAll();
        xy.choices.working.randomSubsets.RemoveAll();
    }
    xy.graphed.tabled = xy.graphed.subsets = AllSubsets(xy);
}

}  // namespace

// Tables with point columns need a column for each point, so they take precedence over the margin
// of the graphed methods.
float ChoosePointMargin(const ChartState& chart, const XyState& xy) {
    const PointAxisSettings& margins = xy.pointAxis;
    if (HasTableUnderPoints(chart)) {
        return margins.barMargin >= kLeastColumnMargin ? margins.barMargin : kColumnMargin;
    }
    const MarginClass widest = WidestMarginClass(xy);
    return widest == MarginClass::Bar    ? margins.barMargin
           : widest == MarginClass::Area ? margins.areaMargin
                                         : margins.lineMargin;
}

void SettleStacking(const ChartState& chart, XyState& xy) {
    XyChoices& working = xy.choices.working;
    const PlotMethod method = MethodOf(working.method[xy.extents.stackedAxis]);
    const auto leftIf = [](bool condition) { return condition ? std::optional(YSide::Left) : std::nullopt; };

    xy.mode.histogram = working.method[0] == QGPM_HISTOGRAM;
    xy.mode.stacked = leftIf(method.stacking != Stacking::None);
    xy.mode.percentStacked = leftIf(method.stacking == Stacking::Percent);
    NoteSubsetStacks(xy);

    // This comes before the call below, which may replace the graphed subsets; that call sets the
    // tabled list along with them, so the two still match.
    if (xy.mode.percentStacked) {
        working.tableWhat = QGTW_GRAPHED;
        xy.graphed.tabled = xy.graphed.subsets;
    }
    if (method.stacking != Stacking::None) {
        GraphAllUnlessSomeStack(chart, xy);
    }
}

}  // namespace qg
