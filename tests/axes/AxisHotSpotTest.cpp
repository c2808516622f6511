// The hot spots of axes and of their numbers, titles and labels lie on what is drawn.
#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "axes/AxisFixture.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using AxisHotSpot = AxisTest;
using Spot = std::tuple<int, int, int>;  // kind and data words

// Takes image units, as drawn positions are, and asks in pixels: the image is 5000 units across
// 1000 pixels, so unit 2500 asks at pixel 500. The division drops the remainder, so the answer is
// that of the pixel which holds the point.
Spot SpotAt(const Chart& chart, int x, int y) {
    const HotSpotRecord spot = chart.HotSpotAt(x / AxisChart::kUnitsPerPixel, y / AxisChart::kUnitsPerPixel);
    return {spot.kind, spot.data1, spot.data2};
}

// A little way into the letters, whichever way they run from their anchor.
Spot SpotOn(const Chart& chart, const std::string& text) {
    constexpr int kInside = 25;
    // Reads the image that was built last and builds none itself, so a test has to build after it
    // changes a property. A text that was not drawn throws here.
    const DrawnText drawn = TextOf(ReadDrawing(chart), text);
    // TA_LEFT, TA_RIGHT and TA_CENTER are 0, 2 and 6, so the masked value is compared whole:
    // testing the TA_RIGHT bit alone would take centred text for right-aligned.
    const int align = drawn.alignment & TA_CENTER;
    const int along = align == TA_CENTER ? 0 : align == TA_RIGHT ? -kInside : kInside;
    const int down = drawn.alignment & TA_BOTTOM ? -2 * kInside : 2 * kInside;
    const auto [x, y] = drawn.position;
    // Escapements are tenths of a degree, counterclockwise. At 900 the line runs up the image and
    // the feet of the letters point right; at 2700 both are reversed. For a left, top anchor at
    // (1000, 2000) the point asked for is (1025, 2050) when flat, (1050, 1975) at 900 and (950,
    // 2025) at 2700.
    return drawn.font.lfEscapement == 900    ? SpotAt(chart, x + down, y - along)
           : drawn.font.lfEscapement == 2700 ? SpotAt(chart, x - down, y + along)
                                             : SpotAt(chart, x + along, y + down);
}

TEST_F(AxisHotSpot, NumbersFollowTheEdgeAndTitlesTheAxis) {
    // The steps leave one number on each axis: 50 is the only multiple of 50 from 10 to 90, and 2
    // the only multiple of 2 from 0.5 to 3.5. That fixes the cells expected below, 0 for the Y
    // number and 1 for the X number.
    scientific.RangeY(10, 90).StepsY(50, 10).RangeX(0.5, 3.5).StepsX(2, 1);
    scientific.SetText(QGP_szYAXISLABEL, "Height").SetText(QGP_szXAXISLABEL, "Time");
    scientific.Set(
        {{QGP_nALLOWYAXISNUMBERHOTSPOTS, 1}, {QGP_nALLOWXAXISNUMBERHOTSPOTS, 1}, {QGP_nTITLEOPTION, 1}});
    for (const int swapped : {0, 1}) {
        for (const int turned : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "swapped " << swapped << ", turned " << turned);
            scientific.Set({{QGP_nSWAPYAXES, swapped}, {QGP_nSWAPXAXES, swapped}});
            ASSERT_TRUE(
                scientific.Set({{QGP_nROTATEDYAXISNUMBERS, turned}, {QGP_nPOINTLABELORIENTATIONALT, turned}})
                    .Build());
            // Swapping changes the kind of the numbers to that of the opposite edge, while the
            // titles keep the kind of the axis they name.
            EXPECT_EQ(SpotOn(scientific, "50"), Spot(swapped ? QGHS_RYAXISNUMBER : QGHS_YAXISNUMBER, 0, 0));
            EXPECT_EQ(SpotOn(scientific, "2"), Spot(swapped ? QGHS_TXAXISNUMBER : QGHS_XAXISNUMBER, 0, 1));
            EXPECT_EQ(SpotOn(scientific, "Height"), Spot(QGHS_YAXISTITLE, 0, 0));
            EXPECT_EQ(SpotOn(scientific, "Time"), Spot(QGHS_XAXISTITLE, 0, 0));
        }
    }
}

