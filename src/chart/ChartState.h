// The plain records that every kind of chart holds: settings, data, working state and layout.
#pragma once

#include <qggraphs.h>

#include <array>
#include <cstdint>

#include "chart/Background.h"
#include "chart/ChartLayout.h"
#include "chart/ChartSettings.h"
#include "chart/HotSpots.h"
#include "chart/InterfaceSettings.h"
#include "chart/Look.h"
#include "chart/TableAnnotation.h"
#include "chart/Tiered.h"
#include "core/Arrays.h"
#include "core/Geometry.h"
#include "core/Intl.h"

namespace qg {

// Counts that ask for more cells than this beyond the data are taken for a mistake.
inline constexpr int kMostMissingCells = 1 << 24;

struct ChartData {
    int subsets = 1;           // QGP_nSUBSETS
    int points = 4;            // QGP_nPOINTS
    int orientation = 1;       // QGP_nDATAORIENTATION: nonzero keeps a subset's points together
    NCFloatArray x;            // QGP_faXDATA
    NCFloatArray y;            // QGP_faYDATA
    NCFloatArray z;            // QGP_faZDATA
    CLabelArray subsetLabels;  // QGP_szaSUBSETLABELS
    CLabelArray pointLabels;   // QGP_szaPOINTLABELS

    // How many values the counts call for.
    std::int64_t Cells() const { return std::int64_t{std::max(subsets, 0)} * std::max(points, 0); }
    MatrixShape Shape() const { return {subsets, points, orientation != 0}; }

    // Where a value lies in the data arrays, which may well be shorter than that.
    std::int64_t Index(int subset, int point) const {
        return orientation ? std::int64_t{subset} * points + point : std::int64_t{point} * subsets + subset;
    }
};

struct WindowSettings {
    HWND host = nullptr;            // QGP_nHOSTWINDOW: shows the image in place of the chart window
    int autoReinitialize = 1;       // QGP_nAUTOREINITIALIZE
    int memoryBuffering = 0;        // QGP_nMEMORYBUFFERING
    int keepMemoryBitmap = 1;       // QGP_nKEEPMEMORYBITMAP
    int showFocusRect = 0;          // QGP_nSHOWFOCUSRECT
    int pageWidth = 800;            // QGP_nPAGEWIDTH
    int pageHeight = 620;           // QGP_nPAGEHEIGHT
    Rect pageRect{5, 5, 785, 605};  // QGP_naWINDOWRECT
};

// How far the image lags behind the properties, and what the window is doing.
struct ChartStatus {
    bool forceReinit = false;  // a property changed since the last Reinitialize
    bool forceReset = false;   // the image must be rebuilt
    bool dataValid = false;    // Reinitialize succeeded; nothing is drawn otherwise
    bool hasFocus = false;
    bool settingScrollBars = true;  // bars that come and go resize the window; that builds no image
    int imageChanged = 0;           // QGP_nIMAGECHANGED
    int painting = 0;               // QGP_nPAINTING
    int stopDrawing = 0;            // QGP_nSTOPDRAWING
};

// What ReinitializeCustoms derives, besides the working tier.
struct WorkingState {
    ColorSet colors{0, 0, 0, 0, 0, 0, 0};  // QGP_dwWORKING...: the set that everything is drawn with
    bool fixedFonts = false;
    bool axesSwapped = false;         // horizontal bars: the points run down the side
    int graphTableMode = QGGT_GRAPH;  // the graph's working choice of graph, table or both: a QGGT_ value
    bool scrollSubsets = false;       // a scroll bar pages through the subsets
    bool scrollPoints = false;        // a scroll bar moves along the points
    int currentScrollRow = 1;         // QGP_nCURRENTSCROLLROW
};

struct KeyDownData {
    int key = 0;
    int repeat = 0;
    int flags = 0;
};

// What the host reads, and may answer through, while it handles a notification.
struct HostExchange {
    int scrollCode = 0;                 // QGP_nSCROLLCODE
    int scrollPosition = 0;             // QGP_nSCROLLPOSITION
    Point mousePosition;                // QGP_naMOUSEPOSITION
    KeyDownData keyDown;                // QGP_naKEYDOWNDATA
    HotSpotRecord lastHotSpot{};        // QGP_naHOTSPOTDATA
    CustomAxisLabel customAxisLabel{};  // QGP_naCUSTOMAXISLABEL
};

struct ChartState {
    int objectType = 0;  // QGP_nOBJECTTYPE
    IntlSettings intl;

    ChartData data;

    TierControl tiers;
    Tiered<Look> look;

    Titles titles;
    FontSettings fonts;
    TextSettings text;
    SubsetStyles subsetStyles;
    StyleSettings style;
    Margins margins;
    Backgrounds backgrounds;
    LegendSettings legend;
    GraphAnnotations annotations;
    LabelPlacement placement;
    PieShading pieShading;
    ReservedSettings reserved;

    int showTableAnnotations = 1;  // QGP_nSHOWTABLEANNOTATIONS
    int workingTable = 0;          // QGP_nWORKINGTABLE; always a valid index
    std::array<TableAnnotation, kTableAnnotationCount> tables;

    WindowSettings window;
    Permissions allow;
    MenuSwitches menu;
    CustomMenus customMenus;
    DialogSettings dialogs;
    ExportSettings exports;
    HotSpotSwitches allowHotSpots;
    MouseCursors mouseCursors;
    DataCursor cursor;

    ChartStatus status;
    WorkingState work;
    HostExchange exchange;
    ChartLayout layout;
    HotSpots hotSpots;
};

}  // namespace qg
