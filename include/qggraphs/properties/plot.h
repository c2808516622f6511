/* The properties of the graphs' data, plotting methods, annotations, scrolling and zoom. */
#ifndef QGGRAPHS_PROPERTIES_PLOT_H
#define QGGRAPHS_PROPERTIES_PLOT_H

/* Data */
#define QGP_nDOUBLEXDATA      3016 /* X values come from the double array. */
#define QGP_nDOUBLEYDATA      3017 /* Y values do. */
#define QGP_nDOUBLEZDATA      4047 /* Z values do. */
#define QGP_daXDATA           3013 /* X values as doubles. */
#define QGP_daYDATA           3014 /* Y values as doubles. */
#define QGP_daZDATA           4048 /* Z values as doubles. */
#define QGP_dNULLDATAVALUE    3268 /* The Y value that is not plotted. */
#define QGP_dNULLDATAVALUEX   3656 /* The X value that is not plotted. */
#define QGP_dNULLDATAVALUEZ   4050 /* The Z value that is not plotted. */
#define QGP_naAUTOSTATSUBSETS 3300 /* QGSTAT_ subsets to add. */

/* Appending, set only: QGvset shifts `count` new points into every subset; null data are empty points */
#define QGP_nAPPENDATEND         3415 /* New points enter at the end, not the start. */
#define QGP_faAPPENDYDATA        3276 /* Float Y values; a graph redraws at once. */
#define QGP_daAPPENDYDATA        3024 /* Double Y values; likewise. */
#define QGP_faAPPENDXDATA        3658 /* Float X values. */
#define QGP_daAPPENDXDATA        3659 /* Double X values. */
#define QGP_faAPPENDZDATA        4049 /* Float Z values. */
#define QGP_daAPPENDZDATA        4053 /* Double Z values. */
#define QGP_szaAPPENDPOINTLABELS 3277 /* Point labels. */
#define QGP_dwaAPPENDPOINTCOLORS 3132 /* Point colours. */
#define QGP_nPOLARSTORED         3086 /* A graph does not redraw after a Y append. */

/* Plotting methods; those of the x/y graphs are per axis */
#define QGP_nPLOTTINGMETHOD               3090 /* QGPM_, or on the 3-D graph QGSPM_ or QGSCM_. */
#define QGP_nUSERPLOTTINGMETHOD           3095 /* The end user's copy. */
#define QGP_naSUBSETPLOTTINGMETHODS       3103 /* A QGPM_ value for each subset. */
#define QGP_nCOMPARISONSUBSETS            3130 /* The last subsets that are comparison subsets. */
#define QGP_nCOMPARISONPLOTTINGMETHOD     3011 /* Their method. */
#define QGP_nUSERCOMPARISONPLOTTINGMETHOD 3012 /* The end user's copy. */
#define QGP_nCOMPARISONASNORMAL           3120 /* They are drawn like the others. */
#define QGP_nUSERCOMPARISONASNORMAL       3125 /* The end user's copy. */
#define QGP_nREINITOPTION                 3420 /* Constant ones are not drawn as level lines. */
#define QGP_nNOBUBBLES                    3657 /* Set while they are drawn; turns bubbles off. */
#define QGP_nKEEPSUBSETORDER              3147 /* Subsets are drawn in order, not by method. */
#define QGP_nSTACKEDLATERPASS             3305 /* Stacked methods are not offered or accepted. */
#define QGP_nHIGHLOWSTYLE                 3021 /* A QGHL_ value. */

