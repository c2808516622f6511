// Bars of every kind, and high/low figures.
#include <gtest/gtest.h>

#include "support/Picture.h"
#include "support/Plot.h"

namespace qg::test {
namespace {

// Two subsets share a group 0.8 wide around the point number, 0.4 each: at point 1 the slots are
// 0.6 to 1 and 1 to 1.4. The value 0 gives no rectangle, as a bar from zero has no height there.
TEST(BarPlot, BarsShareTheGroupAndGrowFromZero) {
    Plot plot(QGO_GRAPH, QGPM_BAR, {{5, 0}, {-2, 3}});
    plot.YRange(-4, 6);
    EXPECT_EQ(plot.Boxes(kBrick), "0.6,0 1,5");
    EXPECT_EQ(plot.Boxes(kLeaf), "1,-2 1.4,0 | 2,0 2.4,3");
    EXPECT_EQ(plot.HotSpotOn(2.2, 1), "1/1");

    // At 0 the bars grow from the lower edge of the axis, -4, so the value 0 gets a bar as well.
    plot.Set(QGP_nPLOTOPTION, 0);
    EXPECT_EQ(plot.Boxes(kBrick), "0.6,-4 1,5 | 1.6,-4 2,0");

    Plot sideways(QGO_GRAPH, QGPM_HORIZONTALBAR, {{5, 1}, {-2, 3}});
    EXPECT_EQ(sideways.YRange(-4, 6).Boxes(kLeaf), "1.4,-2 1,0 | 2.4,0 2,3");
}

TEST(BarPlot, NoBarIsStretchedOverAMissingOne) {
    // Three subsets split the width 0.6, so the slots at point 1 are 0.7 to 0.9, 0.9 to 1.1 and
    // 1.1 to 1.3. The null keeps its slot empty, and the third bar stays in its own.
    Plot group(QGO_GRAPH, QGPM_BAR, {{1, 1}, {kNull, 2}, {3, 3}});
    group.SetDouble(QGP_dBARWIDTH, 0.6);
    EXPECT_EQ(group.Boxes(kNavy), "1.1,0 1.3,3 | 2.1,0 2.3,3");

    Plot touching(QGO_GRAPH, QGPM_BAR, {{1, kNull, 3, 4}});
    touching.SetDouble(QGP_dBARWIDTH, 1);
    EXPECT_EQ(touching.Boxes(kBrick), "0.5,0 1.5,1 | 2.5,0 3.5,3 | 3.5,0 4.5,4");

    Plot apart(QGO_SGRAPH, QGPM_BAR, {{1}, {2}}, {{2}, {7}});
    // Each of the two slots is 1 wide, and the second begins at the x value: 7 to 8.
    apart.SetDouble(QGP_dBARWIDTH, 2);
    EXPECT_EQ(apart.Boxes(kLeaf), "7,0 8,2");
}

TEST(BarPlot, NegativeValuesHaveAPileOfTheirOwn) {
    const Rows y{{3, 1}, {-2, 1}, {2, 1}, {-1, -1}};
    // At point 1 the positive values 3 and 2 pile up to 5, while -2 and -1 pile down to -3, so
    // neither pile shifts the other.
    Plot plot(QGO_GRAPH, QGPM_BARSTACKED, y);
    plot.YRange(-4, 6);
    EXPECT_EQ(plot.Boxes(kNavy), "0.6,3 1.4,5 | 1.6,2 2.4,3");
    EXPECT_EQ(plot.Boxes(kAmber), "0.6,-3 1.4,-2 | 1.6,-1 2.4,0");
    EXPECT_EQ(Plot(QGO_GRAPH, QGPM_HORZBARSTACKED, y).YRange(-4, 6).Boxes(kAmber),
              "1.4,-3 0.6,-2 | 2.4,-1 1.6,0");
}

TEST(BarPlot, PercentStacksCountMagnitudesAndEndLevel) {
    // Point 1 has shares of 1/3 each, which holds only if -1 counts as 1. Point 2 divides by 31,
    // so its shares have to be rounded and must still end at the same height.
    Plot plot(QGO_GRAPH, QGPM_BARSTACKEDPERCENT, {{1, 7}, {-1, 11}, {1, 13}});
    const Drawing drawing = plot.Shapes();
    const auto bottom = drawing.Filled(ShapeKind::Rectangle, kBrick);
    const auto top = drawing.Filled(ShapeKind::Rectangle, kNavy);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].points[0].y, top[1].points[0].y);
    const int whole = bottom[0].points[1].y - top[0].points[0].y;
    EXPECT_NEAR(top[0].points[1].y - top[0].points[0].y, whole / 3, 3);
}

