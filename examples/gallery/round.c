/* Polar graphs and a pie chart. */
#include <math.h>

#include "gallery.h"

/* Both curves take 361 points, one per degree, so that point 360 repeats the direction of point 0
   and the outline closes. */
void AntennaPattern(HWND chart) {
    enum { Points = 361 };
    const int lines[] = {QGLT_MEDIUM, QGLT_MEDIUM};
    SetTitles(chart, "Antenna Patterns", "Relative field strength");
    SetShape(chart, 2, Points);
    SetDouble(chart, QGP_dNULLDATAVALUEX, -1); /* so that 0 degrees is drawn */
    for (int degrees = 0; degrees < Points; ++degrees) {
        /* The added 1e-9 keeps phase off zero at 0 degrees, where sin(phase) / phase would be 0 /
           0; the cell there comes to 100. At 180 degrees phase is 10 and the cell about 23.3. */
        const double angle = degrees * PI / 180, phase = 5 * (1 - cos(angle)) + 1e-9;
        SetCell(chart, QGP_faXDATA, 0, degrees, degrees);
        SetCell(chart, QGP_faYDATA, 0, degrees, 100 * sqrt(fabs(sin(phase) / phase)));
        SetCell(chart, QGP_faXDATA, 1, degrees, degrees);
        SetCell(chart, QGP_faYDATA, 1, degrees, 45 + 30 * cos(angle));
    }
    QGvset(chart, QGP_naSUBSETLINESTYLES, lines, COUNT(lines));
    QGszset(chart, QGP_szaSUBSETLABELS, "Array\tCardioid");
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_LINE);
    QGnset(chart, QGP_nZOOMSTYLE, QGZS_BOTH);
}

/* X holds the resistance and Y the reactance, which is what QGPOLAR_RX expects in place of angle
   and radius. */
void ImpedanceSweep(HWND chart) {
    enum { Points = 41 };
    SetTitles(chart, "Input Impedance", "Resistance and reactance across the band");
    SetShape(chart, 1, Points);
    for (int point = 0; point < Points; ++point) {
        /* The sweep runs from 0.8 to 1.204. The reactance climbs from -1.8 and changes sign
           between points 19 (0.9919) and 20 (1.002). */
        const double frequency = 0.8 + 0.0101 * point;
        SetCell(chart, QGP_faXDATA, 0, point, 0.8 * pow(frequency, 4));
        SetCell(chart, QGP_faYDATA, 0, point, 4 * (frequency - 1 / frequency));
    }
    QGnset(chart, QGP_nPOLARMODE, QGPOLAR_RX);
    QGnset(chart, QGP_nGRIDSTYLE, QGGS_THIN);
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_POINTSPLUSLINE);
    QGnset(chart, QGP_nSHOWLEGEND, FALSE);
}

void HouseholdBudget(HWND chart) {
    const float spending[2][7] = {{1150, 520, 410, 260, 230, 190, 340}, {1230, 580, 370, 330, 270, 200, 290}};
    SetTitles(chart, "Household Budget", "Scroll for the next year; double-click a label");
    SetShape(chart, 2, 7);
    /* The rows lie one after the other in memory, so a single call passes all 14 floats, the seven
       of 2024 first. */
    QGvset(chart, QGP_faXDATA, spending, 2 * 7); /* a pie's values are its X data */
    QGszset(chart, QGP_szaSUBSETLABELS, "2024\t2025");
    QGszset(chart, QGP_szaPOINTLABELS, "Housing\tFood\tTransport\tEnergy\tLeisure\tHealth\tSavings");
    QGnset(chart, QGP_nDATASHADOWS, QGDS_3D);
    QGnset(chart, QGP_nALLOWDATAHOTSPOTS, TRUE);
    QGnset(chart, QGP_nEXPLODEONDBLCLK, QGEX_ONEROW);
    QGnset(chart, QGP_dwGRAPHFORECOLOR, RGB(48, 48, 48)); /* a pie writes its labels in this colour */
}
