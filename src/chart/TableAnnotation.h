// The host's description of one table annotation.
#pragma once

#include <string>

#include "chart/Look.h"
#include "core/Arrays.h"

namespace qg {

struct TableAnnotation {
    int show = 0;                       // QGP_nTASHOW
    int rows = 0;                       // QGP_nTAROWS
    int columns = 0;                    // QGP_nTACOLUMNS
    int headerRows = 0;                 // QGP_nTAHEADERROWS
    int headerColumn = 0;               // QGP_nTAHEADERCOLUMN
    int headerOrientation = 0;          // QGP_nTAHEADERORIENTATION
    int location = 0;                   // QGP_nTALOCATION
    int borderStyle = 0;                // QGP_nTABORDERSTYLE
    int drawPass = 0;                   // QGP_nTADRAWPASS
    COLORREF backColor = kMarkerColor;  // QGP_dwTABACKCOLOR
    COLORREF textColor = kMarkerColor;  // QGP_dwTATEXTCOLOR
    int textSize = 100;                 // QGP_nTATEXTSIZE, percent
    int reserved = 0;                   // QGP_nTARESERVED
    std::string font = "Arial";         // QGP_szTAFONT

    NCUIntArray types;           // QGP_naTATYPE
    NCUIntArray hotSpots;        // QGP_naTAHOTSPOT
    NCUIntArray justifications;  // QGP_naTAJUSTIFICATION
    NCUIntArray columnWidths;    // QGP_naTACOLUMNWIDTH
    CLabelArray texts;           // QGP_szaTATEXT
    CLabelArray cellFonts;       // QGP_szaTACELLFONT
    NCDWordArray colors;         // QGP_dwaTACOLORS
};

}  // namespace qg
