/* The values of the enumerated properties of the x/y graphs, the pie chart and the 3-D graph. */
#ifndef QGGRAPHS_GRAPHS_H
#define QGGRAPHS_GRAPHS_H

/* Plotting methods of the x/y graphs: QGP_nPLOTTINGMETHOD and QGP_naSUBSETPLOTTINGMETHODS. */
#define QGPM_LINE                     0    /* A line through the points. */
#define QGPM_BAR                      1    /* Bars. */
#define QGPM_POINT                    2    /* Symbols. */
#define QGPM_AREA                     3    /* The area under the line. */
#define QGPM_AREASTACKED              4    /* Areas on top of each other. */
#define QGPM_AREASTACKEDPERCENT       5    /* The same, as shares of 100. */
#define QGPM_BARSTACKED               6    /* Bars on top of each other. */
#define QGPM_BARSTACKEDPERCENT        7    /* The same, as shares of 100. */
#define QGPM_POINTSPLUSBESTFITLINE    8    /* Symbols and the straight line that fits all points. */
#define QGPM_POINTSPLUSBESTFITLINEII  9    /* The same, fitted to the graphed points. */
#define QGPM_HISTOGRAM                10   /* The distribution of one subset's values. */
#define QGPM_HIGHLOW                  11   /* Groups of subsets, drawn as QGP_nHIGHLOWSTYLE says. */
#define QGPM_BUBBLE                   12   /* Circles sized by the Z data. */
#define QGPM_POINTSPLUSBESTFITCURVE   13   /* Symbols and the polynomial that fits all points. */
#define QGPM_POINTSPLUSBESTFITCURVEII 14   /* The same, fitted to the graphed points. */
#define QGPM_POINTSPLUSSPLINE         15   /* Symbols and a spline. */
#define QGPM_SPLINE                   16   /* A spline through the points. */
#define QGPM_POINTSPLUSLINE           17   /* Symbols and a line. */
#define QGPM_HORIZONTALBAR            18   /* Bars from left to right. */
#define QGPM_HORZBARSTACKED           19   /* The same, end to end. */
#define QGPM_HORZBARSTACKEDPERCENT    20   /* The same, as shares of 100. */
#define QGPM_STEP                     21   /* A line of steps. */
#define QGPM_RIBBON                   22   /* A line with depth. */
#define QGPM_CONTOURLINES             23   /* Lines of equal Z. */
#define QGPM_CONTOURCOLORS            24   /* Coloured bands of Z. */
#define QGPM_HIGHLOWBAR               25   /* Per subset only: two subsets as a bar. */
#define QGPM_HIGHLOWLINE              26   /* Per subset only: two subsets as a line. */
#define QGPM_HIGHLOWCLOSE             27   /* Per subset only: three subsets. */
#define QGPM_OPENHIGHLOWCLOSE         28   /* Per subset only: four subsets as a line with ticks. */
#define QGPM_CANDLESTICK              29   /* Per subset only: four subsets as a candle. */
#define QGPM_SGRAPHSTICK              4    /* Sticks on the scientific graph, which has no stacks. */
#define QGPM_PGRAPHSTICK              1    /* Sticks on the polar graph, which has no bars. */
#define QGPM_HIDDEN                   999  /* Per subset only: not plotted. */
#define QGPM_RIGHTAXIS                1000 /* Added per subset: against the right Y axis. */
#define QGPM_RIGHTTOPAXES             2000 /* Added per subset: against the right Y and top X axes. */
#define QGPM_TOPAXIS                  3000 /* Added per subset: against the top X axis. */

/* QGP_nHIGHLOWSTYLE. */
#define QGHL_NONE        0 /* High/low is not offered. */
#define QGHL_BAR         1 /* High and low as a bar. */
#define QGHL_LINE        2 /* High and low as a line. */
#define QGHL_CLOSE       3 /* High, low and close. */
#define QGHL_OPENCLOSE   4 /* Open, high, low and close. */
#define QGHL_CANDLESTICK 5 /* The same as a candle. */

