// The oldest part of an x/y graph's stream, and the order of the parts.
#include "chart/stream/Blocks.h"
#include "xygraph/BaseGrph.h"
#include "xygraph/stream/XyStream.h"

namespace qg {
namespace {

// Moves the state of an x/y graph through an Archive, with the same calls for loading and saving,
// so the sequence of the calls is the format itself. BaseGrph::SerializeProperties begins with the
// common part, then runs StreamXyCore, and ends with the polar part or, from version 1 on, the
// Cartesian part. The helpers of StreamXyCore test no version, so a value added, dropped or moved
// in them shifts whatever follows in existing streams. New values belong in the later parts,
// behind a version test.
void StreamSelection(Archive& ar, XyState& xy) {
    XyChoices& host = xy.choices.host;
    XyChoices& user = xy.choices.user;
    ar.io(xy.scroll.firstPoint, host.randomSubsets, user.randomSubsets, host.tableWhat, user.tableWhat);
    ar.io(host.randomPoints, user.randomPoints, host.graphTableMode, user.graphTableMode);
    ar.io(xy.data.xByPointNumber, host.pointsToGraph, user.pointsToGraph, xy.scroll.startAtLastPoint);
    ar.io(host.pointLabelOrientation, user.pointLabelOrientation);
}

// The index picks the same axis in the method arrays, the axis records and the zoom windows, so it
// must lie between 0 and kMaxAxes - 1. Left and right values are interleaved unevenly; follow the
// format here, not the layout of the records.
void StreamYAxis(Archive& ar, XyState& xy, int index) {
    XyChoices& host = xy.choices.host;
    XyChoices& user = xy.choices.user;
    ar.io(host.method[index], user.method[index], host.comparisonMethod[index], user.comparisonMethod[index]);

    YAxis& axis = xy.y[index];
    AxisSettings& left = axis.left;
    AxisSettings& right = axis.right;
    ar.io(left.scaleControl, left.powerOfTen);
    ar.Text(left.title, kMaxYAxisTitleLength);
    StreamManualRange(ar, left);
    ar.io(axis.rightSubsets, right.scaleControl, right.powerOfTen);
    // On the right side the range comes before the title, on the left side after it. Making the
    // two alike would swap them in existing streams.
    StreamManualRange(ar, right);
    ar.Text(right.title, kMaxYAxisTitleLength);
    ar.io(axis.highLowStyle, axis.zeroBaseline);
    StreamManualGrid(ar, left);
    StreamManualGrid(ar, right);
    ar.io(right.forced, axis.comparisonSubsets);

    LeftRight<ZoomWindow>& zoom = xy.zoom.y[index];
    ar.io(zoom.left.min, zoom.left.max, zoom.right.min, zoom.right.max);
    ar.io(left.style, right.style, left.inverted, right.inverted);
    ar.io(left.color, right.color, left.extendTicks, right.extendTicks);
}

// Runs twice in a row, for xy.limits and then xy.xLimits, so one more value here would lengthen
// the stream in two places.
void StreamLimits(Archive& ar, LimitRegions& limits) {
    ar.io(limits.shown, limits.upper, limits.lower);
    ar.Text(limits.upperLabel, kMaxNoteLength);
    ar.Text(limits.lowerLabel, kMaxNoteLength);
}

// Covers the bottom axis; the top one has its turn in StreamTopAxisAndLayout. The manual range of
// the bottom axis is stored well after its scale control, behind the limits and several choices.
void StreamXAxisAndChoices(Archive& ar, XyState& xy) {
    XyChoices& host = xy.choices.host;
    XyChoices& user = xy.choices.user;
    AxisSettings& x = xy.x.bottom;
    ar.io(host.gridLines, user.gridLines, x.scaleControl, x.powerOfTen);
    ar.Text(x.title, kMaxAxisTitleLength);
    StreamLimits(ar, xy.limits);
    StreamLimits(ar, xy.xLimits);

    // Only the stream reads the page back: every reinitialisation works it out anew.
    ar.io(xy.scroll.pageSubsets);

    ar.io(host.comparisonAsNormal, user.comparisonAsNormal, host.randomPointsMode, user.randomPointsMode);
    ar.io(xy.plot.noStackedMethods, xy.multi.severalAxes);
    ar.io(host.includeDataLabels, user.includeDataLabels, host.gridInFront, user.gridInFront);
    StreamManualRange(ar, x);
    ar.io(xy.zoom.scrollsHorz);
}

void StreamLists(Archive& ar, ChartState& s, XyState& xy) {
    XyAnnotations& notes = xy.annotations;
    ar.io(xy.data.pointLabels, notes.vertical.texts, notes.horizontal.texts, notes.yAxis.texts,
          notes.xAxis.texts);
    ar.io(notes.yAxis.types, notes.xAxis.types);
    ar.io(notes.vertical.values, notes.horizontal.values, notes.yAxis.values, notes.xAxis.values);
    ar.io(notes.yAxis.colors, notes.xAxis.colors, notes.vertical.colors, notes.horizontal.colors);
    // On loading, the second pair replaces the first. Without the repeat, everything from
    // pointColors on would be read from the wrong place.
    ar.io(notes.yAxis.colors, notes.xAxis.colors);  // the format has them twice
    ar.io(s.subsetStyles.pointColors, xy.multi.subsetsPerAxis, notes.graphAxes, notes.yAxisAxes,
          xy.reserved.list);
    ar.io(xy.multi.proportions, xy.zoom.axes, xy.zoom.proportions, notes.extraLegendAxes, xy.data.x,
          xy.data.y);
}

void StreamPlotting(Archive& ar, ChartState& s, XyState& xy) {
    AllowedMethods& allow = xy.allow;
    PlotSettings& plot = xy.plot;
    ar.io(allow.plottingMethods, allow.histogram, allow.bubble, plot.bubbleSize, allow.dataLabels);
    StreamManualGrid(ar, xy.x.bottom);
    ar.io(xy.pointAxis.labelTarget, xy.pointAxis.labelThreshold);
    // The null value is handled together with the data it applies to. StreamLists has already been
    // through xy.data.y, so this function has to stay behind it.
    StreamNullValue(ar, xy.data.nullY, s.data.y, xy.data.y);
    ar.io(plot.lineWidth, allow.bestFitCurve, plot.bestFitDegree, allow.spline, plot.curveResolution);
    // Just the maximum of the stacked override is stored here. Its minimum follows in
    // StreamCartesianPart, so a polar stream has the maximum without the minimum.
    ar.io(xy.axisOptions.stackedOverride.max, xy.reserved.layoutSetting, xy.pointAxis.noSelection);
    ar.io(xy.pointAxis.labelSteps, s.subsetStyles.pointTypes, s.subsetStyles.lineStyles);
    ar.io(xy.zoom.style, xy.zoom.zoomed, xy.zoom.x.bottom.min, xy.zoom.x.bottom.max);
    ar.io(allow.line, allow.bar, allow.point, allow.bestFitLine, allow.area, allow.stick, plot.shadowDepth);
    ar.io(allow.bestFitLineII, allow.bestFitCurveII, allow.pointsPlusSpline, allow.pointsPlusLine);
    ar.io(plot.hotSpotLimit, plot.lineGapThreshold);
    StreamNullValue(ar, xy.data.nullX, s.data.x, xy.data.x);
    ar.io(allow.horzBarStacked, xy.axisOptions.stationNumbers);

    XyAnnotations& notes = xy.annotations;
    ar.io(notes.vertical.show, notes.horizontal.show, notes.yAxis.show, notes.xAxis.show);
    ar.io(notes.vertical.allowHotSpots, notes.horizontal.allowHotSpots);
    ar.io(notes.yAxis.allowHotSpots, notes.xAxis.allowHotSpots, notes.lineTextSize, notes.axisTextSize);

    ar.io(allow.horizontalBar, xy.zoom.mode, plot.waitCursorCells, plot.comparisonPass);
    ar.io(xy.pointAxis.labelsReadUp, xy.axisOptions.logExponentLabels, plot.barWidth);
    ar.io(xy.data.doubleX, xy.data.doubleY, xy.dates.mode);
}

void StreamTopAxisAndLayout(Archive& ar, ChartState& s, XyState& xy) {
    AxisSettings& bottom = xy.x.bottom;
    AxisSettings& top = xy.x.top;
    AxisOptions& options = xy.axisOptions;
    ar.io(xy.multi.topXSubsets, top.scaleControl, top.powerOfTen);
    StreamManualRange(ar, top);
    ar.Text(top.title, kMaxAxisTitleLength);
    StreamManualGrid(ar, top);
    ar.io(top.forced, xy.zoom.x.top.min, xy.zoom.x.top.max, options.swapX, options.swapY);
    ar.io(xy.pointAxis.labelOffset, bottom.style, top.style, options.gridStyle, bottom.color, top.color);
    ar.io(xy.reserved.intValue, s.fonts.legendScale, bottom.inverted, top.inverted);
    ar.io(bottom.extendTicks, top.extendTicks, xy.multi.separatorLine);

    RoomSettings& rooms = xy.rooms;
    // The loop runs over pointers because a braced list of strings would hold copies, and loaded
    // texts would be lost with them. Left, bottom, right, top is the stored order.
    for (std::string* text : {&rooms.leftText, &rooms.bottomText, &rooms.rightText, &rooms.topText}) {
        ar.Text(*text, kMaxNoteLength);
    }
    ar.io(options.autoPowerOfTen);
}

}  // namespace

void StreamXyCore(Archive& ar, ChartState& s, XyState& xy) {
    StreamSelection(ar, xy);
    // All kMaxAxes axes are stored, whether in use or not. A change to that constant would alter
    // the format.
    for (int axis = 0; axis < kMaxAxes; ++axis) {
        StreamYAxis(ar, xy, axis);
    }
    StreamXAxisAndChoices(ar, xy);
    StreamLists(ar, s, xy);
    StreamPlotting(ar, s, xy);
    StreamTopAxisAndLayout(ar, s, xy);
}

// The partial flag matters to the common part alone; what follows is the same with or without it.
void BaseGrph::SerializeProperties(Archive& ar, bool partial) {
    const bool polar = ObjectType() == QGO_PGRAPH;
    StreamKind kind = StreamCommonPart(ar, State(), partial);
    // In the oldest format a polar graph has the common part twice.
    if (polar && kind == StreamKind::Headerless) {
        // The second pass also replaces kind, so the test for an empty stream below goes by the
        // later answer.
        kind = StreamCommonPart(ar, State(), partial);
    }
    if (kind == StreamKind::Empty) {
        // Nothing of the x/y state is touched in this case; it stays as it was before the call.
        return;
    }
    StreamXyCore(ar, State(), m_xy);
    // A polar graph gets its part whatever the version, since the version tests are inside. A
    // Cartesian stream of version 0 ends after the core.
    if (polar) {
        StreamPolarPart(ar, State(), m_xy);
    } else if (Since(ar, 1)) {
        StreamCartesianPart(ar, State(), m_xy);
    }
}

}  // namespace qg
