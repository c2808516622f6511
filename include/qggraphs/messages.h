/* What the library tells its host: notifications, private messages and diagnostics. */
#ifndef QGGRAPHS_MESSAGES_H
#define QGGRAPHS_MESSAGES_H

/* Notifications: the high word of wParam in a WM_COMMAND sent to the chart's parent. The low word is the
 * control identifier, lParam the chart. The host may call any function of the library from inside one. */
#define QGWN_CURSORMOVED        3953 /* The data cursor is on another subset or point. */
#define QGWN_LBUTTONDOWN        3954 /* Left button pressed; the hot spot has been tested. */
#define QGWN_LBUTTONDBLCLK      3955 /* Left double-click; the hot spot has been tested. */
#define QGWN_SETFOCUS           3956 /* The chart received the keyboard focus. */
#define QGWN_KILLFOCUS          3957 /* The chart lost the keyboard focus. */
#define QGWN_REINITIALIZED      3961 /* The working settings were renewed. Goes to the host window, if any. */
#define QGWN_ZOOMED             3966 /* A zoom box was applied. */
#define QGWN_UNDOZOOM           3967 /* The zoom was undone. */
#define QGWN_RBUTTONDOWN        3968 /* Right button pressed. */
#define QGWN_MOUSEMOVE          3969 /* The mouse moved; see QGP_naMOUSEPOSITION. */
#define QGWN_RBUTTONDBLCLK      3970 /* Right double-click. */
#define QGWN_LBUTTONUP          3971 /* Left button released. */
#define QGWN_RBUTTONUP          3972 /* Right button released. */
#define QGWN_CURSORKEY          3973 /* A key moved the data cursor; the host may place it elsewhere. */
#define QGWN_CUSTOMIZATION      3974 /* The customisation dialog applied changes. */
#define QGWN_POPUPMENUCHANGE    3975 /* The popup menu changed a setting. */
#define QGWN_KEYDOWN            3976 /* A key went down; see QGP_naKEYDOWNDATA. */
#define QGWN_AXISRESIZE         3977 /* The separator between stacked axes was dragged. */
#define QGWN_AXISRESIZEPROPERTY 3978 /* The same, and QGP_faMULTIAXESPROPORTIONS was updated. */
#define QGWN_CUSTOMAXISLABEL    3979 /* The host may rewrite QGP_naCUSTOMAXISLABEL. */
#define QGWN_CUSTOMMENU         3980 /* A custom item was chosen; see QGP_nLASTCUSTOMMENU. */
#define QGWN_HSCROLL            3981 /* About to scroll; see QGP_nSCROLLCODE. Goes to the host window, if any. */
#define QGWN_VSCROLL            3982 /* The same for the vertical bar. */

/* Private window messages. */
#define QGWM_COLORPICKED 1524 /* From a colour swatch to its dialog page. */
#define QGWM_PAGELAYOUT  3958 /* Host to chart: move to QGP_naWINDOWRECT, scaled to the parent. */
#define QGWM_INVALIDATE  3962 /* To the host window: repaint the image RECT at lParam, or all if 0. */
#define QGWM_ADDFONTFACE 3963 /* From the font enumeration to the font page. */
#define QGWM_PAGEPRINTED 3965 /* From the print job to its progress dialog. */

