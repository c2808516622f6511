// The polar graph's layout, clipping and plotting methods, and the stacked polar chart.
#include "graphtypes/polar/PolarFixture.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using testing::IsEmpty;
using PolarImage = PolarTest;

// Checks where the polar circle is placed, what is drawn in and beyond it, and how the stacked
// mode piles its bands. Where positions matter, the tests read lines, polygons and texts back from
// the built image; where covering or clipping matters, they render it and look at pixels, because
// a hidden shape is still among the drawing's records. A test that compares two layouts keeps a
// copy of the square before it builds again. The stacked tests share one small set of data whose
// radii can be worked out by hand.
TEST_F(PolarImage, TheCircleIsRoundAndGivesWayToTheLegend) {
    chart.SetData({{2, 5, 9}, {1, 2, 3}});
    for (const SIZE size : {SIZE{900, 500}, SIZE{500, 900}}) {
        Build(size.cx, size.cy);
        // The image is 5000 units along each side whatever its pixels, so a round circle has
        // unequal sides in units. Multiplying by the pixel sizes compares real lengths: at 900 by
        // 500 the width in units is 5/9 of the height.
        EXPECT_NEAR(Width() * size.cx / (Height() * size.cy), 1, 0.002);
    }
    Build();
    const RECT plain = square;
    const auto shift = [&](int location) {
        chart.Set({{QGP_nSHOWLEGEND, 1}, {QGP_nLEGENDLOCATION, location}});
        Build();
        // Sums of opposite edges are twice the centre, so a result of 100 means that the circle
        // moved by 50 units. Positive values are to the right and down.
        return POINT{square.left + square.right - plain.left - plain.right,
                     square.top + square.bottom - plain.top - plain.bottom};
    };
    EXPECT_GT(shift(QGLL_TOP).y, 100);
    EXPECT_LT(shift(QGLL_BOTTOM).y, -100);
    EXPECT_GT(shift(QGLL_LEFT).x, 100);
    EXPECT_LT(shift(QGLL_RIGHT).x, -100);
}

TEST_F(PolarImage, TheDeskDoesNotCoverTheGraphsShadow) {
    constexpr COLORREF kShadow = RGB(90, 0, 90);
    chart.Set({{QGP_nBORDERSTYLE, QGBS_SHADOW}, {QGP_dwSHADOWCOLOR, kShadow}});
    Build();
    // Pixels are counted because a covered shadow would still be found in the drawing.
    EXPECT_GT(Render(chart).Count(kShadow), 1000);
}

TEST_F(PolarImage, AnAutomaticRadiusStartsAtZeroStaysLinearAndTellsItsSteps) {
    // The values span almost five decades, which must not turn the automatic choice into a
    // logarithmic scale.
    chart.SetData({{0.001F, 40, 90}});
    chart.Set({{QGP_nMANUALSCALECONTROLY, QGSC_NONE},
               {QGP_nMANUALYAXISGRID, 0},
               {QGP_nYAXISSCALECONTROL, QGAC_AUTO}});
    Build();
    // The build writes the scale it chose back into the property.
    EXPECT_EQ(chart.Get(QGP_nYAXISSCALECONTROL), QGAC_LINEAR);
    const auto [second, third] = Lines(kSubset[0]).at(1);
    // The line joins the values 40 and 90. Their radii are in the ratio 4 / 9 just when the scale
    // is linear and starts at zero.
    EXPECT_NEAR(Radius(second) / Radius(third), 4.0 / 9, 0.003);
    // The first label is one step from zero, so its number is the step that the build stored.
    EXPECT_EQ(chart.GetDouble(QGP_dMANUALYAXISTICK), std::stod(Texts(kYText).at(0)));

    // Nothing positive is left to scale, so rings vanish and the points fall on the pole instead
    // of using the range up to 90.
    chart.SetData({{-5, -4, -3}});
    Build();
    EXPECT_THAT(Rings(kGrid), IsEmpty());
    for (const auto& line : Lines(kSubset[0])) {
        EXPECT_TRUE(IsAt(line.second, 0, 0)) << "the last image's scale is gone";
    }
}

