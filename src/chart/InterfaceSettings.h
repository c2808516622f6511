// The host's settings for the user interface of every kind of chart: menus, dialogs, mouse, keys.
#pragma once

#include <qggraphs.h>

#include <array>
#include <string>

#include "core/Arrays.h"

namespace qg {

// What the end user may do.
struct Permissions {
    int userInterface = QGUI_ALL;  // QGP_nALLOWUSERINTERFACE
    int popupMenu = 1;             // QGP_nALLOWPOPUPMENU
    int customization = 1;         // QGP_nALLOWCUSTOMIZATION
    int exporting = 1;             // QGP_nALLOWEXPORTING
    int maximization = 1;          // QGP_nALLOWMAXIMIZATION
    int annotationControl = 0;     // QGP_nALLOWANNOTATIONCONTROL
    int axisResize = 0;            // QGP_nALLOWAXISRESIZE
    int graphTableOptions = 1;     // QGP_nALLOWGRAPHTABLEOPTIONS
    int escapeClosesParent = 0;    // QGP_nESCAPECLOSESPARENT
    int uKeyClearsParent = 0;      // QGP_nUKEYCLEARSPARENT

    bool Mouse() const { return userInterface == QGUI_ALL || userInterface == QGUI_DOUBLECLICK; }
    bool Keyboard() const { return userInterface == QGUI_ALL || userInterface == QGUI_SHORTCUTS; }
};

// One switch per popup item: 0 hidden, 1 shown, 2 grayed.
struct MenuSwitches {
    int viewingStyle = 1;           // QGP_nMENUVIEWINGSTYLE
    int fontSize = 1;               // QGP_nMENUFONTSIZE
    int dataPrecision = 1;          // QGP_nMENUDATAPRECISION
    int dataShadows = 1;            // QGP_nMENUDATASHADOWS
    int separators = 1;             // QGP_nMENUSEPARATORS
    int maximize = 1;               // QGP_nMENUMAXIMIZE
    int customize = 1;              // QGP_nMENUCUSTOMIZE
    int exportDialog = 1;           // QGP_nMENUEXPORTDIALOG
    int help = 1;                   // QGP_nMENUHELP
    int gridOptions = 1;            // QGP_nMENUGRIDOPTIONS
    int plottingMethod = 1;         // QGP_nMENUPLOTTINGMETHOD
    int gridInFront = 1;            // QGP_nMENUGRIDINFRONT
    int markDataPoints = 1;         // QGP_nMENUMARKDATAPOINTS
    int showAnnotations = 1;        // QGP_nMENUSHOWANNOTATIONS
    int undoZoom = 1;               // QGP_nMENUUNDOZOOM
    int graphTable = 1;             // QGP_nMENUGRAPHTABLE
    int pointLabelOrientation = 1;  // QGP_nMENUPOINTLABELORIENTATION
    int dataLabels = 1;             // QGP_nMENUDATALABELS
    int boundingBox = 1;            // QGP_nMENUBOUNDINGBOX
    int rotation = 1;               // QGP_nMENUROTATION
    int contour2D = 1;              // QGP_nMENU2DCONTOUR
    int dataLabelType = 1;          // QGP_nMENUDATALABELTYPE
    int grouping = 1;               // QGP_nMENUGROUPING
    int borderStyle = 1;            // QGP_nMENUBORDERSTYLE
    int legend = 1;                 // QGP_nMENULEGEND
    int quickStyle = 1;             // QGP_nMENUQUICKSTYLE
    int bitmapGradient = 1;         // QGP_nMENUBITMAPGRADIENT
    int extendYTicks = 1;           // QGP_nMENUEXTENDYTICKS
    int extendXTicks = 0;           // QGP_nMENUEXTENDXTICKS
    int comparisonAsNormal = 0;     // QGP_nMENUCOMPARISONASNORMAL
    int tableWhat = 0;              // QGP_nMENUTABLEWHAT
    int legendStyle = 0;            // QGP_nMENULEGENDSTYLE
    int tableAnnotations = 0;       // QGP_nMENUTABLEANNOTATIONS
    int multiAxisStyle = 0;         // QGP_nMENUMULTIAXISSTYLE
    int fixedFonts = 0;             // QGP_nMENUFIXEDFONTS
};

constexpr int kMaxCustomMenus = 30;
constexpr int kCustomMenuCells = 30;  // the caption or plain item, then up to 29 sub-menu items

struct CustomMenus {
    CLabelArray texts;      // QGP_szaCUSTOMMENUTEXT
    NCUIntArray locations;  // QGP_naCUSTOMMENULOCATION
    NCUIntArray states;     // QGP_naCUSTOMMENUSTATE, kCustomMenuCells per menu
    NCUIntArray checks;     // QGP_naCUSTOMMENUCHECK, likewise
    int lastMenu = 0;       // QGP_nLASTCUSTOMMENU
    int lastItem = 0;       // QGP_nLASTCUSTOMMENUITEM
};

// The pages of the customisation sheet that the host allows.
struct PageSwitches {
    int general = 1;  // QGP_nALLOWGENERALPAGE
    int plot = 1;     // QGP_nALLOWPLOTPAGE: also the pie's Slices and the 3-D graph's More
    int subsets = 1;  // QGP_nALLOWSUBSETSPAGE
    int points = 1;   // QGP_nALLOWPOINTSPAGE
    int font = 1;     // QGP_nALLOWFONTPAGE
    int color = 1;    // QGP_nALLOWCOLORPAGE
    int style = 1;    // QGP_nALLOWSTYLEPAGE
    int axis = 1;     // QGP_nALLOWAXISPAGE
};

using CustomColors = std::array<COLORREF, 16>;

constexpr CustomColors kDefaultCustomColors = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                               0x008080, 0x808080, 0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00,
                                               0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0};

