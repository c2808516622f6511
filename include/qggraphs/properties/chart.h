/* The properties of what every kind of chart shows: data, titles, fonts, colours, legend and tables. */
#ifndef QGGRAPHS_PROPERTIES_CHART_H
#define QGGRAPHS_PROPERTIES_CHART_H

/* Data */
#define QGP_nOBJECTTYPE            2100 /* A QGO_ value; read only. */
#define QGP_nSUBSETS               2115 /* Rows of data, at least 1. */
#define QGP_nPOINTS                2120 /* Values in each subset, at least 1. */
#define QGP_nDATAORIENTATION       2636 /* Order of the data arrays: QGDO_. */
#define QGP_faXDATA                2135 /* X values; a pie's slice values. */
#define QGP_faYDATA                2140 /* Y values; 1.0 explodes a pie's slice. */
#define QGP_faZDATA                2900 /* Z values: depth, contours, bubbles, bar bases. */
#define QGP_szaSUBSETLABELS        2125 /* The name of each subset. */
#define QGP_szaPOINTLABELS         2130 /* The name of each point. */
#define QGP_nDATAPRECISION         2425 /* Decimals of the numbers, up to the maximum. */
#define QGP_nUSERDATAPRECISION     2430 /* The end user's copy. */
#define QGP_nMAXDATAPRECISION      2431 /* The most decimals offered and accepted. */
#define QGP_nSCALEDATABYPOWEROFTEN 2942 /* The data themselves are scaled by the power of ten. */
#define QGP_szUNITPREFIXES         2986 /* Letters for 1e-12..1e12, separated by blanks. */

/* Titles. A title may have left, centre and right parts, split by the delimiter. */
#define QGP_szMAINTITLE          2105 /* Up to 255 characters. */
#define QGP_szSUBTITLE           2110 /* Up to 255 characters. */
#define QGP_szaMULTISUBTITLES    2630 /* Further lines under the subtitle. */
#define QGP_szaMULTIBOTTOMTITLES 2631 /* Lines at the bottom. */
#define QGP_nCUSTOMMENUDELIMITER 2950 /* The character that splits menu and other texts. */

/* The settings that the end user may change have a host copy and a USER copy */
#define QGP_nUSEUSERSETTINGS       2225 /* The USER copies are in force. */
#define QGP_nCUSTOMIZEHOSTSETTINGS 2921 /* The end user's changes go into the host copies. */
#define QGP_nCHANGEDBYUSER         2215 /* Set when the end user changes the chart. */

/* Style */
#define QGP_nVIEWINGSTYLE       2230 /* A QGVS_ value. */
#define QGP_nUSERVIEWINGSTYLE   2235 /* The end user's copy. */
#define QGP_nMONOWITHSYMBOLS    2145 /* The monochrome key chooses symbols too. */
#define QGP_nDATASHADOWS        2240 /* A QGDS_ value. */
#define QGP_nUSERDATASHADOWS    2245 /* The end user's copy. */
#define QGP_nBORDERSTYLE        2943 /* A QGBS_ value. */
#define QGP_nQUICKSTYLE         2672 /* QGQS_; setting it rewrites colours and border. */
#define QGP_nBITMAPGRADIENTMODE 2703 /* Quick styles use bitmaps and gradients. */
#define QGP_nNOCLIPPING         2944 /* Data may be drawn outside the graph rectangle. */
#define QGP_nNOSYMBOLALIGN      2972 /* Symbols are not nudged onto whole pixels. */
#define QGP_nLEFTMARGIN         2982 /* Percent of the font height, -10000..10000. */
#define QGP_nRIGHTMARGIN        2983 /* Likewise. */
#define QGP_nTOPMARGIN          2984 /* Percent of the font width, -10000..10000. */
#define QGP_nBOTTOMMARGIN       2985 /* Likewise. */

