// The plain records of the 3-D graph, beside the ChartState that every kind of chart has.
#pragma once

#include <qggraphs.h>

#include "chart/AxisSettings.h"
#include "chart/ChartLayout.h"
#include "chart/Tiered.h"
#include "core/Arrays.h"
#include "graph3d/PolygonArray.h"
#include "graph3d/Projection.h"
#include "graph3d/World.h"

namespace qg {

// One axis with its data. The property names are those of the Z axis; X and Y have their twins.
struct Axis3D {
    // Read here: title, style, color, extendTicks, customNumbers, inverted, manualControl, manual,
    // manualGrid, manualLine, manualTick, manualPowerOfTen and powerOfTen.
    AxisSettings settings;
    AxisAnnotations annotations;  // QGP_daZAXISANNOTATION and its kin
    int useDoubles = 0;           // QGP_nDOUBLEZDATA: `doubles` takes the place of the float array
    NCDoubleArray doubles;        // QGP_daZDATA
    double nullValue = 0.0;       // QGP_dNULLDATAVALUEZ

    Axis3D() { settings.manual = {0.0, 10.0}; }
};

// One tier of the end user's settings. The comments name the host tier; the user tier adds USER.
struct Graph3DOptions {
    int plottingMethod = 0;     // QGP_nPLOTTINGMETHOD: QGSPM_, or QGSCM_ for a scatter
    int comparisonMethod = 0;   // QGP_nCOMPARISONPLOTTINGMETHOD
    int includeDataLabels = 0;  // QGP_nINCLUDEDATALABELS
    int gridLineControl = 0;    // QGP_nGRIDLINECONTROL
};

struct View3DSettings {
    int rotation = 0;                 // QGP_nDEGREEOFROTATION
    int viewingHeight = 0;            // QGP_nVIEWINGHEIGHT
    float perspectiveDepth = -25.0F;  // QGP_fPERSPECTIVEDEPTH
    int horzScrollBar = 1;            // QGP_nHORZSCROLLBAR
    int vertScrollBar = 1;            // QGP_nVERTSCROLLBAR
    int animation = 0;                // QGP_nROTATIONANIMATION
    int animationInterval = 200;      // QGP_nANIMATIONINTERVAL, milliseconds
    int rotationIncrement = 2;        // QGP_nROTATIONINCREMENT: an index into the menu's ten steps
    int rotationDetail = 0;           // QGP_nROTATIONDETAIL
    int showBoundingBox = 0;          // QGP_nSHOWBOUNDINGBOX
    int showRotationAngle = 1;        // QGP_nSHOWROTATIONANGLE
    int freeCacheWhileAnimating = 0;  // QGP_nIMAGEOPTION3D: no effect, as no tool outlives a frame
};

struct CubeSettings {
    COLORREF floorColor = QGCOLOR_INHERIT;  // QGP_dwXZAXISPLANECOLOR
    COLORREF wallColor = QGCOLOR_INHERIT;   // QGP_dwYAXISPLANECOLOR
    int gridStyle = 0;                      // QGP_nGRIDSTYLE
    int rangeMargin = 5;                    // QGP_nXRANGEMARGIN: percent, on all three axes
    int autoPowerOfTen = 1;                 // QGP_nAUTOPOWEROFTEN
    int axisAnnotationTextSize = 100;       // QGP_nAXISANNOTATIONTEXTSIZE, percent
};

struct SurfaceSettings {
    int skirt = 0;                           // QGP_nSURFACESKIRT
    int barBaseZero = 0;                     // QGP_nPLOTOPTION
    int shadingStyle = QGSS_COLOR;           // QGP_nSHADINGSTYLE
    int shadingMeshLines = 0;                // QGP_nSHADINGMESHLINES
    int contourNoMeshLines = 0;              // QGP_nCONTOURNOMESHLINES
    COLORREF outlineColor = QGCOLOR_AUTO;    // QGP_dwOUTLINECOLOR
    COLORREF wireFrameColor = QGCOLOR_AUTO;  // QGCELL_WIREFRAMECOLOR of QGP_dwaSUBSETCOLORS
    COLORREF solidColor = QGCOLOR_AUTO;      // QGCELL_SURFACECOLOR
    COLORREF pixelColor = QGCOLOR_AUTO;      // QGCELL_PIXELCOLOR: only kept and stored
};

struct ScatterSettings {
    int pointSize = 0;            // QGP_nPOINTSIZE: of hot spots and marks
    int dataLineWidth = 1;        // QGP_nDATALINEWIDTH: the size class of the symbols
    int skipTolerance = 3;        // QGP_nPOINTSKIPTOLERANCE
    int dataShadowDepth = 8;      // QGP_nDATASHADOWDEPTH: how densely monochrome lines carry symbols
    int comparisonSubsets = 0;    // QGP_nCOMPARISONSUBSETS
    CLabelArray dataPointLabels;  // QGP_szaDATAPOINTLABELS
};

struct Contour3DSettings {
    int plane = QGCT_OFF;         // QGP_nCONTOUR2D
    int showLegend = 1;           // QGP_nSHOWCONTOURLEGEND
    int fromMinimum = 0;          // QGP_nAXISNUMBERSWITCH
    double manualInterval = 0.0;  // QGP_dMANUALCONTOURINTERVAL; 0 follows the Y axis
    int manualControl = 0;        // QGP_nMANUALCONTOURSCALECONTROL
    Interval manual{1.0, 100.0};  // QGP_dMANUALCONTOURMIN, QGP_dMANUALCONTOURMAX

