// The rows of the axes of the x/y graphs, of their zoom and of the room around them.
#include "chart/properties/Sections.h"
#include "xygraph/properties/XySections.h"

namespace qg {
namespace {

// There is one working axis more than there are extra axes.
Property ExtraAxis(ByExtraAxis<ExtraAxisRecord>& axes, int index) {
    // The working axis can equal kMaxExtraAxes, one past the last record. That axis gets a block
    // without storage, so the array is never indexed beyond its end.
    return index < kMaxExtraAxes ? Record(axes[index]) : Block{nullptr, 0};
}

// Rows of the axis that the host has selected with QGP_nWORKINGAXIS. The axis is looked up on each
// call, so one id reaches a different axis after the selection changes: the host has to set the
// working axis before it reads or sets any of these.
Property WorkingAxisRow(XyState& xy, UINT id) {
    YAxis& axis = xy.y[xy.workingAxis];
    switch (id) {
        // These limits keep the number a valid index. The row functions here and in
        // XyOwnerRows.cpp index their per-axis arrays with it and do not check it again.
        case QGP_nWORKINGAXIS: return Clamped(xy.workingAxis, 0, kMaxAxes - 1);
        case QGP_szYAXISLABEL: return Text{axis.left.title, kMaxYAxisTitleLength};
        case QGP_nCOMPARISONSUBSETS: return axis.comparisonSubsets;
        // The count belongs to the axis as a whole, not to the settings of its right side, so it
        // is found here and not in RightAxisRow. It says how many of the axis's last subsets go to
        // the right.
        case QGP_nRYAXISCOMPARISONSUBSETS: return axis.rightSubsets;
        case QGP_nHIGHLOWSTYLE: return axis.highLowStyle;
        case QGP_nPLOTOPTION: return axis.zeroBaseline;
        case QGP_szaAXISTEXTS: return List(axis.texts, kTitleLineCells);
        case QGP_naEXTRAXAXIS: return ExtraAxis(xy.extraX.bottom, xy.workingAxis);
        case QGP_naEXTRATXAXIS: return ExtraAxis(xy.extraX.top, xy.workingAxis);
        // The left side has no switch of its own: ids not named above go to the shared Y axis
        // rows, applied to the left settings of the working axis.
        default: return YAxisProperty(axis.left, id);
    }
}

// The right side of the same working axis. Its ids differ from those of the left side, so the
// shared Y axis rows cannot serve it and each field is listed. An unknown id yields an empty
// Property, which lets XyAxisProperty go on to the next function.
Property RightAxisRow(XyState& xy, UINT id) {
    AxisSettings& axis = xy.y[xy.workingAxis].right;
    switch (id) {
        case QGP_szRYAXISLABEL: return Text{axis.title, kMaxYAxisTitleLength};
        case QGP_nSHOWRYAXIS: return axis.style;
        case QGP_dwRYAXISCOLOR: return axis.color;
        case QGP_nRYAXISSCALECONTROL: return axis.scaleControl;
        case QGP_nMANUALSCALECONTROLRY: return axis.manualControl;
        case QGP_dMANUALMINRY: return axis.manual.min;
        case QGP_dMANUALMAXRY: return axis.manual.max;
        case QGP_nMANUALRYAXISGRID: return axis.manualGrid;
        case QGP_dMANUALRYAXISLINE: return axis.manualLine;
        case QGP_dMANUALRYAXISTICK: return axis.manualTick;
        case QGP_nRYAXISTICKMARKS: return axis.tickMarks;
        case QGP_nEXTENDRYTICKS: return axis.extendTicks;
        case QGP_nMANUALRYPOWEROFTEN: return axis.manualPowerOfTen;
        case QGP_nRYPOWEROFTEN: return axis.powerOfTen;
        case QGP_nNEGATERYNUMBERS: return axis.inverted;
        case QGP_szRYNUMBERTEXT: return Text{axis.numberTemplate, kMaxShortTextLength};
        case QGP_nCUSTOMGRIDNUMBERSRY: return axis.customNumbers;
        case QGP_nDECADEGRIDRY: return axis.fractionalNumbers;
        case QGP_nRYSCALEPERCENT: return axis.scalePercent;
        case QGP_nRYSCALEOFFSET: return axis.scaleOffset;
        case QGP_nFORCERIGHTYAXIS: return axis.forced;
        default: return {};
    }
}

// There is one top and one bottom X axis for the whole chart, so the working axis plays no part
// here. The top axis has its ids listed; the remaining ids are tried on the bottom axis through
// the shared X axis rows.
Property XAxisRow(XyState& xy, UINT id) {
    AxisSettings& axis = xy.x.top;
    switch (id) {
        // X titles have a length limit of their own, kMaxAxisTitleLength, while both sides of a Y
        // axis use kMaxYAxisTitleLength.
        case QGP_szTXAXISLABEL: return Text{axis.title, kMaxAxisTitleLength};
        case QGP_nSHOWTXAXIS: return axis.style;
        case QGP_dwTXAXISCOLOR: return axis.color;
        case QGP_nTXAXISSCALECONTROL: return axis.scaleControl;
        case QGP_nMANUALSCALECONTROLTX: return axis.manualControl;
        case QGP_dMANUALMINTX: return axis.manual.min;
        case QGP_dMANUALMAXTX: return axis.manual.max;
        case QGP_nMANUALTXAXISGRID: return axis.manualGrid;
        case QGP_dMANUALTXAXISLINE: return axis.manualLine;
        case QGP_dMANUALTXAXISTICK: return axis.manualTick;
        case QGP_nTXAXISTICKMARKS: return axis.tickMarks;
        case QGP_nEXTENDTXTICKS: return axis.extendTicks;
        case QGP_nMANUALTXPOWEROFTEN: return axis.manualPowerOfTen;
        case QGP_nTXPOWEROFTEN: return axis.powerOfTen;
        // This id reaches the top X axis, although it speaks of a Y axis; the same field of the
        // right Y axis is under QGP_nNEGATERYNUMBERS.
        case QGP_nINVERTEDYAXIS: return axis.inverted;
        case QGP_szTXNUMBERTEXT: return Text{axis.numberTemplate, kMaxShortTextLength};
        case QGP_nCUSTOMGRIDNUMBERSTX: return axis.customNumbers;
        case QGP_nFORCETOPXAXIS: return axis.forced;
        default: return XAxisProperty(xy.x.bottom, id);
    }
}

// Settings of the chart as a whole: nothing here depends on the working axis, and the lists hold
// one entry for each axis or group, up to kMaxAxes.
Property OptionRow(XyState& xy, UINT id) {
    switch (id) {
        case QGP_naMULTIAXESSUBSETS: return List(xy.multi.subsetsPerAxis, kMaxAxes);
        // These are the group sizes that XyState::GroupOf adds up. With {1, 0, 2}, axis 0 is in
        // group 0, group 1 stays empty, and axes 1 and 2 are in group 2.
        case QGP_naEXTRALEGENDSUBSETS: return List(xy.multi.axesPerGroup, kMaxAxes);
        case QGP_faMULTIAXESPROPORTIONS: return PaddedList(xy.multi.proportions, kMaxAxes);
        case QGP_faWORKINGAXESPROPORTIONS: return PaddedList(xy.multi.workingProportions, kMaxAxes);
        // Unlike the right-side count, which each Y axis has for itself, this one is taken over
        // all subsets of the chart: the last ones go to the top X axis.
        case QGP_nTXAXISCOMPARISONSUBSETS: return xy.multi.topXSubsets;
        case QGP_nSEVERALAXES: return xy.multi.severalAxes;
        case QGP_nMULTIAXISSTYLE: return xy.multi.style;
        // As a load and a reinitialisation would take it: what a chart stores must load as it is.
        case QGP_nMULTIAXISSEPARATORSIZE: return Adjusted(xy.multi.separatorSize, ValidSeparatorSize);
        case QGP_nAXISSEPARATORLINE: return xy.multi.separatorLine;
        // A second id for the same field: what is set through one is read through the other, so a
        // change to either row has to be made to both.
        case QGP_nAXISSEPARATORLINEALT: return xy.multi.separatorLine;
        case QGP_nGRIDSTYLE: return xy.axisOptions.gridStyle;
        case QGP_nAXISNUMBERSWITCH: return xy.axisOptions.gridFromMinimum;
        case QGP_nLOGOPTION: return xy.axisOptions.logExponentLabels;
        case QGP_nMINLOGLABELSPACING: return xy.axisOptions.logMinorTickDecades;
        case QGP_nAUTOPOWEROFTEN: return xy.axisOptions.autoPowerOfTen;
        case QGP_nTABLEPOWEROFTEN: return xy.axisOptions.tablePowerOfTen;
        case QGP_nXRANGEMARGIN: return xy.axisOptions.rangeMargin;
        case QGP_nAUTOSCALEVISIBLEDATA: return xy.axisOptions.autoScaleVisibleData;
        case QGP_nSWAPXAXES: return xy.axisOptions.swapX;
        case QGP_nSWAPYAXES: return xy.axisOptions.swapY;
        case QGP_nROTATEDYAXISNUMBERS: return xy.axisOptions.rotatedYNumbers;
        case QGP_nYTITLESWITHNUMBERS: return xy.axisOptions.yTitlesWithNumbers;
        case QGP_nSTATIONNUMBERS: return xy.axisOptions.stationNumbers;
        case QGP_nAXISNUMBEROPTION: return xy.axisOptions.axisHotSpots;
        case QGP_nTITLEOPTION: return xy.axisOptions.titleHotSpots;
        case QGP_nALLOWXAXISNUMBERHOTSPOTS: return xy.axisOptions.xNumberHotSpots;
        case QGP_nALLOWYAXISNUMBERHOTSPOTS: return xy.axisOptions.yNumberHotSpots;
        case QGP_dSTACKEDMINOVERRIDE: return xy.axisOptions.stackedOverride.min;
        case QGP_dSTACKEDMAXOVERRIDE: return xy.axisOptions.stackedOverride.max;
        // The Z axis offers only its range, so it needs no row function of its own and is tried
        // last.
        default: return ZRangeProperty(xy.z, id);
    }
}

// Room around the plot and settings of the point axis, again for the whole chart. The four room
// texts share one limit, kMaxNoteLength.
Property RoomRow(XyState& xy, UINT id) {
    switch (id) {
        case QGP_dROOMFACTOR1: return xy.rooms.left;
        case QGP_dROOMFACTOR2: return xy.rooms.right;
        case QGP_dROOMFACTOR3: return xy.rooms.yNumberRoom;
        case QGP_dROOMFACTOR4: return xy.rooms.yNumberOffset;
        case QGP_dROOMFACTOR5: return xy.rooms.xNumberRoom;
        case QGP_dROOMFACTOR6: return xy.rooms.xNumberOffset;
        case QGP_fGRAPHASPECT: return xy.rooms.graphAspect;
        case QGP_szYANNOTATIONROOMLEFT: return Text{xy.rooms.leftText, kMaxNoteLength};
        case QGP_szXANNOTATIONROOMBOTTOM: return Text{xy.rooms.bottomText, kMaxNoteLength};
        case QGP_szYANNOTATIONROOMRIGHT: return Text{xy.rooms.rightText, kMaxNoteLength};
        case QGP_szXANNOTATIONROOMTOP: return Text{xy.rooms.topText, kMaxNoteLength};
        case QGP_fPOINTMARGINLINE: return xy.pointAxis.lineMargin;
        case QGP_fPOINTMARGINAREA: return xy.pointAxis.areaMargin;
        case QGP_fPOINTMARGINBAR: return xy.pointAxis.barMargin;
        case QGP_naPOINTLABELSTEPS: return PaddedList(xy.pointAxis.labelSteps, kSubsetCells);
        case QGP_nPOINTLABELTARGET: return xy.pointAxis.labelTarget;
        case QGP_nPOINTLABELTHRESHOLD: return xy.pointAxis.labelThreshold;
        case QGP_nLAYOUTOPTION: return xy.pointAxis.labelOffset;
        case QGP_nPOINTLABELSREADUP: return xy.pointAxis.labelsReadUp;
        case QGP_nNOPOINTSELECTION: return xy.pointAxis.noSelection;
        // Shares its field with QGP_nNOPOINTSELECTION, so the two ids cannot hold different
        // values.
        case QGP_nPOINTLABELSETALT: return xy.pointAxis.noSelection;
        default: return {};
    }
}

Property DateRow(XyState& xy, UINT id) {
    switch (id) {
        case QGP_nDATETIMEMODE: return xy.dates.mode;
        case QGP_nDATEDATAINTERVAL: return xy.dates.interval;
        case QGP_nDATEPOINTSPERDAY: return xy.dates.pointsPerDay;
        case QGP_nSKIPWEEKENDS: return xy.dates.skipWeekends;
        case QGP_nSESSIONTIMEAXIS: return xy.dates.sessionAxis;
        case QGP_dSESSIONSTART: return xy.dates.sessionStart;
        case QGP_dSESSIONEND: return xy.dates.sessionEnd;
        case QGP_nYEARLABELTYPE: return xy.dates.yearLabelType;
        case QGP_nMONTHLABELTYPE: return xy.dates.monthLabelType;
        case QGP_nDAYLABELTYPE: return xy.dates.dayLabelType;
        // This id and the next are alike in name only: the first sets labelRows, the second
        // hourFormat, and neither touches the other's field.
        case QGP_nHOURLABELRULEA: return xy.dates.labelRows;
        case QGP_nHOURLABELRULEB: return xy.dates.hourFormat;
        case QGP_nSHOWSECONDS: return xy.dates.showSeconds;
        case QGP_nDAYLIGHTSAVING: return xy.dates.daylightSaving;
        // The start and end of daylight saving are each handed over as a whole record, not field
        // by field.
        case QGP_naDAYLIGHTSTART: return Record(xy.dates.daylightStart);
        case QGP_naDAYLIGHTEND: return Record(xy.dates.daylightEnd);
        default: return {};
    }
}

Property ZoomRow(XyState& xy, UINT id) {
    // The Y windows are kept by slot, a position among the graphed axes, and the working axis
    // serves as that position here. The X windows below exist once per side and do not depend on
    // it.
    LeftRight<ZoomWindow>& y = xy.zoom.y[xy.workingAxis];
    switch (id) {
        case QGP_nZOOMSTYLE: return xy.zoom.style;
        case QGP_nZOOMKIND: return xy.zoom.mode;
        // The flag alone does not make a zoom count as applied: XyZoom::Applied also wants the
        // mode to be QGZK_CHART.
        case QGP_nZOOMED: return xy.zoom.zoomed;
        case QGP_nZOOMINVERT: return xy.zoom.invert;
        case QGP_nSCROLLINGHORZZOOM: return xy.zoom.scrollsHorz;
        case QGP_nSCROLLINGVERTZOOM: return xy.zoom.scrollsVert;
        case QGP_nANNOTATIONDRAGX: return xy.zoom.topAxis;
        case QGP_nANNOTATIONDRAGY: return xy.zoom.bottomAxis;
        case QGP_dZOOMMINX: return xy.zoom.x.bottom.min;
        case QGP_dZOOMMAXX: return xy.zoom.x.bottom.max;
        case QGP_dZOOMMINTX: return xy.zoom.x.top.min;
        case QGP_dZOOMMAXTX: return xy.zoom.x.top.max;
        case QGP_dZOOMMINY: return y.left.min;
        case QGP_dZOOMMAXY: return y.left.max;
        case QGP_dZOOMMINRY: return y.right.min;
        case QGP_dZOOMMAXRY: return y.right.max;
        default: return {};
    }
}

}  // namespace

// Tries the functions in this order and returns the first Property found. An id answered by an
// earlier function, or by the shared rows in its default case, therefore hides the same id further
// on; keep that in mind when adding one.
Property XyAxisProperty(XyState& xy, UINT id) {
    return FindIn(xy, id, WorkingAxisRow, RightAxisRow, XAxisRow, OptionRow, RoomRow, DateRow, ZoomRow);
}

}  // namespace qg
