/* 3-D graphs. Y is the height; the scroll bars turn and tilt the view. */
#include <math.h>

#include "gallery.h"

/* A bell that is 1 at its centre and falls to about 0.37 at a distance of width, which must not be
   zero. */
static double Hill(double east, double north, double width) {
    return exp(-(east * east + north * north) / (width * width));
}

/* Shared with TerrainContours, so a change here alters both graphs, and higher peaks may outgrow
   the ten colour bands there. The result never drops below 110, since neither the hills nor the
   ripple term can be negative. */
double TerrainHeight(double east, double north) {
    return 110 + 780 * Hill(east - 4, north - 6.5, 2) + 520 * Hill(east - 7.5, north - 3.5, 1.6) +
           40 * (1 + sin(1.3 * east) * cos(0.9 * north));
}

static void SetPoint(HWND chart, int subset, int point, double x, double y, double z) {
    SetCell(chart, QGP_faXDATA, subset, point, x);
    SetCell(chart, QGP_faYDATA, subset, point, y);
    SetCell(chart, QGP_faZDATA, subset, point, z);
}

void TerrainSurface(HWND chart) {
    enum { Side = 45 };
    const COLORREF ground = RGB(120, 190, 140);
    SetTitles(chart, "Terrain", "A shaded surface; the scroll bars turn it");
    SetShape(chart, Side, Side);
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            const double east = 1 + 9.0 * column / (Side - 1), north = 1 + 9.0 * row / (Side - 1);
            /* The height comes second and north third, because Y points up in these graphs. */
            SetPoint(chart, row, column, east, TerrainHeight(east, north), north);
        }
    }
    /* This special cell colours the whole surface; ordinary cells belong to subsets. QGSS_COLOR
       below shades from it. */
    QGvsetcell(chart, QGP_dwaSUBSETCOLORS, QGCELL_SURFACECOLOR, &ground);
    QGszset(chart, QGP_szXAXISLABEL, "East (km)");
    QGszset(chart, QGP_szYAXISLABEL, "Height (m)");
    QGszset(chart, QGP_szZAXISLABEL, "North (km)");
    QGnset(chart, QGP_dwGRAPHFORECOLOR, RGB(48, 48, 48)); /* also the colour of the numbers */
    QGnset(chart, QGP_nPOLYMODE, QGPLY_SURFACE);
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGSPM_SURFACESHADING);
    QGnset(chart, QGP_nSHADINGSTYLE, QGSS_COLOR);
    QGnset(chart, QGP_nROTATIONDETAIL, QGRD_FULLDETAIL);
    QGnset(chart, QGP_nDEGREEOFROTATION, 325);
    QGnset(chart, QGP_nVIEWINGHEIGHT, 8);
}

void Helices(HWND chart) {
    enum { Points = 90 };
    SetTitles(chart, "Particle Tracks", "Scatter points; the menu starts the rotation");
    SetShape(chart, 2, Points);
    for (int subset = 0; subset < 2; ++subset) {
        for (int point = 0; point < Points; ++point) {
            /* PI * subset sets the second track half a turn from the first. The radius shrinks
               from 40 to 8.85 and so stays positive over roughly 2.8 turns. */
            const double turn = 0.2 * point + PI * subset, radius = 40 - 0.35 * point;
            SetPoint(chart, subset, point, 50 + radius * cos(turn), 1 + point, 50 + radius * sin(turn));
        }
    }
    QGszset(chart, QGP_szaSUBSETLABELS, "Electron\tPositron");
    QGszset(chart, QGP_szXAXISLABEL, "East (mm)");
    QGszset(chart, QGP_szYAXISLABEL, "Along the field (mm)");
    QGszset(chart, QGP_szZAXISLABEL, "North (mm)");
    QGnset(chart, QGP_dwGRAPHFORECOLOR, RGB(48, 48, 48)); /* also the colour of the numbers */
    /* The meaning of a plotting method depends on this mode: the value 2 is points plus line here
       but shading on a surface. */
    QGnset(chart, QGP_nPOLYMODE, QGPLY_SCATTER);
    QGnset(chart, QGP_nPLOTTINGMETHOD, QGSCM_POINTSPLUSLINE);
    QGnset(chart, QGP_nROTATIONDETAIL, QGRD_FULLDETAIL);
    QGnset(chart, QGP_nDEGREEOFROTATION, 30);
}
