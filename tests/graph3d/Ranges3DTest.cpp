// The limits, powers of ten and numbers of the 3-D graph's axes.
#include <cmath>
#include <limits>

#include "graph3d/Cube3D.h"
#include "support/DebugLog.h"

namespace qg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsSupersetOf;

// Checks what a build makes of data and scale settings: limits, powers of ten, axis numbers,
// rescaled data and corrected properties. These tests create charts of their own, because the
// fixture of Cube3D.h would fix the limits. A build stores its results in the properties that also
// hold the manual settings, so the next build starts from them; some tests therefore build twice
// and expect no further change. The last tests feed in values that are not finite and counts
// without data, and check that the calls return as expected.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(Ranges3D, ANewGraphIsASurfaceOfSampleData) {
    Chart chart(QGO_SGRAPH3D);
    ASSERT_TRUE(chart.Build(800, 600));
    EXPECT_EQ(chart.Get(QGP_nPOLYMODE), QGPLY_SURFACE);
    // Values are stored subset after subset, so index 9 is the last point of the first subset and
    // index 99 the last point of all.
    EXPECT_EQ(chart.GetArray<float>(QGP_faXDATA).at(9), 1400);
    EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA).at(0), 500);
    EXPECT_EQ(chart.GetArray<float>(QGP_faZDATA).at(99), 545);
    // Two waves: the angles in single precision, their sum in double, stored as a float.
    const std::vector<float> heights = chart.GetArray<float>(QGP_faYDATA);
    ASSERT_EQ(heights.size(), 100U);
    for (int subset = 0; subset < 10; ++subset) {
        for (int point = 0; point < 10; ++point) {
            // The comparison below is exact, so the product must be rounded to float before the
            // cosine is taken; 0.94 in double would be another angle. At subset 0, point 0 the sum
            // is 500 * 1 + 500 * 0 = 500.
            const float across = 0.94F * static_cast<float>(point);
            const float along = 0.8F * static_cast<float>(subset);
            const double wave = 500.0 * std::cos(double{across}) + 500.0 * std::sin(double{along});
            EXPECT_EQ(heights[static_cast<std::size_t>(10 * subset + point)], static_cast<float>(wave))
                << subset << ", " << point;
        }
    }
    const Drawing drawing = ReadDrawing(chart);
    // Ten by ten points enclose 9 * 9 = 81 cells, each drawn as one outline.
    EXPECT_EQ(drawing.Stroked(ShapeKind::Polyline, RGB(0, 128, 0)).size(), 81U);
    EXPECT_THAT(drawing.Strings(),
                IsSupersetOf({"0.0  ", "X Axis", "Y Axis", "Z Axis", "1250", "-500", "540"}));
}

TEST(Ranges3D, AutomaticLimitsAreWrittenBack) {
    // The margin is a percentage of the span: {-10, -0.5} spans 9.5, and 20 percent of that is
    // 1.9, which gives -11.9 below and would give 1.4 above, but stops at 0. Equal values get a
    // tenth of themselves on either side, so 7 becomes 6.3 to 7.7. An infinite value is passed
    // over. A scatter of nulls alone falls back to 0 to 100, widened here by 5 percent.
    const struct {
        int mode;
        int margin;
        std::vector<float> values;
        double minX, minY, max;
    } cases[] = {
        {QGPLY_SURFACE, 5, {0, 50}, -2.5, 0, 52.5},  // only X pads a minimum of 0
        {QGPLY_SURFACE, 0, {7, 7}, 6.3, 6.3, 7.7},
        {QGPLY_SURFACE, 20, {-10, -0.5F}, -11.9, -11.9, 0},  // a margin stops at 0
        {QGPLY_SURFACE, 20, {0.5F, 10}, 0, 0, 11.9},
        {QGPLY_SURFACE, 0, {1, kInfinity, 3}, 1, 1, 3},
        {QGPLY_SCATTER, 0, {0, 20, 50}, 20, 20, 50},  // nulls count on a surface only
        {QGPLY_SCATTER, 5, {0, 0}, -5, 0, 105},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // A new chart for each case, so that limits written back by one case are not there for the
        // next.
        Chart chart(QGO_SGRAPH3D);
        chart.Set({{QGP_nPOLYMODE, test.mode}, {QGP_nXRANGEMARGIN, test.margin}});
        ASSERT_TRUE(chart.SetData({test.values}).SetData({test.values}, QGP_faXDATA).Build());
        EXPECT_NEAR(chart.GetDouble(QGP_dMANUALMINX), test.minX, 1e-6);
        EXPECT_NEAR(chart.GetDouble(QGP_dMANUALMINY), test.minY, 1e-6);
        EXPECT_NEAR(chart.GetDouble(QGP_dMANUALMAXX), test.max, 1e-6);
        EXPECT_NEAR(chart.GetDouble(QGP_dMANUALMAXY), test.max, 1e-6);
    }
}

