// What a host sets on a graph, a scientific graph or a polar graph, grouped by concern.
#pragma once

#include <qggraphs.h>

#include <array>
#include <string>

#include "chart/AxisSettings.h"
#include "chart/ChartLayout.h"
#include "core/Arrays.h"
#include "core/DateSettings.h"
#include "core/Geometry.h"
#include "core/Interval.h"
#include "xygraph/Sides.h"

namespace qg {

// One tier of what the end user may change. The comments name the host tier; the user tier adds USER.
struct XyChoices {
    ByAxis<int> method{};            // QGP_nPLOTTINGMETHOD
    ByAxis<int> comparisonMethod{};  // QGP_nCOMPARISONPLOTTINGMETHOD
    int comparisonAsNormal = 0;      // QGP_nCOMPARISONASNORMAL
    NCUIntArray randomSubsets;       // QGP_naRANDOMSUBSETSTOGRAPH
    int randomPointsMode = 0;        // QGP_nRANDOMPOINTSMODE
    NCUIntArray randomPoints;        // QGP_naRANDOMPOINTSTOGRAPH
    int pointsToGraph = 0;           // QGP_nPOINTSTOGRAPH: 0 is all; the working tier holds the real count
    int pointLabelOrientation = 0;   // QGP_nPOINTLABELORIENTATION and its ALT identifier
    int tableWhat = 0;               // QGP_nTABLEWHAT
    int graphTableMode = 0;          // QGP_nGRAPHTABLEMODE
    int gridLines = 0;               // QGP_nGRIDLINECONTROL
    int gridInFront = 0;             // QGP_nGRIDINFRONT
    int includeDataLabels = 0;       // QGP_nINCLUDEDATALABELS
};

// What x/y charts add to the data of every chart. Read values through XValues and YValues.
struct XyData {
    NCDoubleArray x;           // QGP_daXDATA
    NCDoubleArray y;           // QGP_daYDATA
    int doubleX = 0;           // QGP_nDOUBLEXDATA
    int doubleY = 0;           // QGP_nDOUBLEYDATA
    double nullX = 0.0;        // QGP_dNULLDATAVALUEX
    double nullY = 0.0;        // QGP_dNULLDATAVALUE; also the null value of the Z data
    int xByPointNumber = 1;    // streamed: the points stand at 1, 2, 3 ... instead of at X values
    CLabelArray pointLabels;   // QGP_szaDATAPOINTLABELS
    NCUIntArray statistics;    // QGP_naAUTOSTATSUBSETS
    int appendAtEnd = 1;       // QGP_nAPPENDATEND
    int noRedrawOnAppend = 0;  // QGP_nPOLARSTORED
};

// One of the six Y axes: its two scales and what it does with its subsets.
struct YAxis : LeftRight<AxisSettings> {
    int comparisonSubsets = 0;  // QGP_nCOMPARISONSUBSETS
    int rightSubsets = 0;       // QGP_nRYAXISCOMPARISONSUBSETS
    int highLowStyle = 0;       // QGP_nHIGHLOWSTYLE
    int zeroBaseline = 1;       // QGP_nPLOTOPTION: bars and areas start at the zero line
    CLabelArray texts;          // QGP_szaAXISTEXTS
};

// How the subsets and the height of the graph are shared among the axes.
struct MultiAxisSettings {
    NCUIntArray subsetsPerAxis;       // QGP_naMULTIAXESSUBSETS
    NCUIntArray axesPerGroup;         // QGP_naEXTRALEGENDSUBSETS: neighbouring axes that overlap
    NCFloatArray proportions;         // QGP_faMULTIAXESPROPORTIONS: by axis, or by group
    NCFloatArray workingProportions;  // QGP_faWORKINGAXESPROPORTIONS: by slot, or by graphed group
    int topXSubsets = 0;              // QGP_nTXAXISCOMPARISONSUBSETS
    int severalAxes = 0;              // QGP_nSEVERALAXES
    int style = 0;                    // QGP_nMULTIAXISSTYLE
    int separatorSize = 100;          // QGP_nMULTIAXISSEPARATORSIZE
    int separatorLine = 0;  // QGP_nAXISSEPARATORLINE and its ALT identifier; the polar graph's angle offset
};

// A gap between axes outside 0..300 percent becomes the default one, whether the host or a stream gives it.
inline int ValidSeparatorSize(int size) {
    constexpr int kWidestSeparator = 300;
    return size < 0 || size > kWidestSeparator ? MultiAxisSettings{}.separatorSize : size;
}

// What holds for all axes.
struct AxisOptions {
    int gridStyle = 0;             // QGP_nGRIDSTYLE
    int gridFromMinimum = 0;       // QGP_nAXISNUMBERSWITCH: ticks and contour levels start at the minimum
    int logExponentLabels = 1;     // QGP_nLOGOPTION
    int logMinorTickDecades = 0;   // QGP_nMINLOGLABELSPACING: from this many decades on, no minor ticks
    int autoPowerOfTen = 1;        // QGP_nAUTOPOWEROFTEN
    int tablePowerOfTen = 0;       // QGP_nTABLEPOWEROFTEN: the data table dresses values as the axes do
    int rangeMargin = 5;           // QGP_nXRANGEMARGIN: percent added to every automatic range
    int autoScaleVisibleData = 0;  // QGP_nAUTOSCALEVISIBLEDATA
    Interval stackedOverride;      // QGP_dSTACKEDMINOVERRIDE, QGP_dSTACKEDMAXOVERRIDE; 0 is none
    int swapX = 0;                 // QGP_nSWAPXAXES
    int swapY = 0;                 // QGP_nSWAPYAXES
    int rotatedYNumbers = 0;       // QGP_nROTATEDYAXISNUMBERS
    int yTitlesWithNumbers = 0;    // QGP_nYTITLESWITHNUMBERS
    int stationNumbers = 0;        // QGP_nSTATIONNUMBERS
    int axisHotSpots = 0;          // QGP_nAXISNUMBEROPTION: hot spots over the axis bands
    int titleHotSpots = 0;         // QGP_nTITLEOPTION
    int xNumberHotSpots = 0;       // QGP_nALLOWXAXISNUMBERHOTSPOTS
    int yNumberHotSpots = 0;       // QGP_nALLOWYAXISNUMBERHOTSPOTS
};

// Room around the graph; the factors are multiples of the base font's width (Y) or height (X).
struct RoomSettings {
    double left = 0.75;           // QGP_dROOMFACTOR1
    double right = 0.75;          // QGP_dROOMFACTOR2
    double yNumberRoom = 0.75;    // QGP_dROOMFACTOR3
    double yNumberOffset = 0.25;  // QGP_dROOMFACTOR4
    double xNumberRoom = 0.0;     // QGP_dROOMFACTOR5
    double xNumberOffset = 0.25;  // QGP_dROOMFACTOR6
    float graphAspect = 0.0F;     // QGP_fGRAPHASPECT; 0 is free

