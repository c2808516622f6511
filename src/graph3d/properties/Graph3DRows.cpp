// The rows of the 3-D graph.
#include "chart/properties/ListAccess.h"
#include "chart/properties/Sections.h"
#include "graph3d/SGraph3D.h"

namespace qg {
namespace {

// The subset colours, and three cells far past them for the colours of the surface.
Property SubsetColors(NCDWordArray& colors, SurfaceSettings& surface) {
    // Holds the surface settings by reference and hands out a pointer to the field itself, so a
    // colour written to one of these cells lands in SurfaceSettings and not in the array. Any
    // other cell gives null.
    const auto surfaceColor = [&surface](int cell) -> COLORREF* {
        switch (cell) {
            case QGCELL_WIREFRAMECOLOR: return &surface.wireFrameColor;
            case QGCELL_SURFACECOLOR: return &surface.solidColor;
            case QGCELL_PIXELCOLOR: return &surface.pixelColor;
            default: return nullptr;
        }
    };
    return Cells<NCDWordArray>{
        .array = colors, .settable = kSubsetCells, .readable = kSubsetCells, .extraCell = surfaceColor};
}

// The records arrive untyped and are read as PolygonRecord, so the caller's layout must match it
// exactly, and count is a number of records, not of bytes. A negative or too large count is
// refused before the graph is touched, leaving the earlier polygons in place.
Property HostPolygons(Graph3DState& graph) {
    return Action{[&graph](const void* records, int count) {
        if (count < 0 || count > lists::kMaxSize<PolygonRecord>) {
            return false;
        }
        graph.SetHostPolygons(static_cast<const PolygonRecord*>(records), count);
        return true;
    }};
}

// Rows that need the chart's data as well as the graph. An empty Property means that the id is not
// known here, and FindProperty then asks elsewhere; every row function below keeps to the same
// rule.
Property ValueRow(ChartState& chart, Graph3DState& graph, UINT id) {
    ChartData& data = chart.data;
    auto& axes = graph.axes;
    // Read at lookup, so QGP_nAPPENDATEND has to be set before the append row is looked up. Any
    // value but 0 counts as the end.
    const bool atEnd = graph.appendAtEnd != 0;
    switch (id) {
        // The doubles live with the graph's axes, while the other values live in ChartData; both
        // follow the shape of the chart's data. The cell count is taken at this lookup.
        case QGP_daXDATA: return PaddedList(axes.x.doubles, data.Cells());
        case QGP_daYDATA: return PaddedList(axes.y.doubles, data.Cells());
        case QGP_daZDATA: return PaddedList(axes.z.doubles, data.Cells());
        case QGP_nDOUBLEXDATA: return axes.x.useDoubles;
        case QGP_nDOUBLEYDATA: return axes.y.useDoubles;
        case QGP_nDOUBLEZDATA: return axes.z.useDoubles;
        // Each null value is passed with both lists of its axis, the one in ChartData and the
        // doubles, since either may hold the values.
        case QGP_dNULLDATAVALUEX: return NullValue(axes.x.nullValue, data.x, axes.x.doubles);
        // The id without an axis letter is the one for Y.
        case QGP_dNULLDATAVALUE: return NullValue(axes.y.nullValue, data.y, axes.y.doubles);
        case QGP_dNULLDATAVALUEZ: return NullValue(axes.z.nullValue, data.z, axes.z.doubles);
        // The append rows for x, y and z all use the same data.Shape(), whether they feed
        // ChartData or the doubles, so that the axes stay in step.
        case QGP_faAPPENDXDATA: return Append(data.x, data.Shape(), atEnd).Unmarked();
        case QGP_faAPPENDYDATA: return Append(data.y, data.Shape(), atEnd).Unmarked();
        case QGP_faAPPENDZDATA: return Append(data.z, data.Shape(), atEnd).Unmarked();
        case QGP_daAPPENDXDATA: return Append(axes.x.doubles, data.Shape(), atEnd).Unmarked();
        case QGP_daAPPENDYDATA: return Append(axes.y.doubles, data.Shape(), atEnd).Unmarked();
        case QGP_daAPPENDZDATA: return Append(axes.z.doubles, data.Shape(), atEnd);
        case QGP_szaAPPENDPOINTLABELS: return AppendLabels(data.pointLabels, atEnd).Unmarked();
        case QGP_nAPPENDATEND: return graph.appendAtEnd;
        case QGP_szaDATAPOINTLABELS: return TextList(graph.scatter.dataPointLabels, data.Cells());
        // The same id also reaches the wire frame, surface and pixel colours through its extra
        // cells, which is why the surface settings go along.
        case QGP_dwaSUBSETCOLORS: return SubsetColors(chart.subsetStyles.colors, graph.surface);
        case QGP_aPOLYGONDATA: return HostPolygons(graph);
        default: return {};
    }
}

Property XAxisRow(Graph3DState& graph, UINT id) {
    return XAxisProperty(graph.axes.x.settings, id);
}

// Only the title is answered here; every other id goes to the shared Y-axis rows, which may leave
// it unanswered.
Property YAxisRow(Graph3DState& graph, UINT id) {
    AxisSettings& axis = graph.axes.y.settings;
    return id == QGP_szYAXISLABEL ? Text{axis.title, kMaxAxisTitleLength} : YAxisProperty(axis, id);
}

// The Z axis has its own ids for settings that X and Y get from shared functions, so a new setting
// for all axes needs a case here too. Ids not listed are tried as range settings.
Property ZAxisRow(Graph3DState& graph, UINT id) {
    AxisSettings& axis = graph.axes.z.settings;
    switch (id) {
        case QGP_szZAXISLABEL: return Text{axis.title, kMaxAxisTitleLength};
        case QGP_nSHOWZAXIS: return axis.style;
        case QGP_dwZAXISCOLOR: return axis.color;
        case QGP_nMANUALZAXISGRID: return axis.manualGrid;
        case QGP_dMANUALZAXISLINE: return axis.manualLine;
        case QGP_dMANUALZSPACING: return axis.manualTick;
        case QGP_nZAXISOPTION: return axis.extendTicks;
        case QGP_nMANUALZPOWEROFTEN: return axis.manualPowerOfTen;
        case QGP_nZPOWEROFTEN: return axis.powerOfTen;
        case QGP_nINVERTEDZAXIS: return axis.inverted;
        case QGP_nZAXISSWITCH: return axis.customNumbers;
        default: return ZRangeProperty(axis, id);
    }
}

// The lists of the Z annotations run in parallel: one cell index picks the value, type, colour and
// text of one annotation. All are bounded by kAnnotationCells, as is the list of Z positions for
// the graph annotations.
Property AnnotationRow(Graph3DState& graph, UINT id) {
    AxisAnnotations& z = graph.axes.z.annotations;
    switch (id) {
        case QGP_daZAXISANNOTATION: return List(z.values, kAnnotationCells);
        case QGP_naZAXISANNOTATIONTYPE: return List(z.types, kAnnotationCells);
        case QGP_dwaZAXISANNOTATIONCOLOR: return List(z.colors, kAnnotationCells);
        case QGP_szaZAXISANNOTATIONTEXT: return List(z.texts, kAnnotationCells);
        case QGP_nSHOWZAXISANNOTATIONS: return z.show;
        case QGP_daGRAPHANNOTATIONZ: return List(graph.annotationZ, kAnnotationCells);
        case QGP_nSIMPLEANNOTATIONS: return graph.annotateSurfaces;
        default: return AxisAnnotationProperty(graph.axes.x.annotations, graph.axes.y.annotations, id);
    }
}

// The host's and the user's choices are kept apart in two records of one type, so each option has
// a pair of ids. The painter reads a third record, options.working, which these rows do not
// expose; a write here therefore does not by itself change the method in force.
Property OptionRow(Graph3DState& graph, UINT id) {
    Graph3DOptions& host = graph.options.host;
    Graph3DOptions& user = graph.options.user;
    switch (id) {
        // The polygon mode has no user counterpart and sits in the graph state itself.
        case QGP_nPOLYMODE: return graph.polyMode;
        case QGP_nPLOTTINGMETHOD: return host.plottingMethod;
        case QGP_nUSERPLOTTINGMETHOD: return user.plottingMethod;
        case QGP_nCOMPARISONPLOTTINGMETHOD: return host.comparisonMethod;
        case QGP_nUSERCOMPARISONPLOTTINGMETHOD: return user.comparisonMethod;
        case QGP_nINCLUDEDATALABELS: return host.includeDataLabels;
        case QGP_nUSERINCLUDEDATALABELS: return user.includeDataLabels;
        case QGP_nGRIDLINECONTROL: return host.gridLineControl;
        case QGP_nUSERGRIDLINECONTROL: return user.gridLineControl;
        case QGP_nALLOWROTATIONANIMATION: return graph.allow.rotationAnimation;
        case QGP_nALLOW2DCONTOUR: return graph.allow.contour2D;
        case QGP_nALLOWDATALABELS: return graph.allow.dataLabels;
        case QGP_nALLOWPLOTTINGMETHODS: return graph.allow.plottingMethods;
        case QGP_nALLOWWIREFRAME: return graph.allow.wireFrame;
        case QGP_nALLOWSURFACE: return graph.allow.surface;
        case QGP_nALLOWSURFACESHADING: return graph.allow.surfaceShading;
        case QGP_nALLOWSURFACECONTOUR: return graph.allow.surfaceContour;
        case QGP_nALLOWPIXELS: return graph.allow.pixels;
        case QGP_nALLOWPOINT: return graph.allow.point;
        case QGP_nALLOWLINE: return graph.allow.line;
        case QGP_nALLOWPOINTSPLUSLINE: return graph.allow.pointsPlusLine;
        default: return {};
    }
}

// These ids reach both the view and the look of the cube.
Property ViewRow(Graph3DState& graph, UINT id) {
    switch (id) {
        // This is the requested rotation. Scene3D projects with motion.appliedRotation instead, so
        // the two can differ.
        case QGP_nDEGREEOFROTATION: return graph.view.rotation;
        // No range is given here. Scene3D passes the height through ValidViewingHeight, which
        // accepts -50 to 50 and turns anything else, such as 60, into 0.
        case QGP_nVIEWINGHEIGHT: return graph.view.viewingHeight;
        case QGP_fPERSPECTIVEDEPTH: return graph.view.perspectiveDepth;
        case QGP_nHORZSCROLLBAR: return graph.view.horzScrollBar;
        case QGP_nVERTSCROLLBAR: return graph.view.vertScrollBar;
        case QGP_nROTATIONANIMATION: return graph.view.animation;
        case QGP_nANIMATIONINTERVAL: return graph.view.animationInterval;
        case QGP_nROTATIONINCREMENT: return graph.view.rotationIncrement;
        case QGP_nROTATIONDETAIL: return graph.view.rotationDetail;
        case QGP_nSHOWBOUNDINGBOX: return graph.view.showBoundingBox;
        case QGP_nSHOWROTATIONANGLE: return graph.view.showRotationAngle;
        case QGP_nIMAGEOPTION3D: return graph.view.freeCacheWhileAnimating;
        case QGP_dwXZAXISPLANECOLOR: return graph.cube.floorColor;
        case QGP_dwYAXISPLANECOLOR: return graph.cube.wallColor;
        case QGP_nGRIDSTYLE: return graph.cube.gridStyle;
        case QGP_nXRANGEMARGIN: return graph.cube.rangeMargin;
        case QGP_nAUTOPOWEROFTEN: return graph.cube.autoPowerOfTen;
        case QGP_nAXISANNOTATIONTEXTSIZE: return graph.cube.axisAnnotationTextSize;
        default: return {};
    }
}

// Gathers settings of the surface, the scatter and the contours; the id alone tells which part of
// the state is meant.
Property PlotRow(Graph3DState& graph, UINT id) {
    switch (id) {
        // PreparePolygons uses the skirt to choose the shade for far sides, so a change shows only
        // after the polygons are prepared again.
        case QGP_nSURFACESKIRT: return graph.surface.skirt;
        case QGP_nPLOTOPTION: return graph.surface.barBaseZero;
        case QGP_nSHADINGSTYLE: return graph.surface.shadingStyle;
        // This flag and the next have opposite senses: a nonzero value here adds the mesh lines to
        // a shaded surface, while a nonzero value in contourNoMeshLines removes them from a
        // contoured one.
        case QGP_nSHADINGMESHLINES: return graph.surface.shadingMeshLines;
        case QGP_nCONTOURNOMESHLINES: return graph.surface.contourNoMeshLines;
        // QGCOLOR_AUTO leaves the choice to the plotting method: the second subset's colour for a
        // solid surface in colour, black for a shaded one, and the graph's foreground for a
        // contoured one.
        case QGP_dwOUTLINECOLOR: return graph.surface.outlineColor;
        // Also sets the size of the hot spots round the nodes of a wire frame, not just that of
        // the scatter's marks.
        case QGP_nPOINTSIZE: return graph.scatter.pointSize;
        case QGP_nDATALINEWIDTH: return graph.scatter.dataLineWidth;
        case QGP_nDATASHADOWDEPTH: return graph.scatter.dataShadowDepth;
        case QGP_nPOINTSKIPTOLERANCE: return graph.scatter.skipTolerance;
        case QGP_nCLAMPMARGIN: return ClampMargin(graph.clamp);
        case QGP_nCOMPARISONSUBSETS: return graph.scatter.comparisonSubsets;
        case QGP_nCONTOUR2D: return graph.contours.plane;
        case QGP_nSHOWCONTOURLEGEND: return graph.contours.showLegend;
        case QGP_nAXISNUMBERSWITCH: return graph.contours.fromMinimum;
        case QGP_dMANUALCONTOURINTERVAL: return graph.contours.manualInterval;
        case QGP_nMANUALCONTOURSCALECONTROL: return graph.contours.manualControl;
        case QGP_dMANUALCONTOURMIN: return graph.contours.manual.min;
        case QGP_dMANUALCONTOURMAX: return graph.contours.manual.max;
        default: return {};
    }
}

}  // namespace

// The order decides who answers. ValueRow comes first, so its ids win over those of the base
// class; it is called on its own because it also needs the chart's state.
Property SGraph3D::FindProperty(UINT id) {
    if (Property found = ValueRow(State(), m_graph, id)) {
        return found;
    }
    // An id that the base class answers never reaches the rows below, so a row meant to replace
    // one of the base class belongs in ValueRow.
    if (Property found = RBaseEnt::FindProperty(id)) {
        return found;
    }
    // These functions share one signature, graph state and id, which lets FindIn take them as a
    // list. A new group of rows must be added here to be found.
    return FindIn(m_graph, id, XAxisRow, YAxisRow, ZAxisRow, AnnotationRow, OptionRow, ViewRow, PlotRow);
}

}  // namespace qg
