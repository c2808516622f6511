// The colours, fonts and viewing options that the end user may change on every kind of chart.
#pragma once

#include <qggraphs.h>

#include <string>

namespace qg {

// As a fill: the area is left open in the image and shows the backgrounds behind it.
// As a pen or text colour: the colour is chosen automatically.
constexpr COLORREF kMarkerColor = QGCOLOR_INHERIT;

// Seven colours, in the order of their property identifiers.
struct ColorSet {
    COLORREF deskFill = 0xFFFFFF;   // QGP_dw...DESKFORECOLOR
    COLORREF deskText = 0x000000;   // QGP_dw...DESKBACKCOLOR: titles and axis numbers
    COLORREF shadow = 0x808080;     // QGP_dw...SHADOWCOLOR
    COLORREF graphFore = 0x000000;  // QGP_dw...GRAPHFORECOLOR
    COLORREF graphBack = 0xFFFFFF;  // QGP_dw...GRAPHBACKCOLOR
    COLORREF tableFore = 0x000000;  // QGP_dw...TABLEFORECOLOR
    COLORREF tableBack = 0xFFFFFF;  // QGP_dw...TABLEBACKCOLOR
};

struct TextFont {
    std::string face;   // QGP_sz...FONT
    int bold = 0;       // QGP_n...BOLD
    int italic = 0;     // QGP_n...ITALIC
    int underline = 0;  // QGP_n...UNDERLINE

    int Weight() const { return bold ? FW_EXTRABOLD : FW_NORMAL; }
};

// One tier of the settings. The comments name the host tier; the user tier adds USER.
struct Look {
    int viewingStyle = QGVS_COLOR;   // QGP_nVIEWINGSTYLE
    int dataShadows = QGDS_SHADOWS;  // QGP_nDATASHADOWS
    int fontSize = QGFS_MEDIUM;      // QGP_nFONTSIZE; a crowded layout raises the working value past "small"
    int dataPrecision = 3;           // QGP_nDATAPRECISION
    int showAnnotations = 0;         // QGP_nSHOWANNOTATIONS
    int markDataPoints = 0;          // QGP_nMARKDATAPOINTS
    int tieredFlag = 0;              // QGP_nTIEREDFLAG
    int subsetsToGraph = 0;          // QGP_nSUBSETSTOGRAPH: subsets per page, 0 for all

    TextFont mainTitleFont{"Times New Roman"};  // QGP_szMAINTITLEFONT and its flags
    TextFont subTitleFont{"Times New Roman"};   // QGP_szSUBTITLEFONT and its flags
    TextFont labelFont{"Arial"};                // QGP_szLABELFONT and its flags
    TextFont tableFont{"Arial"};                // QGP_szTABLEFONT; its flags stay 0

    ColorSet colors;      // QGP_dwDESKFORECOLOR ...
    ColorSet monoColors;  // QGP_dwMONODESKFORECOLOR ...
};

}  // namespace qg
