// What a host sets on X values that are serial dates.
#pragma once

#include <qggraphs.h>

namespace qg {

struct DateSettings {
    int mode = 0;               // QGP_nDATETIMEMODE: the serial-date mode of the X values; 0 is no dates
    int interval = 0;           // QGP_nDATEDATAINTERVAL
    int pointsPerDay = 0;       // QGP_nDATEPOINTSPERDAY
    int skipWeekends = 0;       // QGP_nSKIPWEEKENDS
    int sessionAxis = 0;        // QGP_nSESSIONTIMEAXIS
    double sessionStart = 0.0;  // QGP_dSESSIONSTART; on a graph the first generated date
    double sessionEnd = 0.0;    // QGP_dSESSIONEND
    int yearLabelType = 0;      // QGP_nYEARLABELTYPE
    int monthLabelType = 0;     // QGP_nMONTHLABELTYPE
    int dayLabelType = 0;       // QGP_nDAYLABELTYPE
    int labelRows = 0;          // QGP_nHOURLABELRULEA
    int hourFormat = 0;         // QGP_nHOURLABELRULEB
    int showSeconds = 0;        // QGP_nSHOWSECONDS
    int daylightSaving = 0;     // QGP_nDAYLIGHTSAVING
    DateTimeRecord daylightStart{4, 1, 0, 2, 0, 0, 0, 0};  // QGP_naDAYLIGHTSTART
    DateTimeRecord daylightEnd{10, 5, 0, 2, 0, 0, 0, 0};   // QGP_naDAYLIGHTEND
};

// The values of DateSettings::labelRows.
inline constexpr int kDatesWithCaption = 0;  // on the axis, with month and year in a caption below
inline constexpr int kDatesWithoutCaption = 1;
inline constexpr int kDatesInOwnRow = 2;  // along the top of the graph; the axis shows the times

}  // namespace qg