TEST_F(PolarImage, SticksStartAtThePoleAndOnlyTheFirstAxisIsDrawn) {
    chart.SetData({{2, 5, 9}, {1, 2, 3}}).SetData({{30, 120, 200}, {10, 20, 30}}, QGP_faXDATA);
    // Each subset gets an axis of its own, and a polar graph has room for just the first, so the
    // second subset must leave no lines.
    chart.SetInts(QGP_naMULTIAXESSUBSETS, {1, 1}).Set(QGP_nPLOTTINGMETHOD, QGPM_PGRAPHSTICK);
    Build();
    ASSERT_EQ(Lines(kSubset[0]).size(), 3U);
    // A stick runs from the data point inwards, here from 9 / 10 of the radius at 200 degrees.
    EXPECT_TRUE(IsAtAngle(Lines(kSubset[0])[2].first, 200, 0.9));
    EXPECT_TRUE(IsAt(Lines(kSubset[0])[2].second, 0, 0));
    EXPECT_THAT(Lines(kSubset[1]), IsEmpty());

    // The area method has no polar form, so no filled shape may appear.
    chart.Set(QGP_nPLOTTINGMETHOD, QGPM_AREA);
    Build();
    EXPECT_THAT(drawing.Filled(ShapeKind::Polygon, kSubset[0]), IsEmpty());
}

TEST_F(PolarImage, DataAreClippedToTheCircleOnlyOnRequest) {
    // The value 14 lies four tenths of a radius beyond the rim, almost straight to the right,
    // where it is easy to measure.
    chart.SetData({{1, 14}}).SetData({{2, 2}}, QGP_faXDATA);
    // Gives how many pixels the subset's colour reaches past the circle's right edge, with image
    // units converted for a window 800 pixels wide.
    const auto overhang = [&] {
        Build();
        return Render(chart).Bounds(kSubset[0]).right - square.right * 800 / 5000;
    };
    EXPECT_GT(overhang(), 50);
    chart.Set(QGP_nNOCLIPPING, 0);
    EXPECT_NEAR(overhang(), 0, 2);
    chart.SetDoubles(QGP_daGRAPHANNOTATIONX, {100}).SetDoubles(QGP_daGRAPHANNOTATIONY, {5});
    chart.Set({{QGP_nSHOWGRAPHANNOTATIONS, 1}, {QGP_nANNOTATIONSINFRONT, 0}});
    EXPECT_NEAR(overhang(), 0, 2) << "annotations behind the data leave the clip in force";
    EXPECT_TRUE(drawing.Shows("Main Title"));
}

TEST_F(PolarImage, ACircleWithoutRoomGivesAnEmptyImage) {
    chart.SetFloat(QGP_fFONTSCALE, 2).Set({{QGP_nLEFTMARGIN, 10000}, {QGP_nRIGHTMARGIN, 10000}});
    // Lack of room is not an error: the build succeeds and leaves a picture without texts.
    ASSERT_TRUE(chart.Build());
    EXPECT_THAT(ReadDrawing(chart).texts, IsEmpty());
}

// The notification arrives in the middle of a build, so whatever the build still needs must
// survive a reset of the chart's settings. Data and mode are set again in each round, as the reset
// may have wiped them.
TEST_F(PolarImage, TheHostMayResetTheChartWhileItSuppliesLabels) {
    for (const int mode : {QGPOLAR_DEGREES, QGPOLAR_RX, QGPOLAR_STACKED}) {
        chart.SetData({{2, 5, 9}, {1, 2, 3}});
        chart.Set({{QGP_nPOLARMODE, mode}, {QGP_nCUSTOMGRIDNUMBERS, 1}});
        host.onNotification = [&](const Notification& note) {
            if (note.code == QGWN_CUSTOMAXISLABEL) {
                QGreset(chart);
                QGreinitialize(chart);
                // An image cannot be rebuilt from inside its own build, so the nested call is
                // turned down.
                EXPECT_FALSE(QGresetimage(chart, 0, 0));
            }
        };
        // Emptying the record first makes the count below belong to this build.
        host.TakeCodes();
        chart.Build();
        EXPECT_GT(host.Count(QGWN_CUSTOMAXISLABEL), 0);
    }
    // Otherwise later notifications would still run the handler.
    host.onNotification = nullptr;
}

// Three subsets at 0 and 90 degrees give the stacks 2 + 3 + 5 = 10 and 1 + null + 4 = 5. With 11
// units from the pole to the rim, a height h lies at (h + 1) / 11, so even a height of zero keeps
// clear of the pole and leaves a hub.
class StackedPolar : public PolarTest {
protected:
    // The highest stack is 10, so the radius runs from -1 to 10.
    StackedPolar() {
        chart.SetDouble(QGP_dNULLDATAVALUE, -999);
        chart.SetData({{2, 1}, {3, -999}, {5, 4}}).SetData({{0, 90}, {0, 90}, {0, 90}}, QGP_faXDATA);
        chart.Set({{QGP_nPOLARMODE, QGPOLAR_STACKED}, {QGP_nXRANGEMARGIN, 0}});
        chart.SetLabels(QGP_szaSUBSETLABELS, {"Calm", "Breeze", "Gale"});
    }

