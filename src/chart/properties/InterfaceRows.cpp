// The rows of the window, the menus, the dialogs, and what the host exchanges during notifications.
#include "chart/Diagnostics.h"
#include "chart/properties/Sections.h"
#include "win/Handles.h"

namespace qg {
namespace {

constexpr int kMenuCells = kMaxCustomMenus * kCustomMenuCells + 1;

Property WindowHandle(HWND& window) {
    return Number{HandleToInt(window), [&window](int value) {
                      window = HandleFromInt<HWND>(value);
                      return true;
                  }};
}

Property WindowRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nHOSTWINDOW: return WindowHandle(s.window.host).Unmarked();
        case QGP_nAUTOREINITIALIZE: return s.window.autoReinitialize;
        case QGP_nMEMORYBUFFERING: return s.window.memoryBuffering;
        case QGP_nKEEPMEMORYBITMAP: return s.window.keepMemoryBitmap;
        case QGP_nSHOWFOCUSRECT: return s.window.showFocusRect;
        case QGP_nPAGEWIDTH: return s.window.pageWidth;
        case QGP_nPAGEHEIGHT: return s.window.pageHeight;
        case QGP_naWINDOWRECT: return Record(s.window.pageRect);
        case QGP_nIMAGECHANGED: return Property(s.status.imageChanged).Unmarked();
        case QGP_nPAINTING: return ReadOnly(s.status.painting);
        case QGP_nSTOPDRAWING: return s.status.stopDrawing;
        case QGP_nCURRENTSCROLLROW: return s.work.currentScrollRow;
        case QGP_nDEBUGOUTPUT: return DiagnosticsSwitch();
        default: return {};
    }
}

Property ExchangeRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nSCROLLCODE: return s.exchange.scrollCode;
        case QGP_nSCROLLPOSITION: return s.exchange.scrollPosition;
        case QGP_naHOTSPOTDATA: return Record(s.exchange.lastHotSpot);
        case QGP_naMOUSEPOSITION: return ReadOnlyRecord(s.exchange.mousePosition);
        case QGP_naKEYDOWNDATA: return ReadOnlyRecord(s.exchange.keyDown);
        case QGP_naCUSTOMAXISLABEL: return Record(s.exchange.customAxisLabel).Unmarked();
        default: return {};
    }
}

Property InputRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nALLOWUSERINTERFACE: return s.allow.userInterface;
        case QGP_nALLOWPOPUPMENU: return s.allow.popupMenu;
        case QGP_nALLOWCUSTOMIZATION: return s.allow.customization;
        case QGP_nALLOWEXPORTING: return s.allow.exporting;
        case QGP_nALLOWMAXIMIZATION: return s.allow.maximization;
        case QGP_nALLOWANNOTATIONCONTROL: return s.allow.annotationControl;
        case QGP_nALLOWAXISRESIZE: return s.allow.axisResize;
        case QGP_nALLOWGRAPHTABLEOPTIONS: return s.allow.graphTableOptions;
        case QGP_nESCAPECLOSESPARENT: return s.allow.escapeClosesParent;
        case QGP_nUKEYCLEARSPARENT: return s.allow.uKeyClearsParent;
        case QGP_nNORMALCURSOR: return s.mouseCursors.normal;
        case QGP_nZOOMCURSOR: return s.mouseCursors.zoom;
        case QGP_nHOTSPOTCURSOR: return s.mouseCursors.hotSpot;
        case QGP_nNOZOOMCURSOR: return s.mouseCursors.noZoom;
        case QGP_nAXISRESIZECURSOR: return s.mouseCursors.axisResize;
        case QGP_nCURSORMODE: return s.cursor.mode;
        case QGP_nCURSORSUBSET: return s.cursor.subset;
        case QGP_nCURSORPOINT: return s.cursor.point;
        case QGP_nCURSORPROMPTSTYLE: return s.cursor.promptStyle;
        case QGP_nCURSORPROMPTTRACKING: return s.cursor.promptTracking;
        case QGP_nMOUSECURSORCONTROL: return s.cursor.mouseControl;
        case QGP_nCURSORPAGEAMOUNT: return s.cursor.pageAmount;
        default: return {};
    }
}