/* The methods offered to the end user */
#define QGP_nALLOWPLOTTINGMETHODS  3260 /* Any at all. */
#define QGP_nALLOWLINE             3279 /* Line. */
#define QGP_nALLOWBAR              3022 /* Bar. */
#define QGP_nALLOWSTICK            3648 /* Stick. */
#define QGP_nALLOWPOINT            3280 /* Point. */
#define QGP_nALLOWAREA             3254 /* Area. */
#define QGP_nALLOWSTEP             3067 /* Step. */
#define QGP_nALLOWRIBBON           3091 /* Ribbon. */
#define QGP_nALLOWSPLINE           3274 /* Spline. */
#define QGP_nALLOWPOINTSPLUSLINE   3287 /* Points + Line. */
#define QGP_nALLOWPOINTSPLUSSPLINE 3288 /* Points + Spline. */
#define QGP_nALLOWBESTFITLINE      3281 /* Points + Best Fit Line. */
#define QGP_nALLOWBESTFITLINEII    3413 /* Points + Best Fit Line II. */
#define QGP_nALLOWBESTFITCURVE     3272 /* Points + Best Fit Curve. */
#define QGP_nALLOWBESTFITCURVEII   3414 /* Points + Best Fit Curve II. */
#define QGP_nALLOWHISTOGRAM        3401 /* Histogram. */
#define QGP_nALLOWHORIZONTALBAR    3416 /* Horizontal Bar. */
#define QGP_nALLOWHORZBARSTACKED   3419 /* Horz Bar Stacked. */
#define QGP_nALLOWBUBBLE           3640 /* Bubble. */
#define QGP_nALLOWCONTOURLINES     3680 /* Contour Lines. */
#define QGP_nALLOWCONTOURCOLORS    3681 /* Contour Colors. */

/* Lines and symbols */
#define QGP_naSUBSETLINESTYLES  3271 /* The QGLT_ type of each subset. */
#define QGP_nDATALINEWIDTH      3269 /* A QGSZ_ value. */
#define QGP_nEVENPENWIDTHS      3140 /* Pens are evened between the image's directions. */
#define QGP_nLINESTYLEOPTION    3066 /* Null values break the line. */
#define QGP_dLINEGAPTHRESHOLD   3212 /* A wider X step than this breaks it too. */
#define QGP_nPOINTSKIPTOLERANCE 3104 /* Nearer points are skipped; image units. */
#define QGP_nCLAMPMARGIN        3064 /* How far outside the image a position may lie. */
#define QGP_naSUBSETPOINTTYPES  3270 /* The QGPT_ symbol of each subset. */
#define QGP_naPOINTTYPES        3156 /* The symbol of each data point. */
#define QGP_naPOINTTYPESUBSETS  3157 /* The subsets that use those symbols. */
#define QGP_dwaPOINTCOLORS      3258 /* The colour of each data point. */
#define QGP_naPOINTCOLORSUBSETS 3155 /* The subsets that use those colours. */
#define QGP_nPOINTSIZE          3081 /* A QGSZ_ value. */
#define QGP_nMINIMUMPOINTSIZE   3102 /* QGMS_; other values are ignored. */
#define QGP_nSHIFTPOINTSYMBOLS  3126 /* Triangles and arrows stand beside their point. */
#define QGP_nBUBBLESIZE         3641 /* A QGSZ_ value. */
#define QGP_nMARKDATAPOINTS     3215 /* Data points are marked. */
#define QGP_nUSERMARKDATAPOINTS 3220 /* The end user's copy. */
#define QGP_fPOINTMARGINLINE    3427 /* Room before the first point, in points: lines. */
#define QGP_fPOINTMARGINAREA    3428 /* The same for areas. */
#define QGP_fPOINTMARGINBAR     3429 /* The same for bars. */

/* Bars and areas */
#define QGP_dBARWIDTH            3019 /* In X units; 0 is automatic. */
#define QGP_nFIXEDBARWIDTH       3141 /* Bars have the width below. */
#define QGP_nFIXEDBARWIDTHPIXELS 3109 /* That width. */
#define QGP_nFLOATINGBARS        3151 /* Bars start at their Z value. */
#define QGP_nFLOATINGSTACKEDBARS 3424 /* Stacks do. */
#define QGP_nPLOTOPTION          3261 /* Bars and areas stand on zero; per axis. */
#define QGP_naBARHATCHSTYLES     3114 /* A hatch for each bar. */
#define QGP_dwOUTLINECOLOR       3116 /* Bars, contours and meshes, or QGCOLOR_AUTO. */
#define QGP_nAREAOPTION          3061 /* Areas have no outline. */
#define QGP_nHIGHLOWOPTION       3062 /* High/low marks take their subset's colour. */
#define QGP_nDATASHADOWDEPTH     3289 /* Depth of shadows and 3-D bars, 0..9. */
#define QGP_nPERCENTOPTION       3076 /* More points than this are drawn flat; 0 is 100. */

