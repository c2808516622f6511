// The rows of what every kind of chart shows: data, titles, legend and annotations.
#include "chart/properties/Sections.h"

namespace qg {
namespace {

constexpr int kAngleCells = 361;
constexpr int kAvoidedLineCells = 1001;

// The popup menu derives the styles that it switches between anew.
Property LegendStyle(LegendSettings& legend) {
    return Property(legend.style).Then([&legend] { legend.menuStyleA = legend.menuStyleB = -1; });
}

Property TextRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_szMAINTITLE: return Text{s.titles.main, kMaxTitleLength};
        case QGP_szSUBTITLE: return Text{s.titles.sub, kMaxTitleLength};
        case QGP_szaMULTISUBTITLES: return List(s.titles.multiSub, kTitleLineCells);
        case QGP_szaMULTIBOTTOMTITLES: return List(s.titles.multiBottom, kTitleLineCells);
        case QGP_nMAXDATAPRECISION: return s.text.maxDataPrecision;
        case QGP_nSCALEDATABYPOWEROFTEN: return s.text.scaleDataByPowerOfTen;
        case QGP_nCUSTOMMENUDELIMITER: return s.text.delimiter;
        case QGP_szUNITPREFIXES: return Text{s.text.unitPrefixes, kMaxUnitPrefixLength};
        case QGP_szLONGESTPOINTLABEL: return Text{s.text.longestPointLabel, kMaxShortTextLength};
        case QGP_szLARGESTTABLEVALUE: return Text{s.text.largestTableValue, kMaxShortTextLength};
        default: return {};
    }
}

Property LegendRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nLEGENDSTYLE: return LegendStyle(s.legend);
        case QGP_nSHOWLEGEND: return s.legend.show;
        case QGP_nLEGENDLOCATION: return s.legend.location;
        case QGP_nSIMPLELINESAMPLES: return s.legend.simpleLineSamples;
        case QGP_nSIMPLESYMBOLSAMPLES: return s.legend.simpleSymbolSamples;
        case QGP_nCONTOURCOLORLEGEND: return s.legend.contourColors;
        case QGP_naSUBSETSINLEGEND: return List(s.legend.subsets, kEntryCells);
        case QGP_naEXTRALEGENDTYPE: return List(s.legend.extraTypes, kEntryCells);
        case QGP_szaEXTRALEGENDTEXT: return List(s.legend.extraTexts, kEntryCells);
        case QGP_dwaEXTRALEGENDCOLOR: return List(s.legend.extraColors, kEntryCells);
        case QGP_szaCONTOURLEGENDLABELS: return List(s.legend.contourLabels, kAnnotationCells);
        default: return {};
    }
}

Property AnnotationRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nSHOWGRAPHANNOTATIONS: return s.annotations.show;
        case QGP_nANNOTATIONSINFRONT: return s.annotations.inFront;
        case QGP_nGRAPHANNOTATIONTEXTSIZE: return s.annotations.textSize;
        case QGP_nLINEANNOTATIONSTACKLIMIT: return s.annotations.lineStackLimit;
        case QGP_dGRAPHANNOTATIONSYMBOLSCALE: return s.annotations.symbolScale;
        case QGP_daGRAPHANNOTATIONX: return List(s.annotations.x, kAnnotationCells);
        case QGP_daGRAPHANNOTATIONY: return List(s.annotations.y, kAnnotationCells);
        case QGP_naGRAPHANNOTATIONTYPE: return List(s.annotations.types, kAnnotationCells);
        case QGP_szaGRAPHANNOTATIONTEXT: return List(s.annotations.texts, kAnnotationCells);
        case QGP_dwaGRAPHANNOTATIONCOLOR: return List(s.annotations.colors, kAnnotationCells);
        case QGP_naANGLES: return List(s.placement.angles, kAngleCells);
        case QGP_nANGLEINDEX: return s.placement.growthLimit;
        case QGP_naAVOIDSUBSETLINES: return List(s.placement.avoidSubsetLines, kAvoidedLineCells);
        default: return {};
    }
}

