// The size of an image, the fonts that follow from it, and what partial builds and exports leave alone.
#include <gmock/gmock.h>

#include "support/Chart.h"
#include "support/Drawing.h"
#include "support/ObjectCounts.h"

namespace qg::test {
namespace {

using testing::IsSupersetOf;

// The subtitle is drawn in the base font, whose height tells the shape of the image.
int BaseFontHeight(HWND chart) {
    // Find yields null when no such text was drawn. The height is then 0, which matches none of
    // the expected heights.
    const Drawing drawing = ReadDrawing(chart);
    const DrawnText* text = drawing.Find("Sub Title");
    return text ? text->font.lfHeight : 0;
}

// Appending a value is what sets off the partial build in the tests below, as opposed to Build,
// which makes the whole image.
void AppendPoint(Chart& chart) {
    const float value = 120;
    QGvset(chart, QGP_faAPPENDYDATA, &value, 1);
}

// Heights are in units of 1/5000 of the image's height, so a wide image needs more of them for the
// same letters: class 1 has 139 in a square and about 139 times the root of 4/3, or 161, at 800 x
// 600. A higher class means a smaller font.
TEST(ImageStage, TheBaseFontFollowsTheSizeClassAndTheShapeOfTheImage) {
    const struct {
        int fontSize, width, height, fontHeight;
    } cases[] = {{0, 500, 500, 197}, {1, 500, 500, 139}, {1, 800, 600, 161},
                 {2, 600, 800, 85},  {4, 800, 600, 51},  {7, 500, 500, 31}};
    for (const auto& c : cases) {
        Chart chart(QGO_GRAPH);
        ASSERT_TRUE(chart.Set(QGP_nFONTSIZE, c.fontSize).Build(c.width, c.height));
        EXPECT_EQ(BaseFontHeight(chart), c.fontHeight) << c.fontSize << ' ' << c.width;
    }
}

// The scale of 0.5 shows which path was taken: without a window the usual 139 is halved to 69,
// while the fixed font keeps its 164.
TEST(ImageStage, FixedFontsNeedAWindowAndIgnoreTheFontScale) {
    Host host;
    Chart shown(host, QGO_GRAPH, 500, 500);
    ASSERT_TRUE(shown.Set(QGP_nFIXEDFONTS, 1).SetFloat(QGP_fFONTSCALE, 0.5F).Build());
    EXPECT_EQ(BaseFontHeight(shown), 164);

    Chart windowless(QGO_GRAPH);
    ASSERT_TRUE(windowless.Set(QGP_nFIXEDFONTS, 1).SetFloat(QGP_fFONTSCALE, 0.5F).Build(500, 500));
    EXPECT_EQ(BaseFontHeight(windowless), 69);
}

TEST(ImageStage, AnUnusableSizeFallsBackOnTheWindow) {
    Host host;
    Chart chart(host, QGO_GRAPH, 800, 600);
    constexpr int kWindowFontHeight = 161;
    // The last two sizes lie just beyond the limits of shape: 4000 x 399 is more than ten times as
    // wide as high, and 330 x 1000 is a little too narrow. The 10 x 500 image stays too narrow
    // even when its width is raised to 75.
    for (const SIZE size : {SIZE{0, 0}, {-5, 400}, {10, 500}, {4000, 399}, {330, 1000}}) {
        ASSERT_TRUE(chart.Build(size.cx, size.cy));
        EXPECT_EQ(BaseFontHeight(chart), kWindowFontHeight) << size.cx << " x " << size.cy;
    }
    // The nearest shapes that are still accepted. Any height other than the window's shows that
    // the given size was used.
    for (const SIZE size : {SIZE{4000, 400}, {331, 1000}}) {
        ASSERT_TRUE(chart.Build(size.cx, size.cy));
        EXPECT_NE(BaseFontHeight(chart), kWindowFontHeight) << size.cx << " x " << size.cy;
    }

    // Each side is raised to 75 by itself, which makes this image square.
    ASSERT_TRUE(chart.Build(30, 60));
    EXPECT_EQ(BaseFontHeight(chart), 139);
}

// A chart without a window repeats its last size, 800 x 600, until a host window is set; then that
// window's 600 x 800 wins and the height drops from 161 to 121.
TEST(ImageStage, TheHostWindowComesFirstAndTheLastSizeLast) {
    Host host(600, 800);
    Chart chart(QGO_GRAPH);
    ASSERT_TRUE(chart.Build(800, 600));
    ASSERT_TRUE(chart.Build());
    EXPECT_EQ(BaseFontHeight(chart), 161);

    ASSERT_TRUE(chart.Set(QGP_nHOSTWINDOW, HandleToLong(host.Window())).Build());
    EXPECT_EQ(BaseFontHeight(chart), 121);

    // This chart's own window is too narrow to use, as even 75 to 300 is below the limit, and the
    // height is that of a square image.
    Chart sliver(host, QGO_GRAPH, 40, 300);
    ASSERT_TRUE(sliver.Build());
    EXPECT_EQ(BaseFontHeight(sliver), 139);
}

TEST(ImageStage, APartialBuildReplaysTheLayersThatItKeeps) {
    Chart chart(QGO_GRAPH);
    ASSERT_TRUE(chart.Build(800, 600));
    // The new title is set without a build, so the old one must still be drawn after the append.
    chart.Set(QGP_nAUTOREINITIALIZE, 0).SetText(QGP_szMAINTITLE, "Not yet");
    AppendPoint(chart);
    EXPECT_TRUE(ReadDrawing(chart).Shows("Main Title"));
}

TEST(ImageStage, APartialBuildWithoutUsableLayersBecomesAFullOne) {
    Chart fresh(QGO_GRAPH);
    QGreinitialize(fresh);
    fresh.Set(QGP_nAUTOREINITIALIZE, 0);
    AppendPoint(fresh);
    EXPECT_THAT(ReadDrawing(fresh).Strings(), IsSupersetOf({"Main Title", "X Axis"}));

    // Nothing rebuilds the image of an unseen chart after an export.
    Chart exported(QGO_GRAPH);
    ASSERT_TRUE(exported.Set(QGP_nAUTOREINITIALIZE, 0).Build(800, 600));
    const std::vector<BYTE> before = ImageBytes(exported);
    const SIZE size{500, 500};
    // The export has another size than the image. It must leave the image's bytes as they were,
    // yet the next append has to draw everything anew, which the changed title proves.
    ASSERT_TRUE(QGcopybitmaptoclipboard(exported, &size));
    EXPECT_EQ(ImageBytes(exported), before);
    exported.SetText(QGP_szMAINTITLE, "Anew");
    AppendPoint(exported);
    EXPECT_THAT(ReadDrawing(exported).Strings(), IsSupersetOf({"Anew", "X Axis"}));
}

TEST(ImageStage, ABuildWritesBackWhatItHasOverruled) {
    Chart chart(QGO_GRAPH);
    chart.Set({{QGP_nLEFTMARGIN, 20000},
               {QGP_nTOPMARGIN, 50},
               {QGP_nBITMAPGRADIENTMODE, 1},
               {QGP_nSTOPDRAWING, 1}});
    // The margin that is too large goes back to 0 instead of being cut to a limit, while the
    // usable one stays. The gradient mode switches memory buffering on, and the request to stop
    // drawing is cleared.
    ASSERT_TRUE(chart.Build(800, 600));
    EXPECT_EQ(chart.Get(QGP_nLEFTMARGIN), 0);
    EXPECT_EQ(chart.Get(QGP_nTOPMARGIN), 50);
    EXPECT_EQ(chart.Get(QGP_nMEMORYBUFFERING), 1);
    EXPECT_EQ(chart.Get(QGP_nSTOPDRAWING), 0);
}

TEST(ImageStage, RebuildsLeakNoGdiObjects) {
    Chart chart(QGO_GRAPH);
    ASSERT_TRUE(chart.SetData({{1, 2, 3}, {3, 2, 1}}).Build(800, 600));
    // Counted after a first build, so that the objects a chart keeps are part of the baseline.
    // Five rounds of full and partial builds must then add none.
    const int before = CountGdiObjects();
    for (int round = 0; round < 5; ++round) {
        chart.Build(800, 600);
        AppendPoint(chart);
    }
    EXPECT_EQ(CountGdiObjects(), before);
}

}  // namespace
}  // namespace qg::test