/* Colours. Note that DESKFORE fills the desk and DESKBACK writes on it. */
#define QGP_dwDESKFORECOLOR  2320 /* Desk fill. */
#define QGP_dwDESKBACKCOLOR  2325 /* Desk text. */
#define QGP_dwSHADOWCOLOR    2330 /* Shadows. */
#define QGP_dwGRAPHFORECOLOR 2335 /* Graph lines and text. */
#define QGP_dwGRAPHBACKCOLOR 2340 /* Graph fill. */
#define QGP_dwTABLEFORECOLOR 2345 /* Table text. */
#define QGP_dwTABLEBACKCOLOR 2350 /* Table fill. */

/* The end user's copy */
#define QGP_dwUSERDESKFORECOLOR  2355 /* User: desk fill. */
#define QGP_dwUSERDESKBACKCOLOR  2360 /* User: desk text. */
#define QGP_dwUSERSHADOWCOLOR    2365 /* User: shadows. */
#define QGP_dwUSERGRAPHFORECOLOR 2370 /* User: graph lines and text. */
#define QGP_dwUSERGRAPHBACKCOLOR 2375 /* User: graph fill. */
#define QGP_dwUSERTABLEFORECOLOR 2380 /* User: table text. */
#define QGP_dwUSERTABLEBACKCOLOR 2385 /* User: table fill. */

/* The colours of the monochrome viewing styles */
#define QGP_dwMONODESKFORECOLOR  2250 /* Mono: desk fill. */
#define QGP_dwMONODESKBACKCOLOR  2255 /* Mono: desk text. */
#define QGP_dwMONOSHADOWCOLOR    2260 /* Mono: shadows. */
#define QGP_dwMONOGRAPHFORECOLOR 2265 /* Mono: graph lines and text. */
#define QGP_dwMONOGRAPHBACKCOLOR 2270 /* Mono: graph fill. */
#define QGP_dwMONOTABLEFORECOLOR 2275 /* Mono: table text. */
#define QGP_dwMONOTABLEBACKCOLOR 2280 /* Mono: table fill. */

/* The end user's copy */
#define QGP_dwUSERMONODESKFORECOLOR  2285 /* User mono: desk fill. */
#define QGP_dwUSERMONODESKBACKCOLOR  2290 /* User mono: desk text. */
#define QGP_dwUSERMONOSHADOWCOLOR    2295 /* User mono: shadows. */
#define QGP_dwUSERMONOGRAPHFORECOLOR 2300 /* User mono: graph lines and text. */
#define QGP_dwUSERMONOGRAPHBACKCOLOR 2305 /* User mono: graph fill. */
#define QGP_dwUSERMONOTABLEFORECOLOR 2310 /* User mono: table text. */
#define QGP_dwUSERMONOTABLEBACKCOLOR 2315 /* User mono: table fill. */

/* The colours in force after reinitialisation; read only */
#define QGP_dwWORKINGDESKFORECOLOR  2390 /* In force: desk fill. */
#define QGP_dwWORKINGDESKBACKCOLOR  2395 /* In force: desk text. */
#define QGP_dwWORKINGSHADOWCOLOR    2400 /* In force: shadows. */
#define QGP_dwWORKINGGRAPHFORECOLOR 2405 /* In force: graph lines and text. */
#define QGP_dwWORKINGGRAPHBACKCOLOR 2410 /* In force: graph fill. */
#define QGP_dwWORKINGTABLEFORECOLOR 2415 /* In force: table text. */
#define QGP_dwWORKINGTABLEBACKCOLOR 2420 /* In force: table fill. */

/* Subset styles */
#define QGP_dwaSUBSETCOLORS     2190 /* The colour of each subset; see also QGCELL_. */
#define QGP_dwaSUBSETMONOCOLORS 2195 /* The same for the monochrome styles. */
#define QGP_naSUBSETHATCH       2940 /* The HS_ hatch of each subset or slice. */
#define QGP_dwHATCHBACKCOLOR    2941 /* Behind hatches; QGCOLOR_AUTO is the graph fill. */

