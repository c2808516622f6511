// The plain records of the pie chart, beside the ChartState that every kind of chart has.
#pragma once

#include <qggraphs.h>

#include "chart/Tiered.h"
#include "core/Arrays.h"

namespace qg {

// One tier of the end user's settings. The comments name the host tier; the user tier adds USER.
struct PieOptions {
    int grouping = QGGP_NONE;              // QGP_nGROUPING
    int dataLabelType = QGDLT_PERCENTAGE;  // QGP_nDATALABELTYPE
    int sliceParams = QGSP_DEFAULT;        // only the user tier's counts: the host has no such setting
};

struct PieState {
    Tiered<PieOptions> options;

    // Points that the end user picked. Either list may name points that the chart no longer has.
    NCUIntArray customChartSlices;    // the only ones charted under QGSP_CHARTCUSTOM
    NCUIntArray customExplodeSlices;  // those exploded under QGSP_EXPLODECUSTOM

    int startAngle = 95;                   // QGP_nPIESTARTANGLE: degrees, counter-clockwise from 3 o'clock
    int sliceLabels = QGSLICE_LABELVALUE;  // QGP_nSLICELABELS
    int hatchSlices = 0;                   // QGP_nHATCHSLICES
    int showLegend = 0;                    // QGP_nSHOWPIELEGEND
    int hide3DShadow = 1;                  // QGP_nPIESIDEPASS
    int explodeOnDblClk = QGEX_NONE;       // QGP_nEXPLODEONDBLCLK
};

}  // namespace qg