/* Diagnostics, written to the debugger output while QGP_nDEBUGOUTPUT is set. */
#define QGERR_CREATEOBJECT     50002 /* The chart's window could not be set up. */
#define QGERR_PAGEWIDTHZERO    50003 /* QGWM_PAGELAYOUT with a page of no width. */
#define QGERR_PAGEHEIGHTZERO   50004 /* QGWM_PAGELAYOUT with a page of no height. */
#define QGERR_EXPORTDIMENSION  50005 /* A metafile, print or OLE size is out of range. */
#define QGERR_EXPORTASPECT     50006 /* An export is too wide or too tall. */
#define QGERR_NORASTER         50007 /* The screen is not a raster display. */
#define QGERR_OBJECTSLEFT      50008 /* Charts were still alive when the library was unloaded. */
#define QGERR_INVALIDHANDLE    50009 /* The handle is not a chart's. */
#define QGERR_NULLDATA         50010 /* A setter was given no data. */
#define QGERR_NULLDESTINATION  50011 /* A getter was given no destination. */
#define QGERR_UNKNOWNPROPERTY  50012 /* The identifier is not for this chart or this function. */
#define QGERR_MEMORYEXCEPTION  50013 /* Memory ran out while a property was set. */
#define QGERR_CREATEARGS       50014 /* QGcreate without a rectangle or a control identifier. */
#define QGERR_CREATETYPE       50015 /* QGcreate with an unknown object type. */
#define QGERR_LOADARG          50016 /* QGload without a block. */
#define QGERR_STOREARG         50017 /* QGstore with a null pointer or a size above 65535. */
#define QGERR_RESETACTION      50018 /* An unknown kind of rebuild was asked for. */
#define QGERR_NULLFILENAME     50019 /* An export to a file without a name. */
#define QGERR_BITMAPDIMENSION  50020 /* A bitmap, JPEG or PNG size is out of range. */
#define QGERR_INVALIDDATA      50021 /* The data cannot be charted. */
#define QGERR_WRONGTYPE        50022 /* The handle is of another kind of chart. */
#define QGERR_FORCEGRAPH       50023 /* A build reinitialised a changed graph first. */
#define QGERR_FORCESGRAPH      50024 /* The same for a scientific or polar graph. */
#define QGERR_FORCEPIE         50025 /* The same for a pie chart or a 3-D graph. */
#define QGERR_FORCEREINITRESET 50026 /* A paint reinitialised and rebuilt a changed chart. */
#define QGERR_FORCERESET       50027 /* A paint rebuilt an image that was out of date. */
#define QGERR_RANDOMSUBSET     50028 /* A list of subsets to graph names a missing subset. */
#define QGERR_RANDOMPOINT      50029 /* A list of points to graph names a missing point. */
#define QGERR_AUTOSTATSUBSET   50030 /* QGP_naAUTOSTATSUBSETS holds an unknown code. */

/* Hot-spot kinds: HotSpotRecord.kind, with the meaning of data1 and data2. */
#define QGHS_NONE               0  /* Nothing was hit. */
#define QGHS_SUBSET             1  /* A subset label: subset. */
#define QGHS_POINT              2  /* A point or slice label: point, and on a pie the row. */
#define QGHS_GRAPH              3  /* The graph rectangle; see QGP_naGRAPHLOCATION. */
#define QGHS_TABLE              4  /* The data table: subset, point. */
#define QGHS_DATAPOINT          5  /* A data point: subset, point. */
#define QGHS_GRAPHANNOTATION    6  /* A graph annotation: index. */
#define QGHS_VERTLINEANNOTATION 7  /* The text of a vertical line annotation: index. */
#define QGHS_HORZLINEANNOTATION 8  /* The text of a horizontal line annotation: index. */
#define QGHS_YAXISANNOTATION    9  /* A Y-axis annotation: index. */
#define QGHS_XAXISANNOTATION    10 /* An X-axis annotation: index. */
#define QGHS_MAINTITLE          11 /* The main title: 0, part (0 left, 1 centre, 2 right). */
#define QGHS_SUBTITLE           12 /* The subtitle: 0, part. */
#define QGHS_MULTISUBTITLE      13 /* An extra subtitle: line, part. */
#define QGHS_MULTIBOTTOMTITLE   14 /* A bottom title: line, part. */
#define QGHS_YAXISTITLE         15 /* A Y-axis title: axis, 1 if on the right. */
#define QGHS_XAXISTITLE         16 /* An X-axis title: 1 if on top, extra axis + 1. */
#define QGHS_YAXIS              17 /* A Y axis: axis, 1 if on the right. */
#define QGHS_XAXIS              18 /* An X axis: 1 if on top, extra axis + 1. Or a separator: 0, axis below. */
#define QGHS_YAXISNUMBER        19  /* A left Y number: axis, cell of QGP_daCUSTOMGRIDCELLS. */
#define QGHS_RYAXISNUMBER       20  /* A right Y number: axis, cell. */
#define QGHS_XAXISNUMBER        21  /* A bottom X number: 0, cell. */
#define QGHS_TXAXISNUMBER       22  /* A top X number: 0, cell. */
#define QGHS_TABLEANNOTATION    23  /* Plus the table 0..19. A cell: row, column. */
#define QGHS_OTHERSLICE         999 /* Not a kind: data1 of the pie's slice of grouped values. */

/* Axis kinds: CustomAxisLabel.axisKind. */
#define QGAK_LEFTY  0 /* A left Y axis. */
#define QGAK_RIGHTY 1 /* A right Y axis. */
#define QGAK_X      2 /* The bottom X axis. */
#define QGAK_TOPX   3 /* The top X axis. */
#define QGAK_3DX    0 /* The X axis of the 3-D graph. */
#define QGAK_3DY    1 /* Its Y axis. */
#define QGAK_3DZ    2 /* Its Z axis. */

#endif