/* Fonts */
#define QGP_nFONTSIZE               2435 /* A QGFS_ value. */
#define QGP_nUSERFONTSIZE           2440 /* The end user's copy. */
#define QGP_nFIXEDFONTS             2938 /* Fonts keep their size when the chart is resized. */
#define QGP_nCHARSET                2927 /* The character set of every font. */
#define QGP_szMAINTITLEFONT         2445 /* Main title: face, up to 48 characters. */
#define QGP_nMAINTITLEBOLD          2450 /* Bold. */
#define QGP_nMAINTITLEITALIC        2455 /* Italic. */
#define QGP_nMAINTITLEUNDERLINE     2460 /* Underlined. */
#define QGP_szUSERMAINTITLEFONT     2465 /* User copy: face, up to 48 characters. */
#define QGP_nUSERMAINTITLEBOLD      2470 /* Bold. */
#define QGP_nUSERMAINTITLEITALIC    2475 /* Italic. */
#define QGP_nUSERMAINTITLEUNDERLINE 2480 /* Underlined. */
#define QGP_szSUBTITLEFONT          2485 /* Subtitle: face, up to 48 characters. */
#define QGP_nSUBTITLEBOLD           2490 /* Bold. */
#define QGP_nSUBTITLEITALIC         2495 /* Italic. */
#define QGP_nSUBTITLEUNDERLINE      2500 /* Underlined. */
#define QGP_szUSERSUBTITLEFONT      2505 /* User copy: face, up to 48 characters. */
#define QGP_nUSERSUBTITLEBOLD       2510 /* Bold. */
#define QGP_nUSERSUBTITLEITALIC     2515 /* Italic. */
#define QGP_nUSERSUBTITLEUNDERLINE  2520 /* Underlined. */
#define QGP_szLABELFONT             2525 /* Axes and legend: face, up to 48 characters. */
#define QGP_nLABELBOLD              2530 /* Bold. */
#define QGP_nLABELITALIC            2535 /* Italic. */
#define QGP_nLABELUNDERLINE         2540 /* Underlined. */
#define QGP_szUSERLABELFONT         2545 /* User copy: face, up to 48 characters. */
#define QGP_nUSERLABELBOLD          2550 /* Bold. */
#define QGP_nUSERLABELITALIC        2555 /* Italic. */
#define QGP_nUSERLABELUNDERLINE     2560 /* Underlined. */
#define QGP_szTABLEFONT             2565 /* Data table: face, up to 48 characters. */
#define QGP_szUSERTABLEFONT         2570 /* The end user's copy. */
#define QGP_fFONTSCALE              2634 /* Factor of all texts. */
#define QGP_fTITLESCALE             2635 /* Factor of the titles. */
#define QGP_fMULTISUBTITLESCALE     2945 /* Factor of the further subtitles. */
#define QGP_fMULTIBOTTOMTITLESCALE  2946 /* Factor of the bottom titles. */
#define QGP_fAXISLABELSCALE         2947 /* Factor of axis numbers and labels. */
#define QGP_fCURSORPROMPTSCALE      2948 /* Factor of the prompt. */
#define QGP_fAXISTITLESCALE         2949 /* Factor of the axis titles. */
#define QGP_fLEGENDSCALE            3042 /* Factor of the legend. */

/* Backgrounds. Those of the graph are per axis on the graph and the scientific graph. */
#define QGP_dwDESKGRADIENTSTART  2687 /* First colour of the desk's gradient. */
#define QGP_dwDESKGRADIENTEND    2688 /* Its last colour. */
#define QGP_nDESKGRADIENTSTYLE   2689 /* A QGGR_ value. */
#define QGP_szDESKBMPFILENAME    2690 /* A BMP file, or a built-in "1700".."1710". */
#define QGP_nDESKBMPSTYLE        2691 /* A QGBM_ value. */
#define QGP_dwGRAPHGRADIENTSTART 2692 /* First colour of the graph's gradient. */
#define QGP_dwGRAPHGRADIENTEND   2693 /* Its last colour. */
#define QGP_nGRAPHGRADIENTSTYLE  2694 /* A QGGR_ value. */
#define QGP_szGRAPHBMPFILENAME   2695 /* A BMP file or a built-in bitmap. */
#define QGP_nGRAPHBMPSTYLE       2696 /* A QGBM_ value. */
#define QGP_dwTABLEGRADIENTSTART 2697 /* First colour of the data table's gradient. */
#define QGP_dwTABLEGRADIENTEND   2698 /* Its last colour. */
#define QGP_nTABLEGRADIENTSTYLE  2699 /* A QGGR_ value. */
#define QGP_szTABLEBMPFILENAME   2700 /* A BMP file or a built-in bitmap. */
#define QGP_nTABLEBMPSTYLE       2701 /* A QGBM_ value. */