/* Size classes: QGP_nDATALINEWIDTH, QGP_nPOINTSIZE, QGP_nBUBBLESIZE and QGP_nCURVERESOLUTION. */
#define QGSZ_SMALL  0 /* Thin, small or coarse. */
#define QGSZ_MEDIUM 1 /* In between. */
#define QGSZ_LARGE  2 /* Thick, large or fine. */
#define QGSZ_TINY   3 /* QGP_nDATALINEWIDTH only: the smallest point symbols. */

/* QGP_nMINIMUMPOINTSIZE. */
#define QGMS_NONE   0 /* No limit. */
#define QGMS_SMALL  1 /* One pixel. */
#define QGMS_MEDIUM 2 /* Three pixels. */
#define QGMS_LARGE  3 /* Five pixels. */

/* What data labels show: QGP_nALLOWDATALABELS. */
#define QGDL_NONE            0 /* Data labels are not offered. */
#define QGDL_VALUES          1 /* The point's values. */
#define QGDL_POINTLABELS     2 /* Its point label. */
#define QGDL_DATAPOINTLABELS 3 /* Its entry of QGP_szaDATAPOINTLABELS. */

/* What an axis shows: QGP_nSHOWYAXIS and its kin. */
#define QGAS_ALL         0 /* Grid, numbers and title. */
#define QGAS_TITLE       1 /* Grid and title. */
#define QGAS_NUMBERS     2 /* Grid and numbers. */
#define QGAS_GRID        3 /* The grid alone. */
#define QGAS_TITLEONLY   4 /* The title alone. */
#define QGAS_NONE        5 /* Nothing. */
#define QGAS_NUMBERSONLY 6 /* Numbers and title, without ticks or grid. */

/* QGP_nYAXISSCALECONTROL and its kin. */
#define QGAC_AUTO   0 /* Logarithmic when positive limits span more than three decades. */
#define QGAC_LINEAR 1 /* Linear. */
#define QGAC_LOG    2 /* Logarithmic when both limits are positive. */

/* Which limits the host sets: QGP_nMANUALSCALECONTROLY and its kin. */
#define QGSC_NONE   0 /* Both follow the data. */
#define QGSC_MIN    1 /* The minimum. */
#define QGSC_MAX    2 /* The maximum. */
#define QGSC_MINMAX 3 /* Both. */

/* QGP_nYAXISTICKMARKS and its kin. */
#define QGTM_INSIDE  0 /* Reaching into the graph. */
#define QGTM_OUTSIDE 1 /* Outside the axis line only. */
#define QGTM_NONE    2 /* No ticks. */

/* QGP_nGRIDLINECONTROL. */
#define QGGL_BOTH  0 /* The lines of both axes. */
#define QGGL_YAXIS 1 /* The lines of the Y axis. */
#define QGGL_XAXIS 2 /* The lines of the X axis. */
#define QGGL_NONE  3 /* No lines. */

/* QGP_nGRIDSTYLE. */
#define QGGS_THIN     0 /* Thin solid lines. */
#define QGGS_THICK    1 /* Thick solid lines. */
#define QGGS_DOTTED   2 /* Dots. */
#define QGGS_DASHED   3 /* Dashes. */
#define QGGS_ONEPIXEL 4 /* One pixel at any size. */

/* QGP_nGRIDPENSTYLE. */
#define QGPS_GRIDSTYLE 0 /* As QGP_nGRIDSTYLE says. */
#define QGPS_THICK     1 /* Thick solid lines. */
#define QGPS_DOTTED    2 /* Dots. */
#define QGPS_DASHED    3 /* Dashes. */
#define QGPS_ONEPIXEL  4 /* One pixel at any size. */
#define QGPS_THIN      5 /* Thin solid lines. */