TEST(BarPlot, FloatingBarsStartAtTheirZValue) {
    // A bar runs between its z and y values in either order: 1 up to 5, and 8 down to 2.
    Plot plain(QGO_GRAPH, QGPM_BAR, {{5, 2}});
    plain.SetFloats(QGP_faZDATA, {1, 8}).Set(QGP_nFLOATINGBARS, 1);
    EXPECT_EQ(plain.Boxes(kBrick), "0.6,1 1.4,5 | 1.6,2 2.4,8");

    Plot stacked(QGO_GRAPH, QGPM_BARSTACKED, {{1, 1}, {2, 2}});
    // Only the z values of the first subset count, as the base of the whole stack: 1 + 1 = 2 up to
    // 4, and 4 + 1 = 5 up to 7. The 9s have no effect.
    stacked.YRange(-2, 8).SetFloats(QGP_faZDATA, {1, 4, 9, 9}).Set(QGP_nFLOATINGSTACKEDBARS, 1);
    EXPECT_EQ(stacked.Boxes(kLeaf), "0.6,2 1.4,4 | 1.6,5 2.4,7");
}

TEST(BarPlot, AStackTakesOneSlotBesidePlainBars) {
    Plot plot(QGO_GRAPH, QGPM_BAR, {{5, 5}, {1, 1}, {2, 2}});
    // The two stacked subsets take one slot of 0.4 together and the plain subset takes the other,
    // so the group is split in two, not three.
    plot.SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_BAR, QGPM_BARSTACKED, QGPM_BARSTACKED});
    EXPECT_EQ(plot.Boxes(kNavy), "0.6,1 1,3 | 1.6,1 2,3");
    EXPECT_EQ(plot.Boxes(kBrick), "1,0 1.4,5 | 2,0 2.4,5");
}

TEST(BarPlot, OnlyABareZeroLineShowsTheFaceOfAHangingSegment) {
    constexpr COLORREF kDarkBrick = RGB(150, 6, 6);
    const auto sideFaces = [&](float second) {
        Plot plot(QGO_GRAPH, QGPM_BARSTACKED, {{-1, kNull}, {second, 1}});
        plot.YRange(-4, 6).Set(QGP_nDATASHADOWS, QGDS_3D);
        return plot.Shapes().Filled(ShapeKind::Polygon, kDarkBrick).size();
    };
    // With -2 the second segment hangs below the first and the zero line stays bare. With 2 it
    // stands on the zero line and hides one face of the first.
    EXPECT_EQ(sideFaces(-2), 2u);
    EXPECT_EQ(sideFaces(2), 1u);
}

TEST(BarPlot, TheGroundOfHatchesStaysOutOfADashedAnnotation) {
    Plot plot(QGO_GRAPH, QGPM_BAR, {{2, 3}});
    plot.SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_BAR});  // so that no comparison pass follows the bars
    // GDI fills the gaps of a hatch, and those of a dashed pen, with the current background
    // colour. A colour left over from the bars would show up in the annotation.
    plot.SetInts(QGP_naSUBSETHATCH, {HS_CROSS}).Set(QGP_dwHATCHBACKCOLOR, static_cast<int>(kAmber));
    plot.SetDoubles(QGP_daYAXISANNOTATION, {7.5}).SetInts(QGP_naYAXISANNOTATIONTYPE, {QGLT_DASH});
    plot.SetColors(QGP_dwaYAXISANNOTATIONCOLOR, {kNavy}).Set(QGP_nSHOWYAXISANNOTATIONS, 1);
    ASSERT_TRUE(plot.Build());
    const Picture picture = Render(plot, 1000, 1000);
    ASSERT_GT(picture.Count(kNavy), 0);
    // Pixel rows count downwards, so every amber pixel must lie below the annotation.
    EXPECT_GT(picture.Bounds(kAmber).top, picture.Bounds(kNavy).bottom);
}

TEST(BarPlot, AHistogramCountsItsSubsetIntoBins) {
    Plot plot(QGO_GRAPH, QGPM_HISTOGRAM, {{1, 1, 1, 8}});
    plot.SetDouble(QGP_dNULLDATAVALUE, 0).Set(QGP_nMANUALSCALECONTROLY, QGSC_NONE);
    const auto bars = plot.Shapes().Filled(ShapeKind::Rectangle, kBrick);
    ASSERT_EQ(bars.size(), 2u);
    const auto height = [](const DrawnShape& bar) { return bar.points[1].y - bar.points[0].y; };
    // The three 1s share a bin and the 8 has its own. Rounding of the lower bar counts three
    // times, hence the tolerance.
    EXPECT_NEAR(height(bars[0]), 3 * height(bars[1]), 10);
}

// Each row is a subset and each column a point, so point 1 has high 9, low 2, open 4 and close 7.
const Rows kPrices{{9, 8, 7}, {2, 1, kNull}, {4, 6, 5}, {7, 3, 5}};  // high, low, open, close

