// The 3-D graph's part of the property stream.
#include <vector>

#include "chart/stream/Blocks.h"
#include "graph3d/SGraph3D.h"

namespace qg {
namespace {

// Moves the properties of the 3-D graph between memory and an archive, with the same calls for
// storing and loading. The order of the calls is therefore the format: a field that is moved,
// added or dropped shifts whatever is read after it. SerializeProperties runs the steps, and some
// of them need values that an earlier step has loaded, such as the polygon mode and the rotation.
// Fields that came with later versions are guarded by Since, and a partial stream leaves out the
// bulky data. Loading ends with the graph marked as unturned, so that the next picture applies the
// angle read.
std::array<AxisSettings*, 3> SettingsOf(PerAxis<Axis3D>& axes) {
    return {&axes.x.settings, &axes.y.settings, &axes.z.settings};
}

void StreamView(Archive& ar, ChartState& s, Graph3DState& graph) {
    View3DSettings& view = graph.view;
    // The rotation is streamed as it stands; StreamHostPolygons passes it through ValidRotation
    // before using it.
    ar.io(view.rotation, view.rotationIncrement, graph.allow.rotationAnimation, view.animation);
    ar.io(view.showBoundingBox, view.rotationDetail, view.viewingHeight, graph.surface.contourNoMeshLines);
    ar.io(view.vertScrollBar, view.horzScrollBar);
    StreamCharset(ar, s);

    Graph3DOptions& host = graph.options.host;
    Graph3DOptions& user = graph.options.user;
    // The polygon mode has to be loaded by now, because SerializeProperties tests it right after
    // this function to tell whether host polygons follow.
    ar.io(graph.surface.skirt, graph.polyMode, host.plottingMethod, user.plottingMethod);
    ar.io(host.comparisonMethod, user.comparisonMethod, graph.cube.floorColor, graph.cube.wallColor);
    // The three colours come before the first title, in the order X, Y, Z. Joining the two loops
    // would interleave them and change the format.
    for (AxisSettings* axis : SettingsOf(graph.axes)) {
        ar.io(axis->color);
    }
    for (AxisSettings* axis : SettingsOf(graph.axes)) {
        ar.Text(axis->title, kMaxAxisTitleLength);
    }
}

// They travel turned to the angle that the stream asks for. Neither storing nor loading turns the graph: its
// next picture does, and moves the scroll bars with it.
void StreamHostPolygons(Archive& ar, Graph3DState& graph) {
    // Storing and loading derive the angle from the same streamed value, so the records need no
    // angle of their own.
    const int rotation = ValidRotation(graph.view.rotation);
    std::vector<PolygonRecord> records;
    if (!ar.IsLoading()) {
        // Turning a copy leaves the graph's own polygons at the angle in force. With the graph at
        // 30 degrees and 50 requested, the copy is stored as seen at 50 while the picture's
        // polygons stay at 30.
        CPolygonArray turned = graph.hostPolygons;
        turned.TurnTo(rotation);
        records.assign(turned.Records().begin(), turned.Records().end());
    }
    // When loading, the vector is still empty and takes the size found in the stream; it needs
    // that room before Raw fills it.
    records.resize(ar.Count(Saturate(records.size()), sizeof(PolygonRecord)));
    // The records travel as plain memory, so the size and layout of PolygonRecord are part of the
    // format.
    ar.Raw(records.data(), records.size() * sizeof(PolygonRecord));
    if (ar.IsLoading()) {
        graph.hostPolygons.Assign(records.data(), Saturate(records.size()), rotation);
    }
}

void StreamScalesAndContours(Archive& ar, ChartState& s, Graph3DState& graph) {
    // The ranges of all three axes precede the first grid.
    for (AxisSettings* axis : SettingsOf(graph.axes)) {
        StreamManualRange(ar, *axis);
    }
    for (AxisSettings* axis : SettingsOf(graph.axes)) {
        StreamManualGrid(ar, *axis);
    }
    Contour3DSettings& contours = graph.contours;
    ar.io(contours.plane, graph.allow.contour2D, s.legend.location, contours.showLegend, s.fonts.legendScale);
    ar.io(contours.manualInterval, contours.manual.min, contours.manual.max, contours.manualControl);
    // The cache switch has no effect on drawing but must keep its place in the stream.
    ar.io(graph.surface.shadingStyle, graph.view.freeCacheWhileAnimating);
}

void StreamAxisAnnotations(Archive& ar, AxisAnnotations& notes) {
    ar.io(notes.show, notes.values, notes.types, notes.colors, notes.texts);
}

// The annotations of the Y axis come first and are parted from those of X and Z by the point
// settings, so a loop over the axes would not fit the format.
void StreamAnnotationsAndOptions(Archive& ar, ChartState& s, Graph3DState& graph) {
    ScatterSettings& scatter = graph.scatter;
    ar.io(graph.cube.axisAnnotationTextSize);
    StreamAxisAnnotations(ar, graph.axes.y.annotations);
    // When loading, the second copy of the point size further down overwrites this one.
    ar.io(scatter.pointSize, s.subsetStyles.pointColors);
    StreamAxisAnnotations(ar, graph.axes.x.annotations);
    StreamAxisAnnotations(ar, graph.axes.z.annotations);
    ar.io(graph.annotationZ, graph.annotateSurfaces, graph.appendAtEnd);

    Permissions3D& allow = graph.allow;
    ar.io(allow.line, allow.point, allow.pointsPlusLine);
    ar.io(allow.wireFrame, allow.surface, allow.surfaceShading, allow.surfaceContour, allow.pixels);
    ar.io(scatter.dataPointLabels, scatter.dataShadowDepth, graph.cube.autoPowerOfTen);
    StreamWindowSettings(ar, s);
    ar.io(graph.cube.rangeMargin);
    StreamHelpSettings(ar, s);
    StreamTitleHotSpots(ar, s);
    ar.io(scatter.pointSize);  // the format has it twice
    ar.io(graph.contours.fromMinimum, graph.surface.barBaseZero, scatter.dataLineWidth);
    ar.io(s.subsetStyles.pointTypes, s.subsetStyles.lineStyles);
}

void StreamDataAndAxes(Archive& ar, ChartState& s, Graph3DState& graph, bool partial) {
    PerAxis<Axis3D>& axes = graph.axes;
    // A partial stream carries the flags below but not these arrays, so a partial load leaves the
    // arrays in memory as they are. Storing and loading must agree on `partial`, or the reading
    // goes astray here.
    if (!partial) {
        ar.io(axes.x.doubles, axes.y.doubles, axes.z.doubles);
    }
    ar.io(axes.x.useDoubles, axes.y.useDoubles, axes.z.useDoubles);
    for (AxisSettings* axis : SettingsOf(axes)) {
        ar.io(axis->inverted, axis->style, axis->extendTicks);
    }
    ar.io(graph.cube.gridStyle, s.allowHotSpots.graphAnnotationFlags, graph.clamp.low, graph.clamp.high);
    for (AxisSettings* axis : SettingsOf(axes)) {
        ar.io(axis->powerOfTen);
    }
    ar.io(graph.options.host.includeDataLabels, graph.options.user.includeDataLabels, graph.allow.dataLabels);
    // The null values go in the order Y, X, Z, unlike the loops above.
    StreamNullValue(ar, axes.y.nullValue, s.data.y, axes.y.doubles);
    StreamNullValue(ar, axes.x.nullValue, s.data.x, axes.x.doubles);
    StreamNullValue(ar, axes.z.nullValue, s.data.z, axes.z.doubles);
    ar.io(graph.view.animationInterval, graph.view.perspectiveDepth);
    ar.io(graph.scatter.comparisonSubsets, graph.view.showRotationAngle);
}

// Apart from the outline colour, the fields guarded here keep their present value when the stream
// is too old to hold them.
void StreamVersions3002To3017(Archive& ar, ChartState& s, Graph3DState& graph) {
    if (Since(ar, 3002)) {
        ar.io(graph.scatter.skipTolerance);
    }
    if (Since(ar, 3003)) {
        ar.io(s.legend.contourColors, s.legend.contourLabels);
    }
    if (Since(ar, 3004)) {
        ar.io(s.fonts.fixedFonts);
    }
    if (Since(ar, 3007)) {
        ar.io(graph.surface.outlineColor, graph.surface.shadingMeshLines);
    } else {
        // Without this, loading an old stream would keep the outline colour that the graph had
        // before.
        graph.surface.outlineColor = QGCOLOR_AUTO;
    }
    // The powers of ten were loaded by StreamDataAndAxes, which must therefore run earlier. One
    // axis is enough: powers of 0, 3 and 0 give true.
    StreamDataScaling(ar, s, std::ranges::any_of(SettingsOf(graph.axes), &AxisSettings::powerOfTen));
    if (Since(ar, 3013)) {
        ar.io(s.style.borderStyle, s.style.noClipping);
    }
    StreamFontScales(ar, s);
    StreamDelimiter(ar, s);
}

void StreamVersions3018To3024(Archive& ar, ChartState& s) {
    StreamFirstTable(ar, s, /*resetIfAbsent=*/true);
    if (Since(ar, 3019)) {
        ar.io(s.style.noSymbolAlign, s.legend.simpleLineSamples, s.legend.simpleSymbolSamples);
    }
    if (Since(ar, 3020)) {
        // The reserved value is carried along to keep its place between its neighbours.
        ar.io(s.legend.style, s.reserved.value2976);
    }
    if (Since(ar, 3023)) {
        ar.io(s.subsetStyles.pointColorSubsets, s.subsetStyles.pointTypeSubsets,
              s.subsetStyles.perPointTypes);
    }
    StreamOtherTables(ar, s, /*repeatFirst=*/false);
}

// The guarded blocks follow one another in rising order of version, so a stream of version 3031
// has the three surface colours but not the symbol scale.
void StreamVersionsFrom3026(Archive& ar, ChartState& s, Graph3DState& graph) {
    StreamMargins(ar, s);
    if (Since(ar, 3027)) {
        MenuSwitches& menu = s.menu;
        StreamPieShading(ar, s);
        ar.io(s.reserved.value2678);
        StreamCommonMenu(ar, s);
        ar.io(menu.gridOptions, menu.plottingMethod, menu.gridInFront, menu.markDataPoints,
              menu.showAnnotations);
        ar.io(menu.dataLabels, menu.borderStyle, menu.legend, menu.legendStyle, menu.tableAnnotations);
        ar.io(menu.fixedFonts, menu.extendYTicks, menu.extendXTicks);
        StreamDialogModes(ar, s);
        ar.io(menu.boundingBox, menu.rotation, menu.contour2D);
    }
    StreamBackgrounds(ar, s, /*everyArea=*/false);
    if (Since(ar, 3031)) {
        ar.io(graph.surface.wireFrameColor, graph.surface.solidColor, graph.surface.pixelColor);
    }
    StreamPrintStyle(ar, s);
    if (Since(ar, 3035)) {
        ar.io(s.annotations.symbolScale);
    }
    StreamLabelPlacement(ar, s);
    StreamExportPresets(ar, s);
}

}  // namespace

void SGraph3D::SerializeProperties(Archive& ar, bool partial) {
    ChartState& s = State();
    // An empty stream ends here, before the graph's own fields and before the resets that follow a
    // load.
    if (StreamCommonPart(ar, s, partial) == StreamKind::Empty) {
        return;
    }
    StreamView(ar, s, m_graph);
    // The mode tested is the one that StreamView has just streamed, so both directions take the
    // same branch.
    if (m_graph.polyMode == QGPLY_USERPOLYGONS && !partial) {
        StreamHostPolygons(ar, m_graph);
    }
    StreamScalesAndContours(ar, s, m_graph);
    StreamAnnotationsAndOptions(ar, s, m_graph);
    StreamDataAndAxes(ar, s, m_graph, partial);
    StreamPageSwitches(ar, s);
    ar.io(s.text.maxDataPrecision);
    StreamCustomColors(ar, s);
    StreamVersions3002To3017(ar, s, m_graph);
    StreamVersions3018To3024(ar, s);
    if (ar.IsLoading()) {
        // The host that supplied the numbers need not be the one that loads the chart.
        for (AxisSettings* axis : SettingsOf(m_graph.axes)) {
            axis->customNumbers = 0;
        }
        // A loaded graph starts unturned: its next picture turns it to the angle read, scroll bars and all,
        // even where that is no turn.
        m_graph.motion.appliedRotation = 0;
        m_graph.motion.barsStale = true;
    }
    StreamVersionsFrom3026(ar, s, m_graph);
}

}  // namespace qg
