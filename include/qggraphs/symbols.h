/* The codes of point symbols, line types, legend samples and graph annotations. */
#ifndef QGGRAPHS_SYMBOLS_H
#define QGGRAPHS_SYMBOLS_H

/* Point symbols: QGP_naSUBSETPOINTTYPES and QGP_naPOINTTYPES. */
#define QGPT_PLUS              0  /* A plus sign. */
#define QGPT_CROSS             1  /* A diagonal cross. */
#define QGPT_CIRCLE            2  /* A hollow circle. */
#define QGPT_SOLIDCIRCLE       3  /* A filled circle. */
#define QGPT_SQUARE            4  /* A hollow square. */
#define QGPT_SOLIDSQUARE       5  /* A filled square. */
#define QGPT_DIAMOND           6  /* A hollow diamond. */
#define QGPT_SOLIDDIAMOND      7  /* A filled diamond. */
#define QGPT_UPTRIANGLE        8  /* A hollow triangle, tip up. */
#define QGPT_SOLIDUPTRIANGLE   9  /* A filled triangle, tip up. */
#define QGPT_DOWNTRIANGLE      10 /* A hollow triangle, tip down. */
#define QGPT_SOLIDDOWNTRIANGLE 11 /* A filled triangle, tip down. */
#define QGPT_SMALL             12 /* Added to a shape above: its small form. */
#define QGPT_LARGE             24 /* Added to a shape above: its large form. */
#define QGPT_DASH              72 /* A horizontal dash. */
#define QGPT_PIXEL             73 /* One pixel. */
#define QGPT_ARROWUP           92 /* An arrow to the top. */
#define QGPT_ARROWUPRIGHT      93 /* An arrow to the top right. */
#define QGPT_ARROWRIGHT        94 /* An arrow to the right. */
#define QGPT_ARROWDOWNRIGHT    95 /* An arrow to the bottom right. */
#define QGPT_ARROWDOWN         96 /* An arrow to the bottom. */
#define QGPT_ARROWDOWNLEFT     97 /* An arrow to the bottom left. */
#define QGPT_ARROWLEFT         98 /* An arrow to the left. */
#define QGPT_ARROWUPLEFT       99 /* An arrow to the top left. */

/* Line types: QGP_naSUBSETLINESTYLES and the types of axis annotations. */
#define QGLT_THIN        0    /* Solid, one pixel. */
#define QGLT_DASH        1    /* Dashes. */
#define QGLT_DOT         2    /* Dots. */
#define QGLT_DASHDOT     3    /* A dash and a dot in turn. */
#define QGLT_DASHDOTDOT  4    /* A dash and two dots in turn. */
#define QGLT_MEDIUM      5    /* Solid, of the chart's thick pen width. */
#define QGLT_THICK       6    /* Twice as wide as medium. */
#define QGLT_GRIDTICK    7    /* An axis annotation drawn as a tick of the grid. */
#define QGLT_GRIDLINE    8    /* An axis annotation drawn as a line of the grid. */
#define QGLT_MEDIUMTHIN  9    /* 0.6 of medium. */
#define QGLT_MEDIUMTHICK 10   /* 1.2 of medium. */
#define QGLT_EXTRATHICK  11   /* Three times medium. */
#define QGLT_EXTRATHIN   12   /* The chart's thin pen width. */
#define QGLT_HAIRLINE    13   /* Half of that. */
#define QGLT_RIGHTAXIS   1000 /* Added for a Y-axis annotation or extra legend entry: the right axis. */

/* Samples: QGP_naEXTRALEGENDTYPE and QGP_naTATYPE. The arrows have their QGPT_ codes, and any code not
 * listed draws a filled box. */
#define QGST_BOX      0   /* A filled box; in a table annotation, a text cell. */
#define QGST_SYMBOL   1   /* Plus a QGPT_ code 0..35: that symbol. */
#define QGST_LINE     38  /* Plus a QGLT_ code 0..6: that line. */
#define QGST_WIDELINE 78  /* Plus a QGLT_ code 9..13: that line. */
#define QGST_NONE     900 /* Nothing. */

