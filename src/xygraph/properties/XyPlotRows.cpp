// The rows of how the x/y graphs plot, annotate and scroll their data.
#include "chart/properties/Sections.h"
#include "xygraph/properties/XySections.h"

namespace qg {
namespace {

// Connects numeric property ids with the fields of XyState that hold the plotting, annotation,
// scrolling and result settings. Control enters at XyPlotProperty, which passes the state and the
// id to FindIn together with the row functions above it. Each row function is one switch that
// returns a Property made from the matching field, wrapped where the field is a list, a limited
// value or read-only. Ids without a case give an empty Property, except in AnnotationRow, which
// hands them on to the axis annotations. The rows keep no state of their own.
constexpr int kReadableExtraLegendAxes = 15;

// The scroll bar is then placed anew from the point.
Property FirstPoint(XyScroll& scroll) {
    // The follow-up clears pointPosition, so that a position worked out for the old first point is
    // not kept with the new one. It captures the scroll record by reference, so the returned
    // Property must not outlive the XyState it came from.
    return Property(scroll.firstPoint).Then([&scroll] { scroll.pointPosition = 0; });
}

// An id and its field can differ in name: QGP_nNOBUBBLES reaches comparisonPass and
// QGP_nIMAGEOPTION reaches waitCursorCells. Look a setting up by its case here and not by the name
// alone.
Property PlotRow(XyState& xy, UINT id) {
    switch (id) {
        case QGP_naSUBSETPLOTTINGMETHODS: return List(xy.plot.subsetMethods, kAnyCells);
        case QGP_nKEEPSUBSETORDER: return xy.plot.keepSubsetOrder;
        case QGP_nSTACKEDLATERPASS: return xy.plot.noStackedMethods;
        case QGP_nNOBUBBLES: return xy.plot.comparisonPass;
        case QGP_nREINITOPTION: return xy.plot.noConstantSearch;
        case QGP_nDATALINEWIDTH: return xy.plot.lineWidth;
        case QGP_nLINESTYLEOPTION: return xy.plot.nullDataGaps;
        case QGP_dLINEGAPTHRESHOLD: return xy.plot.lineGapThreshold;
        case QGP_nPOINTSKIPTOLERANCE: return xy.plot.pointSkipTolerance;
        case QGP_nPOINTSIZE: return xy.plot.pointSize;
        case QGP_nSHIFTPOINTSYMBOLS: return xy.plot.shiftPointSymbols;
        case QGP_nBUBBLESIZE: return xy.plot.bubbleSize;
        case QGP_nDATASHADOWDEPTH: return xy.plot.shadowDepth;
        case QGP_nPERCENTOPTION: return xy.plot.depthPointLimit;
        case QGP_dwOUTLINECOLOR: return xy.plot.outlineColor;
        case QGP_nAREAOPTION: return xy.plot.areaWithoutLine;
        case QGP_nHIGHLOWOPTION: return xy.plot.highLowSubsetColors;
        case QGP_dBARWIDTH: return xy.plot.barWidth;
        case QGP_nFIXEDBARWIDTHPIXELS: return xy.plot.fixedBarPixels;
        case QGP_nFLOATINGBARS: return xy.plot.floatingBars;
        case QGP_nFLOATINGSTACKEDBARS: return xy.plot.floatingStackedBars;
        case QGP_naBARHATCHSTYLES: return List(xy.plot.barHatchStyles, kAnyCells);
        case QGP_nBESTFITCURVEDEGREE: return xy.plot.bestFitDegree;
        case QGP_naBESTFITDEGREE: return List(xy.plot.bestFitDegrees, kAnyCells);
        case QGP_nBESTFITFROMXMIN: return xy.plot.bestFitFromXMin;
        case QGP_nCURVERESOLUTION: return xy.plot.curveResolution;
        case QGP_dMANUALZSPACING: return xy.plot.contourStep;
        case QGP_nCONTOURLABELSPACING: return xy.plot.contourLabelSpacing;
        case QGP_nHOTSPOTLIMIT: return xy.plot.hotSpotLimit;
        case QGP_nIMAGEOPTION: return xy.plot.waitCursorCells;
        // One id takes in the whole clamp record, while the stream stores its low and high as two
        // values.
        case QGP_nCLAMPMARGIN: return ClampMargin(xy.plot.clamp);
        // QGMS_LARGE is handed over as the upper limit of this size; pointSize above has no such
        // limit.
        case QGP_nMINIMUMPOINTSIZE: return OnlyUpTo(xy.plot.minimumPointSize, QGMS_LARGE);
        // The empty Property is how a row function says that the id is not one of its own.
        default: return {};
    }
}

// The switches have no limits or follow-ups, so each case is a plain field of xy.allow. The stream
// stores the same fields: step, ribbon, contourLines and contourColors came with version 3000, the
// others are in StreamPlotting. A new switch that is to be saved needs a place in the stream as
// well as a case here.
Property AllowedMethodRow(XyState& xy, UINT id) {
    switch (id) {
        case QGP_nALLOWPLOTTINGMETHODS: return xy.allow.plottingMethods;
        case QGP_nALLOWLINE: return xy.allow.line;
        case QGP_nALLOWBAR: return xy.allow.bar;
        case QGP_nALLOWPOINT: return xy.allow.point;
        case QGP_nALLOWAREA: return xy.allow.area;
        case QGP_nALLOWSTICK: return xy.allow.stick;
        case QGP_nALLOWSPLINE: return xy.allow.spline;
        case QGP_nALLOWPOINTSPLUSLINE: return xy.allow.pointsPlusLine;
        case QGP_nALLOWPOINTSPLUSSPLINE: return xy.allow.pointsPlusSpline;
        case QGP_nALLOWBESTFITLINE: return xy.allow.bestFitLine;
        case QGP_nALLOWBESTFITLINEII: return xy.allow.bestFitLineII;
        case QGP_nALLOWBESTFITCURVE: return xy.allow.bestFitCurve;
        case QGP_nALLOWBESTFITCURVEII: return xy.allow.bestFitCurveII;
        case QGP_nALLOWSTEP: return xy.allow.step;
        case QGP_nALLOWRIBBON: return xy.allow.ribbon;
        case QGP_nALLOWHISTOGRAM: return xy.allow.histogram;
        case QGP_nALLOWHORIZONTALBAR: return xy.allow.horizontalBar;
        case QGP_nALLOWHORZBARSTACKED: return xy.allow.horzBarStacked;
        case QGP_nALLOWBUBBLE: return xy.allow.bubble;
        case QGP_nALLOWCONTOURLINES: return xy.allow.contourLines;
        case QGP_nALLOWCONTOURCOLORS: return xy.allow.contourColors;
        case QGP_nALLOWDATALABELS: return xy.allow.dataLabels;
        default: return {};
    }
}

Property AnnotationRow(XyState& xy, UINT id) {
    XyAnnotations& notes = xy.annotations;
    switch (id) {
        case QGP_daVERTLINEANNOTATION: return List(notes.vertical.values, kAnnotationCells);
        case QGP_szaVERTLINEANNOTATIONTEXT: return List(notes.vertical.texts, kAnnotationCells);
        case QGP_dwaVERTLINEANNOTATIONCOLOR: return List(notes.vertical.colors, kAnnotationCells);
        case QGP_nSHOWVERTLINEANNOTATIONS: return notes.vertical.show;
        case QGP_nALLOWVERTLINEANNOTATIONHOTSPOTS: return notes.vertical.allowHotSpots;
        case QGP_daHORZLINEANNOTATION: return List(notes.horizontal.values, kAnnotationCells);
        case QGP_szaHORZLINEANNOTATIONTEXT: return List(notes.horizontal.texts, kAnnotationCells);
        case QGP_dwaHORZLINEANNOTATIONCOLOR: return List(notes.horizontal.colors, kAnnotationCells);
        case QGP_nSHOWHORZLINEANNOTATIONS: return notes.horizontal.show;
        case QGP_nALLOWHORZLINEANNOTATIONHOTSPOTS: return notes.horizontal.allowHotSpots;
        case QGP_nLINEANNOTATIONTEXTSIZE: return notes.lineTextSize;
        case QGP_nAXISANNOTATIONTEXTSIZE: return notes.axisTextSize;
        case QGP_naYAXISANNOTATIONAXIS: return List(notes.yAxisAxes, kAnnotationCells);
        case QGP_naGRAPHANNOTATIONAXIS: return List(notes.graphAxes, kAnnotationCells);
        case QGP_naEXTRALEGENDAXIS:
            // Written out as Cells because it states a third number, 15, next to the cell limit;
            // the List calls around it give a limit alone.
            return Cells<NCUIntArray>{notes.extraLegendAxes, kEntryCells, kReadableExtraLegendAxes};
        case QGP_nLIMITREGIONS: return xy.limits.shown;
        case QGP_dUPPERLIMIT: return xy.limits.upper;
        case QGP_dLOWERLIMIT: return xy.limits.lower;
        // StreamLimits passes the same kMaxNoteLength for this label. Raising the limit here alone
        // would accept texts longer than the stream is told to handle.
        case QGP_szUPPERLIMITLABEL: return Text{xy.limits.upperLabel, kMaxNoteLength};
        case QGP_szLOWERLIMITLABEL: return Text{xy.limits.lowerLabel, kMaxNoteLength};
        // Both axes go along because the ids of the x and y axis annotations are told apart there.
        // This row function therefore answers more ids than its own cases list.
        default: return AxisAnnotationProperty(notes.xAxis, notes.yAxis, id);
    }
}

Property ScrollRow(XyState& xy, UINT id) {
    switch (id) {
        // Goes through FirstPoint and not straight to the field; otherwise pointPosition would
        // keep its old value after a change.
        case QGP_nFIRSTPOINT: return FirstPoint(xy.scroll);
        case QGP_nSTARTATLASTPOINT: return xy.scroll.startAtLastPoint;
        case QGP_nPARTIALSCROLLREDRAW: return xy.scroll.partialRedraw;
        // The step and the number of positions are offered for reading only, unlike the first
        // point, which a host may set.
        case QGP_nPOINTSCROLLSTEP: return ReadOnly(xy.scroll.pointStep);
        case QGP_nPOINTSCROLLPOSITIONS: return ReadOnly(xy.scroll.pointPositions);
        case QGP_nPROMPTLOCATION: return xy.promptLocation;
        default: return {};
    }
}

Property ResultRow(XyState& xy, UINT id) {
    switch (id) {
        // Hosts have never been able to reach the last number.
        case QGP_daCUSTOMGRIDCELLS:
            // With 5 values the span would cover indexes 0 to 3. It views the array inside the
            // state and copies nothing, and first() needs a count no larger than the array.
            return FixedCells{std::span(xy.results.axisNumbers).first(kAxisNumberValues - 1), true};
        case QGP_daBESTFITCOEFFICIENTS: return FixedCells{xy.results.bestFit, false};
        case QGP_naGRAPHLOCATION: return ReadOnlyRecord(xy.results.location);
        default: return {};
    }
}

// These fields are spread over the stream: layoutSetting, list and intValue belong to its oldest
// part, but setting is stored in StreamVersion3000, which a polar graph does not go through.
Property ReservedRow(XyState& xy, UINT id) {
    switch (id) {
        case QGP_nSTOREDSETTING: return xy.reserved.setting;
        case QGP_nLAYOUTSETTING: return xy.reserved.layoutSetting;
        case QGP_naRESERVEDLIST: return List(xy.reserved.list, kAnnotationCells);
        case QGP_nRESERVEDINT: return Record(xy.reserved.intValue);
        default: return {};
    }
}

}  // namespace

// A new row function has to be named in this call, or its ids will not be found through here.
Property XyPlotProperty(XyState& xy, UINT id) {
    return FindIn(xy, id, PlotRow, AllowedMethodRow, AnnotationRow, ScrollRow, ResultRow, ReservedRow);
}

}  // namespace qg
