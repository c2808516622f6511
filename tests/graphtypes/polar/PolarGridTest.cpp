// The degrees, spokes and rings of the polar grid, and the circles and arcs of the R/X grid.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "graphtypes/polar/PolarFixture.h"

namespace qg::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds polar charts with chosen grid settings and reads the drawing back by colour, so that
// lines, arcs and texts can be compared with values worked out by hand. On the degree grid, Starts
// sorts the lines that end on the circle by where they begin, which tells a spoke from a tick,
// while Rings gives the radii of circles in percent. Settings pile up within a test, so a second
// Build is judged against everything set before it. The R/X tests run once for each direction and
// use a sign to mirror the expected places.
class PolarGrid : public PolarTest {
protected:
    // Where the lines that end on the circle start, in percent of the radius.
    std::multiset<long> Starts(COLORREF color) const {
        // Duplicates are kept, because the tests count how many lines share a start.
        std::multiset<long> starts;
        for (const auto& [from, to] : Lines(color)) {
            // Just the second point is tested, so a line counts when it is drawn outwards and its
            // end lies within 0.3 percent of the circle.
            if (std::abs(Radius(to) - 1) < 0.003) {
                // Whole percents absorb the rounding of coordinates: a spoke from the pole gives
                // 0, and a tick that begins at 0.98 of the radius gives 98.
                starts.insert(std::lround(100 * Radius(from)));
            }
        }
        return starts;
    }
};

// The choice holds two switches: values below 2 keep the spokes and even values keep the rings. So
// 0 gives both, 1 spokes, 2 rings and 3 neither.
TEST_F(PolarGrid, TheGridChoiceSelectsSpokesAndRingsButKeepsTicksAndLabels) {
    for (const int choice : {0, 1, 2, 3}) {
        SCOPED_TRACE(choice);
        chart.Set(QGP_nGRIDLINECONTROL, choice);
        Build();
        EXPECT_EQ(Starts(kGrid).count(0), choice < 2 ? 8U : 0U);
        // Labels every 45 degrees make 360 / 45 = 8 main ticks, which stay even when the spokes
        // they belong to are gone.
        EXPECT_EQ(Starts(kGrid).count(98), 8U);
        // With the 8 main ticks these make 72 positions, which fits one every 5 degrees.
        EXPECT_EQ(Starts(kMinor).count(98), 64U);
        // The radius runs to 10, so the labels 2 to 8 stand at 20 to 80 percent. The rim itself is
        // not counted as a ring.
        EXPECT_EQ(Rings(kGrid), (choice % 2 == 0 ? std::vector<long>{20, 40, 60, 80} : std::vector<long>{}));
        EXPECT_THAT(Texts(kXText), ElementsAre("0", "45", "90", "135", "180", "225", "270", "315"));
        EXPECT_THAT(Texts(kYText), ElementsAre("2", "4", "6", "8"));
    }
    // The choice is still 3 from the last round, so the spokes were gone already; what hiding the
    // X axis removes here are the ticks at 98 and both sets of labels.
    chart.Set({{QGP_nSHOWXAXIS, QGAS_NONE}, {QGP_nGRIDINFRONT, 0}});
    Build();
    EXPECT_THAT(Starts(kGrid), IsEmpty());
    EXPECT_THAT(Texts(kXText), IsEmpty());
    EXPECT_THAT(Texts(kYText), IsEmpty());
}

