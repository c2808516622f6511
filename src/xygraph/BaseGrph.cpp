// The defaults of the x/y charts, and the order in which they are reinitialised.
#include "xygraph/BaseGrph.h"

#include <string>

#include "chart/Diagnostics.h"
#include "core/Text.h"
#include "win/Handles.h"
#include "xygraph/DataRanges.h"
#include "xygraph/GeneratedDates.h"
#include "xygraph/GraphedAxes.h"
#include "xygraph/Statistics.h"
#include "xygraph/SubsetRoles.h"
#include "xygraph/WorkingSettings.h"

namespace qg {
namespace {

constexpr int kMostPointsOnPointsPage = 65000;

ExtraAxisRecord DefaultExtraAxis(XSide side) {
    ExtraAxisRecord axis{};
    axis.size = sizeof axis;
    // The constructor gives the zoom windows of the extra axes the same ends, 1 to 100, so zooming
    // leaves an untouched axis as it is.
    axis.min = 1.0F;
    axis.max = 100.0F;
    SetFieldText(axis.title, side == XSide::Top ? "Extra Top X Axis" : "Extra X Axis");
    axis.style = QGAS_NONE;
    axis.color = kMarkerColor;
    return axis;
}

void SetPolarDefaults(ChartState& chart, XyState& xy) {
    chart.style.noClipping = 1;
    // The host's and the user's copies are set together here and below, so that both start out
    // alike.
    chart.look.host.dataShadows = chart.look.user.dataShadows = 0;
    xy.choices.host.gridInFront = xy.choices.user.gridInFront = 1;
    xy.polar.reducedGrid = 1;
    xy.polar.axisLines = QGPA_HORIZONTAL;

    AllowedMethods& allow = xy.allow;
    allow.stick = allow.bar = allow.area = allow.spline = allow.pointsPlusSpline = 0;
    allow.bestFitLine = allow.bestFitLineII = allow.bestFitCurve = allow.bestFitCurveII = 0;
}

void SetDefaultTexts(XyState& xy) {
    xy.x.bottom.title = "X Axis";
    xy.x.top.title = "Top X Axis";
    for (int axis = 0; axis < kMaxAxes; ++axis) {
        xy.y[axis].left.title = "Y Axis #" + std::to_string(axis + 1);
        xy.y[axis].right.title = "Right " + xy.y[axis].left.title;
    }
    xy.limits.upperLabel = "Upper";
    xy.limits.lowerLabel = "Lower";
    xy.xLimits.upperLabel = "Left";
    xy.xLimits.lowerLabel = "Right";
}

void SetSampleData(ChartData& data, int objectType) {
    if (objectType == QGO_SGRAPH) {
        data.x = {10, 25, 75, 125};
    } else if (objectType == QGO_PGRAPH) {
        data.x = data.y = {0, 0.1F, 1, 10};
        data.z = {0.2F, 0.4F, 0.6F, 0.8F, 1, 1.5F, 2, 3, 4, 5, 10, 20, 50, 0};  // the R/X grid's rings
    }
}

}  // namespace

BaseGrph::BaseGrph(int objectType) : RBaseEnt(objectType) {
    // Only the plain graph places its points by number, which is also why it gets no sample X
    // values.
    m_xy.data.xByPointNumber = objectType == QGO_GRAPH;
    for (const XSide side : kXSides) {
        m_xy.extraX[side].fill(DefaultExtraAxis(side));
        m_xy.zoom.extraX[side].fill({1.0, 100.0});
    }
    if (objectType == QGO_PGRAPH) {
        SetPolarDefaults(State(), m_xy);
    }
}

void BaseGrph::InitDefaults() {
    // The base class goes first, so that the texts, data and styles set below are the ones that
    // remain.
    RBaseEnt::InitDefaults();
    SetDefaultTexts(m_xy);
    SetSampleData(State().data, ObjectType());
    // The point types repeat after twelve entries and the line styles after seven, so subsets 13
    // and 14 look like 1 and 2 in their points, and 8 shares the line style of 1.
    State().subsetStyles.pointTypes = {3, 9, 5, 11, 1, 0, 2, 4, 8, 10, 7, 6, 3, 9};
    State().subsetStyles.lineStyles = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6};
}

bool BaseGrph::Reinitialize() {
    // If the data step fails, the view is not derived and the host gets no QGWN_REINITIALIZED.
    return Attempt(&BaseGrph::DeriveFromData) && ReinitializeCustoms();
}