TEST(Ranges3D, LargeAndSmallSpansGetAPowerOfTen) {
    // 99000 still gets no power and 99001 gets one, so the limit itself belongs to the unscaled
    // side. The first entry names its type so that the braced ones can take it.
    for (const auto& [span, power] : {std::pair{1e6F, 6}, {99001.0F, 3}, {99000.0F, 0}, {0.05F, -3}}) {
        Chart chart(QGO_SGRAPH3D);
        ASSERT_TRUE(chart.SetData({{0, span}}).Build());
        EXPECT_EQ(chart.Get(QGP_nYPOWEROFTEN), power) << span;
    }
}

TEST(Ranges3D, ScaledNumbersKeepTheirDecimals) {
    Chart chart(QGO_SGRAPH3D);
    ASSERT_TRUE(chart.SetData({{0, 1e6F}}).Build(800, 600));
    EXPECT_THAT(ReadDrawing(chart).Strings(), IsSupersetOf({"0.00", "0.25M", "0.75M", "1.00M"}));
}

TEST(Ranges3D, RescalingRewritesTheDataOnce) {
    Chart chart(QGO_SGRAPH3D);
    chart.Set(QGP_nSCALEDATABYPOWEROFTEN, 1).SetDouble(QGP_dNULLDATAVALUE, 7).SetData({{7, 5e6F}});
    // The second build must not divide again: 5e6 becomes 5 once, not 5e-6. The 7 is the null
    // value and has to stay as it is, or it would turn into data.
    ASSERT_TRUE(chart.Build() && chart.Build());
    EXPECT_THAT(chart.GetArray<float>(QGP_faYDATA), ElementsAre(7, FloatEq(5)));
    chart.SetData({{1e6F, 5e6F}}).Set(QGP_nYPOWEROFTEN, 0);
    ASSERT_TRUE(chart.Build() && chart.Build());
    // The rewritten data span only 1 to 5, which by itself would need no power. The second build
    // must keep the 6 that tells how the data were scaled.
    EXPECT_EQ(chart.Get(QGP_nYPOWEROFTEN), 6);
}

TEST(Ranges3D, ReversedLimitsAreExchangedButNotChanged) {
    Chart chart(QGO_SGRAPH3D);
    chart.Set(QGP_nMANUALSCALECONTROLY, QGSC_MINMAX)
        .SetDouble(QGP_dMANUALMINY, 100)
        .SetDouble(QGP_dMANUALMAXY, 0);
    // Building twice would show an exchange that had been written back: the limits must still read
    // 100 and 0 while the axis is numbered from 0 to 100.
    ASSERT_TRUE(chart.Build(800, 600) && chart.Build(800, 600));
    EXPECT_EQ(chart.GetDouble(QGP_dMANUALMINY), 100);
    EXPECT_THAT(ReadDrawing(chart).Strings(), IsSupersetOf({"0", "25", "75", "100"}));
}

TEST(Ranges3D, AnAxisWithoutLengthFailsUntilItIsMended) {
    Chart chart(QGO_SGRAPH3D);
    DebugLog log;
    // With QGSC_MIN only the minimum is manual. The maximum of 60 is ignored and comes from the
    // data as 50, equal to the minimum, so the axis has no length.
    chart.SetData({{0, 50}}).Set({{QGP_nXRANGEMARGIN, 0}, {QGP_nMANUALSCALECONTROLY, QGSC_MIN}});
    chart.SetDouble(QGP_dMANUALMINY, 50).SetDouble(QGP_dMANUALMAXY, 60);
    EXPECT_EQ(QGreinitialize(chart), 0);
    EXPECT_THAT(log.Take(), Contains(QGERR_INVALIDDATA));
    // The image cannot be made either while the last initialisation has failed. A minimum of 40
    // gives the axis a length, and the same chart builds again.
    EXPECT_EQ(QGresetimage(chart, 800, 600), 0);
    EXPECT_TRUE(chart.SetDouble(QGP_dMANUALMINY, 40).Build());
}