    // Measured, never drawn: they keep room for the texts of axis annotations.
    std::string leftText;    // QGP_szYANNOTATIONROOMLEFT
    std::string bottomText;  // QGP_szXANNOTATIONROOMBOTTOM
    std::string rightText;   // QGP_szYANNOTATIONROOMRIGHT
    std::string topText;     // QGP_szXANNOTATIONROOMTOP
};

// The point-number X axis.
struct PointAxisSettings {
    float lineMargin = 0.5F;  // QGP_fPOINTMARGINLINE
    float areaMargin = 0.0F;  // QGP_fPOINTMARGINAREA
    float barMargin = 0.5F;   // QGP_fPOINTMARGINBAR
    NCUIntArray labelSteps;   // QGP_naPOINTLABELSTEPS
    int labelTarget = 10;     // QGP_nPOINTLABELTARGET
    int labelThreshold = 25;  // QGP_nPOINTLABELTHRESHOLD
    int labelOffset = 0;      // QGP_nLAYOUTOPTION: shifts which points get a label
    int labelsReadUp = 0;     // QGP_nPOINTLABELSREADUP
    int noSelection = 0;      // QGP_nNOPOINTSELECTION and its second identifier
};

// Shaded regions above an upper and below a lower value.
struct LimitRegions {
    int shown = 0;           // QGP_nLIMITREGIONS
    double upper = 0.0;      // QGP_dUPPERLIMIT
    double lower = 0.0;      // QGP_dLOWERLIMIT
    std::string upperLabel;  // QGP_szUPPERLIMITLABEL
    std::string lowerLabel;  // QGP_szLOWERLIMITLABEL
};

// How the data are painted.
struct PlotSettings {
    NCUIntArray subsetMethods;  // QGP_naSUBSETPLOTTINGMETHODS; empty: one method per axis
    int keepSubsetOrder = 0;    // QGP_nKEEPSUBSETORDER
    int noStackedMethods = 1;   // QGP_nSTACKEDLATERPASS
    int comparisonPass = 0;     // QGP_nNOBUBBLES: set while the comparison subsets are painted
    int noConstantSearch = 0;   // QGP_nREINITOPTION: no comparison subset is treated as a constant level