TEST_F(AxisHotSpot, LogarithmicNumbersGiveTheirValues) {
    scientific.Set({{QGP_nYAXISSCALECONTROL, QGAC_LOG}, {QGP_nXAXISSCALECONTROL, QGAC_LOG}});
    scientific.RangeY(1, 100).RangeX(1e3, 1e5).SetFloats(QGP_faXDATA, {1e3f, 1e4f, 1e5f});
    scientific.Set(
        {{QGP_nALLOWYAXISNUMBERHOTSPOTS, 1}, {QGP_nALLOWXAXISNUMBERHOTSPOTS, 1}, {QGP_nLOGOPTION, 0}});
    for (const int turned : {0, 1}) {
        scientific.Set({{QGP_nROTATEDYAXISNUMBERS, turned}, {QGP_nPOINTLABELORIENTATIONALT, turned}});
        ASSERT_TRUE(scientific.Build());
        for (const auto& [number, expectedKind] :
             {std::pair{10, QGHS_YAXISNUMBER}, {10000, QGHS_XAXISNUMBER}}) {
            SCOPED_TRACE(testing::Message() << number << ", turned " << turned);
            // The second data word is not the value but an index into the grid cells, where the
            // value is looked up.
            const auto [kind, axis, cell] = SpotOn(scientific, std::to_string(number));
            EXPECT_EQ(kind, expectedKind);
            double value = 0;
            // The cell holds the number as labelled, 10 or 10000, and not its logarithm, 1 or 4.
            QGvgetcell(scientific, QGP_daCUSTOMGRIDCELLS, cell, &value);
            EXPECT_DOUBLE_EQ(value, number);
        }
    }
}

TEST_F(AxisHotSpot, BandsNameTheirAxisAndSeparatorsTheSlotAbove) {
    scientific.Ramps(3, 3).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1});
    scientific.Set({{QGP_nAXISNUMBEROPTION, 1}, {QGP_nALLOWAXISRESIZE, 1}});
    // The "||m" text puts an m after the number, so this axis can be found by "250m".
    ExtraAxisRecord extra{sizeof extra, 0, 500, {}, 250, 50, "||m", QGAS_ALL, 0, 0, 0, kXColor};
    QGvset(scientific, QGP_naEXTRAXAXIS, &extra, 1);
    const DrawnText extraNumber = TextOf(scientific.Drawn(), "250m");
    // The axis line is reached from its number: three quarters of a font height above the anchor,
    // so 75 units for a font of 100.
    const int extraLine = extraNumber.position.y - std::abs(extraNumber.font.lfHeight) * 3 / 4;

    const RECT second = scientific.Region(1);
    const int middle = (second.left + second.right) / 2;
    EXPECT_EQ(SpotAt(scientific, second.left, (second.top + second.bottom) / 2), Spot(QGHS_YAXIS, 1, 0));
    // The lower edge of region 1 answers with slot 1, the region above it; the bottom of the whole
    // graph, checked next, answers with slot 0.
    EXPECT_EQ(SpotAt(scientific, middle, second.bottom), Spot(QGHS_XAXIS, 0, 1));
    EXPECT_EQ(SpotAt(scientific, middle, scientific.Graph().bottom), Spot(QGHS_XAXIS, 0, 0));
    EXPECT_EQ(SpotAt(scientific, middle, extraLine), Spot(QGHS_XAXIS, 0, 1));

    // Swapped, the X axis is found at the top with 1 as its first word. With resizing off, the
    // edge between two regions must no longer answer as an X axis.
    ASSERT_TRUE(scientific.Set({{QGP_nSWAPXAXES, 1}, {QGP_nALLOWAXISRESIZE, 0}}).Build());
    EXPECT_EQ(SpotAt(scientific, middle, scientific.Graph().top), Spot(QGHS_XAXIS, 1, 0));
    EXPECT_NE(std::get<0>(SpotAt(scientific, middle, scientific.Region(1).bottom)), QGHS_XAXIS);
}