/* Graph annotations: QGP_naGRAPHANNOTATIONTYPE. Lines, shapes and text blocks take several entries. */
#define QGAT_TEXT                  0    /* The text alone. */
#define QGAT_SYMBOL                1    /* Plus a QGPT_ code 0..35: that symbol with the text. */
#define QGAT_CALLOUT               37   /* The text with a leader line to a dot. */
#define QGAT_LINETHIN              38   /* Starts a thin line. */
#define QGAT_LINEDASH              39   /* Starts a dashed line. */
#define QGAT_LINEDOT               40   /* Starts a dotted line. */
#define QGAT_LINEDASHDOT           41   /* Starts a dash-dot line. */
#define QGAT_LINEDASHDOTDOT        42   /* Starts a dash-dot-dot line. */
#define QGAT_LINEMEDIUM            43   /* Starts a medium line. */
#define QGAT_LINETHICK             44   /* Starts a thick line. */
#define QGAT_LINETO                45   /* Continues the line to this point. */
#define QGAT_FIRSTCORNER           46   /* The first corner of the next shape. */
#define QGAT_SECONDCORNER          47   /* Its opposite corner. */
#define QGAT_RECTTHIN              48   /* A thin rectangle on the corners. */
#define QGAT_RECTDASH              49   /* A dashed rectangle on the corners. */
#define QGAT_RECTDOT               50   /* A dotted rectangle on the corners. */
#define QGAT_RECTDASHDOT           51   /* A dash-dot rectangle on the corners. */
#define QGAT_RECTDASHDOTDOT        52   /* A dash-dot-dot rectangle on the corners. */
#define QGAT_RECTMEDIUM            53   /* A medium rectangle on the corners. */
#define QGAT_RECTTHICK             54   /* A thick rectangle on the corners. */
#define QGAT_RECTFILL              55   /* A filled rectangle. */
#define QGAT_ROUNDRECTTHIN         56   /* A thin rounded rectangle. */
#define QGAT_ROUNDRECTDASH         57   /* A dashed rounded rectangle. */
#define QGAT_ROUNDRECTDOT          58   /* A dotted rounded rectangle. */
#define QGAT_ROUNDRECTDASHDOT      59   /* A dash-dot rounded rectangle. */
#define QGAT_ROUNDRECTDASHDOTDOT   60   /* A dash-dot-dot rounded rectangle. */
#define QGAT_ROUNDRECTMEDIUM       61   /* A medium rounded rectangle. */
#define QGAT_ROUNDRECTTHICK        62   /* A thick rounded rectangle. */
#define QGAT_ROUNDRECTFILL         63   /* A filled rounded rectangle. */
#define QGAT_ELLIPSETHIN           64   /* A thin ellipse. */
#define QGAT_ELLIPSEDASH           65   /* A dashed ellipse. */
#define QGAT_ELLIPSEDOT            66   /* A dotted ellipse. */
#define QGAT_ELLIPSEDASHDOT        67   /* A dash-dot ellipse. */
#define QGAT_ELLIPSEDASHDOTDOT     68   /* A dash-dot-dot ellipse. */
#define QGAT_ELLIPSEMEDIUM         69   /* A medium ellipse. */
#define QGAT_ELLIPSETHICK          70   /* A thick ellipse. */
#define QGAT_ELLIPSEFILL           71   /* A filled ellipse. */
#define QGAT_DASH                  72   /* A horizontal dash. */
#define QGAT_PIXEL                 73   /* One pixel. */
#define QGAT_STARTPOLY             74   /* Starts a list of points. */
#define QGAT_ADDPOLYPOINT          75   /* Adds a point to it. */
#define QGAT_ENDPOLYGON            76   /* Adds the last point and fills the polygon. */
#define QGAT_ENDPOLYLINETHIN       77   /* Adds the last point and draws a thin polyline. */
#define QGAT_ENDPOLYLINEMEDIUM     78   /* Adds the last point and draws a medium polyline. */
#define QGAT_ENDPOLYLINETHICK      79   /* Adds the last point and draws a thick polyline. */
#define QGAT_ENDPOLYLINEDASH       80   /* Adds the last point and draws a dashed polyline. */
#define QGAT_ENDPOLYLINEDOT        81   /* Adds the last point and draws a dotted polyline. */
#define QGAT_ENDPOLYLINEDASHDOT    82   /* Adds the last point and draws a dash-dot polyline. */
#define QGAT_ENDPOLYLINEDASHDOTDOT 83   /* Adds the last point and draws a dash-dot-dot polyline. */
#define QGAT_STARTTEXT             84   /* Starts a block of text. */
#define QGAT_ADDTEXT               85   /* Adds to the block. */
#define QGAT_ENDTEXT               86   /* Draws the block at this point. */
#define QGAT_LINEMEDIUMTHIN        87   /* Starts a line of 0.6 of medium. */
#define QGAT_LINEMEDIUMTHICK       88   /* Starts a line of 1.2 of medium. */
#define QGAT_LINEEXTRATHICK        89   /* Starts a line of three times medium. */
#define QGAT_ARROWUP               92   /* An arrow to the top. */
#define QGAT_ARROWUPRIGHT          93   /* An arrow to the top right. */
#define QGAT_ARROWRIGHT            94   /* An arrow to the right. */
#define QGAT_ARROWDOWNRIGHT        95   /* An arrow to the bottom right. */
#define QGAT_ARROWDOWN             96   /* An arrow to the bottom. */
#define QGAT_ARROWDOWNLEFT         97   /* An arrow to the bottom left. */
#define QGAT_ARROWLEFT             98   /* An arrow to the left. */
#define QGAT_ARROWUPLEFT           99   /* An arrow to the top left. */
#define QGAT_KEEPOUT               103  /* Keeps labels out of the rectangle on the corners. */
#define QGAT_RIGHTAXIS             1000 /* Added to a type: against the right Y axis. */

#endif