bool BaseGrph::ReinitializeCustoms() {
    const bool derived = Attempt(&BaseGrph::DeriveView);
    // ChooseGraphed raises this flag. It is lowered here whether the step succeeded, failed or
    // threw, and before the host is notified.
    State().status.settingScrollBars = false;
    if (derived) {
        Notify(QGWN_REINITIALIZED);
    }
    return derived;
}

void BaseGrph::SeedUserSettings() {
    RBaseEnt::SeedUserSettings();
    m_xy.choices.SeedUser();
}

SubsetPages BaseGrph::ScrolledSubsets() const {
    const ChartState& chart = State();
    // A table shown alone that is not limited to the graphed subsets has no page of them to
    // scroll, so the result is empty.
    const bool onlyTableOfAll =
        chart.work.graphTableMode == QGGT_TABLE && m_xy.choices.working.tableWhat != QGTW_GRAPHED;
    if (!chart.work.scrollSubsets || onlyTableOfAll) {
        return {};
    }
    return {chart.look.working.subsetsToGraph, m_xy.scroll.fixedSubsets, m_xy.scroll.Rows()};
}

// The plot page is missing only for a stacked polar chart. The points page needs a plain graph
// with at most 65000 points, and the axis page a single axis that is not zoomed.
PageOffer BaseGrph::OfferedPages() const {
    const bool polar = ObjectType() == QGO_PGRAPH;
    return {.plot = !polar || m_xy.polar.mode != QGPOLAR_STACKED,
            .subsets = true,
            .points = ObjectType() == QGO_GRAPH && State().data.points <= kMostPointsOnPointsPage,
            .axis = !polar && m_xy.axisCount == 1 && !m_xy.zoom.zoomed};
}

int BaseGrph::HeldCells() const {
    // The Y data have two stores, and the fuller one counts, so that an empty one does not hide
    // the other.
    return std::max(State().data.y.GetSize(), m_xy.data.y.GetSize());
}

bool BaseGrph::CheckCounts() const {
    if (HasCredibleCounts()) {
        return true;
    }
    Diagnose(QGERR_INVALIDDATA);
    return false;
}

// An exception counts as a failure here, so callers only have to look at the result.
bool BaseGrph::Attempt(bool (BaseGrph::*step)()) {
    const bool done = Guarded(false, [&] { return (this->*step)(); });
    if (!done) {
        State().status.dataValid = false;
    }
    return done;
}

bool BaseGrph::DeriveFromData() {
    ChartState& chart = State();
    ClampSettings(chart, m_xy);
    if (!CheckCounts()) {
        return false;
    }
    RepairAxisLists(chart, m_xy);
    CalcAutoStatSubsets(chart, m_xy);
    // The search for the data ranges below reads the roles to tell which sides have subsets, so
    // they must be assigned before it.
    AssignRoles(chart, m_xy);
    if (!RBaseEnt::Reinitialize()) {
        return false;
    }
    // Ranges that follow the visible data wait for the image build, which knows the page.
    return m_xy.axisOptions.autoScaleVisibleData || CalcDataRanges(chart, m_xy);
}

bool BaseGrph::DeriveView() {
    ChartState& chart = State();
    // Checked again because ReinitializeCustoms can be called on its own, without the data step
    // and its check.
    if (!CheckCounts()) {
        return false;
    }
    GenerateDates(chart, m_xy);
    RepairSettings(chart, m_xy);
    RBaseEnt::ReinitializeCustoms();
    ChooseGraphed();

    // A zoom into axes that have lost their subsets would show nothing.
    if (m_xy.zoom.Applied() && m_xy.graphed.axes.empty()) {
        m_xy.zoom.zoomed = 0;
        Notify(QGWN_UNDOZOOM);
        RestorePagingBeforeZoom(m_xy);
        // The host had control during the notification and may have changed the counts, so they
        // are checked before the second choice uses them.
        if (!CheckCounts()) {
            return false;
        }
        // The first choice was made for the zoomed view. With the zoom off and the paging
        // restored, settings, pages and axes have to be chosen anew.
        ChooseGraphed();
    }
    // Waits until the choice is final, since the second one may bring other axes to share the
    // height.
    ShareHeight(m_xy);
    return true;
}

void BaseGrph::ChooseGraphed() {
    ChartState& chart = State();
    chart.status.settingScrollBars = true;
    SelectWorkingSettings(chart, m_xy);
    // The bars are fetched on each call and not kept, because a second call follows a notification
    // in which the host had control.
    SetUpPaging(chart, m_xy, Bars());
    ChooseGraphedAxes(m_xy);
}

}  // namespace qg