TEST_F(PolarGrid, LabelsAndDataFollowTheOffsetAndTheDirection) {
    // An offset of 90 with the direction inverted puts a value at 90 minus its degrees: 0 goes to
    // the top, and 135 to -45, the lower right.
    chart.Set({{QGP_nAXISSEPARATORLINE, 90}, {QGP_nINVERTEDXAXIS, 1}});
    Build();
    EXPECT_TRUE(IsAtAngle(Text("0").position, 90, 1));
    EXPECT_EQ(Text("0").alignment, TA_CENTER | TA_BOTTOM);
    EXPECT_TRUE(IsAtAngle(Text("135").position, -45, 1));
    EXPECT_EQ(Text("135").alignment, TA_LEFT | TA_TOP);
    // 90 - 315 = -225, which is the upper left; the text therefore ends at its anchor and stands
    // above it, away from the circle.
    EXPECT_EQ(Text("315").alignment, TA_RIGHT | TA_BOTTOM);
    // Data obey the same rule as the labels: the points at 30 and 120 degrees come out at 60 and
    // -30, with radii 2 / 10 and 5 / 10.
    EXPECT_TRUE(IsAtAngle(Lines(kSubset[0]).at(0).first, 60, 0.2));
    EXPECT_TRUE(IsAtAngle(Lines(kSubset[0]).at(0).second, -30, 0.5));

    // The offset of 90 stays but the direction is plain again, so the third label lies at 90 + 90
    // = 180 and the seventh at 90 + 270 = 360, the two ends of the horizontal.
    chart.Set(QGP_nINVERTEDXAXIS, 0).SetLabels(QGP_szaPOINTLABELS, {"N", std::string(30, 'w')});
    Build();
    const Strings labels = Texts(kXText);
    // A label of 30 characters is cut to 20.
    EXPECT_EQ(labels.at(1), std::string(20, 'w'));
    EXPECT_EQ(Text(labels.at(6)).position.y, Text(labels.at(2)).position.y) << "left and right stand level";
}

// Spokes start at different radii so that they don't crowd the pole, and the three grid values say
// where.
TEST_F(PolarGrid, ExtendedTicksBecomeSpokesAndRings) {
    chart.Set({{QGP_nEXTENDXTICKS, 1}, {QGP_nEXTENDYTICKS, 1}, {QGP_nMANUALXAXISGRID, 1}});
    chart.SetDouble(QGP_dMANUALXAXISTICK, 45).SetDouble(QGP_dMANUALXAXISLINE, 15);
    chart.Set(QGP_nMANUALSCALECONTROLY, QGSC_MINMAX).SetDouble(QGP_dMANUALMINY, 0);
    // On a radius from 0 to 10 the values 7, 2 and 4 show up as starts at 70, 20 and 40 percent.
    chart.SetDouble(QGP_dPOLARGRIDVALUE1, 7).SetDouble(QGP_dPOLARGRIDVALUE2, 2);
    chart.SetDouble(QGP_dPOLARGRIDVALUE3, 4);
    Build();
    // The main step of 45 degrees gives 8 spokes, of which four reach the pole and four stop at
    // the second value.
    EXPECT_THAT(Starts(kGrid), ElementsAre(0, 0, 0, 0, 20, 20, 20, 20));
    EXPECT_EQ(Starts(kMinor).count(40), 8U);
    EXPECT_EQ(Starts(kMinor).count(70), 8U);
    // The step of 15 degrees gives 24 directions; less the 8 main ones, 16 remain, half from the
    // third value and half from the first.
    EXPECT_EQ(Starts(kMinor).size(), 16U);
    // The minor rings fall halfway between the main ones at 20, 40, 60 and 80, which are drawn in
    // the other colour.
    EXPECT_THAT(Rings(kMinor), ElementsAre(10, 30, 50, 70, 90));
}

