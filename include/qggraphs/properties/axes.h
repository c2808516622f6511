/* The properties of axes and grids. The 3-D graph takes those that QGValidateProperty accepts. */
#ifndef QGGRAPHS_PROPERTIES_AXES_H
#define QGGRAPHS_PROPERTIES_AXES_H

/* Up to six stacked axes. The Y and RY properties address the working axis. */
#define QGP_nWORKINGAXIS             3006 /* 0..5; other values are clamped. */
#define QGP_naMULTIAXESSUBSETS       3001 /* The number of subsets on each axis. */
#define QGP_faMULTIAXESPROPORTIONS   3007 /* Each axis's share of the height. */
#define QGP_faWORKINGAXESPROPORTIONS 3131 /* The shares in force, as dragged by the end user. */
#define QGP_naEXTRALEGENDSUBSETS     3059 /* The number of axes in each overlapping group. */
#define QGP_nMULTIAXISSTYLE          3149 /* A QGMA_ value. */
#define QGP_nMULTIAXISSEPARATORSIZE  3153 /* Gap between axes, percent of the font height. */
#define QGP_nAXISSEPARATORLINE       3803 /* A QGSL_ value; on the polar graph, the angle of zero. */
#define QGP_nAXISSEPARATORLINEALT    3046 /* The same value. */
#define QGP_nALLOWAXISRESIZE         3111 /* The end user may drag the separators. */
#define QGP_nSEVERALAXES             3065 /* Subset scrolling is off; set with several axes. */
#define QGP_szaAXISTEXTS             3150 /* Texts kept and stored for the working axis. */

/* Left Y axis */
#define QGP_szYAXISLABEL         3005 /* The title. */
#define QGP_nSHOWYAXIS           3027 /* A QGAS_ value. */
#define QGP_dwYAXISCOLOR         3036 /* Numbers and title, or QGCOLOR_INHERIT. */
#define QGP_nYAXISSCALECONTROL   3045 /* A QGAC_ value. */
#define QGP_nMANUALSCALECONTROLY 3050 /* A QGSC_ value. */
#define QGP_dMANUALMINY          3055 /* The manual minimum. */
#define QGP_dMANUALMAXY          3060 /* The manual maximum. */
#define QGP_nMANUALYAXISGRID     3262 /* The next two set the spacing. */
#define QGP_dMANUALYAXISLINE     3263 /* Between grid lines. */
#define QGP_dMANUALYAXISTICK     3264 /* Between ticks. */
#define QGP_nYAXISTICKMARKS      3106 /* A QGTM_ value. */
#define QGP_nEXTENDYTICKS        3043 /* Ticks reach across the graph. */
#define QGP_nMANUALYPOWEROFTEN   3035 /* Exponent of the numbers; 0 is automatic. */
#define QGP_nYPOWEROFTEN         3040 /* The exponent in force. */
#define QGP_nNEGATEYNUMBERS      3033 /* Numbers are shown negated. */
#define QGP_szYNUMBERTEXT        3071 /* Text before and after each number, delimited. */
#define QGP_nCUSTOMGRIDNUMBERS   3160 /* The host is asked for each number. */
#define QGP_dZOOMMINY            3284 /* The low end while zoomed. */
#define QGP_dZOOMMAXY            3285 /* The high end while zoomed. */
#define QGP_nDECADEGRIDY         3093 /* 1 steps and numbers in fractions. */
#define QGP_nYSCALEPERCENT       3143 /* The data fill this percent of the axis; 0 is off. */
#define QGP_nYSCALEOFFSET        3144 /* They start this percent up. */
#define QGP_dSTACKEDMAXOVERRIDE  3406 /* Manual maximum of stacked data; 0 is automatic. */
#define QGP_dSTACKEDMINOVERRIDE  3418 /* Their manual minimum; 0 is automatic. */

