/* Scientific graphs: every point has an X value of its own. */
#include <math.h>

#include "gallery.h"

// Static, because surfaces.c has a SetPoint of its own that takes a third coordinate.
static void SetPoint(HWND chart, int subset, int point, double x, double y) {
    SetCell(chart, QGP_faXDATA, subset, point, x);
    SetCell(chart, QGP_faYDATA, subset, point, y);
}

// COUNT(quality) sets the number of subsets, but the line types and the tabbed labels are separate
// lists: a new quality needs an entry in each.
void FilterResponse(HWND chart) {
    enum { Points = 200 };
    const double quality[] = {0.5, 1, 2, 5};
    const int lines[] = {QGLT_MEDIUM, QGLT_MEDIUM, QGLT_MEDIUM, QGLT_MEDIUM};
    SetTitles(chart, "Low-Pass Filter", "Move the mouse to read values; drag to zoom");
    SetShape(chart, COUNT(quality), Points);
    for (int subset = 0; subset < COUNT(quality); ++subset) {
        for (int point = 0; point < Points; ++point) {
            // Equal steps in the exponent, from -1 to 1, space the points evenly on the
            // logarithmic axis: ratio goes from 0.1 to 10, so X from 100 to 10000 Hz. The 2.0
            // forces floating-point division; with an integer 2 the exponent would move in whole
            // steps.
            const double ratio = pow(10, 2.0 * point / (Points - 1) - 1);
            // Near ratio 1 the first term vanishes and the gain approaches the quality itself,
            // about 14 dB for 5. Ratio is never zero, so neither is the divisor nor the argument
            // of log10.
            const double gain = 1 / hypot(1 - ratio * ratio, ratio / quality[subset]);
            SetPoint(chart, subset, point, 1000 * ratio, 20 * log10(gain));
        }
    }
    QGvset(chart, QGP_naSUBSETLINESTYLES, lines, COUNT(lines));
    QGszset(chart, QGP_szaSUBSETLABELS, "Q = 0.5\tQ = 1\tQ = 2\tQ = 5");
    QGszset(chart, QGP_szXAXISLABEL, "Frequency (Hz)");
    QGszset(chart, QGP_szYAXISLABEL, "Gain (dB)");
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_LINE);
    QGnset(chart, QGP_nXAXISSCALECONTROL, QGAC_LOG);
    QGnset(chart, QGP_nLOGOPTION, FALSE); /* plain numbers, not exponents */
    QGnset(chart, QGP_nZOOMSTYLE, QGZS_BOTH);
    QGnset(chart, QGP_nCURSORPROMPTTRACKING, TRUE);
    QGnset(chart, QGP_nCURSORPROMPTSTYLE, QGCP_XY);
}

void SensorCalibration(HWND chart) {
    enum { Points = 24 };
    SetTitles(chart, "Sensor Calibration", "Least-squares curves; the arrow keys move the cursor");
    SetShape(chart, 2, Points);
    for (int point = 0; point < Points; ++point) {
        // Loads run from 5 to 97 kg. Sensor B's parabola would peak at 100, so without noise both
        // curves rise over the whole range.
        const double load = 5 + 4 * point;
        // Each call draws one noise of its own: compilers compute a call's arguments in orders of their own.
        double lift = 3 * Noise();
        // The noise in X shifts only the plotted position; the output is worked out from the exact
        // load.
        SetPoint(chart, 0, point, load + Noise(), 12 + 0.35 * load + 0.004 * load * load + lift);
        // A second draw keeps the errors of the two sensors apart.
        lift = 3 * Noise();
        SetPoint(chart, 1, point, load + Noise(), 4 + 0.8 * load - 0.004 * load * load + lift);
    }
    QGszset(chart, QGP_szaSUBSETLABELS, "Sensor A\tSensor B");
    QGszset(chart, QGP_szXAXISLABEL, "Load (kg)");
    QGszset(chart, QGP_szYAXISLABEL, "Output (mV)");
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_POINTSPLUSBESTFITCURVE);
    QGnset(chart, QGP_nPOINTSIZE, QGSZ_MEDIUM);
    QGnset(chart, QGP_nDATAPRECISION, 1);
    QGnset(chart, QGP_nALLOWDATAHOTSPOTS, TRUE);
    QGnset(chart, QGP_nCURSORMODE, QGCM_CROSS);
    QGnset(chart, QGP_nCURSORPROMPTSTYLE, QGCP_XY);
    QGnset(chart, QGP_nMOUSECURSORCONTROL, TRUE);
}