// Minor rings packed closer than the device's pixels look the same, while each costs a figure: of those that
// fall on one pixel only the first is drawn, and they still run out to the rim. The key of a stacked chart,
// which lies outside the circle, leaves the picture unclipped but still shown on the same pixels.
TEST_F(PolarGrid, RingsCloserThanAPixelAreDrawnOncePerPixel) {
    constexpr int kPixels = 300;
    constexpr double kUnitsAcross = 5000;  // of the image, whatever its pixels
    constexpr const char* kExported = "rings.wmf";
    for (const int mode : {QGPOLAR_DEGREES, QGPOLAR_STACKED}) {
        // On the degree chart's radius of 10, a step of 0.001 asks for about ten thousand rings,
        // far more than there are pixels.
        chart.Set({{QGP_nPOLARMODE, mode}, {QGP_nEXTENDYTICKS, 1}}).SetDouble(QGP_dMANUALYAXISLINE, 0.001);
        Build(kPixels, kPixels);
        // Half the width is the radius in image units, and a unit is 300 / 5000 = 0.06 pixel. A
        // radius of 2000 units would thus be 120 pixels.
        const double radiusInPixels = Width() / 2 * kPixels / kUnitsAcross;
        const std::vector<long> rings = Rings(kMinor);
        // The extra one allows for rounding at the ends. The lower bound matters as much, since
        // thinning must not drop rings that fall on pixels of their own.
        EXPECT_LE(static_cast<double>(rings.size()), radiusInPixels + 1) << mode;
        EXPECT_GE(static_cast<double>(rings.size()), radiusInPixels * 0.8) << mode;
        ASSERT_FALSE(rings.empty()) << mode;
        // A count alone would also pass if drawing stopped part of the way out.
        EXPECT_GE(std::ranges::max(rings), 95) << mode;

        // An exported metafile may be played at any size, and keeps a ring for every unit.
        const SIZE paper{2000, 2000};  // two centimetres
        ASSERT_EQ(QGcopymetatofile(chart, &paper, kExported), 1);
        std::ifstream file(kExported, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        // Windows does not delete a file that is still open, so the stream is closed before the
        // removal.
        file.close();
        std::remove(kExported);
        // A placeable metafile has this header in front of the standard one, and SetMetaFileBitsEx
        // expects the bytes from the standard header on.
        constexpr std::size_t kPlaceableHeader = 22;
        // Both sizes are unsigned, so the subtraction below would wrap round for a shorter file.
        ASSERT_GT(bytes.size(), kPlaceableHeader);
        const HMETAFILE exported =
            SetMetaFileBitsEx(static_cast<UINT>(bytes.size() - kPlaceableHeader),
                              reinterpret_cast<const BYTE*>(bytes.data()) + kPlaceableHeader);
        ASSERT_NE(exported, nullptr);
        // A ring is stroked as two arcs, hence the division by two.
        const std::size_t exportedRings = ReadDrawing(exported).Stroked(ShapeKind::Arc, kMinor).size() / 2;
        // The handle belongs to the test, and is released before the expectation is checked.
        DeleteMetaFile(exported);
        // Now the measure is image units, not pixels: a radius of 2000 units needs at least 1600
        // rings here, against some 120 on the screen.
        EXPECT_GE(static_cast<double>(exportedRings), Width() / 2 * 0.8) << mode;

        // So may the picture of a chart without a window.
        Chart windowless(QGO_PGRAPH);
        // Taking over the stored settings leaves the lack of a window as the difference under
        // test.
        ASSERT_TRUE(windowless.Load(chart.Store()));
        ASSERT_TRUE(windowless.Build(kPixels, kPixels));
        const std::size_t windowlessRings =
            ReadDrawing(windowless).Stroked(ShapeKind::Arc, kMinor).size() / 2;
        EXPECT_GE(static_cast<double>(windowlessRings), Width() / 2 * 0.8) << mode;
    }
}

// Values are multiples of the step that lie at least one whole step from both ends. From -3 to 7
// with step 2, the values -2 and 6 are just 1 away from an end and are left out; 0, 2 and 4 stand
// at 3, 5 and 7 tenths.
TEST_F(PolarGrid, RingsStartAboveTheMinimumAndStopShortOfTheRim) {
    chart.Set(QGP_nMANUALSCALECONTROLY, QGSC_MINMAX).SetDouble(QGP_dMANUALYAXISLINE, 2);
    chart.SetDouble(QGP_dMANUALMINY, -3).SetDouble(QGP_dMANUALMAXY, 7);
    Build();
    EXPECT_THAT(Texts(kYText), ElementsAre("0", "2", "4"));
    EXPECT_THAT(Rings(kGrid), ElementsAre(30, 50, 70));
}

TEST_F(PolarGrid, TheRightAxisRunsDownwardsAndHasRingsOnlyWhenAlone) {
    // The second subset goes to the right axis, which has its own scale up to 100.
    chart.SetData({{2, 5, 9}, {10, 50, 90}}).SetData({{30, 120, 200}, {90, 180, 270}}, QGP_faXDATA);
    chart.Set({{QGP_nRYAXISCOMPARISONSUBSETS, 1},
               {QGP_nMANUALSCALECONTROLRY, QGSC_MAX},
               {QGP_nMANUALRYAXISGRID, 1}});
    chart.SetDouble(QGP_dMANUALMAXRY, 100);
    chart.SetDouble(QGP_dMANUALRYAXISTICK, 25).SetDouble(QGP_dMANUALRYAXISLINE, 25);
    Build();
    EXPECT_THAT(Texts(kYText), ElementsAre("2", "4", "6", "8", "25", "50", "75"));
    // The value 50 is half of 100 and lies below the pole, since this axis points down where the
    // left one has the upper half.
    EXPECT_NEAR(Up(Text("50").position), -0.5, 0.05);
    // While both axes are in use the rings follow the left one, and none appears at 25, 50 or 75.
    EXPECT_THAT(Rings(kGrid), ElementsAre(20, 40, 60, 80));
    // The third point of the subset, 90 at 270 degrees, is measured on the right scale: 90 / 100 =
    // 0.9.
    EXPECT_TRUE(IsAtAngle(Lines(kSubset[1]).at(1).second, 270, 0.9));

    // With just the second subset shown, the right axis is alone and supplies the rings.
    chart.SetInts(QGP_naRANDOMSUBSETSTOGRAPH, {1});
    Build();
    EXPECT_THAT(Rings(kGrid), ElementsAre(25, 50, 75));
}

TEST_F(PolarGrid, TheHostIsOfferedDegreesAndRadiiInDataUnits) {
    chart.SetData({{1e5F, 2e5F, 3e5F}}).SetDouble(QGP_dMANUALMAXY, 4e5);
    chart.SetDouble(QGP_dMANUALYAXISTICK, 2e5).SetDouble(QGP_dMANUALYAXISLINE, 1e5);
    chart.Set(QGP_nINVERTEDXAXIS, 1);
    AnswerLabels("90", "East");
    Build();
    // The value is the degree on the scale, not the direction on the screen, which the inverted
    // axis turns to -315.
    EXPECT_THAT(offers, Contains(Offer{QGAK_X, 315, "315"}));
    // The text is shortened to thousands, but the value comes in the data's own units.
    EXPECT_THAT(offers, Contains(Offer{QGAK_LEFTY, 2e5, "200K"}));
    EXPECT_TRUE(drawing.Shows("East"));
}

// A step of 1e-12 degrees would mean 3.6e14 ticks in a turn, so such a step must be refused before
// any loop runs over it. The main spokes, every 90 degrees, survive; on the radius the main rings
// go as well.
TEST_F(PolarGrid, StepsTooFineToSeeAreLeftOut) {
    chart.Set(QGP_nMANUALXAXISGRID, 1).SetDouble(QGP_dMANUALXAXISTICK, 90);
    chart.SetDouble(QGP_dMANUALXAXISLINE, 1e-12).SetDouble(QGP_dMANUALYAXISLINE, 1e-12);
    Build();
    EXPECT_THAT(Starts(kGrid), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Rings(kGrid), IsEmpty());
}

TEST_F(PolarGrid, AxisAnnotationsAreRingsOrTicks) {
    // A colour for each kind of line tells the annotations apart in the drawing. The first and the
    // last share one, so a ring for the value 11, beyond the radius of 10, would show up beside
    // the one at 30.
    constexpr COLORREF kRing = RGB(9, 0, 0), kTick = RGB(0, 9, 0), kLine = RGB(0, 0, 9);
    chart.SetDoubles(QGP_daYAXISANNOTATION, {3, 5, 7, 11})
        .SetInts(QGP_naYAXISANNOTATIONTYPE, {QGLT_THIN, QGLT_GRIDTICK, QGLT_GRIDLINE, QGLT_THIN})
        .SetColors(QGP_dwaYAXISANNOTATIONCOLOR, {kRing, kTick, kLine, kRing})
        .SetLabels(QGP_szaYAXISANNOTATIONTEXT, {"|Rring", "tick", "|Rline", "|Rbeyond"})
        .Set(QGP_nSHOWYAXISANNOTATIONS, 1);
    Build();
    EXPECT_THAT(Rings(kRing), ElementsAre(30));
    EXPECT_THAT(Rings(kLine), ElementsAre(70));
    ASSERT_EQ(Lines(kTick).size(), 1U);
    // The tick type marks the value 5 on the axis, halfway out, without going round the circle.
    EXPECT_NEAR(Right(Lines(kTick)[0].first), 0.5, 0.003);
    EXPECT_NEAR(Right(Text("|Rring").position), 0.3, 0.003);
    EXPECT_TRUE(drawing.Shows("tick"));
    EXPECT_FALSE(drawing.Shows("|Rline")) << "its text belongs to the other pass";

    // Without grid lines, the annotation of grid line type shrinks from a ring to a single line,
    // while the thin one keeps its ring.
    chart.Set({{QGP_nGRIDLINECONTROL, QGGL_NONE}, {QGP_nGRIDINFRONT, 0}});
    Build();
    EXPECT_THAT(Rings(kRing), ElementsAre(30));
    EXPECT_THAT(Rings(kLine), IsEmpty());
    EXPECT_EQ(Lines(kLine).size(), 1U);
    EXPECT_FALSE(drawing.Shows("tick"));
}

TEST_F(PolarGrid, AxisAnnotationsHaveHotSpotsWhereTheyMeetTheirAxis) {
    chart.SetDoubles(QGP_daYAXISANNOTATION, {4, 6, 8})
        .SetInts(QGP_naYAXISANNOTATIONTYPE, {QGLT_THIN, QGLT_GRIDLINE, QGLT_GRIDTICK})
        .SetLabels(QGP_szaYAXISANNOTATIONTEXT, {"", "|c", "|R"})
        .Set({{QGP_nSHOWYAXISANNOTATIONS, 1}, {QGP_nALLOWYAXISANNOTATIONHOTSPOTS, 1}});
    Build();
    // A text of a placement code alone is written as it stands, in the pass that the code names.
    EXPECT_TRUE(drawing.Shows("|c"));
    EXPECT_FALSE(drawing.Shows("|R"));
    // Takes a fraction of the radius, walks that far from the centre to the right along the axis,
    // and turns image units into pixels of an 800 by 600 window: 2500 units across become pixel
    // 400.
    const auto hitAt = [&](double radius) {
        const double x = (square.left + square.right) / 2.0 + radius * Width() / 2;
        const double y = (square.top + square.bottom) / 2.0;
        return chart.HotSpotAt(static_cast<int>(std::lround(x * 800 / 5000)),
                               static_cast<int>(std::lround(y * 600 / 5000)));
    };
    for (const int index : {0, 1, 2}) {
        // The values 4, 6 and 8 on a radius of 10 lie at 0.4, 0.6 and 0.8.
        const HotSpotRecord hit = hitAt(0.4 + 0.2 * index);
        EXPECT_EQ(hit.kind, QGHS_YAXISANNOTATION) << index;
        EXPECT_EQ(hit.data1, index);
    }
    // Halfway between two annotations nothing answers, so a hot spot is a small place on the axis
    // and not the whole stretch.
    EXPECT_NE(hitAt(0.5).kind, QGHS_YAXISANNOTATION);
}

// The turned chart is the plain one with both directions reversed.
class RxGrid : public PolarTest, public testing::WithParamInterface<int> {
protected:
    // X data are resistances and Y data reactances. The Z data name the circles and arcs; 0.5 and
    // 1 are drawn, but the 7 behind the zero is not, so a zero ends the list.
    RxGrid() {
        chart.Set(QGP_nPOLARMODE, GetParam()).SetFloats(QGP_faZDATA, {0.5F, 1, 0, 7});
        chart.SetData({{1, -2, 1}}).SetData({{1, 1, -1}}, QGP_faXDATA);
    }
    const double sign = GetParam() == QGPOLAR_RX ? 1 : -1;
};
INSTANTIATE_TEST_SUITE_P(Modes, RxGrid, testing::Values(QGPOLAR_RX, QGPOLAR_RXTURNED));

TEST_P(RxGrid, DataAndGridLieAtTheirReflectionCoefficients) {
    Build();
    ASSERT_EQ(Lines(kSubset[0]).size(), 1U) << "a negative resistance is not drawn";
    // A point z lies at (z - 1) / (z + 1). For 1 + j this is j / (2 + j) = 0.2 + 0.4j, and for 1 -
    // 2j it is 0.5 - 0.5j.
    EXPECT_TRUE(IsAt(Lines(kSubset[0])[0].first, sign * 0.2, sign * 0.4));
    EXPECT_TRUE(IsAt(Lines(kSubset[0])[0].second, sign * 0.5, sign * -0.5));

    EXPECT_THAT(Texts(kXText), ElementsAre("0.5", "1"));
    // Resistance 0.5 gives (0.5 - 1) / (0.5 + 1) = -1/3 on the horizontal axis.
    EXPECT_NEAR(Right(Text("0.5").position), sign * -1 / 3, 0.003);
    EXPECT_EQ(Texts(kYText),
              sign > 0 ? (Strings{"0.5", "1", "-0.5", "-1"}) : (Strings{"-0.5", "-1", "0.5", "1"}));
    // Reactance labels stand on the rim: z = -0.5j gives -0.6 - 0.8j.
    EXPECT_TRUE(IsAt(Text("-0.5").position, sign * -0.6, sign * -0.8));

    // Four arcs make the two circles; the next is the upper one of 0.5, from the rim to resistance 3.
    Shapes arcs = drawing.Stroked(ShapeKind::Arc, kGrid);
    // Two circles and two pairs of reactance arcs, each of two strokes, make 4 + 4.
    ASSERT_EQ(arcs.size(), 8U);
    // Points 2 and 3 of an arc are its ends. Mirroring left to right exchanges them, so the rim
    // end changes its index, and 5 minus that index is the other end.
    const int rimEnd = sign > 0 ? 2 : 3;
    EXPECT_TRUE(IsAt(arcs[4].points[rimEnd], sign * -0.6, 0.8));
    // The inner end is z = 3 + 0.5j: (2 + 0.5j) / (4 + 0.5j) = (8.25 + j) / 16.25.
    EXPECT_TRUE(IsAt(arcs[4].points[5 - rimEnd], sign * 8.25 / 16.25, 1 / 16.25));
    EXPECT_TRUE(IsAt(arcs[6].points[5 - rimEnd], sign * -0.6, -0.8));

    // Without the ring option the arc is not cut at resistance 3 but runs on to the point of
    // infinite resistance, at the end of the horizontal axis.
    chart.Set(QGP_nPOLARRINGOPTION, 0);
    Build();
    arcs = drawing.Stroked(ShapeKind::Arc, kGrid);
    EXPECT_TRUE(IsAt(arcs.at(4).points[5 - rimEnd], sign, 0));
}

// The label of resistance 1 belongs where its circle crosses the centre.
TEST_P(RxGrid, ResistanceLabelsStepAsideOverABitmapOrGradient) {
    for (const int aside : {0, 1}) {
        SCOPED_TRACE(aside);
        chart.Set(QGP_nBITMAPGRADIENTMODE, aside);
        Build();
        const auto label = std::ranges::find_if(
            drawing.texts, [](const DrawnText& text) { return text.color == kXText && text.text == "1"; });
        ASSERT_NE(label, drawing.texts.end());
        // A font height may be negative, so its size is taken.
        const int halfHeight = std::abs(label->font.lfHeight) / 2;
        EXPECT_NEAR(label->position.x, (square.left + square.right) / 2, 1);
        // The text hangs from its top. Half a height above the centre puts it in the middle of the
        // line; a whole height, when it steps aside, puts its lower edge there, and right
        // alignment ends it at the centre.
        EXPECT_EQ(label->position.y, (square.top + square.bottom) / 2 - halfHeight * (1 + aside));
        EXPECT_EQ(label->alignment, static_cast<UINT>((aside ? TA_RIGHT : TA_CENTER) | TA_TOP));
    }
}

TEST_P(RxGrid, ReactanceLabelsStayWhateverLinesAreChosen) {
    AnswerLabels("-1", "-j");
    chart.Set(QGP_nPOLARAXISLINES, QGPA_BOTH);
    chart.SetFloats(QGP_faZDATA, {1, 1e-6F});  // the arcs of the second are too large to draw
    for (const int choice : {0, 1, 2, 3}) {
        SCOPED_TRACE(choice);
        chart.Set(QGP_nGRIDLINECONTROL, choice);
        Build();
        const bool circles = choice < 2;
        const bool arcs = choice % 2 == 0;
        // The two circles give four arcs and the drawable reactance gives two, so the choices 0 to
        // 3 expect 6, 4, 2 and 0.
        EXPECT_EQ(drawing.Stroked(ShapeKind::Arc, kGrid).size(), circles * 4U + arcs * 2U);
        EXPECT_EQ(std::ranges::count_if(Lines(kGrid), [&](auto line) { return Radius(line.first) < 1.01; }),
                  arcs * 2);
        EXPECT_EQ(Texts(kXText).size(), circles * 2U);
        EXPECT_THAT(Texts(kYText), testing::UnorderedElementsAre("1", "-j"));
    }
    // Both labels are offered with the value 1; the axis kind and the sign in the text tell the
    // lower one from the upper.
    EXPECT_THAT(offers, Contains(Offer{QGAK_X, 1, "-1"}));
    EXPECT_THAT(offers, Contains(Offer{QGAK_LEFTY, 1, "1"}));
}

}  // namespace
}  // namespace qg::test
