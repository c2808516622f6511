/* The look that the gallery's charts share, and shorthands for the property functions. */
#include <stdlib.h>

#include "gallery.h"

void SetHouseStyle(HWND chart) {
    const COLORREF palette[] = {RGB(31, 119, 180),  RGB(255, 127, 14), RGB(44, 160, 44),   RGB(214, 39, 40),
                                RGB(148, 103, 189), RGB(140, 86, 75),  RGB(227, 119, 194), RGB(23, 190, 207)};
    QGvsetEx(chart, QGP_dwaSUBSETCOLORS, 0, COUNT(palette), palette, NULL);
    QGszset(chart, QGP_szMAINTITLEFONT, "Arial");
    QGszset(chart, QGP_szSUBTITLEFONT, "Arial");
    QGnset(chart, QGP_nMAINTITLEBOLD, TRUE);
    QGnset(chart, QGP_nBORDERSTYLE, QGBS_LINE);
    QGnset(chart, QGP_nDATASHADOWS, QGDS_NONE);
    QGnset(chart, QGP_dwGRAPHFORECOLOR, RGB(130, 130, 130));
    QGnset(chart, QGP_nGRIDSTYLE, QGGS_DOTTED);
    QGnset(chart, QGP_nLEGENDSTYLE, QGLS_COMPACT);
    QGnset(chart, QGP_dwGRIDPENCOLOR, RGB(225, 225, 225));
    QGnset(chart, QGP_nDATAPRECISION, 0);
    QGnset(chart, QGP_nMEMORYBUFFERING, TRUE);
    srand(1);
}

void SetTitles(HWND chart, const char* title, const char* subtitle) {
    QGszset(chart, QGP_szMAINTITLE, title);
    QGszset(chart, QGP_szSUBTITLE, subtitle);
}

/* A chart with a window ranges its sample data when it is made, and writes the range it found into the
   manual range. So a host that fixes one end of a range sets that end too. */
void StartYAtZero(HWND chart) {
    SetDouble(chart, QGP_dMANUALMINY, 0);
    QGnset(chart, QGP_nMANUALSCALECONTROLY, QGSC_MIN);
}

void SetShape(HWND chart, int subsets, int points) {
    QGnset(chart, QGP_nSUBSETS, subsets);
    QGnset(chart, QGP_nPOINTS, points);
}

void SetDouble(HWND chart, UINT property, double value) {
    QGvset(chart, property, &value, 1);
}

void SetCell(HWND chart, UINT property, int subset, int point, double value) {
    const float cell = (float)value;
    QGvsetcellEx(chart, property, subset, point, &cell);
}

double Noise(void) {
    return 2.0 * rand() / RAND_MAX - 1.0;
}
