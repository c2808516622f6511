/* The values of the enumerated properties that every kind of chart has. */
#ifndef QGGRAPHS_STYLES_H
#define QGGRAPHS_STYLES_H

/* Object types: QGcreate and QGP_nOBJECTTYPE. */
#define QGO_GRAPH    300 /* Values over numbered or labelled points. */
#define QGO_PIECHART 302 /* One pie for each subset. */
#define QGO_SGRAPH   304 /* The scientific graph: X values of its own for every point. */
#define QGO_PGRAPH   308 /* The polar graph. */
#define QGO_SGRAPH3D 312 /* The 3-D graph. */

/* Kinds of rebuild. */
#define QGRI_TOTAL 0 /* The whole image; what QGresetimage does. */

/* Serial-date modes: QGP_nDATETIMEMODE and the date functions. */
#define QGSD_NONE     0 /* X values are plain numbers. */
#define QGSD_FROM1899 1 /* Day 1 is 31 December 1899. */
#define QGSD_FROM0001 2 /* Day 1 is 1 January of year 1. */

/* Colour values with a meaning of their own, where a property says so. */
#define QGCOLOR_INHERIT 1           /* The chart's colour for that role; as a background, no fill. */
#define QGCOLOR_AUTO    0xFFFFFFFFu /* The library chooses. */

/* QGP_nDATAORIENTATION. */
#define QGDO_BYPOINT  0 /* The index is point * subsets + subset. */
#define QGDO_BYSUBSET 1 /* The index is subset * points + point. */

/* QGP_nVIEWINGSTYLE. */
#define QGVS_COLOR           0 /* The colour set. */
#define QGVS_MONO            1 /* The monochrome set. */
#define QGVS_MONOWITHSYMBOLS 2 /* The monochrome set, with symbols to tell subsets apart. */

/* QGP_nFONTSIZE. */
#define QGFS_LARGE  0 /* Large texts. */
#define QGFS_MEDIUM 1 /* Medium texts. */
#define QGFS_SMALL  2 /* Small texts. */

/* QGP_nDATASHADOWS. */
#define QGDS_NONE    0 /* Flat. */
#define QGDS_SHADOWS 1 /* A drop shadow. */
#define QGDS_3D      2 /* Depth. */

/* QGP_nBORDERSTYLE and QGP_nTABORDERSTYLE. */
#define QGBS_SHADOW 0 /* A line with a drop shadow. */
#define QGBS_LINE   1 /* A thin line. */
#define QGBS_NONE   2 /* No border. */
#define QGBS_INSET  3 /* A sunken frame. */

/* QGP_nQUICKSTYLE: ready-made sets of colours and border. */
#define QGQS_NONE           0  /* The colours as they were set. */
#define QGQS_LIGHTINSET     1  /* Light, sunken frame. */
#define QGQS_LIGHTSHADOW    2  /* Light, drop shadow. */
#define QGQS_LIGHTLINE      3  /* Light, thin line. */
#define QGQS_LIGHTNOBORDER  4  /* Light, no border. */
#define QGQS_MEDIUMINSET    5  /* Medium, sunken frame. */
#define QGQS_MEDIUMSHADOW   6  /* Medium, drop shadow. */
#define QGQS_MEDIUMLINE     7  /* Medium, thin line. */
#define QGQS_MEDIUMNOBORDER 8  /* Medium, no border. */
#define QGQS_DARKINSET      9  /* Dark, sunken frame. */
#define QGQS_DARKSHADOW     10 /* Dark, drop shadow. */
#define QGQS_DARKLINE       11 /* Dark, thin line. */
#define QGQS_DARKNOBORDER   12 /* Dark, no border. */

/* Gradient styles of the desk, graph and table. */
#define QGGR_NONE       0 /* No gradient. */
#define QGGR_VERTICAL   1 /* From top to bottom. */
#define QGGR_HORIZONTAL 2 /* From left to right. */

/* Bitmap styles of the desk, graph and table. */
#define QGBM_NONE         0 /* No bitmap. */
#define QGBM_STRETCH      1 /* Stretched over the area. */
#define QGBM_TILED        2 /* Repeated over the area. */
#define QGBM_TOPLEFT      3 /* Once, in the top-left corner. */
#define QGBM_TOPCENTER    4 /* Once, at the top. */
#define QGBM_TOPRIGHT     5 /* Once, in the top-right corner. */
#define QGBM_BOTTOMLEFT   6 /* Once, in the bottom-left corner. */
#define QGBM_BOTTOMCENTER 7 /* Once, at the bottom. */
#define QGBM_BOTTOMRIGHT  8 /* Once, in the bottom-right corner. */
#define QGBM_CENTER       9 /* Once, in the middle. */

/* QGP_nLEGENDLOCATION. */
#define QGLL_TOP    0 /* Above the graph. */
#define QGLL_BOTTOM 1 /* Below it. */
#define QGLL_LEFT   2 /* To its left. */
#define QGLL_RIGHT  3 /* To its right. */

/* QGP_nLEGENDSTYLE. */
#define QGLS_SPACED        0 /* Each sample above its text. */
#define QGLS_COMPACT       1 /* Sample and text on one line. */
#define QGLS_INSIDEAXIS    2 /* Inside each axis's region. */
#define QGLS_OUTSIDEAXIS   3 /* In a band above each axis's region. */
#define QGLS_INSIDEAXISTOP 4 /* Inside each axis's region, at its top. */