Property TableRow(ChartState& s, UINT id) {
    TableAnnotation& table = s.tables[s.workingTable];
    switch (id) {
        case QGP_nSHOWTABLEANNOTATIONS: return s.showTableAnnotations;
        case QGP_nWORKINGTABLE: return OnlyUpTo(s.workingTable, kTableAnnotationCount - 1);
        case QGP_nTASHOW: return table.show;
        case QGP_nTAROWS: return table.rows;
        case QGP_nTACOLUMNS: return table.columns;
        case QGP_nTAHEADERROWS: return table.headerRows;
        case QGP_nTAHEADERCOLUMN: return table.headerColumn;
        case QGP_nTAHEADERORIENTATION: return table.headerOrientation;
        case QGP_nTALOCATION: return table.location;
        case QGP_nTABORDERSTYLE: return table.borderStyle;
        case QGP_nTADRAWPASS: return table.drawPass;
        case QGP_dwTABACKCOLOR: return table.backColor;
        case QGP_dwTATEXTCOLOR: return table.textColor;
        case QGP_nTATEXTSIZE: return table.textSize;
        case QGP_nTARESERVED: return table.reserved;
        case QGP_szTAFONT: return Text{table.font, kMaxFaceLength};
        case QGP_naTATYPE: return List(table.types, kSubsetCells);
        case QGP_naTAHOTSPOT: return List(table.hotSpots, kSubsetCells);
        case QGP_naTAJUSTIFICATION: return List(table.justifications, kSubsetCells);
        case QGP_naTACOLUMNWIDTH: return List(table.columnWidths, kSubsetCells);
        case QGP_szaTATEXT: return List(table.texts, kEntryCells);
        case QGP_szaTACELLFONT: return List(table.cellFonts, kEntryCells);
        case QGP_dwaTACOLORS: return List(table.colors, kEntryCells);
        default: return {};
    }
}

Property ReservedRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nRESERVED2616: return s.reserved.value2616;
        case QGP_nRESERVED2638: return s.reserved.value2638;
        case QGP_nRESERVED2678: return s.reserved.value2678;
        case QGP_nRESERVED2928: return s.reserved.value2928;
        case QGP_nRESERVED2976: return s.reserved.value2976;
        case QGP_fRESERVEDFLOAT: return s.reserved.floatValue;
        default: return {};
    }
}

}  // namespace

Property DataProperty(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nOBJECTTYPE: return ReadOnly(s.objectType);
        case QGP_nDATAORIENTATION: return s.data.orientation;
        case QGP_faXDATA: return PaddedList(s.data.x, s.data.Cells());
        case QGP_faYDATA: return PaddedList(s.data.y, s.data.Cells());
        case QGP_faZDATA: return PaddedList(s.data.z, kAnyCells);
        case QGP_szaSUBSETLABELS: return TextList(s.data.subsetLabels, s.data.subsets);
        case QGP_szaPOINTLABELS: return TextList(s.data.pointLabels, s.data.points);
        case QGP_dwaSUBSETCOLORS: return PaddedList(s.subsetStyles.colors, kSubsetCells);
        case QGP_dwaSUBSETMONOCOLORS: return PaddedList(s.subsetStyles.monoColors, kSubsetCells);
        case QGP_naSUBSETHATCH: return List(s.subsetStyles.hatch, kSubsetCells);
        case QGP_naSUBSETPOINTTYPES: return PaddedList(s.subsetStyles.pointTypes, kSubsetCells);
        case QGP_naSUBSETLINESTYLES: return PaddedList(s.subsetStyles.lineStyles, kSubsetCells);
        case QGP_dwaPOINTCOLORS: return List(s.subsetStyles.pointColors, s.data.Cells());
        case QGP_naPOINTCOLORSUBSETS: return List(s.subsetStyles.pointColorSubsets, s.data.subsets);
        case QGP_naPOINTTYPES: return List(s.subsetStyles.perPointTypes, s.data.Cells());
        case QGP_naPOINTTYPESUBSETS: return List(s.subsetStyles.pointTypeSubsets, s.data.subsets);
        default: return {};
    }
}

Property ContentProperty(ChartState& s, UINT id) {
    return FindIn(s, id, TextRow, LegendRow, AnnotationRow, TableRow, ReservedRow);
}

Property AppendLabels(CLabelArray& labels, bool atEnd) {
    return Action{[&labels, atEnd](const void* text, int count) {
        labels.InsertDeleteLabels(static_cast<const char*>(text), count, atEnd);
        return true;
    }};
}

Property NullValue(double& value, NCFloatArray& floats, NCDoubleArray& doubles) {
    return Property(value).Then([&] {
        floats.SetFillValue(value);
        doubles.SetFillValue(value);
    });
}

Property ClampMargin(ClampBounds& bounds) {
    return Number{bounds.Margin(), [&bounds](int margin) {
                      bounds.SetMargin(margin);
                      return true;
                  }};
}

}  // namespace qg