/* Right Y axis */
#define QGP_szRYAXISLABEL            3255 /* The title. */
#define QGP_nSHOWRYAXIS              3028 /* A QGAS_ value. */
#define QGP_dwRYAXISCOLOR            3037 /* Numbers and title, or QGCOLOR_INHERIT. */
#define QGP_nRYAXISSCALECONTROL      3230 /* A QGAC_ value. */
#define QGP_nMANUALSCALECONTROLRY    3240 /* A QGSC_ value. */
#define QGP_dMANUALMINRY             3245 /* The manual minimum. */
#define QGP_dMANUALMAXRY             3250 /* The manual maximum. */
#define QGP_nMANUALRYAXISGRID        3265 /* The next two set the spacing. */
#define QGP_dMANUALRYAXISLINE        3266 /* Between grid lines. */
#define QGP_dMANUALRYAXISTICK        3267 /* Between ticks. */
#define QGP_nRYAXISTICKMARKS         3107 /* A QGTM_ value. */
#define QGP_nEXTENDRYTICKS           3044 /* Ticks reach across the graph. */
#define QGP_nMANUALRYPOWEROFTEN      3235 /* Exponent of the numbers; 0 is automatic. */
#define QGP_nRYPOWEROFTEN            3256 /* The exponent in force. */
#define QGP_nNEGATERYNUMBERS         3034 /* Numbers are shown negated. */
#define QGP_szRYNUMBERTEXT           3072 /* Text before and after each number, delimited. */
#define QGP_nCUSTOMGRIDNUMBERSRY     3161 /* The host is asked for each number. */
#define QGP_dZOOMMINRY               3073 /* The low end while zoomed. */
#define QGP_dZOOMMAXRY               3074 /* The high end while zoomed. */
#define QGP_nDECADEGRIDRY            3094 /* 1 steps and numbers in fractions. */
#define QGP_nRYSCALEPERCENT          3145 /* The data fill this percent of the axis. */
#define QGP_nRYSCALEOFFSET           3146 /* They start this percent up. */
#define QGP_nRYAXISCOMPARISONSUBSETS 3225 /* The axis's last subsets that plot against it. */
#define QGP_nFORCERIGHTYAXIS         3286 /* It is shown even without subsets. */

/* X axis */
#define QGP_szXAXISLABEL         3000 /* The title. */
#define QGP_nSHOWXAXIS           3029 /* A QGAS_ value. */
#define QGP_dwXAXISCOLOR         3038 /* Numbers and title, or QGCOLOR_INHERIT. */
#define QGP_nXAXISSCALECONTROL   3610 /* A QGAC_ value. */
#define QGP_nMANUALSCALECONTROLX 3615 /* A QGSC_ value. */
#define QGP_dMANUALMINX          3620 /* The manual minimum. */
#define QGP_dMANUALMAXX          3625 /* The manual maximum. */
#define QGP_nMANUALXAXISGRID     3644 /* The next two set the spacing. */
#define QGP_dMANUALXAXISLINE     3645 /* Between grid lines. */
#define QGP_dMANUALXAXISTICK     3646 /* Between ticks. */
#define QGP_nXAXISTICKMARKS      3108 /* A QGTM_ value. */
#define QGP_nEXTENDXTICKS        3078 /* Ticks reach across the graph. */
#define QGP_nMANUALXPOWEROFTEN   3600 /* Exponent of the numbers; 0 is automatic. */
#define QGP_nXPOWEROFTEN         3605 /* The exponent in force. */
#define QGP_nINVERTEDXAXIS       3674 /* The axis runs in reverse. */
#define QGP_szXNUMBERTEXT        3678 /* Text before and after each number, delimited. */
#define QGP_nCUSTOMGRIDNUMBERSX  3163 /* The host is asked for each number. */
#define QGP_dZOOMMINX            3248 /* The low end while zoomed. */
#define QGP_dZOOMMAXX            3249 /* The high end while zoomed. */
#define QGP_nSTATIONNUMBERS      3655 /* Numbers are written as stations: 12+34.5. */