    bool HasManualFirst() const { return manualControl == QGSC_MIN || manualControl == QGSC_MINMAX; }
    bool HasManualLast() const { return manualControl == QGSC_MAX || manualControl == QGSC_MINMAX; }
    bool HasColorPlane() const { return plane == QGCT_COLORSTOP || plane == QGCT_COLORSBOTTOM; }
};

// What the popup menu and the customisation pages offer.
struct Permissions3D {
    int rotationAnimation = 1;  // QGP_nALLOWROTATIONANIMATION
    int contour2D = 1;          // QGP_nALLOW2DCONTOUR
    int dataLabels = 0;         // QGP_nALLOWDATALABELS; also what the labels show, a QGDL_ value
    int plottingMethods = 1;    // QGP_nALLOWPLOTTINGMETHODS
    int wireFrame = 1;          // QGP_nALLOWWIREFRAME
    int surface = 1;            // QGP_nALLOWSURFACE
    int surfaceShading = 1;     // QGP_nALLOWSURFACESHADING
    int surfaceContour = 1;     // QGP_nALLOWSURFACECONTOUR
    int pixels = 1;             // QGP_nALLOWPIXELS
    int point = 1;              // QGP_nALLOWPOINT
    int line = 1;               // QGP_nALLOWLINE
    int pointsPlusLine = 1;     // QGP_nALLOWPOINTSPLUSLINE
};

// What is going on with the rotation.
struct Motion {
    int appliedRotation = 0;  // the angle in force, 0..359; an image build brings it to the requested one
    bool animating = false;   // the timer runs
    bool scrolling = false;   // the end user is moving a scroll bar
    bool barsStale = false;   // the scroll bars may show another angle than the one in force, as after a load

    bool Rotating() const { return animating || scrolling; }
};

struct Graph3DState {
    int polyMode = QGPLY_NONE;  // QGP_nPOLYMODE
    PerAxis<Axis3D> axes;
    Tiered<Graph3DOptions> options;
    View3DSettings view;
    CubeSettings cube;
    SurfaceSettings surface;
    ScatterSettings scatter;
    Contour3DSettings contours;
    Permissions3D allow;

    int appendAtEnd = 1;         // QGP_nAPPENDATEND
    NCDoubleArray annotationZ;   // QGP_daGRAPHANNOTATIONZ
    int annotateSurfaces = 0;    // QGP_nSIMPLEANNOTATIONS: graph annotations show on filled surfaces too
    ClampBounds clamp;           // QGP_nCLAMPMARGIN: only kept and stored
    CPolygonArray hostPolygons;  // QGP_aPOLYGONDATA

    // Derived by Reinitialize.
    WorldScales scales;
    CPolygonArray builtPolygons;  // the mesh or the bars

    Motion motion;

    // Any mode that the library does not know is drawn as a scatter too.
    bool HasPolygons() const { return polyMode >= QGPLY_NONE && polyMode <= QGPLY_USERPOLYGONS; }
    bool IsScatter() const { return polyMode == QGPLY_SCATTER; }
    bool IsBars() const { return polyMode == QGPLY_3DBAR; }
    CPolygonArray& Polygons() { return polyMode == QGPLY_USERPOLYGONS ? hostPolygons : builtPolygons; }
    const CPolygonArray& Polygons() const {
        return polyMode == QGPLY_USERPOLYGONS ? hostPolygons : builtPolygons;
    }

    bool IsComparison(int subset, int subsets) const {
        return scatter.comparisonSubsets <= subsets && subsets - subset <= scatter.comparisonSubsets;
    }

    // The graph turns, and is drawn as a wire frame meanwhile.
    bool ReducedDetail() const { return motion.Rotating() && view.rotationDetail == QGRD_WIREFRAME; }
    // The graph turns, and is drawn without its axes meanwhile.
    bool AxesSuspended() const { return motion.Rotating() && view.rotationDetail != QGRD_FULLDETAIL; }

    // A host gives its polygons as they look at the angle in force.
    void SetHostPolygons(const PolygonRecord* records, int count) {
        hostPolygons.Assign(records, count, motion.appliedRotation);
    }
};

}  // namespace qg