/* QGP_nMULTIAXISSTYLE. */
#define QGMA_GROUPED   0 /* The stacked axes share one frame. */
#define QGMA_SEPARATED 1 /* Each has its own, with gaps between. */

/* QGP_nAXISSEPARATORLINE. */
#define QGSL_NONE   0 /* No line. */
#define QGSL_THIN   1 /* The thin pen. */
#define QGSL_MEDIUM 2 /* The thick pen. */
#define QGSL_THICK  3 /* Twice the thick pen. */

/* QGP_nLIMITREGIONS. */
#define QGLR_NONE  0 /* Neither. */
#define QGLR_UPPER 1 /* Above QGP_dUPPERLIMIT. */
#define QGLR_LOWER 2 /* Below QGP_dLOWERLIMIT. */
#define QGLR_BOTH  3 /* Both. */

/* QGP_nPOINTLABELORIENTATION. */
#define QGLO_AUTO       0 /* Whatever fits. */
#define QGLO_VERTICAL   1 /* Turned by 90 degrees. */
#define QGLO_HORIZONTAL 2 /* Not turned. */
#define QGLO_SLANTED    3 /* At an angle. */

/* QGP_nGRAPHTABLEMODE. */
#define QGGT_GRAPH 0 /* The graph alone. */
#define QGGT_TABLE 1 /* The data table alone. */
#define QGGT_BOTH  2 /* The table below the graph. */

/* QGP_nTABLEWHAT. */
#define QGTW_GRAPHED 0 /* The graphed subsets. */
#define QGTW_ALL     1 /* All subsets. */

/* QGP_nRANDOMPOINTSMODE. */
#define QGRP_SEQUENTIAL 0 /* A range of points. */
#define QGRP_SELECTED   1 /* The points of QGP_naRANDOMPOINTSTOGRAPH. */

/* Statistical subsets: QGP_naAUTOSTATSUBSETS. "All" is over all values, "point" over each point's. */
#define QGSTAT_MINALL           1  /* The least value. */
#define QGSTAT_MAXALL           2  /* The greatest value. */
#define QGSTAT_MEANALL          3  /* The mean. */
#define QGSTAT_PLUS1SDALL       4  /* The mean plus one standard deviation. */
#define QGSTAT_PLUS2SDALL       5  /* Plus two. */
#define QGSTAT_PLUS3SDALL       6  /* Plus three. */
#define QGSTAT_MINUS1SDALL      7  /* The mean minus one standard deviation. */
#define QGSTAT_MINUS2SDALL      8  /* Minus two. */
#define QGSTAT_MINUS3SDALL      9  /* Minus three. */
#define QGSTAT_SUMPOINT         51 /* The sum. */
#define QGSTAT_MINPOINT         52 /* The least value. */
#define QGSTAT_MAXPOINT         53 /* The greatest value. */
#define QGSTAT_MEANPOINT        54 /* The mean. */
#define QGSTAT_PLUS1SDPOINT     55 /* The mean plus one standard deviation. */
#define QGSTAT_PLUS2SDPOINT     56 /* Plus two. */
#define QGSTAT_PLUS3SDPOINT     57 /* Plus three. */
#define QGSTAT_MINUS1SDPOINT    58 /* The mean minus one standard deviation. */
#define QGSTAT_MINUS2SDPOINT    59 /* Minus two. */
#define QGSTAT_MINUS3SDPOINT    60 /* Minus three. */
#define QGSTAT_PARETOASCENDING  90 /* Sorts each subset upwards and adds its accumulated percent. */
#define QGSTAT_PARETODESCENDING 91 /* The same, sorted downwards. */

/* QGP_nDATEDATAINTERVAL; values from 0 on are minutes. */
#define QGDI_DAY   (-1) /* A point for each day. */
#define QGDI_WEEK  (-2) /* For each week. */
#define QGDI_MONTH (-3) /* For each month. */

