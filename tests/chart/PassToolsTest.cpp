// The limit on a pass's brushes, the monochrome colour cycle, the data pens, and the places of labels.
#include <gmock/gmock.h>

#include <numeric>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {
namespace {

TEST(GdiCache, PastItsLimitAPassTakesTheNearestPackedColour) {
    // One step of blue is farther from the last colour than any number of steps of red.
    std::vector<COLORREF> colors{RGB(255, 7, 1), RGB(200, 7, 0)};
    for (int green = 20; green < 250; ++green) {
        colors.push_back(RGB(0, green, 90));
    }
    colors.push_back(RGB(255, 7, 0));

    Chart chart(QGO_GRAPH);
    chart.SetData({std::vector<float>(colors.size(), 5)}).SetColors(QGP_dwaPOINTCOLORS, colors);
    ASSERT_TRUE(chart.Set({{QGP_nPLOTTINGMETHOD, QGPM_BAR}, {QGP_nDATASHADOWS, QGDS_NONE}}).Build(2000, 600));

    const Drawing drawing = ReadDrawing(chart);
    const auto fills = [&](COLORREF color) {
        return drawing.Filled(ShapeKind::Rectangle, color).size() +
               drawing.Filled(ShapeKind::Polygon, color).size();
    };
    EXPECT_EQ(fills(colors[190]), 1U);
    EXPECT_EQ(fills(colors[199]), 0U);
    EXPECT_EQ(fills(RGB(255, 7, 0)), 0U);
    EXPECT_EQ(fills(RGB(200, 7, 0)), 2U);
}

TEST(GdiCache, PastItsLimitAHatchOfANewStyleTakesTheFirstHatchBrush) {
    // 99 subsets fill the hatch brushes of a pass; the 100th finds only ones of another style.
    constexpr int kHatched = 99;
    std::vector<COLORREF> colors;
    std::vector<int> hatches(kHatched, HS_HORIZONTAL);
    for (int subset = 0; subset < kHatched; ++subset) {
        colors.push_back(RGB(subset + 1, 60, 90));
    }
    colors.push_back(RGB(250, 60, 90));
    hatches.push_back(HS_CROSS);

    Chart chart(QGO_GRAPH);
    chart.SetData(std::vector<std::vector<float>>(colors.size(), {5})).SetColors(QGP_dwaSUBSETCOLORS, colors);
    chart.SetInts(QGP_naSUBSETHATCH, hatches);
    ASSERT_TRUE(chart.Set({{QGP_nPLOTTINGMETHOD, QGPM_BAR}, {QGP_nDATASHADOWS, QGDS_NONE}}).Build(3000, 600));

    const Drawing drawing = ReadDrawing(chart);
    const auto hatched = [&](COLORREF color, int hatch) {
        int count = 0;
        for (const ShapeKind kind : {ShapeKind::Rectangle, ShapeKind::Polygon}) {
            for (const DrawnShape& shape : drawing.Filled(kind, color)) {
                count += shape.brush.lbStyle == BS_HATCHED && static_cast<int>(shape.brush.lbHatch) == hatch;
            }
        }
        return count;
    };
    EXPECT_EQ(hatched(colors[1], HS_HORIZONTAL), 1);
    EXPECT_EQ(hatched(colors.back(), HS_CROSS), 0);
    EXPECT_EQ(hatched(colors.front(), HS_HORIZONTAL), 2);
}

TEST(ColorCycle, MonochromeColoursGoRoundAndSkipTheBackground) {
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr COLORREF kGray = RGB(99, 99, 99);
    Chart chart(QGO_GRAPH);
    chart.SetData({{1, 2}, {2, 3}, {3, 4}});
    chart.Set({{QGP_nVIEWINGSTYLE, QGVS_MONO}, {QGP_nPLOTTINGMETHOD, QGPM_BAR}});

    ASSERT_TRUE(chart.SetColors(QGP_dwaSUBSETMONOCOLORS, {kWhite, kGray}).Build(800, 600));
    EXPECT_GE(ReadDrawing(chart).Filled(ShapeKind::Rectangle, kGray).size(), 3U);
    EXPECT_TRUE(chart.SetColors(QGP_dwaSUBSETMONOCOLORS, {kWhite, kWhite}).Build(800, 600));
}

TEST(LinePens, EvenWidthsAreTheMeanOfBothDirections) {
    constexpr COLORREF kInk = RGB(200, 0, 0);
    const int cases[][3] = {
        {QGLT_MEDIUM, 0, 10}, {QGLT_MEDIUM, 1, 21}, {QGLT_EXTRATHIN, 0, 3}, {QGLT_THIN, 1, 0}};
    Host host;
    Chart chart(host, QGO_GRAPH, 1000, 500);
    chart.SetColors(QGP_dwaSUBSETCOLORS, {kInk}).Set(QGP_nPLOTTINGMETHOD, QGPM_LINE);
    for (const auto& [lineType, even, width] : cases) {
        ASSERT_TRUE(chart.SetInts(QGP_naSUBSETLINESTYLES, {lineType}).Set(QGP_nEVENPENWIDTHS, even).Build());
        EXPECT_EQ(ReadDrawing(chart).Stroked(ShapeKind::Polyline, kInk).at(0).pen.lopnWidth.x, width)
            << lineType;
    }
}

std::vector<POINT> PlacesOf(Chart& chart, const std::vector<std::string>& texts) {
    EXPECT_TRUE(chart.Build(800, 600));
    const Drawing drawing = ReadDrawing(chart);
    std::vector<POINT> places;
    for (const std::string& text : texts) {
        places.push_back(drawing.Shows(text) ? drawing.Find(text)->position : POINT{});
    }
    return places;
}

TEST(LabelPlaces, DataLabelsGoRoundTheCornersAndPileUpAtTheLast) {
    const std::vector<std::string> texts{"a", "b", "c", "d", "e"};
    Chart chart(QGO_SGRAPH);
    // The first points of all subsets coincide, and come first in the arrays.
    const std::vector<float> values{5, 5, 5, 5, 5, 1, 1, 1, 9, 9};
    chart.Set({{QGP_nSUBSETS, 5}, {QGP_nPOINTS, 2}, {QGP_nDATAORIENTATION, QGDO_BYPOINT}});
    chart.SetFloats(QGP_faXDATA, values).SetFloats(QGP_faYDATA, values);
    chart.SetLabels(QGP_szaDATAPOINTLABELS, texts).Set(QGP_nPLOTTINGMETHOD, QGPM_LINE);
    chart.Set({{QGP_nALLOWDATALABELS, QGDL_DATAPOINTLABELS}, {QGP_nINCLUDEDATALABELS, 1}});

    // The last subset is drawn first.
    const std::vector<POINT> at = PlacesOf(chart, {texts.rbegin(), texts.rend()});
    EXPECT_TRUE(at[1].x < at[0].x && at[1].y == at[0].y);
    EXPECT_TRUE(at[2].x < at[0].x && at[2].y > at[0].y);
    EXPECT_TRUE(at[3].x == at[0].x && at[3].y == at[2].y);
    EXPECT_TRUE(at[4].x == at[3].x && at[4].y == at[3].y);
}

TEST(LabelPlaces, CalloutsMoveOutwardAsFarAsTheGrowthLimitAllows) {
    const std::vector<std::string> texts{"a", "b"};
    Chart chart(QGO_GRAPH);
    chart.SetLabels(QGP_szaGRAPHANNOTATIONTEXT, texts)
        .SetInts(QGP_naGRAPHANNOTATIONTYPE, {QGAT_CALLOUT, QGAT_CALLOUT});
    chart.SetDoubles(QGP_daGRAPHANNOTATIONX, {2.5, 2.5}).SetDoubles(QGP_daGRAPHANNOTATIONY, {125, 125});
    chart.SetInts(QGP_naANGLES, {270}).Set({{QGP_nSHOWANNOTATIONS, 1}, {QGP_nANGLEINDEX, 150}});
    std::vector<POINT> at = PlacesOf(chart, texts);
    EXPECT_LT(at[1].y, at[0].y);
    EXPECT_EQ(chart.Get(QGP_nANGLEINDEX), 100);

    // The second text overlaps the first at every distance tried here, so it stays at the last: each unit
    // of the limit moves it once more.
    std::vector<int> rises;
    for (const int limit : {0, 1, 2}) {
        at = PlacesOf(chart.Set(QGP_nANGLEINDEX, limit), texts);
        rises.push_back(at[0].y - at[1].y);
    }
    EXPECT_EQ(rises[0], 0);
    EXPECT_GT(rises[1], 0);
    EXPECT_GT(rises[2], rises[1]);
}

// Labels piled at one point each take the next free place round it, at every angle and ever further out,
// until every place is taken or they reach one off the image, where the rest pile up. Every label looks on
// from where the furthest one no larger stopped, so the pile costs one pass over the places; a wider label
// still finds a place of its own.
TEST(LabelPlaces, APileOfCalloutsAtOnePointEndsAtOnePlace) {
    constexpr int kPile = 20000;
    constexpr int kMaxGrowth = 100;
    std::vector<int> everyDegree(360);
    std::iota(everyDegree.begin(), everyDegree.end(), 0);
    std::vector<std::string> texts(kPile, "a");
    texts.push_back("wider");
    const auto all = [&](auto value) { return std::vector<decltype(value)>(texts.size(), value); };

    for (const std::vector<int>& angles : {std::vector<int>(), everyDegree}) {
        Chart chart(QGO_GRAPH);
        chart.SetLabels(QGP_szaGRAPHANNOTATIONTEXT, texts)
            .SetInts(QGP_naGRAPHANNOTATIONTYPE, all(QGAT_CALLOUT));
        chart.SetDoubles(QGP_daGRAPHANNOTATIONX, all(2.5)).SetDoubles(QGP_daGRAPHANNOTATIONY, all(125.0));
        if (!angles.empty()) {
            chart.SetInts(QGP_naANGLES, angles);
        }
        chart.Set({{QGP_nSHOWANNOTATIONS, 1}, {QGP_nANGLEINDEX, kMaxGrowth}});
        ASSERT_TRUE(chart.Build(800, 600));
        const Drawing drawing = ReadDrawing(chart);

        std::vector<POINT> piled;
        for (const DrawnText& text : drawing.texts) {
            if (text.text == "a") {
                piled.push_back(text.position);
            }
        }
        ASSERT_EQ(piled.size(), kPile) << angles.size();
        const auto same = [](POINT a, POINT b) { return a.x == b.x && a.y == b.y; };
        const POINT last = piled.back();
        const auto firstAtLast = std::ranges::find_if(piled, [&](POINT at) { return same(at, last); });
        EXPECT_FALSE(same(piled[0], piled[1])) << angles.size();
        EXPECT_LT(firstAtLast - piled.begin(), kPile / 2) << angles.size();
        EXPECT_TRUE(std::all_of(firstAtLast, piled.end(), [&](POINT at) { return same(at, last); }))
            << angles.size();
        EXPECT_TRUE(drawing.Shows("wider")) << angles.size();
    }
}

}  // namespace
}  // namespace qg::test