    int lineWidth = 1;                // QGP_nDATALINEWIDTH
    int nullDataGaps = 0;             // QGP_nLINESTYLEOPTION: lines break at null points
    double lineGapThreshold = 1e37F;  // QGP_dLINEGAPTHRESHOLD
    int pointSkipTolerance = 3;       // QGP_nPOINTSKIPTOLERANCE
    ClampBounds clamp;                // QGP_nCLAMPMARGIN

    int pointSize = 0;          // QGP_nPOINTSIZE
    int minimumPointSize = 0;   // QGP_nMINIMUMPOINTSIZE
    int shiftPointSymbols = 0;  // QGP_nSHIFTPOINTSYMBOLS
    int bubbleSize = 1;         // QGP_nBUBBLESIZE

    int shadowDepth = 8;                 // QGP_nDATASHADOWDEPTH
    int depthPointLimit = 0;             // QGP_nPERCENTOPTION: more points than this lose the 3-D look
    COLORREF outlineColor = 0xFFFFFFFF;  // QGP_dwOUTLINECOLOR; all ones is automatic
    int areaWithoutLine = 0;             // QGP_nAREAOPTION
    int highLowSubsetColors = 0;         // QGP_nHIGHLOWOPTION

    double barWidth = 0.0;        // QGP_dBARWIDTH
    int fixedBarPixels = 16;      // QGP_nFIXEDBARWIDTHPIXELS
    int floatingBars = 0;         // QGP_nFLOATINGBARS
    int floatingStackedBars = 0;  // QGP_nFLOATINGSTACKEDBARS
    NCUIntArray barHatchStyles;   // QGP_naBARHATCHSTYLES

    int bestFitDegree = 0;       // QGP_nBESTFITCURVEDEGREE
    NCUIntArray bestFitDegrees;  // QGP_naBESTFITDEGREE
    int bestFitFromXMin = 0;     // QGP_nBESTFITFROMXMIN
    int curveResolution = 1;     // QGP_nCURVERESOLUTION

    double contourStep = 0.0;     // QGP_dMANUALZSPACING; 0 is automatic
    int contourLabelSpacing = 0;  // QGP_nCONTOURLABELSPACING