TEST_F(AxisHotSpot, LabelsAndTableRowsNameTheirPointAndSubset) {
    graph.Ramps(2, 3).SetLabels(QGP_szaPOINTLABELS, {"one", "two", "three"});
    // The legend is off so that the name of a subset is looked for in its table row.
    graph.Set({{QGP_nALLOWPOINTHOTSPOTS, 1},
               {QGP_nALLOWSUBSETHOTSPOTS, 1},
               {QGP_nSHOWLEGEND, 0},
               {QGP_nGRAPHTABLEMODE, QGGT_BOTH}});
    for (const int orientation : {QGLO_HORIZONTAL, QGLO_VERTICAL}) {
        ASSERT_TRUE(graph.Set(QGP_nPOINTLABELORIENTATION, orientation).Build());
        // Points and subsets count from 0 in the data words, so the third label gives 2 and
        // "Subset 2" gives 1.
        EXPECT_EQ(SpotOn(graph, "three"), Spot(QGHS_POINT, 2, 0));
        EXPECT_EQ(SpotOn(graph, "Subset 2"), Spot(QGHS_SUBSET, 1, 0));
    }
    ASSERT_TRUE(graph.Set({{QGP_nALLOWHORIZONTALBAR, 1}, {QGP_nPLOTTINGMETHOD, QGPM_HORIZONTALBAR}}).Build());
    EXPECT_EQ(SpotOn(graph, "three"), Spot(QGHS_POINT, 2, 0));
}

// The spot of a flat label reaches half its width to either side of the label's centre.
TEST_F(AxisHotSpot, AFlatPointLabelsSpotIsCentredOnIt) {
    const std::vector<std::string> labels{"one", "two",   "three", "four", "five",
                                          "six", "seven", "eight", "nine"};
    graph.Ramps(1, 9).SetLabels(QGP_szaPOINTLABELS, labels);
    graph.Set({{QGP_nALLOWPOINTHOTSPOTS, 1}, {QGP_nPOINTLABELORIENTATION, QGLO_HORIZONTAL}});
    ASSERT_TRUE(graph.Build());
    const Drawing drawing = ReadDrawing(graph);
    for (const std::string& label : labels) {
        const DrawnText drawn = TextOf(drawing, label);
        // Asks two pixels below the anchor, just inside the letters.
        const HotSpotRecord spot = graph.HotSpotAt(drawn.position.x / AxisChart::kUnitsPerPixel,
                                                   (drawn.position.y + kNear) / AxisChart::kUnitsPerPixel);
        ASSERT_EQ(spot.kind, QGHS_POINT) << label;
        EXPECT_EQ(drawn.position.x - spot.left, spot.right - drawn.position.x) << label;
    }
}

// The spots of flat X titles cover their letters and no more.
TEST_F(AxisHotSpot, AFlatXTitlesSpotIsAsWideAsItsLetters) {
    constexpr int kUnits = AxisChart::kUnitsPerPixel;
    constexpr int kBearing = 4 * kUnits;  // between the letters' ink and the edges of their cells
    scientific.SetText(QGP_szXAXISLABEL, "Time of day").SetText(QGP_szTXAXISLABEL, "Hours");
    scientific.Set({{QGP_nTITLEOPTION, 1}, {QGP_nFORCETOPXAXIS, 1}});
    const Drawing drawing = scientific.Drawn();
    const Picture picture = Render(scientific, AxisChart::kPixels, AxisChart::kPixels);
    for (const auto& [title, kind] : {std::pair{"Time of day", 0}, {"Hours", 1}}) {
        SCOPED_TRACE(title);
        const DrawnText drawn = TextOf(drawing, title);
        // A title anchored at its bottom has its letters above the anchor, so the step into them
        // goes up.
        const int down = drawn.alignment & TA_BOTTOM ? -kNear : kNear;
        const HotSpotRecord spot =
            scientific.HotSpotAt(drawn.position.x / kUnits, (drawn.position.y + down) / kUnits);
        ASSERT_EQ(std::tuple(spot.kind, spot.data1), std::tuple(QGHS_XAXISTITLE, kind));
        // Both start at the far side, so a title without ink leaves left at 5000 units and right
        // at 0, and the comparisons fail.
        int left = AxisChart::kPixels;
        int right = 0;
        for (int y = spot.top / kUnits; y < spot.bottom / kUnits; ++y) {
            // Searches the full width and not just the spot, so that letters sticking out of the
            // spot are found too.
            for (int x = 0; x < AxisChart::kPixels; ++x) {
                // Only pixels of the pure text colour count; paler ones at the rims of smoothed
                // letters fall under kBearing.
                if (picture.At(x, y) == drawn.color) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
            }
        }
        EXPECT_NEAR(spot.left, left * kUnits, kBearing);
        EXPECT_NEAR(spot.right, right * kUnits, kBearing);
    }
}