void Seismogram(HWND chart) {
    enum { Points = 500000 };
    // The arrays take 4,000,000 bytes together, more than the usual 1 MB stack of a Windows
    // thread, hence static. Each call fills them anew.
    static float seconds[Points], velocity[Points];
    double swing = 0, speed = 0;
    for (int point = 0; point < Points; ++point) {
        const double time = (point + 1) / 1000.0;
        // The factor is 1 up to 120 s, jumps to 7 and decays; at 210 s it is down to about 1.16
        // when the second shock adds 18.
        const double shaking = 1 + (time > 120 ? 6 * exp((120 - time) / 25) : 0) +
                               (time > 210 ? 18 * exp((210 - time) / 50) : 0);
        // A damped spring driven by noise. Swing and speed carry over from point to point, so the
        // points must be computed in order. The pull of 0.0004 gives a period of about 314 steps,
        // or 0.31 s.
        speed += 0.01 * shaking * Noise() - 0.002 * speed - 0.0004 * swing;
        swing += speed;
        seconds[point] = (float)time;
        velocity[point] = (float)swing;
    }
    SetTitles(chart, "Seismogram", "Half a million points; drag to zoom, then pan");
    SetShape(chart, 1, Points);
    // Two bulk calls replace a million calls for single cells.
    QGvset(chart, QGP_faXDATA, seconds, Points);
    QGvset(chart, QGP_faYDATA, velocity, Points);
    QGszset(chart, QGP_szXAXISLABEL, "Seconds");
    QGszset(chart, QGP_szYAXISLABEL, "Ground velocity (um/s)");
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_LINE);
    QGnset(chart, QGP_nSHOWLEGEND, FALSE);
    QGnset(chart, QGP_nZOOMSTYLE, QGZS_HORIZONTAL);
    QGnset(chart, QGP_nSCROLLINGHORZZOOM, TRUE);
}

// Rows going north are the subsets and columns going east the points. The height goes into Z here,
// whereas TerrainSurface puts it into Y.
void TerrainContours(HWND chart) {
    enum { Side = 60, Bands = 10 };
    SetTitles(chart, "Terrain", "Contour colours");
    SetShape(chart, Side, Side);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            // Dividing by Side - 1 puts the first sample at 1 km and the last at exactly 10.
            const double east = 1 + 9.0 * column / (Side - 1), north = 1 + 9.0 * row / (Side - 1);
            SetPoint(chart, row, column, east, north);
            SetCell(chart, QGP_faZDATA, row, column, TerrainHeight(east, north));
        }
    }
    for (int band = 0; band < Bands; ++band) {
        // Every channel must stay within 255, as RGB keeps only eight bits. Band 9 gives 247, 237
        // and 182; a band 10 would wrap red from 270 to 14.
        const COLORREF color = RGB(40 + 23 * band, 120 + 13 * band, 110 + 2 * (band - 3) * (band - 3));
        QGvsetcell(chart, QGP_dwaSUBSETCOLORS, band, &color);
    }
    // Ten bands of 100 m span 1000 m, enough for heights from 110 to about 900.
    SetDouble(chart, QGP_dMANUALZSPACING, 100);
    QGszset(chart, QGP_szXAXISLABEL, "East (km)");
    QGszset(chart, QGP_szYAXISLABEL, "North (km)");
    QGnset(chart, QGP_nXRANGEMARGIN, 0);
    QGnset(chart, QGP_nALLOWCONTOURLINES, TRUE);
    QGnset(chart, QGP_nALLOWCONTOURCOLORS, TRUE);
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGPM_CONTOURCOLORS);
    QGnset(chart, QGP_nCONTOURCOLORLEGEND, TRUE);
    QGnset(chart, QGP_nLEGENDLOCATION, QGLL_RIGHT);
}