    // The key's entry comes first.
    Shapes Bands(int subset) const { return drawing.Filled(ShapeKind::Polygon, kSubset[subset]); }
};

TEST_F(StackedPolar, SubsetsAreStackedOutwardsInWideningBands) {
    Build();
    EXPECT_TRUE(IsAtAngle(Lines(kSubset[0]).at(1).first, 0, 3.0 / 11));
    EXPECT_TRUE(IsAtAngle(Lines(kSubset[0]).at(1).second, 0, 1.0 / 11));

    // The key's entry and the band at 0 degrees; the null value at 90 degrees has no polygon.
    ASSERT_EQ(Bands(1).size(), 2U);
    // The second band ends at 2 + 3 = 5, hence 6 / 11.
    EXPECT_NEAR(Right(Bands(1)[1].points[0]), 6.0 / 11, 0.003);
    // Bands widen with each subset: the second of three has two thirds of 200 units, about 133,
    // and the third has all 200.
    EXPECT_NEAR(Bands(1)[1].points[1].y - Bands(1)[1].points[0].y, 100 * 4 / 3, 2);
    ASSERT_EQ(Lines(kSubset[1]).size(), 1U) << "a null value adds nothing, and leaves a cross line";

    // After the key and the band at 0 degrees comes the one at 90. It sits directly on the first
    // subset's 1, as the null between them has no height, and runs from 2 / 11 to 6 / 11.
    const std::vector<POINT> top = Bands(2).at(2).points;
    EXPECT_NEAR(Up(top[0]), 6.0 / 11, 0.003);
    EXPECT_NEAR(Up(top[2]), 2.0 / 11, 0.003);
    EXPECT_NEAR(top[1].x - top[0].x, 200, 2);
}

TEST_F(StackedPolar, TheScaleIsRepeatedUnderTheCircleAndTheHubHasACaption) {
    // The bar splits the caption into two lines, one that stands on the pole and one that hangs
    // from it.
    chart.Set(QGP_nGRIDINFRONT, 0).SetText(QGP_szLARGESTTABLEVALUE, "Still|4%");
    Build();
    EXPECT_EQ(Texts(kYText), (Strings{"0", "2", "4", "6", "8", "Still", "4%"}));
    // The hub shifts the scale too: 4 is at (4 + 1) / 11.
    EXPECT_NEAR(Right(Text("4").position), 5.0 / 11, 0.003);
    EXPECT_GT(Text("4").position.y, square.bottom);
    EXPECT_TRUE(IsAt(Text("Still").position, 0, 0));
    EXPECT_EQ(Text("Still").alignment, TA_CENTER | TA_BOTTOM);
    EXPECT_EQ(Text("4%").alignment, TA_CENTER | TA_TOP);
}

TEST_F(StackedPolar, TheKeyStandsBesideAWideChartAndUnderATallOne) {
    Build(800, 780);
    EXPECT_GT(Bands(2).at(0).points[0].x, square.right);
    EXPECT_NEAR(Text("Gale").position.y, square.bottom, 3);
    EXPECT_LT(Text("Gale").position.x, 4700);

    const std::string longLabel(70, 'i');
    chart.SetLabels(QGP_szaSUBSETLABELS, {"Calm", "Breeze", longLabel});
    Build(500, 520);
    // The first line in this colour belongs to the key, so its height tells where the key's strip
    // lies.
    const int strip = Lines(kSubset[0]).at(0).first.y;
    EXPECT_GT(strip, square.bottom);
    EXPECT_LT(Text("Calm").position.y, strip) << "labels wider than their entries take turns";
    EXPECT_GT(Text("Breeze").position.y, strip);
    EXPECT_LT(Text("Breeze").position.y, 4900);
    // Of 70 characters, 63 are kept.
    EXPECT_TRUE(drawing.Shows(longLabel.substr(0, 63)));
}

TEST_F(StackedPolar, ComparisonSubsetsAreLeftOutAndDegenerateStacksDraw) {
    // A comparison subset is taken from the end, so the third one leaves both the stack and the
    // key.
    chart.Set(QGP_nCOMPARISONSUBSETS, 1);
    Build();
    EXPECT_FALSE(drawing.Shows("Gale"));
    EXPECT_THAT(Bands(2), IsEmpty());

    // A stack of zeros has no height to scale, so there are no rings, yet the key is still drawn.
    chart.Set(QGP_nCOMPARISONSUBSETS, 0).SetData({{0, 0}}).SetData({{10, 90}}, QGP_faXDATA);
    Build();
    EXPECT_THAT(Rings(kGrid), IsEmpty());
    EXPECT_TRUE(drawing.Shows("Calm"));
}

}  // namespace
}  // namespace qg::test