Property HotSpotRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nALLOWSUBSETHOTSPOTS: return s.allowHotSpots.subsets;
        case QGP_nALLOWPOINTHOTSPOTS: return s.allowHotSpots.points;
        case QGP_nALLOWDATAHOTSPOTS: return s.allowHotSpots.data;
        case QGP_nALLOWGRAPHHOTSPOT: return s.allowHotSpots.graph;
        case QGP_nALLOWTABLEHOTSPOT: return s.allowHotSpots.table;
        case QGP_nALLOWTITLEHOTSPOTS: return s.allowHotSpots.titles;
        case QGP_nALLOWMULTISUBTITLEHOTSPOTS: return s.allowHotSpots.multiSubTitles;
        case QGP_nALLOWMULTIBOTTOMTITLEHOTSPOTS: return s.allowHotSpots.multiBottomTitles;
        case QGP_nALLOWGRAPHANNOTATIONHOTSPOTS: return s.allowHotSpots.graphAnnotations;
        case QGP_nBUTTONDOWNHOTSPOT: return s.allowHotSpots.dragAnnotations;
        case QGP_nDBLCLKSHOWVALUE: return s.allowHotSpots.dblClkShowValue;
        case QGP_naGRAPHANNOTATIONHOTSPOT:
            return List(s.allowHotSpots.graphAnnotationFlags, kAnnotationCells);
        case QGP_naXAXISANNOTATIONHOTSPOT:
            return List(s.allowHotSpots.xAxisAnnotationFlags, kAnnotationCells);
        case QGP_naYAXISANNOTATIONHOTSPOT:
            return List(s.allowHotSpots.yAxisAnnotationFlags, kAnnotationCells);
        default: return {};
    }
}

Property MenuRow(ChartState& s, UINT id) {
    switch (id) {
        case QGP_nMENUVIEWINGSTYLE: return s.menu.viewingStyle;
        case QGP_nMENUFONTSIZE: return s.menu.fontSize;
        case QGP_nMENUDATAPRECISION: return s.menu.dataPrecision;
        case QGP_nMENUDATASHADOWS: return s.menu.dataShadows;
        case QGP_nMENUSEPARATORS: return s.menu.separators;
        case QGP_nMENUMAXIMIZE: return s.menu.maximize;
        case QGP_nMENUCUSTOMIZE: return s.menu.customize;
        case QGP_nMENUEXPORTDIALOG: return s.menu.exportDialog;
        case QGP_nMENUHELP: return s.menu.help;
        case QGP_nMENUGRIDOPTIONS: return s.menu.gridOptions;
        case QGP_nMENUPLOTTINGMETHOD: return s.menu.plottingMethod;
        case QGP_nMENUGRIDINFRONT: return s.menu.gridInFront;
        case QGP_nMENUMARKDATAPOINTS: return s.menu.markDataPoints;
        case QGP_nMENUSHOWANNOTATIONS: return s.menu.showAnnotations;
        case QGP_nMENUUNDOZOOM: return s.menu.undoZoom;
        case QGP_nMENUGRAPHTABLE: return s.menu.graphTable;
        case QGP_nMENUPOINTLABELORIENTATION: return s.menu.pointLabelOrientation;
        case QGP_nMENUDATALABELS: return s.menu.dataLabels;
        case QGP_nMENUBOUNDINGBOX: return s.menu.boundingBox;
        case QGP_nMENUROTATION: return s.menu.rotation;
        case QGP_nMENU2DCONTOUR: return s.menu.contour2D;
        case QGP_nMENUDATALABELTYPE: return s.menu.dataLabelType;
        case QGP_nMENUGROUPING: return s.menu.grouping;
        case QGP_nMENUBORDERSTYLE: return s.menu.borderStyle;
        case QGP_nMENULEGEND: return s.menu.legend;
        case QGP_nMENUQUICKSTYLE: return s.menu.quickStyle;
        case QGP_nMENUBITMAPGRADIENT: return s.menu.bitmapGradient;
        case QGP_nMENUEXTENDYTICKS: return s.menu.extendYTicks;
        case QGP_nMENUEXTENDXTICKS: return s.menu.extendXTicks;
        case QGP_nMENUCOMPARISONASNORMAL: return s.menu.comparisonAsNormal;
        case QGP_nMENUTABLEWHAT: return s.menu.tableWhat;
        case QGP_nMENULEGENDSTYLE: return s.menu.legendStyle;
        case QGP_nMENUTABLEANNOTATIONS: return s.menu.tableAnnotations;
        case QGP_nMENUMULTIAXISSTYLE: return s.menu.multiAxisStyle;
        case QGP_nMENUFIXEDFONTS: return s.menu.fixedFonts;
        case QGP_szaCUSTOMMENUTEXT: return List(s.customMenus.texts, kMenuCells);
        case QGP_naCUSTOMMENULOCATION: return List(s.customMenus.locations, kMenuCells);
        case QGP_naCUSTOMMENUSTATE: return List(s.customMenus.states, kMenuCells);
        case QGP_naCUSTOMMENUCHECK: return List(s.customMenus.checks, kMenuCells);
        case QGP_nLASTCUSTOMMENU: return s.customMenus.lastMenu;
        case QGP_nLASTCUSTOMMENUITEM: return s.customMenus.lastItem;
        default: return {};
    }
}

