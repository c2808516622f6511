/* The properties of a chart's window: painting, input, menus, dialogs and exporting. */
#ifndef QGGRAPHS_PROPERTIES_WINDOW_H
#define QGGRAPHS_PROPERTIES_WINDOW_H

/* Painting */
#define QGP_nAUTOREINITIALIZE 2615 /* A paint reinitialises and rebuilds as needed. */
#define QGP_nMEMORYBUFFERING  2155 /* Paint through an off-screen bitmap. */
#define QGP_nKEEPMEMORYBITMAP 2574 /* Keep that bitmap between paints. */
#define QGP_nMEMORYBITMAP     2575 /* Its HBITMAP; read only. */
#define QGP_nMEMORYDC         2580 /* Its HDC; read only. */
#define QGP_nIMAGECHANGED     2905 /* The image was rebuilt since the last paint. */
#define QGP_nPAINTING         2916 /* A paint is running; read only. */
#define QGP_nSTOPDRAWING      2677 /* Set during a build to stop plotting. */
#define QGP_nSHOWFOCUSRECT    2632 /* A frame shows the keyboard focus. */
#define QGP_nHOSTWINDOW       2915 /* An HWND that shows the image for the chart. */
#define QGP_nDEBUGOUTPUT      2629 /* Diagnostics on, for the whole process. */

/* The page of QGWM_PAGELAYOUT */
#define QGP_nPAGEWIDTH   2200 /* Width of the page. */
#define QGP_nPAGEHEIGHT  2205 /* Height of the page. */
#define QGP_naWINDOWRECT 2210 /* RECT: the chart's place on it. */

/* Mouse and keyboard */
#define QGP_nALLOWUSERINTERFACE 2185 /* A QGUI_ value. */
#define QGP_nESCAPECLOSESPARENT 2704 /* Escape sends WM_CLOSE to the parent. */
#define QGP_nUKEYCLEARSPARENT   2910 /* The U key sends WM_CLEAR to the parent. */
#define QGP_naKEYDOWNDATA       2612 /* Key code, repeat count, flags; read only. */
#define QGP_naMOUSEPOSITION     2637 /* POINT in client pixels; read only. */
#define QGP_nNORMALCURSOR       2917 /* The QGMP_ shape over the chart. */
#define QGP_nZOOMCURSOR         2918 /* The shape once a zoom box is large enough. */
#define QGP_nNOZOOMCURSOR       2920 /* The shape while it is too small. */
#define QGP_nHOTSPOTCURSOR      2919 /* The shape over a hot spot. */
#define QGP_nAXISRESIZECURSOR   2939 /* The shape over an axis separator. */

/* Scrolling */
#define QGP_nSCROLLCODE       2106 /* The SB_ code being notified; set -1 to cancel. */
#define QGP_nSCROLLPOSITION   2107 /* Its position, which the host may change too. */
#define QGP_nCURRENTSCROLLROW 2628 /* The first subset shown, from 1. */

/* Hot spots */
#define QGP_naHOTSPOTDATA                  2610 /* The HotSpotRecord last hit. */
#define QGP_nALLOWSUBSETHOTSPOTS           2600 /* Subset labels are hot spots. */
#define QGP_nALLOWPOINTHOTSPOTS            2605 /* Point and slice labels are. */
#define QGP_nALLOWTITLEHOTSPOTS            2924 /* The main title and subtitle are. */
#define QGP_nALLOWMULTISUBTITLEHOTSPOTS    2925 /* The further subtitles are. */
#define QGP_nALLOWMULTIBOTTOMTITLEHOTSPOTS 2926 /* The bottom titles are. */
#define QGP_nBUTTONDOWNHOTSPOT             2324 /* Graph annotations can be dragged. */

/* Data cursor and prompt */
#define QGP_nCURSORMODE           2617 /* A QGCM_ value. */
#define QGP_nCURSORSUBSET         2618 /* Its subset, or the y of a free line. */
#define QGP_nCURSORPOINT          2619 /* Its point, or the x of a free line. */
#define QGP_nMOUSECURSORCONTROL   2622 /* A click moves the cursor. */
#define QGP_nCURSORPROMPTSTYLE    2620 /* A QGCP_ value. */
#define QGP_nCURSORPROMPTTRACKING 2621 /* The prompt follows the mouse. */