    int hotSpotLimit = 32000;     // QGP_nHOTSPOTLIMIT
    int waitCursorCells = 10000;  // QGP_nIMAGEOPTION: more graphed cells than this show the wait cursor
};

// The plotting methods that the popup menu and the dialog offer.
struct AllowedMethods {
    int plottingMethods = 1;   // QGP_nALLOWPLOTTINGMETHODS
    int line = 1;              // QGP_nALLOWLINE
    int bar = 1;               // QGP_nALLOWBAR
    int point = 1;             // QGP_nALLOWPOINT
    int area = 1;              // QGP_nALLOWAREA
    int stick = 1;             // QGP_nALLOWSTICK
    int spline = 1;            // QGP_nALLOWSPLINE
    int pointsPlusLine = 1;    // QGP_nALLOWPOINTSPLUSLINE
    int pointsPlusSpline = 1;  // QGP_nALLOWPOINTSPLUSSPLINE
    int bestFitLine = 1;       // QGP_nALLOWBESTFITLINE
    int bestFitLineII = 1;     // QGP_nALLOWBESTFITLINEII
    int bestFitCurve = 1;      // QGP_nALLOWBESTFITCURVE
    int bestFitCurveII = 1;    // QGP_nALLOWBESTFITCURVEII
    int step = 0;              // QGP_nALLOWSTEP
    int ribbon = 0;            // QGP_nALLOWRIBBON
    int histogram = 0;         // QGP_nALLOWHISTOGRAM
    int horizontalBar = 0;     // QGP_nALLOWHORIZONTALBAR
    int horzBarStacked = 0;    // QGP_nALLOWHORZBARSTACKED
    int bubble = 0;            // QGP_nALLOWBUBBLE
    int contourLines = 0;      // QGP_nALLOWCONTOURLINES
    int contourColors = 0;     // QGP_nALLOWCONTOURCOLORS
    int dataLabels = 1;        // QGP_nALLOWDATALABELS; also what they show: values, point or data labels

    bool Contours() const { return contourLines != 0 || contourColors != 0; }
};

// Texts along an edge of the graph, at X values (vertical) or Y values (horizontal).
struct LineAnnotations {
    NCDoubleArray values;   // QGP_daVERTLINEANNOTATION
    CLabelArray texts;      // QGP_szaVERTLINEANNOTATIONTEXT
    NCDWordArray colors;    // QGP_dwaVERTLINEANNOTATIONCOLOR
    int show = 0;           // QGP_nSHOWVERTLINEANNOTATIONS
    int allowHotSpots = 0;  // QGP_nALLOWVERTLINEANNOTATIONHOTSPOTS
};

struct XyAnnotations {
    LineAnnotations vertical;
    LineAnnotations horizontal;  // the HORZLINE properties
    int lineTextSize = 75;       // QGP_nLINEANNOTATIONTEXTSIZE
    AxisAnnotations xAxis;
    AxisAnnotations yAxis;
    int axisTextSize = 75;  // QGP_nAXISANNOTATIONTEXTSIZE

    // The axis number of each entry.
    NCUIntArray yAxisAxes;        // QGP_naYAXISANNOTATIONAXIS
    NCUIntArray graphAxes;        // QGP_naGRAPHANNOTATIONAXIS
    NCUIntArray extraLegendAxes;  // QGP_naEXTRALEGENDAXIS
};

struct PolarSettings {
    int mode = 0;                  // QGP_nPOLARMODE
    int reducedGrid = 0;           // QGP_nPOLARRINGOPTION; a polar graph starts with 1
    int axisLines = 0;             // QGP_nPOLARAXISLINES; a polar graph starts with 1
    double minorSpokeStart = 0.0;  // QGP_dPOLARGRIDVALUE1
    double spokeStart = 0.0;       // QGP_dPOLARGRIDVALUE2
    double spokeStart30 = 0.0;     // QGP_dPOLARGRIDVALUE3

    // The zoom window, streamed: the corner of the box within the polar square, the same as fractions of
    // the square, and how far each side of the square moves out.
    Point zoomOrigin{1, 1};
    float zoomX = 1.0F;
    float zoomY = 1.0F;
    float zoomExpand = 1.0F;

    bool IsRx() const { return mode == QGPOLAR_RX || mode == QGPOLAR_RXTURNED; }
    bool IsStacked() const { return mode == QGPOLAR_STACKED; }
};

// Stored, streamed and given back, but never acted on.
struct XyReserved {
    int setting = 0;            // QGP_nSTOREDSETTING
    int layoutSetting = 10000;  // QGP_nLAYOUTSETTING
    int intValue = 0;           // QGP_nRESERVEDINT
    NCUIntArray list;           // QGP_naRESERVEDLIST
    int streamFlag = 1;         // in the stream only
    int streamConstant = 1000;  // in the stream only
};

}  // namespace qg