/* Fits and contours */
#define QGP_nBESTFITCURVEDEGREE    3273 /* The curve's degree minus 2. */
#define QGP_naBESTFITDEGREE        3068 /* The degree for each subset. */
#define QGP_nBESTFITFROMXMIN       3087 /* Fits are taken from the X axis's minimum. */
#define QGP_nCURVERESOLUTION       3275 /* A QGSZ_ value. */
#define QGP_daBESTFITCOEFFICIENTS  3058 /* Cell subset * 10 + term; read only. */
#define QGP_nCONTOURLABELSPACING   3686 /* 0..9; higher gives fewer labels. */
#define QGP_nCONTOURCOLORLEGEND    3690 /* The legend shows the contour colours. */
#define QGP_szaCONTOURLEGENDLABELS 3691 /* Its texts. */

/* Data labels */
#define QGP_nINCLUDEDATALABELS     3630 /* Points are labelled. */
#define QGP_nUSERINCLUDEDATALABELS 3635 /* The end user's copy. */
#define QGP_nALLOWDATALABELS       3642 /* A QGDL_ value. */
#define QGP_szaDATAPOINTLABELS     3643 /* A text for each data point. */

/* Limit regions */
#define QGP_nLIMITREGIONS     3010 /* A QGLR_ value. */
#define QGP_dUPPERLIMIT       3015 /* The upper region starts here. */
#define QGP_dLOWERLIMIT       3020 /* The lower region ends here. */
#define QGP_szUPPERLIMITLABEL 3025 /* The upper region's text. */
#define QGP_szLOWERLIMITLABEL 3030 /* The lower region's text. */

/* Annotations */
#define QGP_nSHOWANNOTATIONS     3290 /* All kinds are drawn. */
#define QGP_nUSERSHOWANNOTATIONS 3202 /* The end user's copy. */
#define QGP_naEXTRALEGENDAXIS    3008 /* The axis of each extra legend entry. */

/* Graph annotations */
#define QGP_nSHOWGRAPHANNOTATIONS       3223 /* Drawn even while annotations are off. */
#define QGP_nANNOTATIONSINFRONT         3208 /* Drawn over the data. */
#define QGP_nSIMPLEANNOTATIONS          4041 /* 3-D graph: drawn with every plotting method. */
#define QGP_nFLATSHADING                QGP_nSIMPLEANNOTATIONS /* Its earlier name. */
#define QGP_daGRAPHANNOTATIONX          3291                   /* The X value of each. */
#define QGP_daGRAPHANNOTATIONY          3292                   /* Its Y value. */
#define QGP_daGRAPHANNOTATIONZ          4040                   /* Its Z value. */
#define QGP_naGRAPHANNOTATIONTYPE       3246                   /* Its QGAT_ type. */
#define QGP_szaGRAPHANNOTATIONTEXT      3293                   /* Its text. */
#define QGP_dwaGRAPHANNOTATIONCOLOR     3236                   /* Its colour. */
#define QGP_naGRAPHANNOTATIONAXIS       3002                   /* Its axis. */
#define QGP_naGRAPHANNOTATIONHOTSPOT    3089                   /* Whether it is a hot spot. */
#define QGP_nGRAPHANNOTATIONTEXTSIZE    3242                   /* Percent of the chart's font. */
#define QGP_dGRAPHANNOTATIONSYMBOLSCALE 3174 /* Factor of their symbols' sizes, 1 by default. */
#define QGP_dRESERVEDDOUBLE             QGP_dGRAPHANNOTATIONSYMBOLSCALE /* Its earlier name. */