/* QGP_nDAYLABELTYPE. */
#define QGDAY_NAMENUMBER   0 /* Three letters and the number. */
#define QGDAY_LETTERNUMBER 1 /* One letter and the number. */
#define QGDAY_NUMBER       2 /* The number. */
#define QGDAY_LETTER       3 /* One letter. */

/* QGP_nMONTHLABELTYPE. */
#define QGMONTH_NAME   0 /* Three letters. */
#define QGMONTH_LETTER 1 /* One letter. */

/* QGP_nYEARLABELTYPE. */
#define QGYEAR_FOURDIGITS 0 /* The whole year. */
#define QGYEAR_TWODIGITS  1 /* Without the century. */
#define QGYEAR_NONE       2 /* No year beside the month. */

/* QGP_nHOURLABELRULEB. */
#define QGHOUR_LOCALE 0 /* As the locale says. */
#define QGHOUR_12     1 /* The 12-hour clock without a suffix. */
#define QGHOUR_24     2 /* The 24-hour clock. */

/* QGP_nZOOMSTYLE. */
#define QGZS_NONE       0 /* No zooming. */
#define QGZS_HORIZONTAL 1 /* Along X. */
#define QGZS_VERTICAL   2 /* Along Y. */
#define QGZS_BOTH       3 /* Both ways. */

/* QGP_nZOOMKIND. */
#define QGZK_CHART 0 /* The chart applies the zoom box. */
#define QGZK_HOST  1 /* It only works out the extents and notifies. */
#define QGZK_LINE  2 /* The same, for a line drawn in place of the box. */

/* QGP_nCURSORMODE. A free line takes its place from QGP_nCURSORPOINT (x) or QGP_nCURSORSUBSET (y). */
#define QGCM_NONE       0 /* No data cursor. */
#define QGCM_POINT      1 /* A vertical line at a point. */
#define QGCM_CROSS      2 /* A cross hair at a data point. */
#define QGCM_BOX        3 /* A small box at a data point. */
#define QGCM_POINTFREEY 4 /* A vertical line at a point and a free horizontal line. */
#define QGCM_FREEXY     5 /* A free cross hair. */
#define QGCM_FREEX      6 /* A free vertical line. */
#define QGCM_FREEY      7 /* A free horizontal line. */

/* QGP_nCURSORPROMPTSTYLE. */
#define QGCP_NONE 0 /* No prompt. */
#define QGCP_X    1 /* The X value. */
#define QGCP_Y    2 /* The Y value. */
#define QGCP_XY   3 /* Both. */

/* QGP_nPROMPTLOCATION. */
#define QGPL_TOPLEFT  0 /* In the top-left corner. */
#define QGPL_TOPRIGHT 1 /* In the top-right corner. */

/* The modes of QGdrawcursor. */
#define QGDC_PAINT 0 /* Draws the marks over a freshly painted image. */
#define QGDC_MOVE  1 /* Erases the old marks, draws the new ones and notifies. */
#define QGDC_ERASE 2 /* Only erases. */

/* QGP_nPOLARMODE. */
#define QGPOLAR_DEGREES  0 /* Angle and radius. */
#define QGPOLAR_RX       1 /* Resistance and reactance. */
#define QGPOLAR_STACKED  2 /* Angle and radial increments, stacked outwards. */
#define QGPOLAR_RXTURNED 3 /* Resistance and reactance, turned by half a turn. */

/* QGP_nPOLARAXISLINES. */
#define QGPA_NONE       0 /* No straight axes. */
#define QGPA_HORIZONTAL 1 /* A horizontal line through the centre. */
#define QGPA_BOTH       2 /* A vertical one too. */

/* QGP_nGROUPING: which slices of a pie are gathered into one. */
#define QGGP_NONE     0 /* None. */
#define QGGP_1PERCENT 1 /* Those of 1 percent and under. */
#define QGGP_2PERCENT 2 /* Those of 2 percent and under. */
#define QGGP_3PERCENT 3 /* Those of 3 percent and under. */
#define QGGP_4PERCENT 4 /* Those of 4 percent and under. */
#define QGGP_5PERCENT 5 /* Those of 5 percent and under. */

