// The identifiers of the customisation sheet, its pages and their controls. A name with a _COUNT is the
// first of a run, which is in the order of the values that it stands for.
#pragma once

// Control identifiers need to be unique only within one dialog, and several below are reused
// between pages: 1638 is IDC_METHOD_SUBSETS on Plot and IDC_ENTRIES on Style. Look a control up
// through its own page's window, and check the other controls of that page before adding a number.
#define IDD_SHEET       160
#define IDD_GENERAL     137
#define IDD_PLOT        138
#define IDD_SUBSETS     139
#define IDD_POINTS      140
#define IDD_FONT        141
#define IDD_COLOR       142
#define IDD_GENERAL_PIE 143
// QGP_nALLOWPLOTPAGE governs this page together with Plot and More, so one switch covers all three
// templates.
#define IDD_SLICES      144
#define IDD_GENERAL_3D  146
#define IDD_MORE        147
#define IDD_STYLE       149
#define IDD_AXIS        150

// The sheet
#define IDC_TABS           12320
#define IDC_APPLY_NOW      59904
#define IDC_SHEET_HELP     57669
#define IDC_ORIGINAL       1109
// Also the number of the subtitle's italic box on the Font page, as the next one is of its
// underline box. The sheet and the page must therefore be told apart by window, not by identifier.
#define IDC_SHEET_EXPORT   1015
#define IDC_SHEET_MAXIMIZE 1016

// The General pages
#define IDC_MAIN_TITLE_LABEL   1716
#define IDC_MAIN_TITLE         1600
#define IDC_SUB_TITLE_LABEL    1717
#define IDC_SUB_TITLE          1601
#define IDC_BORDER_GROUP       1692
// The offset in the run is the QGBS_ value: 1568 + QGBS_INSET (3) = 1571, the last of the four.
#define IDC_BORDER             1568
#define IDC_BORDER_COUNT       4
#define IDC_VIEWING_GROUP      1688
#define IDC_VIEWING            1101
#define IDC_VIEWING_COUNT      3
#define IDC_FONT_SIZE_GROUP    1689
#define IDC_FONT_SIZE          1086
#define IDC_FONT_SIZE_COUNT    3
#define IDC_FIXED_FONTS        1610
#define IDC_ANNOTATIONS        1609
#define IDC_TABLE_ANNOTATIONS  1613
#define IDC_PRECISION_GROUP    1690
// The run fills 1560..1567 and IDC_BORDER starts at 1568, so a ninth precision would collide with
// the first border choice.
#define IDC_PRECISION          1560
#define IDC_PRECISION_COUNT    8
#define IDC_GRID_GROUP         1691
#define IDC_GRID               1540
#define IDC_GRID_COUNT         4
#define IDC_GRID_IN_FRONT      1557
#define IDC_DISPLAY_GROUP      1607
#define IDC_DISPLAY            1106
#define IDC_DISPLAY_COUNT      3
#define IDC_TABLE_WHAT_GROUP   1608
#define IDC_TABLE_WHAT         1111
#define IDC_TABLE_WHAT_COUNT   2
#define IDC_LABEL_TYPE_GROUP   1694
#define IDC_LABEL_TYPE         1090
#define IDC_LABEL_TYPE_COUNT   2
#define IDC_GROUPING_GROUP     1695
#define IDC_GROUPING           1574
#define IDC_GROUPING_COUNT     6
#define IDC_ANIMATION          1624
#define IDC_BOUNDING_BOX_GROUP 1696
#define IDC_BOUNDING_BOX       1617
#define IDC_BOUNDING_BOX_COUNT 3

// Plot; the pie's General page has the shadows too
#define IDC_AXES_GROUP        1607
// The run 1601..1606 starts on the number of IDC_SUB_TITLE and ends just before its group box,
// 1607, which is also IDC_DISPLAY_GROUP. The General pages use those numbers for other controls.
#define IDC_AXES              1601
#define IDC_AXES_COUNT        6
#define IDC_METHOD_SUBSETS    1638
#define IDC_METHODS_GROUP     1738
#define IDC_METHODS           1089
#define IDC_COMPARISONS_GROUP 1739
#define IDC_COMPARISONS       1090
#define IDC_SHADOWS_GROUP     1693
// The run 1685..1687 includes 1686, which is IDC_QUICK_STYLE_GROUP on the Color page. The two
// cannot share a page as numbered.
#define IDC_SHADOWS           1685
#define IDC_SHADOWS_COUNT     3
#define IDC_MARK_POINTS       1615
#define IDC_AS_NORMAL         1549

// Subsets
#define IDC_SUBSETS_GROUP     1083
#define IDC_SUBSETS           1110
#define IDC_SUBSET_PAGE_LABEL 1740
#define IDC_SUBSET_PAGE       1113
#define IDC_SUBSET_PAGE_BAR   1120

// Points
#define IDC_POINTS_GROUP      1741
// The two modes take 1552 and 1553; IDC_POINTS follows at once, leaving no room for a third.
#define IDC_POINT_MODE        1552
#define IDC_POINT_MODE_COUNT  2
#define IDC_POINT_PAGE        1119
#define IDC_POINT_PAGE_BAR    1121
#define IDC_POINTS            1554
#define IDC_ORIENTATION_GROUP 1742
#define IDC_ORIENTATION       1611
#define IDC_ORIENTATION_COUNT 4