constexpr char kDefaultHelpFile[] = "qggraphs.hlp";

struct DialogSettings {
    int useModal = 0;                         // QGP_nUSEMODALDIALOGS
    int topmost = 0;                          // QGP_nDIALOGSTOPMOST
    int closeOnDeactivate = 0;                // QGP_nCLOSEDIALOGONDEACTIVATE
    int modalRunning = 0;                     // QGP_nMODALDIALOG
    int customizationResult = 0;              // QGP_nCUSTOMIZATIONRESULT
    int setting = 1;                          // QGP_nDIALOGSETTING
    int noHelp = 0;                           // QGP_nNOHELP
    std::string helpFile = kDefaultHelpFile;  // QGP_szHELPFILENAME
    PageSwitches pages;
    CustomColors colorPageColors = kDefaultCustomColors;  // of the Color page's colour dialog
    CustomColors stylePageColors = kDefaultCustomColors;  // of the Style page's
};

struct ExportSettings {
    int format = 0;                           // QGP_nEXPORTFORMAT
    int destination = 0;                      // QGP_nEXPORTDESTINATION
    int units = 0;                            // QGP_nEXPORTUNITS
    std::string fileName;                     // QGP_szEXPORTFILENAME
    std::string width;                        // QGP_szEXPORTWIDTH
    std::string height;                       // QGP_szEXPORTHEIGHT
    int pngTransparent = 0;                   // QGP_nPNGTRANSPARENT
    COLORREF pngTransparentColor = 0xFFFFFF;  // QGP_dwPNGTRANSPARENTCOLOR
    int pngInterlace = 1;                     // QGP_nPNGINTERLACE
    int jpegQuality = 75;                     // QGP_nJPEGQUALITY
    int printOrientation = QGPO_LANDSCAPE;    // QGP_nPRINTORIENTATION
    int printStyleMode = 1;                   // QGP_nOPTION2705
};

// Which hot spots an image build records.
struct HotSpotSwitches {
    int subsets = 0;                   // QGP_nALLOWSUBSETHOTSPOTS
    int points = 0;                    // QGP_nALLOWPOINTHOTSPOTS
    int data = 0;                      // QGP_nALLOWDATAHOTSPOTS
    int graph = 0;                     // QGP_nALLOWGRAPHHOTSPOT
    int table = 0;                     // QGP_nALLOWTABLEHOTSPOT
    int titles = 0;                    // QGP_nALLOWTITLEHOTSPOTS
    int multiSubTitles = 0;            // QGP_nALLOWMULTISUBTITLEHOTSPOTS
    int multiBottomTitles = 0;         // QGP_nALLOWMULTIBOTTOMTITLEHOTSPOTS
    int graphAnnotations = 0;          // QGP_nALLOWGRAPHANNOTATIONHOTSPOTS
    int dragAnnotations = 0;           // QGP_nBUTTONDOWNHOTSPOT
    int dblClkShowValue = 0;           // QGP_nDBLCLKSHOWVALUE
    NCUIntArray graphAnnotationFlags;  // QGP_naGRAPHANNOTATIONHOTSPOT
    NCUIntArray xAxisAnnotationFlags;  // QGP_naXAXISANNOTATIONHOTSPOT
    NCUIntArray yAxisAnnotationFlags;  // QGP_naYAXISANNOTATIONHOTSPOT
};

// Shapes of the mouse pointer: the code of a system cursor, or a cursor handle.
struct MouseCursors {
    int normal = QGMP_ARROW;       // QGP_nNORMALCURSOR
    int zoom = 0;                  // QGP_nZOOMCURSOR
    int hotSpot = 0;               // QGP_nHOTSPOTCURSOR
    int noZoom = 0;                // QGP_nNOZOOMCURSOR
    int axisResize = QGMP_SIZENS;  // QGP_nAXISRESIZECURSOR
};

struct DataCursor {
    int mode = 0;            // QGP_nCURSORMODE
    int subset = 0;          // QGP_nCURSORSUBSET
    int point = 0;           // QGP_nCURSORPOINT
    int promptStyle = 2;     // QGP_nCURSORPROMPTSTYLE
    int promptTracking = 0;  // QGP_nCURSORPROMPTTRACKING
    int mouseControl = 0;    // QGP_nMOUSECURSORCONTROL
    int pageAmount = 20;     // QGP_nCURSORPAGEAMOUNT

    // It stands on a point; also on a subset; and its marks show that subset's value.
    bool OnPoint() const { return mode >= QGCM_POINT && mode <= QGCM_POINTFREEY; }
    bool OnSubset() const { return mode >= QGCM_POINT && mode <= QGCM_BOX; }
    bool OnValue() const { return mode == QGCM_CROSS || mode == QGCM_BOX; }
    bool FollowsMouse() const { return mode >= QGCM_POINTFREEY && mode <= QGCM_FREEY; }

    // Where the cursor stands in the modes that follow the data; `subset` and `point` derive from these.
    int subsetPosition = 0;          // among the graphed subsets
    int pointPosition = 0;           // on a graph the point itself, else among the graphed points
    bool inKeyNotification = false;  // QGWN_CURSORKEY is being sent: the host's changes are drawn afterwards
};

}  // namespace qg