// So do the spots of flat numbers along the bottom and the top X axis, whatever their widths.
TEST_F(AxisHotSpot, AFlatXNumbersSpotIsCentredOnIt) {
    scientific.RangeX(0, 1111111)
        .StepsX(123457, 123457)
        .Set({{QGP_nALLOWXAXISNUMBERHOTSPOTS, 1},
              {QGP_nFORCETOPXAXIS, 1},
              {QGP_nMANUALSCALECONTROLTX, QGSC_MINMAX}});
    scientific.SetDouble(QGP_dMANUALMINTX, 0).SetDouble(QGP_dMANUALMAXTX, 1111111);
    const Drawing drawing = scientific.Drawn();
    int numbers = 0;
    for (const DrawnText& drawn : drawing.texts) {
        if (drawn.color != kXColor && drawn.color != kTopXColor)
            continue;
        SCOPED_TRACE(drawn.text);
        const HotSpotRecord spot =
            scientific.HotSpotAt(drawn.position.x / AxisChart::kUnitsPerPixel,
                                 (drawn.position.y + kNear) / AxisChart::kUnitsPerPixel);
        ASSERT_EQ(spot.kind, drawn.color == kXColor ? QGHS_XAXISNUMBER : QGHS_TXAXISNUMBER);
        EXPECT_EQ(drawn.position.x - spot.left, spot.right - drawn.position.x);
        ++numbers;
    }
    // Nine multiples of 123457 lie in the range, from 0 to 987656, since the next is 1111113. Ten
    // numbers therefore need some from the top axis as well.
    EXPECT_GE(numbers, 10);
}

TEST_F(AxisHotSpot, ScrollingRenewsTheValuesOfDateLabels) {
    graph.Ramps(1, 9).Set(
        {{QGP_nDATETIMEMODE, QGSD_FROM1899}, {QGP_nDATEDATAINTERVAL, QGDI_DAY}, {QGP_nDOUBLEXDATA, 1}});
    // Serial 36536 is 11 January 2000, so the three points shown at first are the 11th, 12th and
    // 13th.
    graph.SetDouble(QGP_dSESSIONSTART, 36536)
        .Set({{QGP_nPOINTSTOGRAPH, 3}, {QGP_nALLOWPOINTHOTSPOTS, 1}, {QGP_nPARTIALSCROLLREDRAW, 1}});
    ASSERT_TRUE(graph.Build());
    // One step to the right shows the 12th to the 14th. No build follows, so the scroll itself has
    // to renew the image and its cells.
    SendMessageA(graph, WM_HSCROLL, SB_LINERIGHT, 0);
    EXPECT_EQ(SpotOn(graph, "13 Thu"), Spot(QGHS_XAXISNUMBER, 0, 1));
    double value = 0;
    QGvgetcell(graph, QGP_daCUSTOMGRIDCELLS, 1, &value);
    // Cell 1 stood for the 12th, 36537, before the scroll; a value left over from then would show
    // here.
    EXPECT_EQ(value, 36538);
}

}  // namespace
}  // namespace qg::test