// Font. Each face but the table's is followed by its bold, italic and underline boxes
#define IDC_MAIN_TITLE_FACE  1009
// The three style boxes have no names of their own and are reached by offset: 1013 is the face,
// 1014 bold, 1015 italic and 1016 underline. Renumbering a face means moving its boxes with it.
#define IDC_SUB_TITLE_FACE   1013
#define IDC_LABEL_FACE_LABEL 1743
#define IDC_LABEL_FACE       1017
#define IDC_TABLE_FACE_LABEL 1022
#define IDC_TABLE_FACE       1021
#define IDC_SAMPLE_LABEL     1744
#define IDC_SAMPLE           1084

// Color; the Style page has the swatches too
#define IDC_ATTRIBUTE_GROUP   1745
#define IDC_ATTRIBUTE         201
#define IDC_ATTRIBUTE_COUNT   7
#define IDC_SWATCH            403
#define IDC_SWATCH_COUNT      16
#define IDC_QUICK_STYLE_GROUP 1686
#define IDC_BITMAP_GRADIENT   1701
#define IDC_LIGHT_LABEL       1713
#define IDC_MEDIUM_LABEL      1712
#define IDC_DARK_LABEL        1711
// The twelve buttons take 419..430, directly after the swatches 403..418. QGQS_ values run from 0
// to 12, so adding one straight to 419 would give 431 for QGQS_DARKNOBORDER, one past the run.
#define IDC_QUICK_STYLE       419
#define IDC_QUICK_STYLE_COUNT 12

// Slices
#define IDC_SLICE_MODE_GROUP 1746
#define IDC_SLICE_MODE       1527
#define IDC_SLICE_MODE_COUNT 3
#define IDC_SLICES           1524

// More
#define IDC_DETAIL_GROUP         1697
#define IDC_DETAIL               1621
#define IDC_DETAIL_COUNT         3
#define IDC_INCREMENT_LABEL      1698
#define IDC_INCREMENT            1620
#define IDC_SHADING_GROUP        1637
// Shading 1625..1626, contour 1627..1631 and IDC_METHODS_3D at 1632 are contiguous on this page,
// so neither run can grow without renumbering.
#define IDC_SHADING              1625
#define IDC_SHADING_COUNT        2
#define IDC_CONTOUR_GROUP        1635
#define IDC_CONTOUR              1627
#define IDC_CONTOUR_COUNT        5
#define IDC_METHODS_3D_LABEL     1636
#define IDC_METHODS_3D           1632
#define IDC_COMPARISONS_3D_LABEL 1634
#define IDC_COMPARISONS_3D       1633

// Style
#define IDC_ENTRIES          1638
#define IDC_POINT_TYPE       1639
#define IDC_LINE_TYPE        1640
#define IDC_POINT_TYPE_LABEL 1641
#define IDC_LINE_TYPE_LABEL  1642

// Axis
#define IDC_Y_GROUP     1734
#define IDC_Y_LINEAR    1647
#define IDC_Y_LOG       1648
// The range choices are not contiguous: 1645, then 1653..1655. A span from first to last would
// also take in the linear and log buttons, 1647 and 1648.
#define IDC_Y_AUTO      1645
#define IDC_Y_MIN       1653
#define IDC_Y_MAX       1654
#define IDC_Y_MIN_MAX   1655
#define IDC_Y_MIN_LABEL 1735
#define IDC_Y_MIN_EDIT  1643
#define IDC_Y_MAX_LABEL 1736
#define IDC_Y_MAX_EDIT  1644

#define IDC_RY_GROUP     1677
#define IDC_RY_LINEAR    1659
#define IDC_RY_LOG       1660
// The range choices 1661..1666 enclose the two edit fields, 1664 and 1665.
#define IDC_RY_AUTO      1661
#define IDC_RY_MIN       1662
#define IDC_RY_MAX       1663
#define IDC_RY_MIN_MAX   1666
#define IDC_RY_MIN_LABEL 1681
#define IDC_RY_MIN_EDIT  1664
#define IDC_RY_MAX_LABEL 1682
#define IDC_RY_MAX_EDIT  1665

#define IDC_X_GROUP     1675
#define IDC_X_LINEAR    1649
#define IDC_X_LOG       1650
#define IDC_X_AUTO      1646
#define IDC_X_MIN       1656
#define IDC_X_MAX       1657
#define IDC_X_MIN_MAX   1658
#define IDC_X_MIN_LABEL 1678
#define IDC_X_MIN_EDIT  1651
#define IDC_X_MAX_LABEL 1680
#define IDC_X_MAX_EDIT  1652

#define IDC_TX_GROUP     1676
// Each control from here to the edits is its right-Y counterpart plus 8, as 1659 becomes 1667, but
// the labels and group box are not. The left Y and X blocks have no such constant offset, so name
// each control explicitly.
#define IDC_TX_LINEAR    1667
#define IDC_TX_LOG       1668
#define IDC_TX_AUTO      1669
#define IDC_TX_MIN       1670
#define IDC_TX_MAX       1671
#define IDC_TX_MIN_MAX   1674
#define IDC_TX_MIN_LABEL 1683
#define IDC_TX_MIN_EDIT  1672
#define IDC_TX_MAX_LABEL 1684
#define IDC_TX_MAX_EDIT  1673