/* QGP_nTALOCATION. */
#define QGTL_TOPCENTER          0   /* On the desk, above the graph. */
#define QGTL_TOPLEFT            1   /* On the desk, top left. */
#define QGTL_LEFT               2   /* On the desk, left. */
#define QGTL_BOTTOMLEFT         3   /* On the desk, bottom left. */
#define QGTL_BOTTOMCENTER       4   /* On the desk, below the graph. */
#define QGTL_BOTTOMRIGHT        5   /* On the desk, bottom right. */
#define QGTL_RIGHT              6   /* On the desk, right. */
#define QGTL_TOPRIGHT           7   /* On the desk, top right. */
#define QGTL_INSIDETOPCENTER    8   /* In the graph, at the top. */
#define QGTL_INSIDETOPLEFT      9   /* In the graph, top left. */
#define QGTL_INSIDELEFT         10  /* In the graph, left. */
#define QGTL_INSIDEBOTTOMLEFT   11  /* In the graph, bottom left. */
#define QGTL_INSIDEBOTTOMCENTER 12  /* In the graph, at the bottom. */
#define QGTL_INSIDEBOTTOMRIGHT  13  /* In the graph, bottom right. */
#define QGTL_INSIDERIGHT        14  /* In the graph, right. */
#define QGTL_INSIDETOPRIGHT     15  /* In the graph, top right. */
#define QGTL_INSIDEAXIS         100 /* Plus an axis: inside that axis's region, which makes room. */
#define QGTL_OUTSIDEAXIS        200 /* Plus an axis: on the desk beside that axis's region. */
#define QGTL_DATATABLE          300 /* In the data table below the graph. */
#define QGTL_OVERLAPAXIS        400 /* Plus an axis: over that axis's region. */

/* QGP_naTAJUSTIFICATION. */
#define QGTJ_LEFT   0 /* At the cell's left edge. */
#define QGTJ_CENTER 1 /* In its middle. */
#define QGTJ_RIGHT  2 /* At its right edge. */

/* QGP_nTAHEADERORIENTATION. */
#define QGHO_HORIZONTAL 0 /* Not turned. */
#define QGHO_90         1 /* Reading upwards. */
#define QGHO_270        2 /* Reading downwards. */

/* QGP_nALLOWUSERINTERFACE. */
#define QGUI_NONE        0 /* Neither double-click nor shortcuts. */
#define QGUI_ALL         1 /* Both. */
#define QGUI_DOUBLECLICK 2 /* The double-click only. */
#define QGUI_SHORTCUTS   3 /* The keyboard shortcuts only. */

/* The QGP_nMENU switches of the popup menu's items. */
#define QGMC_HIDE   0 /* Left out. */
#define QGMC_SHOW   1 /* Offered. */
#define QGMC_GRAYED 2 /* Shown, but disabled. */

/* QGP_naCUSTOMMENUSTATE. */
#define QGCS_SHOW   0 /* Offered. */
#define QGCS_GRAYED 1 /* Shown, but disabled. */
#define QGCS_HIDE   2 /* Left out. */

/* QGP_naCUSTOMMENULOCATION. */
#define QGCL_TOP            0 /* Before the built-in items. */
#define QGCL_ABOVESEPARATOR 1 /* After the viewing options. */
#define QGCL_BELOWSEPARATOR 2 /* Before the dialogs. */
#define QGCL_BOTTOM         3 /* At the end. */

/* Mouse cursors: QGP_nNORMALCURSOR and its kin. Any other value is a cursor handle. */
#define QGMP_UNCHANGED 0  /* The shape is left as it is. */
#define QGMP_ARROW     1  /* IDC_ARROW */
#define QGMP_IBEAM     2  /* IDC_IBEAM */
#define QGMP_WAIT      3  /* IDC_WAIT */
#define QGMP_CROSS     4  /* IDC_CROSS */
#define QGMP_UPARROW   5  /* IDC_UPARROW */
#define QGMP_SIZE      6  /* IDC_SIZE */
#define QGMP_ICON      7  /* IDC_ICON */
#define QGMP_SIZENWSE  8  /* IDC_SIZENWSE */
#define QGMP_SIZENESW  9  /* IDC_SIZENESW */
#define QGMP_SIZEWE    10 /* IDC_SIZEWE */
#define QGMP_SIZENS    11 /* IDC_SIZENS */

/* QGP_nEXPORTFORMAT. */
#define QGEF_METAFILE 0 /* A Windows metafile. */
#define QGEF_BMP      1 /* A bitmap. */
#define QGEF_JPG      2 /* A JPEG image. */
#define QGEF_PNG      3 /* A PNG image. */
#define QGEF_OLE      4 /* An embedded object. */
#define QGEF_TEXT     5 /* The data as text. */

/* QGP_nEXPORTDESTINATION. */
#define QGED_CLIPBOARD 0 /* The clipboard. */
#define QGED_FILE      1 /* A file. */
#define QGED_PRINTER   2 /* The printer; metafiles only. */

/* QGP_nEXPORTUNITS. */
#define QGEU_NOSIZE      0 /* No particular size; pixels for bitmaps, the full page for the printer. */
#define QGEU_MILLIMETERS 1 /* Millimetres. */
#define QGEU_INCHES      2 /* Inches. */
#define QGEU_POINTS      3 /* Points of 1/72 inch. */

/* QGP_nPRINTORIENTATION and QGprintgraph. */
#define QGPO_PRINTER   0 /* As the printer is set up. */
#define QGPO_LANDSCAPE 1 /* Landscape, like any unlisted value. */
#define QGPO_PORTRAIT  2 /* Portrait. */

#endif