Property DialogRow(ChartState& s, UINT id) {
    const int type = s.objectType;
    const bool isXy = type == QGO_GRAPH || type == QGO_SGRAPH || type == QGO_PGRAPH;
    switch (id) {
        case QGP_nUSEMODALDIALOGS: return s.dialogs.useModal;
        case QGP_nDIALOGSTOPMOST: return s.dialogs.topmost;
        case QGP_nCLOSEDIALOGONDEACTIVATE: return s.dialogs.closeOnDeactivate;
        case QGP_nMODALDIALOG: return s.dialogs.modalRunning;
        case QGP_nCUSTOMIZATIONRESULT: return s.dialogs.customizationResult;
        case QGP_nDIALOGSETTING: return s.dialogs.setting;
        case QGP_nNOHELP: return s.dialogs.noHelp;
        case QGP_szHELPFILENAME: return Text{s.dialogs.helpFile, kMaxFileNameLength};
        case QGP_nALLOWGENERALPAGE: return s.dialogs.pages.general;
        case QGP_nALLOWPLOTPAGE: return s.dialogs.pages.plot;
        case QGP_nALLOWFONTPAGE: return s.dialogs.pages.font;
        case QGP_nALLOWCOLORPAGE: return s.dialogs.pages.color;
        case QGP_nALLOWSTYLEPAGE: return s.dialogs.pages.style;
        case QGP_nALLOWAXISPAGE: return s.dialogs.pages.axis;
        case QGP_nALLOWSUBSETSPAGE: return isXy ? Property(s.dialogs.pages.subsets) : Absent();
        case QGP_nALLOWPOINTSPAGE: return type == QGO_GRAPH ? Property(s.dialogs.pages.points) : Absent();
        case QGP_nEXPORTFORMAT: return s.exports.format;
        case QGP_nEXPORTDESTINATION: return s.exports.destination;
        case QGP_nEXPORTUNITS: return s.exports.units;
        case QGP_szEXPORTFILENAME: return Text{s.exports.fileName, kMaxExportTextLength};
        case QGP_szEXPORTWIDTH: return Text{s.exports.width, kMaxExportTextLength};
        case QGP_szEXPORTHEIGHT: return Text{s.exports.height, kMaxExportTextLength};
        case QGP_nPNGTRANSPARENT: return s.exports.pngTransparent;
        case QGP_dwPNGTRANSPARENTCOLOR: return s.exports.pngTransparentColor;
        case QGP_nPNGINTERLACE: return s.exports.pngInterlace;
        case QGP_nJPEGQUALITY: return s.exports.jpegQuality;
        case QGP_nPRINTORIENTATION: return s.exports.printOrientation;
        case QGP_nOPTION2705: return s.exports.printStyleMode;
        default: return {};
    }
}

}  // namespace

Property InterfaceProperty(ChartState& s, UINT id) {
    return FindIn(s, id, WindowRow, ExchangeRow, InputRow, HotSpotRow, MenuRow, DialogRow);
}

}  // namespace qg