TEST(Ranges3D, TheModeCorrectsSettingsThatItCannotUse) {
    Chart chart(QGO_SGRAPH3D);
    chart.Set({{QGP_nPOLYMODE, QGPLY_SCATTER}, {QGP_nCONTOUR2D, QGCT_COLORSTOP}, {QGP_nVIEWINGHEIGHT, 80}});
    ASSERT_TRUE(chart.Set({{QGP_nPOINTSIZE, 9}, {QGP_nDATASHADOWDEPTH, -4}, {QGP_nPOINTS, 11}}).Build());
    for (const UINT id : {QGP_nCONTOUR2D, QGP_nVIEWINGHEIGHT, QGP_nDATASHADOWDEPTH})
        EXPECT_EQ(chart.Get(id), 0) << id;
    EXPECT_EQ(chart.Get(QGP_nROTATIONDETAIL), QGRD_PLOTTINGSTYLE);
    // The size of 9 is cut to the largest allowed, whereas the height of 80 above went to 0.
    EXPECT_EQ(chart.Get(QGP_nPOINTSIZE), QGSZ_LARGE);
    // Ten subsets of 11 points make 110 X values, while the Y array keeps its 100.
    EXPECT_EQ(chart.GetArray<float>(QGP_faXDATA).size(), 110U);
    EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA).size(), 100U);
}

TEST(Ranges3D, WildValuesNeitherCrashNorHang) {
    for (const int mode : {QGPLY_SURFACE, QGPLY_3DBAR, QGPLY_SCATTER}) {
        for (const UINT id : {QGP_dMANUALCONTOURINTERVAL, QGP_dMANUALCONTOURMIN, QGP_dMANUALYAXISTICK,
                              QGP_dMANUALYAXISLINE, QGP_dMANUALMAXZ}) {
            // Values that could stop a loop from ending: a step of 0 does not advance, and 1e-300
            // is lost when added to a number near 1.
            for (const double value : {0.0, -1.0, 1e-300, 1e300, std::nan("")}) {
                Chart chart(QGO_SGRAPH3D);
                chart.Set(
                    {{QGP_nPOLYMODE, mode}, {QGP_nMANUALYAXISGRID, 1}, {QGP_nCONTOUR2D, QGCT_COLORSTOP}});
                // Switches that bring the tested values into use: QGSC_MAX for the Z maximum and
                // QGSC_MIN for the lowest contour, as the manual Y grid above does for tick and
                // line.
                chart.Set({{QGP_nPLOTTINGMETHOD, mode == QGPLY_SCATTER ? QGSCM_AREA : QGSPM_SURFACECONTOUR},
                           {QGP_nMANUALSCALECONTROLZ, QGSC_MAX},
                           {QGP_nMANUALCONTOURSCALECONTROL, QGSC_MIN}});
                chart.SetData({{1, kInfinity, 3}, {4, std::nanf(""), 2}, {1, 2, 9}, {5, 2, 3}});
                chart.SetFloat(QGP_fPERSPECTIVEDEPTH, -10).SetDouble(id, value);
                // Only a Z maximum that is not a number may fail the build; in every other
                // combination it must succeed.
                EXPECT_EQ(chart.Build(400, 300), !(id == QGP_dMANUALMAXZ && std::isnan(value)))
                    << id << ' ' << value;
            }
        }
    }
}

TEST(Ranges3D, CountsThatWereNeverValidatedDoNoHarm) {
    for (const int mode : {QGPLY_SURFACE, QGPLY_SCATTER}) {
        Chart chart(QGO_SGRAPH3D);
        ASSERT_TRUE(chart.Set({{QGP_nPOLYMODE, mode}, {QGP_nCONTOUR2D, QGCT_LINESTOP}}).Build());
        // As many cells as a 3-D graph may lack, without the arrays that QGnset would bring.
        ASSERT_EQ(DeclareCounts(chart, 250, 250), 1);
        EXPECT_TRUE(QGreinitializecustoms(chart) && QGresetimage(chart, 400, 300));
        // INT_MAX points in 250 subsets would overflow an int, so the setter has to refuse the
        // count and return 0.
        EXPECT_EQ(QGnset(chart, QGP_nPOINTS, INT_MAX), 0);
    }
}

}  // namespace
}  // namespace qg::test