/* Top X axis */
#define QGP_szTXAXISLABEL            3667 /* The title. */
#define QGP_nSHOWTXAXIS              3676 /* A QGAS_ value. */
#define QGP_dwTXAXISCOLOR            3677 /* Numbers and title, or QGCOLOR_INHERIT. */
#define QGP_nTXAXISSCALECONTROL      3662 /* A QGAC_ value. */
#define QGP_nMANUALSCALECONTROLTX    3664 /* A QGSC_ value. */
#define QGP_dMANUALMINTX             3665 /* The manual minimum. */
#define QGP_dMANUALMAXTX             3666 /* The manual maximum. */
#define QGP_nMANUALTXAXISGRID        3669 /* The next two set the spacing. */
#define QGP_dMANUALTXAXISLINE        3670 /* Between grid lines. */
#define QGP_dMANUALTXAXISTICK        3671 /* Between ticks. */
#define QGP_nTXAXISTICKMARKS         3689 /* A QGTM_ value. */
#define QGP_nEXTENDTXTICKS           3079 /* Ticks reach across the graph. */
#define QGP_nMANUALTXPOWEROFTEN      3663 /* Exponent of the numbers; 0 is automatic. */
#define QGP_nTXPOWEROFTEN            3668 /* The exponent in force. */
#define QGP_nINVERTEDYAXIS           3675 /* The top X axis runs in reverse. */
#define QGP_szTXNUMBERTEXT           3679 /* Text before and after each number, delimited. */
#define QGP_nCUSTOMGRIDNUMBERSTX     3695 /* The host is asked for each number. */
#define QGP_dZOOMMINTX               3697 /* The low end while zoomed. */
#define QGP_dZOOMMAXTX               3698 /* The high end while zoomed. */
#define QGP_nTXAXISCOMPARISONSUBSETS 3661 /* The last subsets that plot against it. */
#define QGP_nFORCETOPXAXIS           3672 /* It is shown even without subsets. */

/* Extra X axes of the scientific graph, chosen by working axis 0..4 */
#define QGP_naEXTRAXAXIS  3693 /* The ExtraAxisRecord below the graph. */
#define QGP_naEXTRATXAXIS 3694 /* The one above it. */

/* Z axis of the 3-D graph; the limits and spacing also serve the scientific graph's contours */
#define QGP_szZAXISLABEL         4000 /* The title. */
#define QGP_nSHOWZAXIS           4018 /* A QGAS_ value. */
#define QGP_dwZAXISCOLOR         4017 /* Numbers and title, or QGCOLOR_INHERIT. */
#define QGP_nMANUALSCALECONTROLZ 3684 /* A QGSC_ value. */
#define QGP_dMANUALMINZ          3682 /* The manual minimum. */
#define QGP_dMANUALMAXZ          3683 /* The manual maximum. */
#define QGP_nMANUALZAXISGRID     4019 /* The next two set the spacing. */
#define QGP_dMANUALZAXISLINE     4020 /* Between grid lines. */
#define QGP_dMANUALZSPACING      3685 /* Between ticks, or between contour levels. */
#define QGP_nZAXISOPTION         4021 /* Ticks reach across the floor. */
#define QGP_nMANUALZPOWEROFTEN   4051 /* Exponent of the numbers; 0 is automatic. */
#define QGP_nZPOWEROFTEN         4052 /* The exponent in force. */
#define QGP_nINVERTEDZAXIS       4023 /* The axis runs in reverse. */
#define QGP_nZAXISSWITCH         4055 /* The host is asked for each number. */

/* All axes */
#define QGP_nSWAPYAXES            3026 /* The left and right Y axes change sides. */
#define QGP_nSWAPXAXES            3673 /* The bottom and top X axes change sides. */
#define QGP_nAUTOPOWEROFTEN       3057 /* Large numbers may get a power of ten. */
#define QGP_nXRANGEMARGIN         3063 /* Percent added to automatic ranges. */
#define QGP_nAUTOSCALEVISIBLEDATA 3175 /* Ranges follow the visible data only. */
#define QGP_nAXISNUMBERSWITCH     3092 /* Grid and contours start at the minimum itself. */
#define QGP_nLOGOPTION            3009 /* Logarithmic numbers are in exponent form. */
#define QGP_nMINLOGLABELSPACING   3101 /* From this many decades on, no minor ticks. */
#define QGP_nROTATEDYAXISNUMBERS  3113 /* Y numbers are turned by 90 degrees. */
#define QGP_nYTITLESWITHNUMBERS   3121 /* Y titles stand with the numbers. */
#define QGP_naCUSTOMAXISLABEL     3162 /* The CustomAxisLabel being offered. */

