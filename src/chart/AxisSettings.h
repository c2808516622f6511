// What a host sets on one axis, be it an X, Y or Z axis of an x/y chart or of the 3-D graph.
#pragma once

#include <qggraphs.h>

#include <string>

#include "core/Arrays.h"
#include "core/Interval.h"

namespace qg {

// The property names are those of the left Y axis unless said; the other axes have their twins.
struct AxisSettings {
    std::string title;           // QGP_szYAXISLABEL
    std::string numberTemplate;  // QGP_szYNUMBERTEXT: prefix, delimiter, pattern, delimiter, suffix
    int style = 0;               // QGP_nSHOWYAXIS
    COLORREF color = 1;          // QGP_dwYAXISCOLOR; 1 is the desk text colour
    int tickMarks = 0;           // QGP_nYAXISTICKMARKS
    int extendTicks = 0;         // QGP_nEXTENDYTICKS
    int customNumbers = 0;       // QGP_nCUSTOMGRIDNUMBERS: the host is asked for every number
    int fractionalNumbers = 0;   // QGP_nDECADEGRIDY: 1 steps in halves down to sixty-fourths

    // The numbers are shown with the opposite sign: QGP_nNEGATEYNUMBERS, QGP_nINVERTEDXAXIS,
    // QGP_nINVERTEDZAXIS and, for the top X axis, QGP_nINVERTEDYAXIS.
    int inverted = 0;

    int forced = 0;        // QGP_nFORCERIGHTYAXIS, QGP_nFORCETOPXAXIS: shown even without subsets
    int scaleControl = 1;  // QGP_nYAXISSCALECONTROL: automatic, linear or logarithmic
    int scalePercent = 0;  // QGP_nYSCALEPERCENT: the part of the axis that the data fill
    int scaleOffset = 0;   // QGP_nYSCALEOFFSET: where that part starts, in percent

    int manualControl = 0;        // QGP_nMANUALSCALECONTROLY: which ends of `manual` the host fixed
    Interval manual{0.0, 100.0};  // QGP_dMANUALMINY, QGP_dMANUALMAXY; automatic ends are written back

    int manualGrid = 0;       // QGP_nMANUALYAXISGRID
    double manualLine = 1.0;  // QGP_dMANUALYAXISLINE
    double manualTick = 1.0;  // QGP_dMANUALYAXISTICK

    int manualPowerOfTen = 0;  // QGP_nMANUALYPOWEROFTEN
    int powerOfTen = 0;        // QGP_nYPOWEROFTEN: the exponent in force

    bool HasManualMin() const { return manualControl == QGSC_MIN || manualControl == QGSC_MINMAX; }
    bool HasManualMax() const { return manualControl == QGSC_MAX || manualControl == QGSC_MINMAX; }
};

// Marks at values of an axis: parallel lists, any of which the host may leave short.
struct AxisAnnotations {
    NCDoubleArray values;   // QGP_daYAXISANNOTATION
    NCUIntArray types;      // QGP_naYAXISANNOTATIONTYPE
    NCDWordArray colors;    // QGP_dwaYAXISANNOTATIONCOLOR
    CLabelArray texts;      // QGP_szaYAXISANNOTATIONTEXT
    int show = 0;           // QGP_nSHOWYAXISANNOTATIONS: drawn even while annotations are switched off
    int allowHotSpots = 0;  // QGP_nALLOWYAXISANNOTATIONHOTSPOTS
};

}  // namespace qg