TEST(HighLowPlot, EachStyleHasItsTicks) {
    const auto lines = [](int style) {
        Plot plot(QGO_GRAPH, QGPM_HIGHLOW, kPrices);
        plot.Set(QGP_nHIGHLOWSTYLE, style);
        const std::string all = plot.Lines(kBrick);
        // Cuts the string off before the second point, whose figure starts at its high of 8.
        return all.substr(0, all.find(" | 2,8"));
    };
    EXPECT_EQ(lines(QGHL_LINE), "1,9 1,2 | 0.6,9 1.4,9 | 0.6,2 1.4,2");
    // This style reads the third subset as the close, so the tick is at 4; with open and close the
    // same 4 becomes the left tick.
    EXPECT_EQ(lines(QGHL_CLOSE), "1,9 1,2 | 0.6,4 1.4,4");
    EXPECT_EQ(lines(QGHL_OPENCLOSE), "1,9 1,2 | 0.6,4 1,4 | 1.4,7 1,7");

    // The third point has no low value, so it has no figure.
    Plot plot(QGO_GRAPH, QGPM_HIGHLOW, kPrices);
    plot.Set(QGP_nHIGHLOWSTYLE, QGHL_LINE);
    EXPECT_EQ(plot.Lines(kBrick),
              "1,9 1,2 | 0.6,9 1.4,9 | 0.6,2 1.4,2 | 2,8 2,1 | 1.6,8 2.4,8 | 1.6,1 2.4,1");
}

TEST(HighLowPlot, EvenPensAreWholePixelsInEachDirection) {
    const Host host(1000, 500);
    // The image has 5,000 units each way, so a pixel is 5 units across and 10 down. Four pixels
    // make 20 or 40, and the mean of 15 and 30 is about 21.
    Chart chart(host, QGO_GRAPH, 1000, 500);
    chart.SetData({{9, 8}, {2, 1}})
        .SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_HIGHLOWLINE, QGPM_HIGHLOWLINE});
    chart.SetColors(QGP_dwaSUBSETCOLORS, {kBrick, kLeaf});
    chart.SetInts(QGP_naSUBSETLINESTYLES, {QGLT_MEDIUMTHIN, QGLT_MEDIUM});
    chart.Set({{QGP_nEVENPENWIDTHS, 1}, {QGP_nHIGHLOWOPTION, 1}, {QGP_nSHOWLEGEND, 0}});
    const auto penWidth = [&](COLORREF color) {
        EXPECT_TRUE(chart.Build());
        return ReadDrawing(chart).Stroked(ShapeKind::Polyline, color).at(0).pen.lopnWidth.x;
    };
    // Four pixels: the upright line, and the level tick at the low.
    EXPECT_EQ(penWidth(kBrick), 20);
    EXPECT_EQ(penWidth(kLeaf), 40);

    // A line runs in any direction, and takes the geometric mean of three pixels each way.
    chart.SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_LINE, QGPM_LINE});
    EXPECT_EQ(penWidth(kLeaf), 21);
}

TEST(HighLowPlot, OnlyRisingCandlesAreFilled) {
    Rows rows = kPrices;
    rows.push_back({1, 2, 3});
    Plot plot(QGO_GRAPH, QGPM_LINE, rows);
    plot.SetInts(QGP_naSUBSETPLOTTINGMETHODS,
                 {QGPM_CANDLESTICK, QGPM_CANDLESTICK, QGPM_CANDLESTICK, QGPM_CANDLESTICK, QGPM_LINE});
    plot.SetColors(QGP_dwaSUBSETCOLORS, {kBrick, kLeaf, kNavy, kAmber, kLeaf});
    // Point 1 rises from 4 to 7 and is filled; point 2 falls from 6 to 3 and has only its outline,
    // though its hot spot still answers for the open, subset 2.
    EXPECT_EQ(plot.Lines(kBrick), "1,9 1,2 | 2,8 2,1");
    EXPECT_EQ(plot.Boxes(kBrick), "0.6,4 1.4,7");
    EXPECT_EQ(plot.Lines(kLeaf), "1,1 2,2 3,3");
    EXPECT_EQ(plot.HotSpotOn(2.3, 6), "2/1");

    // Now both candles are filled, the rising one in the colour of the close and the falling one
    // in that of the open.
    plot.Set(QGP_nHIGHLOWOPTION, 1);
    EXPECT_EQ(plot.Boxes(kAmber), "0.6,4 1.4,7");
    EXPECT_EQ(plot.Boxes(kNavy), "1.6,3 2.4,6");
}

TEST(HighLowPlot, ABoxWithoutAFourthSubsetKeepsTheFirstColour) {
    Plot plot(QGO_GRAPH, QGPM_HIGHLOW, {kPrices[0], kPrices[1]});
    plot.Set({{QGP_nHIGHLOWSTYLE, QGHL_BAR}, {QGP_nHIGHLOWOPTION, 1}, {QGP_nFIXEDBARWIDTHPIXELS, 30}});
    EXPECT_EQ(plot.Boxes(kBrick), "0.6,2 1.4,9 | 1.6,1 2.4,8");
    EXPECT_EQ(plot.Get(QGP_nFIXEDBARWIDTHPIXELS), 20);
}

}  // namespace
}  // namespace qg::test