/* Line annotations: texts along the edge of the graph */
#define QGP_nSHOWVERTLINEANNOTATIONS   3224 /* The vertical ones, even while annotations are off. */
#define QGP_daVERTLINEANNOTATION       3297 /* The position of each. */
#define QGP_szaVERTLINEANNOTATIONTEXT  3298 /* Its text. */
#define QGP_dwaVERTLINEANNOTATIONCOLOR 3237 /* Its colour. */
#define QGP_nSHOWHORZLINEANNOTATIONS   3226 /* The horizontal ones, even while annotations are off. */
#define QGP_daHORZLINEANNOTATION       3299 /* The position of each. */
#define QGP_szaHORZLINEANNOTATIONTEXT  3201 /* Its text. */
#define QGP_dwaHORZLINEANNOTATIONCOLOR 3238 /* Its colour. */
#define QGP_nLINEANNOTATIONTEXTSIZE    3243 /* Percent of the chart's font, 20..500. */
#define QGP_nLINEANNOTATIONSTACKLIMIT  3296 /* The most overlapping texts stacked, 5..200. */

/* Axis annotations: lines and ticks at a value */
#define QGP_nAXISANNOTATIONTEXTSIZE  3244 /* Percent of the chart's font, 20..500. */
#define QGP_nSHOWYAXISANNOTATIONS    3227 /* Y: drawn even while annotations are off. */
#define QGP_daYAXISANNOTATION        3213 /* The value of each. */
#define QGP_naYAXISANNOTATIONTYPE    3216 /* Its QGLT_ type. */
#define QGP_szaYAXISANNOTATIONTEXT   3214 /* Its text. */
#define QGP_dwaYAXISANNOTATIONCOLOR  3217 /* Its colour. */
#define QGP_naYAXISANNOTATIONAXIS    3003 /* Its axis. */
#define QGP_naYAXISANNOTATIONHOTSPOT 3138 /* Whether it is a hot spot. */
#define QGP_szYANNOTATIONROOMLEFT    3052 /* A text as wide as the room kept on the left. */
#define QGP_szYANNOTATIONROOMRIGHT   3054 /* The same on the right. */
#define QGP_nSHOWXAXISANNOTATIONS    3228 /* X: drawn even while annotations are off. */
#define QGP_daXAXISANNOTATION        3218 /* The value of each. */
#define QGP_naXAXISANNOTATIONTYPE    3221 /* Its QGLT_ type. */
#define QGP_szaXAXISANNOTATIONTEXT   3219 /* Its text. */
#define QGP_dwaXAXISANNOTATIONCOLOR  3222 /* Its colour. */
#define QGP_naXAXISANNOTATIONHOTSPOT 3139 /* Whether it is a hot spot. */
#define QGP_szXANNOTATIONROOMBOTTOM  3053 /* A text as long as the room kept below. */
#define QGP_szXANNOTATIONROOMTOP     3056 /* The same above. */
#define QGP_nSHOWZAXISANNOTATIONS    4035 /* Z: drawn even while annotations are off. */
#define QGP_daZAXISANNOTATION        4036 /* The value of each. */
#define QGP_naZAXISANNOTATIONTYPE    4038 /* Its QGLT_ type. */
#define QGP_szaZAXISANNOTATIONTEXT   4037 /* Its text. */
#define QGP_dwaZAXISANNOTATIONCOLOR  4039 /* Its colour. */

/* Hot spots */
#define QGP_nALLOWDATAHOTSPOTS               3210 /* Data points are hot spots. */
#define QGP_nHOTSPOTLIMIT                    3251 /* Up to this many; reinitialisation resets it. */
#define QGP_nALLOWGRAPHHOTSPOT               3205 /* The graph rectangle is one. */
#define QGP_nALLOWTABLEHOTSPOT               3400 /* The data table is. */
#define QGP_nTITLEOPTION                     3083 /* Axis titles are. */
#define QGP_nAXISNUMBEROPTION                3084 /* Axes are. */
#define QGP_nALLOWYAXISNUMBERHOTSPOTS        3122 /* Y numbers are. */
#define QGP_nALLOWXAXISNUMBERHOTSPOTS        3692 /* X numbers are. */
#define QGP_nALLOWGRAPHANNOTATIONHOTSPOTS    3229 /* Graph annotations are. */
#define QGP_nALLOWVERTLINEANNOTATIONHOTSPOTS 3231 /* Vertical line annotations are. */
#define QGP_nALLOWHORZLINEANNOTATIONHOTSPOTS 3232 /* Horizontal line annotations are. */
#define QGP_nALLOWYAXISANNOTATIONHOTSPOTS    3233 /* Y-axis annotations are. */
#define QGP_nALLOWXAXISANNOTATIONHOTSPOTS    3234 /* X-axis annotations are. */
#define QGP_daCUSTOMGRIDCELLS                3123 /* The values of the numbers that are; by cell. */
#define QGP_naGRAPHLOCATION                  3023 /* Last hit: int axis, 4 spare bytes, double x, y. */
#define QGP_nDBLCLKSHOWVALUE                 3200 /* A double-click on a point shows its value. */
#define QGP_nPROMPTLOCATION                  3152 /* A QGPL_ value. */
#define QGP_nCURSORPAGEAMOUNT                3211 /* Points that a page key moves the cursor. */

