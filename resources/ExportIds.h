// The identifiers of the export, text-export, print, progress and maximize dialogs and of their controls.
#pragma once

#define IDD_EXPORT      127
#define IDD_PRINT       130
#define IDD_TEXT_EXPORT 131
#define IDD_PRINTING    133
#define IDD_MAXIMIZE    134

#define IDI_PORTRAIT  528
#define IDI_LANDSCAPE 529

// Export. Each run of radio buttons is in the order of its QGEF_, QGED_ or QGEU_ constants.
#define IDC_FORMAT_GROUP      1720
#define IDC_FORMAT_METAFILE   1500
#define IDC_FORMAT_BMP        1501
#define IDC_FORMAT_JPG        1502
#define IDC_FORMAT_PNG        1503
#define IDC_FORMAT_OLE        1504
#define IDC_FORMAT_TEXT       1505
#define IDC_DESTINATION_GROUP 1721
#define IDC_TO_CLIPBOARD      1024
#define IDC_TO_FILE           1025
#define IDC_TO_PRINTER        1026
#define IDC_FILE_NAME         1027
#define IDC_BROWSE            1030
#define IDC_SIZE_GROUP        1556
#define IDC_UNIT_NONE         1055
#define IDC_UNIT_MILLIMETERS  1056
#define IDC_UNIT_INCHES       1057
#define IDC_UNIT_POINTS       1058
#define IDC_WIDTH_LABEL       1041
#define IDC_WIDTH             1037
#define IDC_HEIGHT_LABEL      1042
#define IDC_HEIGHT            1038
#define IDC_UNIT_LABEL        1043

// Text export.
#define IDC_SELECTION_GROUP   1723
#define IDC_ALL_DATA          1508
#define IDC_SELECTED_DATA     1509
#define IDC_SUBSETS_LABEL     1724
#define IDC_SUBSETS_TO_EXPORT 1506
#define IDC_POINTS_LABEL      1725
#define IDC_POINTS_TO_EXPORT  1507
#define IDC_WHAT_GROUP        1726
#define IDC_DATA_ONLY         1510
#define IDC_DATA_AND_LABELS   1511
#define IDC_TYPE_GROUP        1727
#define IDC_TYPE_1            1526
#define IDC_TYPE_2            1527
#define IDC_TYPE_3            1528
#define IDC_LAYOUT_GROUP      1728
#define IDC_AS_TABLE          1516
#define IDC_AS_LIST           1517
#define IDC_DELIMITER_GROUP   1729
#define IDC_TAB               1558
#define IDC_COMMA             1559
#define IDC_ROWS_GROUP        1525
#define IDC_SUBSET_ROWS       1519
#define IDC_POINT_ROWS        1520
#define IDC_DIGITS_GROUP      1730
#define IDC_CURRENT_PRECISION 1521
#define IDC_MAXIMUM_PRECISION 1522
#define IDC_TEXT_EXPORT_HELP  1518

// Print. The style buttons are in the order of the QGVS_ constants.
#define IDC_PRINTER_LABEL      1733
#define IDC_PRINTER            1067
#define IDC_ORIENTATION_GROUP  1076
#define IDC_ORIENTATION_ICON   1068
#define IDC_ORIENTATION        1079
#define IDC_PAPER_GROUP        1573
#define IDC_PAPER_SIZE_LABEL   1571
#define IDC_PAPER_SIZE         1080
#define IDC_PAPER_SOURCE_LABEL 1572
#define IDC_PAPER_SOURCE       1081
#define IDC_PRINT_STYLE_GROUP  1714
#define IDC_PRINT_COLOR        1715
#define IDC_PRINT_MONO         1716
#define IDC_PRINT_MONO_SYMBOLS 1717
#define IDC_REVOLVE_GROUP      1530
#define IDC_PRINT_CURRENT      1531
#define IDC_PRINT_REVOLVE      1532
#define IDC_REVOLVE_COUNT      1533
#define IDC_REVOLVE_BAR        1537
#define IDC_REVOLVE_UNIT       1536
#define IDC_SETUP              1071

// Progress of a print job.
#define IDC_PRINTING_LABEL 1718
#define IDC_DOCUMENT_NAME  1538
#define IDC_PAGE_LABEL     1719
#define IDC_PAGE_NUMBER    1539
