/* The records that cross the library's boundary. Their layout is the same on x86 and x64. */
#ifndef QGGRAPHS_RECORDS_H
#define QGGRAPHS_RECORDS_H

#include <windows.h>

/* A date and time of day; see QGcreateserialdate. The daylight-saving rules use the same record and read
   its month, day (the week), hour and minute (the day of the week, 0 for Sunday). */
typedef struct DateTimeRecord {
    int month;     /* 1..12 */
    int day;       /* from 1; in a daylight-saving rule the week of the month, 5 for the last */
    int year;      /* the year minus 1900 */
    int hour;      /* 0..23 */
    int minute;    /* 0..59; in a daylight-saving rule the day of the week */
    int second;    /* 0..59 */
    int dayOfWeek; /* 0 is Sunday */
    int dayOfYear; /* 1 is 1 January */
} DateTimeRecord;

/* A part of the image that answers to the mouse; the last one hit is QGP_naHOTSPOTDATA. */
typedef struct HotSpotRecord {
    int left, top, right, bottom; /* image units, 0..5000 */
    int kind;                     /* a QGHS_ value, which also tells what the data words are */
    int data1, data2;
} HotSpotRecord;

/* An extra X axis of the scientific graph: QGP_naEXTRAXAXIS and QGP_naEXTRATXAXIS. */
typedef struct ExtraAxisRecord {
    int size; /* of this record */
    float min, max;
    char title[64];
    float majorStep; /* between grid lines; 0 is automatic */
    float minorStep; /* between ticks */
    char format[16]; /* template of the numbers */
    int style;       /* what the axis shows; 4 and above draw no numbers */
    int reserved;
    int inverted;
    int log;
    COLORREF color; /* 1 takes the chart's own colour */
} ExtraAxisRecord;

/* One axis number offered to the host with QGWN_CUSTOMAXISLABEL: QGP_naCUSTOMAXISLABEL. */
typedef struct CustomAxisLabel {
    int axisKind;  /* a QGAK_ value */
    int axis;      /* 0..5 for the Y axes, else 0 */
    double value;  /* in data units */
    char text[48]; /* the default text; the host may write back up to 45 characters */
} CustomAxisLabel;

/* A position in the 3-D graph's world, where every axis spans -10..10 and y is vertical. */
typedef struct PolygonVertex {
    float x, y, z;
} PolygonVertex;

/* A flat polygon of the 3-D graph: QGP_aPOLYGONDATA. */
typedef struct PolygonRecord {
    PolygonVertex vertices[4];
    int vertexCount; /* 3 or 4 */
    COLORREF fill;
    int shade;   /* 0..31; the chart writes it */
    float depth; /* the sorting key; the chart writes it */
} PolygonRecord;

/* The colours of one viewing style in a GlobalPropsRecord. */
typedef struct GlobalColorsRecord {
    COLORREF desk, text, shadow, graphFore, graphBack, tableFore, tableBack;
} GlobalColorsRecord;

/* A font in a GlobalPropsRecord. */
typedef struct GlobalFontRecord {
    char face[48];
    int bold, italic, underline;
} GlobalFontRecord;

/* The common settings, for QGsetglobal and QGgetglobal. Each member is the property of the same name;
 * the `user` members are the end user's copies. */
typedef struct GlobalPropsRecord {
    int objectType; /* ignored by QGsetglobal */
    char mainTitle[48];
    char subTitle[48];
    int subsets;
    int points;
    int monoWithSymbols;
    int printOrientation;
    int memoryBuffering;
    int dialogSetting;
    int dataShadows;
    int allowCustomization;
    int allowExporting;
    int allowMaximization;
    int allowPopupMenu;
    int allowUserInterface;
    int pageWidth;
    int pageHeight;
    RECT windowRect;
    int useUserSettings;
    int viewingStyle, userViewingStyle;
    GlobalColorsRecord monoColors, userMonoColors;
    GlobalColorsRecord colors, userColors;
    int dataPrecision, userDataPrecision;
    int fontSize, userFontSize;
    GlobalFontRecord mainTitleFont, userMainTitleFont;
    GlobalFontRecord subTitleFont, userSubTitleFont;
    GlobalFontRecord labelFont, userLabelFont;
    char tableFont[48];
    char userTableFont[48];
    int allowSubsetHotSpots;
    int allowPointHotSpots;
} GlobalPropsRecord;

/* Stops the compilation when the host's packing options change a record. */
#define QG_ASSERT_SIZE(record, bytes) typedef char QGSizeOf##record[sizeof(record) == (bytes) ? 1 : -1]
QG_ASSERT_SIZE(DateTimeRecord, 32);
QG_ASSERT_SIZE(HotSpotRecord, 28);
QG_ASSERT_SIZE(ExtraAxisRecord, 120);
QG_ASSERT_SIZE(CustomAxisLabel, 64);
QG_ASSERT_SIZE(PolygonRecord, 64);
QG_ASSERT_SIZE(GlobalPropsRecord, 776);
#undef QG_ASSERT_SIZE

#endif