/* Scrolling */
#define QGP_nSUBSETSTOGRAPH            3070 /* Subsets on a page; 0 is all. */
#define QGP_nUSERSUBSETSTOGRAPH        3075 /* The end user's copy. */
#define QGP_naRANDOMSUBSETSTOGRAPH     3080 /* The subsets that are always graphed. */
#define QGP_naUSERRANDOMSUBSETSTOGRAPH 3085 /* The end user's copy. */
#define QGP_nPOINTSTOGRAPH             3325 /* Points on a page; 0, or above the count, is all. */
#define QGP_nUSERPOINTSTOGRAPH         3330 /* The end user's copy. */
#define QGP_nRANDOMPOINTSMODE          3315 /* A QGRP_ value. */
#define QGP_nUSERRANDOMPOINTSMODE      3320 /* The end user's copy. */
#define QGP_naRANDOMPOINTSTOGRAPH      3335 /* The selected points. */
#define QGP_naUSERRANDOMPOINTSTOGRAPH  3340 /* The end user's copy. */
#define QGP_nNOPOINTSELECTION          3408 /* The end user may not select points. */
#define QGP_nPOINTLABELSET             QGP_nNOPOINTSELECTION /* Its earlier name. */
#define QGP_nPOINTLABELSETALT          3653                  /* The same value. */
#define QGP_nFIRSTPOINT                3253                  /* The first point shown, from 1. */
#define QGP_nSTARTATLASTPOINT          3310                  /* The last page is shown first. */
#define QGP_nPARTIALSCROLLREDRAW       3331                  /* Scrolling redraws only the graph. */
#define QGP_nPOINTSCROLLPOSITIONS      3425                  /* Positions of the scroll bar; read only. */
#define QGP_nPOINTSCROLLSTEP           3426                  /* Points in one step; read only. */
#define QGP_nIMAGEOPTION               3252 /* Larger builds show the wait cursor; in cells. */

/* Zoom */
#define QGP_nZOOMSTYLE         3282 /* A QGZS_ value. */
#define QGP_nZOOMED            3283 /* A zoom is in force. */
#define QGP_nZOOMKIND          3247 /* A QGZK_ value. */
#define QGP_nZOOMINVERT        3154 /* The zoom box is inverted, not framed. */
#define QGP_nSCROLLINGHORZZOOM 3652 /* The horizontal bar pans a zoom. */
#define QGP_nSCROLLINGVERTZOOM 3069 /* The vertical bar does. */
#define QGP_nANNOTATIONDRAGX   3047 /* The top axis that the zoom box covered. */
#define QGP_nANNOTATIONDRAGY   3048 /* The bottom one. */

/* Kept and stored with the chart, without any effect */
#define QGP_nTIEREDFLAG     3203 /* Reserved. */
#define QGP_nUSERTIEREDFLAG 3204 /* The end user's copy. */
#define QGP_naRESERVEDLIST  3004 /* Reserved. */
#define QGP_nRESERVEDINT    3041 /* Reserved. */
#define QGP_nSTOREDSETTING  3088 /* Reserved. */
#define QGP_fRESERVEDFLOAT  3142 /* Reserved. */
#define QGP_nLAYOUTSETTING  3407 /* Reserved. */

#endif