/* Legend */
#define QGP_nSHOWLEGEND          2666 /* The legend is drawn. */
#define QGP_nLEGENDLOCATION      3082 /* A QGLL_ value. */
#define QGP_nLEGENDSTYLE         2975 /* A QGLS_ value. */
#define QGP_naSUBSETSINLEGEND    2624 /* The subsets listed; empty lists all. */
#define QGP_naEXTRALEGENDTYPE    2625 /* The QGST_ sample of each extra entry. */
#define QGP_szaEXTRALEGENDTEXT   2626 /* Its text. */
#define QGP_dwaEXTRALEGENDCOLOR  2627 /* Its colour. */
#define QGP_nSIMPLELINESAMPLES   2973 /* Line samples are pen lines, not bars. */
#define QGP_nSIMPLESYMBOLSAMPLES 2974 /* Symbol samples have no box. */

/* Placing labels */
#define QGP_naANGLES           2321 /* Directions tried for a text, in degrees. */
#define QGP_nANGLEINDEX        2322 /* Limit on the rounds of that search. */
#define QGP_naAVOIDSUBSETLINES 2323 /* Per subset: labels keep off its line. */

/* Table annotations. The TA properties address the working table; its cells run row by row. */
#define QGP_nSHOWTABLEANNOTATIONS 2665 /* Master switch of all tables. */
#define QGP_nWORKINGTABLE         2977 /* 0..19; other values are ignored. */
#define QGP_nTASHOW               2968 /* The table is drawn. */
#define QGP_nTAROWS               2951 /* Number of rows. */
#define QGP_nTACOLUMNS            2952 /* Number of columns. */
#define QGP_nTAHEADERROWS         2957 /* Leading rows that are headings. */
#define QGP_nTAHEADERCOLUMN       2958 /* The first column is a heading outside the frame. */
#define QGP_nTAHEADERORIENTATION  2960 /* QGHO_, for a single heading row. */
#define QGP_nTALOCATION           2961 /* A QGTL_ value. */
#define QGP_nTADRAWPASS           2966 /* Place beside an axis; plus 100 shares the last band. */
#define QGP_nTABORDERSTYLE        2962 /* A QGBS_ value. */
#define QGP_dwTABACKCOLOR         2963 /* Fill, or QGCOLOR_INHERIT. */
#define QGP_dwTATEXTCOLOR         2964 /* Text, or QGCOLOR_INHERIT. */
#define QGP_nTATEXTSIZE           2965 /* Percent of the chart's font. */
#define QGP_szTAFONT              2970 /* Face, up to 48 characters. */
#define QGP_szaTATEXT             2954 /* The text of each cell. */
#define QGP_naTATYPE              2953 /* 0 for text, else the cell's QGST_ sample. */
#define QGP_dwaTACOLORS           2955 /* The colour of each cell. */
#define QGP_szaTACELLFONT         2971 /* The face of each cell. */
#define QGP_naTAJUSTIFICATION     2969 /* The QGTJ_ alignment of each cell. */
#define QGP_naTAHOTSPOT           2956 /* Whether each cell is a hot spot. */
#define QGP_naTACOLUMNWIDTH       2959 /* The width of each column in characters. */

/* Kept and stored with the chart, without any effect */
#define QGP_nRESERVED2616 2616 /* Reserved. */
#define QGP_nRESERVED2638 2638 /* Reserved. */
#define QGP_nRESERVED2678 2678 /* Reserved. */
#define QGP_nRESERVED2928 2928 /* Reserved. */
#define QGP_nRESERVED2976 2976 /* Reserved. */
#define QGP_nTARESERVED   2967 /* Reserved, per table. */

#endif