/* Popup menu. Each MENU switch is a QGMC_ value. */
#define QGP_nALLOWPOPUPMENU            2180 /* The right button shows the menu. */
#define QGP_nALLOWANNOTATIONCONTROL    2623 /* The end user may switch annotations. */
#define QGP_nMENUVIEWINGSTYLE          2640 /* Viewing Style. */
#define QGP_nMENUFONTSIZE              2641 /* Font Size. */
#define QGP_nMENUDATAPRECISION         2642 /* Numeric Precision. */
#define QGP_nMENUDATASHADOWS           2643 /* Data Shadows. */
#define QGP_nMENUSEPARATORS            2654 /* The separators. */
#define QGP_nMENUMAXIMIZE              2655 /* Maximize. */
#define QGP_nMENUCUSTOMIZE             2656 /* Customization Dialog. */
#define QGP_nMENUEXPORTDIALOG          2657 /* Export Dialog. */
#define QGP_nMENUHELP                  2658 /* Help. */
#define QGP_nMENUBORDERSTYLE           2659 /* Border Style. */
#define QGP_nMENULEGEND                2660 /* Show Legend. */
#define QGP_nMENULEGENDSTYLE           2661 /* Legend Style. */
#define QGP_nMENUTABLEANNOTATIONS      2662 /* Show Table Annotations. */
#define QGP_nMENUMULTIAXISSTYLE        2663 /* Multiple Axis Style. */
#define QGP_nMENUFIXEDFONTS            2664 /* Fixed Font Size. */
#define QGP_nMENUQUICKSTYLE            2671 /* The quick styles. */
#define QGP_nMENUBITMAPGRADIENT        2702 /* Bitmap / Gradient Styles. */
#define QGP_nMENUEXTENDYTICKS          2673 /* Extend Y Axis Tick Marks. */
#define QGP_nMENUEXTENDXTICKS          2674 /* Extend X Axis Tick Marks. */
#define QGP_nMENUGRIDOPTIONS           3164 /* Grid Options. */
#define QGP_nMENUPLOTTINGMETHOD        3165 /* Plotting Method. */
#define QGP_nMENUGRIDINFRONT           3166 /* Grid in Front. */
#define QGP_nMENUCOMPARISONASNORMAL    3167 /* Comparison Subsets as Normal. */
#define QGP_nMENUMARKDATAPOINTS        3168 /* Mark Data Points. */
#define QGP_nMENUSHOWANNOTATIONS       3169 /* Show Annotations. */
#define QGP_nMENUUNDOZOOM              3170 /* Undo Zoom. */
#define QGP_nMENUGRAPHTABLE            3430 /* Graph and/or Table. */
#define QGP_nMENUPOINTLABELORIENTATION 3431 /* Point Label Orientation. */
#define QGP_nMENUTABLEWHAT             3432 /* What to Table. */
#define QGP_nMENUDATALABELS            3696 /* Include Data Labels. */
#define QGP_nMENUDATALABELTYPE         3925 /* The pie's Data Labels as. */
#define QGP_nMENUGROUPING              3926 /* The pie's Group Percentages. */
#define QGP_nMENUBOUNDINGBOX           4058 /* The 3-D graph's Show Bounding Box. */
#define QGP_nMENUROTATION              4059 /* Its rotation items. */
#define QGP_nMENU2DCONTOUR             4060 /* Its 2D Contour. */

/* Custom menus: up to 30, of 30 cells each, where cell 0 is the menu itself */
#define QGP_szaCUSTOMMENUTEXT    2670 /* Per menu: caption and items, delimited. */
#define QGP_naCUSTOMMENULOCATION 2669 /* Per menu: a QGCL_ value. */
#define QGP_naCUSTOMMENUSTATE    2667 /* Per cell: a QGCS_ value. */
#define QGP_naCUSTOMMENUCHECK    2668 /* Per cell: 1 is checked. */
#define QGP_nLASTCUSTOMMENU      2675 /* The menu of the item last chosen. */
#define QGP_nLASTCUSTOMMENUITEM  2676 /* Its item. */

/* Dialogs */
#define QGP_nALLOWCUSTOMIZATION      2165 /* The end user may customise. */
#define QGP_nALLOWEXPORTING          2170 /* The end user may export and print. */
#define QGP_nALLOWMAXIMIZATION       2175 /* The end user may maximise. */
#define QGP_nUSEMODALDIALOGS         2978 /* Dialogs are modal. */
#define QGP_nDIALOGSTOPMOST          2979 /* Modeless dialogs stay on top. */
#define QGP_nCLOSEDIALOGONDEACTIVATE 2980 /* They close when deactivated. */
#define QGP_nMODALDIALOG             2220 /* A modal dialog of the chart is running. */
#define QGP_nDIALOGSETTING           2160 /* Handed to the print and text-export dialogs. */
#define QGP_nCUSTOMIZATIONRESULT     2981 /* The button that closed the customisation. */
#define QGP_nNOHELP                  2922 /* The Help buttons are hidden. */
#define QGP_szHELPFILENAME           2923 /* Up to 64 characters. */
#define QGP_nALLOWGENERALPAGE        2930 /* The General page is offered. */
#define QGP_nALLOWPLOTPAGE           2931 /* The Plot, Slices or More page. */
#define QGP_nALLOWSUBSETSPAGE        2932 /* The Subsets page; x/y graphs only. */
#define QGP_nALLOWPOINTSPAGE         2933 /* The Points page; the graph only. */
#define QGP_nALLOWFONTPAGE           2934 /* The Font page. */
#define QGP_nALLOWCOLORPAGE          2935 /* The Color page. */
#define QGP_nALLOWSTYLEPAGE          2936 /* The Style page. */
#define QGP_nALLOWAXISPAGE           2937 /* The Axis page. */
#define QGP_nALLOWGRAPHTABLEOPTIONS  3422 /* The graph and table choices are offered. */

/* Exporting and printing */
#define QGP_nEXPORTFORMAT         2108 /* The dialog's first choice: QGEF_. */
#define QGP_nEXPORTDESTINATION    2109 /* Likewise: QGED_. */
#define QGP_nEXPORTUNITS          2112 /* Likewise: QGEU_. */
#define QGP_szEXPORTFILENAME      2111 /* Its file name, up to 99 characters. */
#define QGP_szEXPORTWIDTH         2113 /* Its width, as text. */
#define QGP_szEXPORTHEIGHT        2114 /* Its height, as text. */
#define QGP_nPNGTRANSPARENT       2683 /* PNG images have a transparent colour. */
#define QGP_dwPNGTRANSPARENTCOLOR 2684 /* That colour. */
#define QGP_nPNGINTERLACE         2685 /* PNG images are interlaced. */
#define QGP_nJPEGQUALITY          2686 /* JPEG quality, up to 100. */
#define QGP_nPRINTORIENTATION     2150 /* A QGPO_ value. */
#define QGP_nOPTION2705           2705 /* How the print dialog chooses the viewing style. */

#endif