/* QGP_nDATALABELTYPE. */
#define QGDLT_PERCENTAGE 0 /* The slice's share. */
#define QGDLT_VALUE      1 /* Its value. */

/* QGP_nSLICELABELS. */
#define QGSLICE_LABELVALUE 0 /* The point label and the number. */
#define QGSLICE_VALUE      1 /* The number. */
#define QGSLICE_LABEL      2 /* The point label. */

/* QGP_nEXPLODEONDBLCLK. */
#define QGEX_NONE    0 /* A double-click explodes nothing. */
#define QGEX_ALLROWS 1 /* It explodes the slice in every row. */
#define QGEX_ONEROW  2 /* Only in the row shown. */

/* What the end user chose on the pie's Slices page. */
#define QGSP_DEFAULT       0 /* All slices, exploded as the data say. */
#define QGSP_EXPLODECUSTOM 1 /* The chosen slices are exploded. */
#define QGSP_CHARTCUSTOM   2 /* Only the chosen slices are charted. */

/* QGP_nPOLYMODE: what the 3-D graph is made of. */
#define QGPLY_NONE         0 /* Not chosen yet; becomes a surface. */
#define QGPLY_SURFACE      1 /* A mesh over the data. */
#define QGPLY_3DBAR        2 /* Bars. */
#define QGPLY_USERPOLYGONS 3 /* The polygons of QGP_aPOLYGONDATA. */
#define QGPLY_SCATTER      4 /* Points and lines. */

/* Plotting methods of the 3-D graph's polygons. */
#define QGSPM_WIREFRAME      0 /* Edges only. */
#define QGSPM_SURFACE        1 /* Filled polygons. */
#define QGSPM_SURFACESHADING 2 /* Filled and lit. */
#define QGSPM_PIXELS         3 /* A pixel at each vertex. */
#define QGSPM_SURFACECONTOUR 4 /* Coloured by height. */

/* Plotting methods of the 3-D scatter. */
#define QGSCM_POINTS         0 /* Symbols. */
#define QGSCM_LINE           1 /* A line for each subset. */
#define QGSCM_POINTSPLUSLINE 2 /* Both. */
#define QGSCM_AREA           3 /* A wall down to the floor. */

/* Cells of QGP_dwaSUBSETCOLORS that only the 3-D graph has. */
#define QGCELL_WIREFRAMECOLOR 32000 /* The colour of the wire frame. */
#define QGCELL_SURFACECOLOR   32001 /* The colour of the surface. */
#define QGCELL_PIXELCOLOR     32002 /* Only kept and stored. */

/* QGP_nROTATIONDETAIL: what is drawn while the graph turns. */
#define QGRD_WIREFRAME     0 /* A wire frame. */
#define QGRD_PLOTTINGSTYLE 1 /* The plotting method. */
#define QGRD_FULLDETAIL    2 /* Everything. */

/* QGP_nSHOWBOUNDINGBOX. */
#define QGBB_WHILEROTATING 0 /* While the graph turns. */
#define QGBB_ALWAYS        1 /* Always. */
#define QGBB_NEVER         2 /* Never. */

/* QGP_nSHADINGSTYLE. */
#define QGSS_WHITE 0 /* Shades of white. */
#define QGSS_COLOR 1 /* Shades of the surface colour. */

/* QGP_nCONTOUR2D. */
#define QGCT_OFF          0 /* No contour plane. */
#define QGCT_LINESTOP     1 /* Lines on the ceiling. */
#define QGCT_LINESBOTTOM  2 /* Lines on the floor. */
#define QGCT_COLORSTOP    3 /* Colours on the ceiling. */
#define QGCT_COLORSBOTTOM 4 /* Colours on the floor. */

#endif