/* Grid */
#define QGP_nGRIDLINECONTROL     3100 /* A QGGL_ value. */
#define QGP_nUSERGRIDLINECONTROL 3105 /* The end user's copy. */
#define QGP_nGRIDINFRONT         3110 /* The grid is drawn over the data. */
#define QGP_nUSERGRIDINFRONT     3115 /* The end user's copy. */
#define QGP_nGRIDSTYLE           3032 /* A QGGS_ value. */
#define QGP_nGRIDPENSTYLE        3158 /* A QGPS_ value. */
#define QGP_dwGRIDPENCOLOR       3159 /* Grid and slice outlines, or QGCOLOR_INHERIT. */

/* Room round the graph, in units of the font */
#define QGP_dROOMFACTOR1      3117 /* To the left. */
#define QGP_dROOMFACTOR2      3118 /* To the right. */
#define QGP_dROOMFACTOR3      3119 /* For the Y numbers. */
#define QGP_dROOMFACTOR4      3171 /* Between a Y axis and its numbers. */
#define QGP_dROOMFACTOR5      3172 /* For the X numbers. */
#define QGP_dROOMFACTOR6      3173 /* Between an X axis and its numbers. */
#define QGP_fGRAPHASPECT      3124 /* Fixes the graph's proportions; 0 is free. */
#define QGP_naGRAPHRECTPIXELS 3049 /* RECT of the graph in client pixels; read only. */
#define QGP_naAXISRECTPIXELS  3051 /* RECT of the working axis's region; read only. */

/* Point labels and data table of the graph */
#define QGP_nPOINTLABELORIENTATION     3345 /* A QGLO_ value. */
#define QGP_nPOINTLABELORIENTATIONALT  3654 /* The same value. */
#define QGP_nUSERPOINTLABELORIENTATION 3350 /* The end user's copy. */
#define QGP_nPOINTLABELSREADUP         3257 /* Vertical labels read upwards. */
#define QGP_nPOINTLABELTHRESHOLD       3405 /* With fewer points, each is labelled. */
#define QGP_nPOINTLABELTARGET          3404 /* With more, about this many are. */
#define QGP_naPOINTLABELSTEPS          3403 /* The steps between labels to choose from. */
#define QGP_nLAYOUTOPTION              3417 /* Points by which the stepped labels are shifted. */
#define QGP_szLONGESTPOINTLABEL        3409 /* Measured in place of all the labels. */
#define QGP_nGRAPHTABLEMODE            3355 /* A QGGT_ value. */
#define QGP_nUSERGRAPHTABLEMODE        3360 /* The end user's copy. */
#define QGP_nTABLEWHAT                 3365 /* A QGTW_ value. */
#define QGP_nUSERTABLEWHAT             3370 /* The end user's copy. */
#define QGP_szLARGESTTABLEVALUE        3410 /* Measured in place of all the values. */
#define QGP_nTABLEPOWEROFTEN           3421 /* Table values are written like their axis's numbers. */

/* Dates */
#define QGP_nDATETIMEMODE     3018 /* A QGSD_ value. */
#define QGP_nDATEDATAINTERVAL 3096 /* Minutes between generated dates, or QGDI_. */
#define QGP_nDATEPOINTSPERDAY 3097 /* Generated dates in each day. */
#define QGP_nSKIPWEEKENDS     3423 /* Generated dates skip the weekend. */
#define QGP_nSESSIONTIMEAXIS  3687 /* The axis shows only the daily session. */
#define QGP_dSESSIONSTART     3098 /* Its start, as a fraction of the day. */
#define QGP_dSESSIONEND       3099 /* Its end. */
#define QGP_nDAYLIGHTSAVING   3112 /* Labels follow the daylight-saving rule. */
#define QGP_naDAYLIGHTSTART   3127 /* DateTimeRecord: month, week, hour, day of the week in minute. */
#define QGP_naDAYLIGHTEND     3128 /* The same for its end. */
#define QGP_nSHOWSECONDS      3129 /* Prompts and labels show seconds. */
#define QGP_nHOURLABELRULEA   3133 /* Rows of date labels; 2 keeps days out of the hours. */
#define QGP_nHOURLABELRULEB   3134 /* A QGHOUR_ value. */
#define QGP_nDAYLABELTYPE     3135 /* A QGDAY_ value. */
#define QGP_nMONTHLABELTYPE   3136 /* A QGMONTH_ value. */
#define QGP_nYEARLABELTYPE    3137 /* A QGYEAR_ value. */

#endif
