// The host's settings for what every kind of chart draws, grouped by concern.
#pragma once

#include <string>

#include "chart/Look.h"
#include "core/Arrays.h"

namespace qg {

struct Titles {
    std::string main = "Main Title";  // QGP_szMAINTITLE
    std::string sub = "Sub Title";    // QGP_szSUBTITLE
    CLabelArray multiSub;             // QGP_szaMULTISUBTITLES
    CLabelArray multiBottom;          // QGP_szaMULTIBOTTOMTITLES
};

struct FontSettings {
    int charset = 0;                     // QGP_nCHARSET
    int fixedFonts = 0;                  // QGP_nFIXEDFONTS
    float fontScale = 1.0f;              // QGP_fFONTSCALE
    float titleScale = 1.0f;             // QGP_fTITLESCALE
    float axisTitleScale = 1.0f;         // QGP_fAXISTITLESCALE
    float axisLabelScale = 1.0f;         // QGP_fAXISLABELSCALE
    float cursorPromptScale = 1.0f;      // QGP_fCURSORPROMPTSCALE
    float multiSubTitleScale = 1.0f;     // QGP_fMULTISUBTITLESCALE
    float multiBottomTitleScale = 1.0f;  // QGP_fMULTIBOTTOMTITLESCALE
    float legendScale = 1.0f;            // QGP_fLEGENDSCALE
};

// How numbers and host texts are put together.
struct TextSettings {
    int maxDataPrecision = 3;       // QGP_nMAXDATAPRECISION
    int scaleDataByPowerOfTen = 0;  // QGP_nSCALEDATABYPOWEROFTEN
    int delimiter = '|';            // QGP_nCUSTOMMENUDELIMITER: splits menu, title and annotation texts
    std::string unitPrefixes;       // QGP_szUNITPREFIXES
    std::string longestPointLabel;  // QGP_szLONGESTPOINTLABEL
    std::string largestTableValue;  // QGP_szLARGESTTABLEVALUE

    // Only the low byte counts, and 0 stands for the default.
    char Delimiter() const { return static_cast<char>(delimiter) != 0 ? static_cast<char>(delimiter) : '|'; }
};

// The colours, symbols and lines of subsets and of single points.
struct SubsetStyles {
    NCDWordArray colors;            // QGP_dwaSUBSETCOLORS
    NCDWordArray monoColors;        // QGP_dwaSUBSETMONOCOLORS
    NCUIntArray hatch;              // QGP_naSUBSETHATCH
    NCUIntArray pointTypes;         // QGP_naSUBSETPOINTTYPES
    NCUIntArray lineStyles;         // QGP_naSUBSETLINESTYLES
    NCDWordArray pointColors;       // QGP_dwaPOINTCOLORS
    NCUIntArray pointColorSubsets;  // QGP_naPOINTCOLORSUBSETS
    NCUIntArray perPointTypes;      // QGP_naPOINTTYPES
    NCUIntArray pointTypeSubsets;   // QGP_naPOINTTYPESUBSETS
};

struct StyleSettings {
    int borderStyle = 0;                     // QGP_nBORDERSTYLE
    int quickStyle = 0;                      // QGP_nQUICKSTYLE
    int bitmapGradientMode = 0;              // QGP_nBITMAPGRADIENTMODE
    int monoWithSymbols = 0;                 // QGP_nMONOWITHSYMBOLS
    COLORREF hatchBackColor = QGCOLOR_AUTO;  // QGP_dwHATCHBACKCOLOR; automatic: the graph background
    int gridPenStyle = 0;                    // QGP_nGRIDPENSTYLE
    COLORREF gridPenColor = kMarkerColor;    // QGP_dwGRIDPENCOLOR
    int evenPenWidths = 0;                   // QGP_nEVENPENWIDTHS
    int noClipping = 0;                      // QGP_nNOCLIPPING
    int noSymbolAlign = 0;                   // QGP_nNOSYMBOLALIGN
    int fixedBarWidth = 0;                   // QGP_nFIXEDBARWIDTH
};

// Around the chart frame, in percent of the base font.
struct Margins {
    int left = 0;    // QGP_nLEFTMARGIN
    int right = 0;   // QGP_nRIGHTMARGIN
    int top = 0;     // QGP_nTOPMARGIN
    int bottom = 0;  // QGP_nBOTTOMMARGIN
};

struct LegendSettings {
    int show = 1;                 // QGP_nSHOWLEGEND
    int location = 0;             // QGP_nLEGENDLOCATION
    int style = 0;                // QGP_nLEGENDSTYLE
    int simpleLineSamples = 0;    // QGP_nSIMPLELINESAMPLES
    int simpleSymbolSamples = 0;  // QGP_nSIMPLESYMBOLSAMPLES
    int contourColors = 0;        // QGP_nCONTOURCOLORLEGEND
    NCUIntArray subsets;          // QGP_naSUBSETSINLEGEND
    NCUIntArray extraTypes;       // QGP_naEXTRALEGENDTYPE
    CLabelArray extraTexts;       // QGP_szaEXTRALEGENDTEXT
    NCDWordArray extraColors;     // QGP_dwaEXTRALEGENDCOLOR
    CLabelArray contourLabels;    // QGP_szaCONTOURLEGENDLABELS

    // The two styles that the x/y popup switches between; -1: derive from `style` when needed.
    int menuStyleA = -1;
    int menuStyleB = -1;
};

struct GraphAnnotations {
    int show = 0;              // QGP_nSHOWGRAPHANNOTATIONS
    int inFront = 1;           // QGP_nANNOTATIONSINFRONT
    int textSize = 75;         // QGP_nGRAPHANNOTATIONTEXTSIZE, percent
    int lineStackLimit = 20;   // QGP_nLINEANNOTATIONSTACKLIMIT
    double symbolScale = 1.0;  // QGP_dGRAPHANNOTATIONSYMBOLSCALE
    NCDoubleArray x;           // QGP_daGRAPHANNOTATIONX
    NCDoubleArray y;           // QGP_daGRAPHANNOTATIONY
    NCUIntArray types;         // QGP_naGRAPHANNOTATIONTYPE
    CLabelArray texts;         // QGP_szaGRAPHANNOTATIONTEXT
    NCDWordArray colors;       // QGP_dwaGRAPHANNOTATIONCOLOR
};

// Where a text may go when its first place is taken.
struct LabelPlacement {
    NCUIntArray angles;            // QGP_naANGLES: directions to try, in degrees
    int growthLimit = 35;          // QGP_nANGLEINDEX: rounds of moving further away
    NCUIntArray avoidSubsetLines;  // QGP_naAVOIDSUBSETLINES
};

// The pie's depth effect; every kind of chart accepts and stores these.
struct PieShading {
    int depthX = 50;  // QGP_nPIEDEPTHX
    int depthY = 50;  // QGP_nPIEDEPTHY
    int divisor = 1;  // QGP_nPIESHADINGDIVISOR
    int steps = 200;  // QGP_nPIESHADINGSTEPS
};

// Stored, streamed and given back, but never acted on.
struct ReservedSettings {
    int value2616 = 0;        // QGP_nRESERVED2616
    int value2638 = 0;        // QGP_nRESERVED2638
    int value2678 = 0;        // QGP_nRESERVED2678
    int value2928 = 1;        // QGP_nRESERVED2928
    int value2976 = 0;        // QGP_nRESERVED2976
    float floatValue = 0.0f;  // QGP_fRESERVEDFLOAT
};

}  // namespace qg
