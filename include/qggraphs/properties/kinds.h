/* The properties that only the polar graph, the pie chart or the 3-D graph has. */
#ifndef QGGRAPHS_PROPERTIES_KINDS_H
#define QGGRAPHS_PROPERTIES_KINDS_H

/* Polar graph */
#define QGP_nPOLARMODE       3800 /* A QGPOLAR_ value; any other becomes 1. */
#define QGP_nPOLARRINGOPTION 3801 /* Reactance arcs stop short of their end. */
#define QGP_nPOLARAXISLINES  3802 /* A QGPA_ value. */
#define QGP_dPOLARGRIDVALUE1 3804 /* The radius at which minor spokes start. */
#define QGP_dPOLARGRIDVALUE2 3805 /* The radius at which spokes start. */
#define QGP_dPOLARGRIDVALUE3 3806 /* The same for those at multiples of 30 degrees. */

/* Pie chart */
#define QGP_nGROUPING          3900 /* A QGGP_ value. */
#define QGP_nUSERGROUPING      3905 /* The end user's copy. */
#define QGP_nDATALABELTYPE     3910 /* A QGDLT_ value. */
#define QGP_nUSERDATALABELTYPE 3915 /* The end user's copy. */
#define QGP_nEXPLODEONDBLCLK   3920 /* A QGEX_ value. */
#define QGP_nSLICELABELS       3921 /* A QGSLICE_ value. */
#define QGP_nSHOWPIELEGEND     3922 /* The pie has a legend. */
#define QGP_nHATCHSLICES       3923 /* Slices are hatched in the colour style too. */
#define QGP_nPIESTARTANGLE     3924 /* Where the first slice starts, in degrees. */
#define QGP_nPIESIDEPASS       3927 /* A 3-D pie has no shadow beneath it. */
#define QGP_nPIEDEPTHX         2679 /* The shadow's offset; every build rewrites it. */
#define QGP_nPIEDEPTHY         2680 /* Likewise, downwards. */
#define QGP_nPIESHADINGDIVISOR 2681 /* The number of steps of the shadow. */
#define QGP_nPIESHADINGSTEPS   2682 /* Its whole width. */

/* 3-D graph: the view */
#define QGP_nDEGREEOFROTATION  4001 /* The turn about the vertical axis, 0..359. */
#define QGP_nVIEWINGHEIGHT     4008 /* The height of the eye, -50..50. */
#define QGP_fPERSPECTIVEDEPTH  4022 /* The distance that gives the perspective. */
#define QGP_nHORZSCROLLBAR     4006 /* A scroll bar sets the rotation. */
#define QGP_nVERTSCROLLBAR     4007 /* A scroll bar sets the height. */
#define QGP_nSHOWROTATIONANGLE 4054 /* The angle is printed. */
#define QGP_nSHOWBOUNDINGBOX   4010 /* A QGBB_ value. */
#define QGP_dwXZAXISPLANECOLOR 4015 /* The floor; QGCOLOR_INHERIT leaves it hollow. */
#define QGP_dwYAXISPLANECOLOR  4016 /* The walls; likewise. */

/* 3-D graph: animation */
#define QGP_nROTATIONANIMATION      4003 /* The graph turns by itself. */
#define QGP_nALLOWROTATIONANIMATION 4002 /* The end user may start it. */
#define QGP_nROTATIONINCREMENT      4004 /* 0..9 for 15, 10, 5, 2, 1, -1 ... -15 degrees a step. */
#define QGP_nANIMATIONINTERVAL      4011 /* Milliseconds between steps. */
#define QGP_nROTATIONDETAIL         4005 /* A QGRD_ value. */
#define QGP_nIMAGEOPTION3D          4032 /* Pens and brushes are made anew for every step. */

/* 3-D graph: surfaces */
#define QGP_nPOLYMODE            4013 /* A QGPLY_ value. */
#define QGP_aPOLYGONDATA         4014 /* The host's PolygonRecords; set only. */
#define QGP_nSURFACESKIRT        4012 /* The mesh has a skirt down to the floor. */
#define QGP_nSHADINGSTYLE        4031 /* A QGSS_ value. */
#define QGP_nSHADINGMESHLINES    4056 /* Shaded surfaces show their edges. */
#define QGP_nCONTOURNOMESHLINES  4009 /* Contoured surfaces hide theirs. */
#define QGP_nALLOWWIREFRAME      4042 /* Wire Frame is offered. */
#define QGP_nALLOWSURFACE        4043 /* Surface is. */
#define QGP_nALLOWSURFACESHADING 4044 /* Surface with Shading is. */
#define QGP_nALLOWSURFACECONTOUR 4045 /* Surface with Contouring is. */
#define QGP_nALLOWPIXELS         4046 /* Pixels is. */

/* 3-D graph: contours */
#define QGP_nCONTOUR2D                 4024 /* A QGCT_ value. */
#define QGP_nALLOW2DCONTOUR            4025 /* The end user may choose it. */
#define QGP_nSHOWCONTOURLEGEND         4026 /* Contour colours have a legend. */
#define QGP_nMANUALCONTOURSCALECONTROL 4030 /* A QGSC_ value. */
#define QGP_dMANUALCONTOURMIN          4028 /* The manual first level. */
#define QGP_dMANUALCONTOURMAX          4029 /* The manual last level. */
#define QGP_dMANUALCONTOURINTERVAL     4027 /* Between levels; 0 is automatic. */

#endif
