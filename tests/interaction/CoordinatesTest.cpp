// Pixels and axis values in both directions, and what the hit test tells the host.
#include "interaction/User.h"

namespace qg::test {
namespace {

// Shows charts in a window, turns pixels into axis values and back, and compares what the hit test
// reports. One library call serves both directions and uses the same pointers for input and
// output, so this record carries the question in and the answer out. ToValues fills in the pixel
// and ToPixel the axis and values; the call's last argument chooses the direction. Because the
// fields are overwritten, tests keep the original point in a variable of their own.
struct Conversion {
    int axis = 0;
    int px = 0;
    int py = 0;
    double x = 0;
    double y = 0;
    int result = 0;
};

// The pixel fields do not come back as they went in: the call replaces them by image units, so a
// later step must use the point it passed.
Conversion ToValues(HWND chart, POINT at, int axis = 0) {
    Conversion c{axis, at.x, at.y};
    c.result = QGconvpixeltograph(chart, &c.axis, &c.px, &c.py, &c.x, &c.y, 0, 0, 0);
    return c;
}

// The axis slot is input here, whereas the other direction finds it from the pixel.
Conversion ToPixel(HWND chart, double x, double y, int slot = 0) {
    Conversion c{slot, 0, 0, x, y};
    c.result = QGconvpixeltograph(chart, &c.axis, &c.px, &c.py, &c.x, &c.y, 0, 0, 1);
    return c;
}

// Receives the graph location as the library lays it out. The second int brings the doubles to
// offset 8, so the fields must keep their order and sizes.
struct Location {
    int axis, unused;
    double x, y;
};

TEST(CoordinatesTest, APixelGivesItsAxisAndValuesAndTurnsIntoImageUnits) {
    User user(QGO_SGRAPH);
    user.StackAxes();
    user.Show();
    const POINT at = user.At(25, 75, 2);
    const Conversion read = ToValues(user.chart, at);
    EXPECT_EQ(read.result, 1);
    EXPECT_EQ(read.axis, 2);
    EXPECT_NEAR(read.x, 25, kPixelError);
    // Stacked axes share the height, so a pixel covers more of each axis's range and the tolerance
    // is wider than for X.
    EXPECT_NEAR(read.y, 75, 3 * kPixelError);
    // Pixel 400 of 800 would become unit 2500 of 5000.
    EXPECT_EQ(read.px, at.x * 5000 / 800);

    // The top edge lies above every axis, so the call fails and the axis is set to -1.
    const Conversion above = ToValues(user.chart, {400, 1});
    EXPECT_EQ(above.result, 0);
    EXPECT_EQ(above.axis, -1);
}

// Each case bends the mapping in its own way: pages of points, swapped axes, a logarithm, a turned
// circle and the mirrored R/X plane. Going there and back may cost one pixel of rounding.
TEST(CoordinatesTest, EveryGeometryComesBackToThePixel) {
    const std::tuple<int, UINT, int> cases[] = {{QGO_GRAPH, QGP_nPOINTSTOGRAPH, 4},
                                                {QGO_GRAPH, QGP_nPLOTTINGMETHOD, QGPM_HORIZONTALBAR},
                                                {QGO_SGRAPH, QGP_nYAXISSCALECONTROL, QGAC_LOG},
                                                {QGO_PGRAPH, QGP_nAXISSEPARATORLINE, 30},
                                                {QGO_PGRAPH, QGP_nPOLARMODE, QGPOLAR_RXTURNED}};
    for (const auto& [type, id, value] : cases) {
        SCOPED_TRACE(id);
        User user(type);
        user.chart.Set(QGP_nMANUALSCALECONTROLY, QGSC_NONE);
        user.Show({{id, value}});
        // Scrolling matters for the chart with 4 points to a page, where the conversion has to add
        // the first visible point.
        user.Scroll(WM_HSCROLL, SB_PAGEDOWN);
        const POINT at = user.At(35, 70);
        const Conversion read = ToValues(user.chart, at);
        const Conversion placed = ToPixel(user.chart, read.x, read.y);
        EXPECT_TRUE(read.result && placed.result);
        EXPECT_NEAR(placed.px, at.x, 1);
        EXPECT_NEAR(placed.py, at.y, 1);
        if (id == QGP_nPOINTSTOGRAPH) {
            // The second page begins after 4 points, its left edge is half a step before the
            // fifth, and 35 percent of 4 points follow: 4 + 0.5 + 1.4 = 5.9.
            EXPECT_NEAR(read.x, 4 + 0.5 + 0.35 * 4, 0.05);  // the second page
        }
    }
}

TEST(CoordinatesTest, WhatHasNoAnswerIsRefused) {
    User user(QGO_SGRAPH);
    user.Range(QGP_nMANUALSCALECONTROLY, QGP_dMANUALMINY, QGP_dMANUALMAXY, 1, 100);
    user.Show({{QGP_nYAXISSCALECONTROL, QGAC_LOG}});
    EXPECT_EQ(ToPixel(user.chart, 5, 10).result, 1);
    // Zero has no logarithm, so it has no place on this axis.
    EXPECT_EQ(ToPixel(user.chart, 5, 0).result, 0);
    // The graph has just slot 0; the one before it, the next and one far beyond are refused.
    for (const int slot : {-1, 1, 6}) {
        EXPECT_EQ(ToPixel(user.chart, 5, 10, slot).result, 0);
    }
    int n = 0;
    double value = 1;
    // One missing pointer is enough for a refusal, even when the others are valid.
    EXPECT_EQ(QGconvpixeltograph(user.chart, &n, &n, nullptr, &value, &value, 0, 0, 1), 0);
    // This chart was never built, so there is no layout to convert with.
    EXPECT_EQ(ToPixel(Chart(QGO_SGRAPH), 5, 10).result, 0);
    // A 3-D graph does nothing, whatever it is handed.
    const Chart graph3d(user.host, QGO_SGRAPH3D);
    EXPECT_EQ(ToPixel(graph3d, 5, 10).result, 1);
    EXPECT_EQ(QGconvpixeltograph(graph3d, &n, &n, nullptr, &value, &value, 0, 0, 0), 1);
}

// A rule is month, week, an unread int, hour and day of the week. Daylight time begins at the first day of
// its month when that is the rule's day of the week, else on the Sunday after it. April 2009 began on a
// Wednesday.
TEST(CoordinatesTest, DaylightTimeBeginsOnTheRulesDayOfTheWeek) {
    constexpr double kSecondOfApril2009 = 39905;
    // The rule's day of the week is read from the fifth field, which the record calls minute. A 3
    // there is Wednesday, 1 April, so the next day is already shifted by an hour. A 0 means Sunday
    // the 5th, which is still to come, and a 3 in the field called dayOfWeek changes nothing.
    const struct {
        DateTimeRecord rule;
        double shift;
    } cases[] = {{{4, 1, 0, 2, 0, 0, 0, 0}, 0.0},
                 {{4, 1, 0, 2, 3, 0, 0, 0}, 1.0 / 24},
                 {{4, 1, 0, 2, 0, 0, 3, 0}, 0.0}};
    for (const auto& row : cases) {
        // The three rows give 0, 30 and 3, which tells them apart in a failure message.
        SCOPED_TRACE(row.rule.minute * 10 + row.rule.dayOfWeek);
        User user(QGO_SGRAPH);
        // The axis covers exactly one day, so its middle is noon and an hour is 1 / 24 of the
        // width.
        user.Range(QGP_nMANUALSCALECONTROLX, QGP_dMANUALMINX, QGP_dMANUALMAXX, kSecondOfApril2009,
                   kSecondOfApril2009 + 1);
        user.chart.Set(QGP_nDATETIMEMODE, QGSD_FROM1899);
        // The setter takes a pointer that is not const, so the constant row is copied.
        DateTimeRecord rule = row.rule;
        QGvset(user.chart, QGP_naDAYLIGHTSTART, &rule, 1);
        user.Show();
        const POINT at = user.At(50, 50);
        // The same pixel is read without and with daylight time, so the difference holds nothing
        // but the shift.
        const double standard = ToValues(user.chart, at).x;
        user.Show({{QGP_nDAYLIGHTSAVING, 1}});
        EXPECT_NEAR(standard, kSecondOfApril2009 + 0.5, 0.01);
        EXPECT_NEAR(ToValues(user.chart, at).x - standard, row.shift, 0.001);
    }
}

TEST(HitTest, APointGoesBeforeTheGraphAreaWhichGivesValuesInTheHostsUnits) {
    User user(QGO_SGRAPH);
    user.Show({{QGP_nALLOWGRAPHHOTSPOT, 1}, {QGP_nALLOWDATAHOTSPOTS, 1}});
    POINT at = user.At(30, 42);
    const HotSpotRecord point = user.chart.HotSpotAt(at.x, at.y);
    // The area covers this pixel too, so the point has to be tried first.
    EXPECT_EQ(std::tuple(point.kind, point.data1, point.data2), std::tuple(QGHS_DATAPOINT, 2, 2));

    user.chart.SetData({{1e6F, 9e6F}}).SetData({{10, 90}}, QGP_faXDATA);
    // Clears the fixed range, so that the automatic scale below rests on the new data alone.
    user.Range(QGP_nMANUALSCALECONTROLY, QGP_dMANUALMINY, QGP_dMANUALMAXY, 0, 0);
    user.Show({{QGP_nMANUALSCALECONTROLY, QGSC_NONE}, {QGP_nSCALEDATABYPOWEROFTEN, 1}});
    at = user.At(20, 50);
    EXPECT_EQ(user.chart.HotSpotAt(at.x, at.y).kind, QGHS_GRAPH);
    // The hit test reports 5e6 in the host's units, while the conversion below gives 5 on the
    // scaled axis, in millions.
    EXPECT_NEAR(user.chart.GetValue<Location>(QGP_naGRAPHLOCATION).y, 5e6, 1e5);
    EXPECT_NEAR(ToValues(user.chart, at).y, 5, 0.1);
}

TEST(HitTest, TheTableNamesTheNearestCellAndNeverAPointBeyondTheLast) {
    // The larger count makes cells narrow, where a slip in the division would name a point past
    // the end.
    for (const int points : {9, 203}) {
        User user(QGO_GRAPH, points);
        user.Show({{QGP_nGRAPHTABLEMODE, QGGT_BOTH}, {QGP_nALLOWTABLEHOTSPOT, 1}});
        HotSpotRecord table{};
        // The table's place is not known beforehand, so the search climbs from the bottom row of
        // pixels; the first hit is in the last row, subset 2.
        for (int y = 599; y > 0 && table.kind != QGHS_TABLE; --y) {
            table = user.chart.HotSpotAt(400, y);
        }
        ASSERT_EQ(table.kind, QGHS_TABLE);
        EXPECT_EQ(table.data1, 2);
        const HotSpotRecord corner =
            user.chart.HotSpotAt(table.right * 800 / 5000 - 1, table.top * 600 / 5000 + 2);
        EXPECT_EQ(corner.data1, 0);
        EXPECT_LE(corner.data2, points - 1);
        // For 9 points this is 8, so exactly the last one is accepted; for 203 it is 182, as the
        // nearest cell may name a point somewhat before the end.
        EXPECT_GE(corner.data2, points * 9 / 10);
    }
}

}  // namespace
}  // namespace qg::test
