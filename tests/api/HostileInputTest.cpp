// One small case for each fault that the fuzzer has found in the handling of wild values.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <windows.h>

#include "resources/ExportIds.h"
#include "support/Chart.h"
#include "support/Drawing.h"
#include "support/ObjectCounts.h"
#include "support/Sheet.h"

namespace qg::test {
namespace {

// The most memory that the process takes, beyond what it held before, while `run` runs.
template <typename Run>
std::size_t MostMemoryGained(Run run) {
    const std::size_t before = CommittedMemory();
    std::atomic<std::size_t> most = before;
    std::atomic<bool> done = false;
    std::thread watch([&] {
        while (!done) {
            most = std::max(most.load(), CommittedMemory());
            Sleep(1);
        }
    });
    run();
    done = true;
    watch.join();
    return std::max(most.load(), CommittedMemory()) - before;
}

int CALLBACK NoteFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool IsInstalled(const char* face) {
    LOGFONTA wanted{.lfCharSet = DEFAULT_CHARSET};
    lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

struct Case {
    const char* name;
    int type;
    void (*run)(Chart&);
};

const Case kCases[] = {
    // A chart of a million points in each of eight subsets once grew its stream by doubling, and then
    // copied it for the host, holding twice and more of what it stored; so did the copy of it that goes onto
    // the clipboard with the picture.
    {"AStoreOrAnObjectCopyTakesNoMoreMemoryThanItsStream", QGO_GRAPH,
     [](Chart& chart) {
         chart.Set({{QGP_nSUBSETS, 8}, {QGP_nPOINTS, 1'000'000}});
         HGLOBAL block = nullptr;
         DWORD size = 0;
         const std::size_t gained = MostMemoryGained([&] { ASSERT_TRUE(QGstore(chart, &block, &size)); });
         EXPECT_GT(size, 16U << 20);
         EXPECT_LT(gained, size + size / 2);
         GlobalFree(block);
         const SIZE picture{200, 150};
         const std::size_t copied =
             MostMemoryGained([&] { EXPECT_TRUE(QGcopyoletoclipboard(chart, &picture)); });
         EXPECT_LT(copied, size + size / 2);
         if (OpenClipboard(nullptr)) {
             EmptyClipboard();
             CloseClipboard();
         }
     }},
    // A cell may become five polygons, so it may lack fewer cells than a graph.
    {"Graph3DRefusesCountsFarBeyondItsData", QGO_SGRAPH3D,
     [](Chart& chart) {
         EXPECT_EQ(DeclareCounts(chart, 4, 1000000), 0);
         EXPECT_EQ(DeclareCounts(chart, 4, 10000), 1);
         EXPECT_TRUE(QGreinitialize(chart));
     }},
    {"DialogsDoNotListCountsFarBeyondTheData", QGO_GRAPH,
     [](Chart& chart) {
         chart.Set(QGP_nUSEMODALDIALOGS, 0);
         EXPECT_EQ(DeclareCounts(chart, 1 << 30, 1), 0);
         SheetUser(chart, QGP_nALLOWSUBSETSPAGE).Finish(IDCANCEL);
         QGlaunchtextexport(chart, 0, nullptr);
         const PageUser dialog(OpenDialogs().at(0));
         EXPECT_EQ(dialog.Entries(IDC_SUBSETS_TO_EXPORT).size(), 1U);
         dialog.Click({IDOK});
     }},
    {"StacksAreSummedOnlyAsFarAsThereAreData", QGO_GRAPH,
     [](Chart& chart) {
         chart.Set({{QGP_nSTACKEDLATERPASS, 0}, {QGP_nPLOTTINGMETHOD, QGPM_BARSTACKED}});
         ASSERT_TRUE(chart.Set({{QGP_nAUTOSCALEVISIBLEDATA, 1}, {QGP_nAUTOREINITIALIZE, 0}}).Build());
         ASSERT_EQ(DeclareCounts(chart, 1, 1 << 24), 1);
         EXPECT_TRUE(QGresetimage(chart, 0, 0));
     }},
    {"NoCharacterIsLargerThanTheImage", QGO_GRAPH,
     [](Chart& chart) {
         ASSERT_TRUE(chart.SetFloat(QGP_fTITLESCALE, 1e19F).SetFloat(QGP_fFONTSCALE, 1e19F).Build());
         for (const DrawnText& text : ReadDrawing(chart).texts) {
             EXPECT_LE(text.font.lfHeight, 5000);
         }
     }},
    {"ThePromptKeepsToASizeThatCanBeDrawn", QGO_GRAPH,
     [](Chart& chart) {
         chart.Set({{QGP_nCURSORMODE, QGCM_CROSS}, {QGP_nCURSORPROMPTSTYLE, QGCP_XY}});
         ASSERT_TRUE(chart.SetFloat(QGP_fCURSORPROMPTSCALE, 1e15F).Build());
         SetFocus(chart);
         const HDC recording = CreateMetaFileA(nullptr);
         QGdrawcursor(chart, recording, QGDC_PAINT);
         const HMETAFILE drawn = CloseMetaFile(recording);
         EXPECT_LT(ReadDrawing(drawn).texts.at(0).font.lfHeight, 1000);
         DeleteMetaFile(drawn);
     }},
    {"AFailedLoadLeavesNoCountsThatItDeclared", QGO_GRAPH,
     [](Chart& chart) {
         chart.Set({{QGP_nSUBSETS, 3}, {QGP_nPOINTS, 0x1234}});
         Bytes stream = chart.Store();
         const Bytes counts = {3, 0, 0, 0, 0x34, 0x12, 0, 0};
         const auto at = std::ranges::search(stream, counts).begin();
         ASSERT_NE(at, stream.end());
         // A byte lost before the counts shifts them, and the stream ends soon after.
         const Bytes shifted = {0, 0, 0, 12, 0, 0, 0, 0};
         std::ranges::copy(shifted, at);
         stream.resize(at - stream.begin() + shifted.size() + 8);
         ASSERT_FALSE(chart.Load(stream));
         chart.Set(QGP_nPOINTS, 1);
         EXPECT_LT(QGvget(chart, QGP_faYDATA, nullptr), 1 << 20);
     }},
    // Twelve rows of a million points were contoured from a file that held 144 values. A stream may lack as
    // many cells as a host may leave without data, and no more.
    {"AStreamMayNotDeclareFarMoreCellsThanTheChartHolds", QGO_GRAPH,
     [](Chart& chart) {
         for (const bool partial : {false, true}) {
             SCOPED_TRACE(partial);
             chart.Set({{QGP_nSUBSETS, 12}, {QGP_nPOINTS, 12}});
             const Bytes stream = chart.Store(partial);
             const Bytes counts = {12, 0, 0, 0, 12, 0, 0, 0};
             const auto at = std::ranges::search(stream, counts).begin() - stream.begin();
             ASSERT_LT(at, stream.size());
             const auto declaring = [&](int points) {
                 Bytes changed = stream;
                 std::memcpy(&changed[at + 4], &points, sizeof points);
                 return changed;
             };
             chart.Set(QGP_nPOINTS, 3);
             EXPECT_FALSE(chart.Load(declaring(2'000'000), partial));
             EXPECT_EQ(chart.Get(QGP_nPOINTS), 3);
             EXPECT_TRUE(chart.Load(declaring(5000), partial));  // a few cells short is the host's business
             EXPECT_EQ(chart.Get(QGP_nPOINTS), 5000);
         }
         // Counts that the host set itself, ahead of its data, do not stop a look from loading.
         chart.Set(QGP_nPOINTS, 1'000'000);
         EXPECT_TRUE(chart.Load(chart.Store(/*partial=*/true), /*partial=*/true));
         EXPECT_EQ(chart.Get(QGP_nPOINTS), 1'000'000);
     }},
    // Its clip circle would be as tall as a metafile's coordinates reach, and such a region takes long to
    // play.
    {"AForcedImageMustFitOnADevice", QGO_PGRAPH,
     [](Chart& chart) {
         ASSERT_TRUE(chart.Build());
         EXPECT_FALSE(QGresetimageEx(chart, INT_MIN, INT_MIN, 94, 65535));
         EXPECT_FALSE(QGresetimageEx(chart, 40000, 40000, 0, 0));
         EXPECT_FALSE(QGresetimageEx(chart, 600, 400, SHRT_MAX, 0));
         EXPECT_TRUE(QGresetimageEx(chart, 600, 400, 20, 10));
     }},
    // Marks a ten-thousandth of a degree apart were placed one by one, some four million times a build.
    {"DegreeMarksTooFineToTellApartAreLeftOut", QGO_PGRAPH,
     [](Chart& chart) {
         const auto ticks = [&](double step) {
             chart.Set(QGP_nMANUALXAXISGRID, 1).SetDouble(QGP_dMANUALXAXISTICK, 45);
             EXPECT_TRUE(chart.SetDouble(QGP_dMANUALXAXISLINE, step).Build());
             return std::ranges::count_if(ReadDrawing(chart).shapes, [](const DrawnShape& shape) {
                 return shape.kind == ShapeKind::Polyline && shape.points.size() == 2;
             });
         };
         const auto none = ticks(1e-12);
         EXPECT_GT(ticks(0.01), none + 1000);  // a ring of ticks
         EXPECT_EQ(ticks(1e-4), none);
     }},
    // Points that the counts promised but the array did not hold were summed into stacks at every fitting,
    // and each null point drew the same piece of its band again: sixteen million records.
    {"AStackedPolarChartDrawsItsPointsWithoutDataOnce", QGO_PGRAPH,
     [](Chart& chart) {
         chart.Set(QGP_nPOLARMODE, QGPOLAR_STACKED).SetData({{1, 2, 3, 4, 5, 6}});
         const auto drawn = [&](int points) {
             EXPECT_EQ(DeclareCounts(chart, 2, points), 1);
             EXPECT_TRUE(chart.Build());
             return ReadDrawing(chart);
         };
         const Drawing oneWithout = drawn(7);
         const Drawing millions = drawn(8'000'000);
         EXPECT_EQ(millions.Strings(), oneWithout.Strings());
         EXPECT_EQ(millions.shapes.size(), oneWithout.shapes.size());
         EXPECT_GT(oneWithout.shapes.size(), drawn(6).shapes.size());  // the point without data has its piece
     }},
    // A thousand shading steps, each outlined with a pen wide enough to cover the image, took long to play.
    {"APieShadowPlaysOnlyOneStepThatCoversTheImage", QGO_PIECHART,
     [](Chart& chart) {
         chart.Set({{QGP_nPIESHADINGDIVISOR, 1000},
                    {QGP_nPIESHADINGSTEPS, 1 << 20},
                    {QGP_nDATASHADOWS, QGDS_SHADOWS}});
         ASSERT_TRUE(chart.SetData({{3, 4, 5}}).Build());
         std::vector<COLORREF> shades;
         for (const DrawnShape& shape : ReadDrawing(chart).shapes) {
             EXPECT_LE(shape.pen.lopnWidth.x, 200);  // wider pens are drawn as the area they cover
             if (shape.kind == ShapeKind::Polygon &&
                 (shades.empty() || shades.back() != shape.brush.lbColor)) {
                 shades.push_back(shape.brush.lbColor);
             }
         }
         // Of the thousand steps a thousand units apart, only the few below the image's reach show.
         EXPECT_LT(shades.size(), 3 * 20);
     }},
    // A file that declared a million points for a few values: grouped, each point without data stayed a slice
    // of the least width, and the pie went round some fourteen hundred times, each slice with its label.
    {"APieGoesRoundOnceHoweverManySlicesWidened", QGO_PIECHART,
     [](Chart& chart) {
         chart.SetData({{97, 1, 1, 1}}, QGP_faXDATA).Set(QGP_nGROUPING, QGGP_1PERCENT);
         const auto drawn = [&](int points) {
             EXPECT_EQ(DeclareCounts(chart, 1, points), 1);
             EXPECT_TRUE(chart.Build());
             return ReadDrawing(chart);
         };
         const Drawing once = drawn(1000);  // each zero 0.009 wide: past the turn after some twenty
         const Drawing many = drawn(20000);
         EXPECT_EQ(many.Strings(), once.Strings());
         EXPECT_EQ(many.shapes.size(), once.shapes.size());
     }},
    // Cells left beyond a lowered count of subsets were graphed: 32,000 copies of one subset and its labels.
    {"SubsetsListedBeyondTheCountAreNotGraphed", QGO_SGRAPH,
     [](Chart& chart) {
         const std::vector<std::vector<float>> data{{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {1, 3, 2}};
         const int last = 3;
         const std::initializer_list<std::pair<UINT, int>> labelled{{QGP_nALLOWDATALABELS, QGDL_VALUES},
                                                                    {QGP_nINCLUDEDATALABELS, 1}};
         chart.SetData(data).Set(labelled);
         QGvsetEx(chart, QGP_naRANDOMSUBSETSTOGRAPH, last, 1, &last, nullptr);  // 0, 0, 0, 3
         ASSERT_TRUE(chart.Set(QGP_nSUBSETS, 2).Build(800, 600));

         Chart listedWithinTheCount(QGO_SGRAPH);
         listedWithinTheCount.SetData(data).Set(labelled).Set(QGP_nSUBSETS, 2);
         ASSERT_TRUE(listedWithinTheCount.SetInts(QGP_naRANDOMSUBSETSTOGRAPH, {0, 0}).Build(800, 600));
         const Drawing drawn = ReadDrawing(chart);
         const Drawing expected = ReadDrawing(listedWithinTheCount);
         EXPECT_EQ(drawn.Strings(), expected.Strings());
         EXPECT_EQ(drawn.shapes.size(), expected.shapes.size());
     }},
    // A thousand steps of sixty slices each, outlined with pens as wide as the image, took long to play.
    {"APieShadowDrawsEachStepOnceAsOneShape", QGO_PIECHART,
     [](Chart& chart) {
         chart.SetData({std::vector<float>(60, 1.0F)}, QGP_faXDATA);
         chart.Set({{QGP_nPIESHADINGSTEPS, 200}, {QGP_nDATASHADOWS, QGDS_SHADOWS}});
         constexpr int kMostPens = 199;  // of one pass; then the nearest one stands in
         for (const auto& [steps, shapes] : {std::pair{150, 151}, std::pair{200, kMostPens}}) {
             // On as many pixels as the image has units, each step a unit narrower shows.
             ASSERT_TRUE(chart.Set(QGP_nPIESHADINGDIVISOR, steps).Build(5000, 3750));
             const auto shadow =
                 std::ranges::count_if(ReadDrawing(chart).shapes, [](const DrawnShape& shape) {
                     return shape.kind == ShapeKind::Polygon && shape.points.size() >= 10;  // not a frame
                 });
             EXPECT_EQ(shadow, shapes) << steps;  // each step a whole disc, once with each pen
         }
     }},
    // Each step of an ordinary soft shadow was outlined with a pen up to 200 units wide, which Wine takes
    // seconds to play: every step with a pen wider than a unit is drawn as the area that it covers.
    {"APieShadowOutlinesNoStepWithAWidePen", QGO_PIECHART,
     [](Chart& chart) {
         chart.Set({{QGP_nDATASHADOWS, QGDS_SHADOWS}, {QGP_nEXPLODEONDBLCLK, 1}});
         chart.SetData({{3, 4, 5, 6}}, QGP_faXDATA).SetData({{0, 1, 0, 0}});
         // Widths W - n trunc(W / S) for n = 0 to S; a step that the next one covers is not drawn, nor one
         // whose pen the device shows less than a pixel narrower than that of the step drawn before: 800
         // pixels show 6.25 units each.
         for (const auto& [steps, width, pixels, shades] : {std::tuple{200, 200, 5000, 199},
                                                            {50, 200, 5000, 50},
                                                            {60, 50, 800, 1},
                                                            {200, 200, 800, 29},
                                                            {50, 200, 800, 25},
                                                            {10, 200, 800, 10}}) {
             chart.Set({{QGP_nPIESHADINGDIVISOR, steps}, {QGP_nPIESHADINGSTEPS, width}});
             ASSERT_TRUE(chart.Build(pixels, pixels * 3 / 4));
             int drawn = 0;
             COLORREF shade = CLR_INVALID;
             for (const DrawnShape& shape : ReadDrawing(chart).shapes) {
                 // A frame's thin line widens with the image.
                 const bool frame = shape.kind == ShapeKind::Polygon && shape.points.size() == 4;
                 EXPECT_TRUE(frame || shape.pen.lopnWidth.x <= 1) << steps << " of " << width;
                 if (shape.kind == ShapeKind::Polygon && shape.points.size() >= 10 &&
                     shape.brush.lbColor != std::exchange(shade, shape.brush.lbColor)) {
                     ++drawn;
                 }
             }
             EXPECT_EQ(drawn, shades) << steps << " of " << width << " on " << pixels;
         }
     }},
    // Each of a thousand exploded slices is a sector of its own, which every step of the shadow drew again:
    // two hundred thousand polygons of some 130 vertices.
    {"APieShadowOfManyExplodedSlicesTakesFewStepsOfEach", QGO_PIECHART,
     [](Chart& chart) {
         const std::vector<float> ones(1000, 1.0F);
         chart.SetData({ones}, QGP_faXDATA).SetData({ones});  // a flag of 1 explodes a slice
         chart.Set({{QGP_nGROUPING, 0},
                    {QGP_nDATASHADOWS, QGDS_SHADOWS},
                    {QGP_nPIESHADINGDIVISOR, 200},
                    {QGP_nPIESHADINGSTEPS, 200}});
         for (const int pixels : {800, 5000}) {
             ASSERT_TRUE(chart.Build(pixels, pixels * 3 / 4));
             std::set<COLORREF> shades;
             std::size_t polygons = 0;
             for (const DrawnShape& shape : ReadDrawing(chart).shapes) {
                 if (shape.kind == ShapeKind::Polygon && shape.points.size() >= 10) {  // not a frame
                     shades.insert(shape.brush.lbColor);
                     ++polygons;
                 }
             }
             EXPECT_LE(polygons, 5 * ones.size()) << pixels;  // a few steps of each
             EXPECT_GE(shades.size(), 3U) << pixels;          // still soft
         }
     }},
    // Steps past black darken no further, and each of them only filled again what the last one had.
    {"APieShadowStopsDrawingOnceItIsBlack", QGO_PIECHART,
     [](Chart& chart) {
         chart.Set(
             {{QGP_nPIESHADINGDIVISOR, 150}, {QGP_nPIESHADINGSTEPS, 150}, {QGP_nDATASHADOWS, QGDS_SHADOWS}});
         chart.Set(QGP_dwGRAPHBACKCOLOR, RGB(60, 60, 60));  // each step darkens by at least one level
         ASSERT_TRUE(chart.SetData({{3, 4, 5}}, QGP_faXDATA).Build());
         const auto black = std::ranges::count_if(ReadDrawing(chart).shapes, [](const DrawnShape& shape) {
             const bool grown = shape.kind == ShapeKind::Polygon && shape.points.size() >= 10;  // not a frame
             return grown && shape.brush.lbColor == RGB(0, 0, 0);
         });
         EXPECT_EQ(black, 1);
     }},
    // A step outlined with a pen wider than a few hundred units covers the disc grown by half the pen.
    {"AWidePenOfAPieShadowIsDrawnAsTheAreaItCovers", QGO_PIECHART,
     [](Chart& chart) {
         chart.Set(
             {{QGP_nPIESHADINGDIVISOR, 2}, {QGP_nPIESHADINGSTEPS, 4000}, {QGP_nDATASHADOWS, QGDS_SHADOWS}});
         ASSERT_TRUE(chart.SetData({{5}}, QGP_faXDATA).Build(800, 600));
         const Drawing drawn = ReadDrawing(chart);
         const auto last = std::ranges::find_if(drawn.shapes, [](const DrawnShape& shape) {
             return shape.kind == ShapeKind::Ellipse && shape.pen.lopnWidth.x == 0;  // the step without a pen
         });
         ASSERT_NE(last, drawn.shapes.end());
         std::vector<RECT> grown;  // one box for each shade of the wide steps
         COLORREF shade = CLR_INVALID;
         for (const DrawnShape& shape : drawn.shapes) {
             if (shape.kind != ShapeKind::Polygon || shape.points.size() < 10) {  // not a frame or a wall
                 continue;
             }
             if (shape.brush.lbColor != shade) {
                 shade = shape.brush.lbColor;
                 grown.push_back({LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN});
             }
             for (const POINT& point : shape.points) {
                 grown.back() = {std::min(grown.back().left, point.x), std::min(grown.back().top, point.y),
                                 std::max(grown.back().right, point.x),
                                 std::max(grown.back().bottom, point.y)};
             }
         }
         ASSERT_EQ(grown.size(), 2U);  // widths 4000 and 2000; the third step has none
         const POINT* disc = last->points.data();
         const double aspect = 800.0 / 600;  // a pen is round on the device
         for (std::size_t step = 0; step < grown.size(); ++step) {
             const double half = (4000 - 2000 * static_cast<int>(step)) / 2.0;
             EXPECT_NEAR(grown[step].left, disc[0].x - half, 2) << step;
             EXPECT_NEAR(grown[step].right, disc[1].x + half, 2) << step;
             EXPECT_NEAR(grown[step].top, disc[0].y - half * aspect, 2) << step;
             EXPECT_NEAR(grown[step].bottom, disc[1].y + half * aspect, 2) << step;
         }
     }},
    // The widened shadow of a pie moved to the ends of the coordinates summed their corners in int.
    {"AWidePenOfAPieShadowFarBeyondTheImageStaysThere", QGO_PIECHART,
     [](Chart& chart) {
         chart.Set(
             {{QGP_nPIESHADINGDIVISOR, 2}, {QGP_nPIESHADINGSTEPS, 32768}, {QGP_nDATASHADOWS, QGDS_SHADOWS}});
         chart.SetData({{3, 4, 5}}, QGP_faXDATA).Set(QGP_nEXPLODEONDBLCLK, 1);
         for (const auto& [x, y] : {std::pair{-INT_MAX, 0}, {0, 1 << 30}, {INT_MAX, INT_MIN}}) {
             ASSERT_TRUE(chart.Set({{QGP_nPIEDEPTHX, x}, {QGP_nPIEDEPTHY, y}}).Build(800, 600));
             for (const DrawnShape& shape : ReadDrawing(chart).shapes) {
                 if (shape.kind != ShapeKind::Polygon || shape.points.size() < 10) {  // not a frame or a wall
                     continue;
                 }
                 const auto within = [](const POINT& point) {
                     return point.x >= 0 && point.x <= 5000 && point.y >= 0 && point.y <= 5000;
                 };
                 EXPECT_FALSE(std::ranges::any_of(shape.points, within)) << x << ", " << y;
             }
         }
     }},
    // Texts piled on one spot, with nothing around them to keep a gap, tried each direction in each round,
    // though all of them come to the same place.
    {"TextsPiledOnOneSpotAreEachPlacedOnce", QGO_GRAPH,
     [](Chart& chart) {
         constexpr int kTexts = 5000;
         std::vector<int> angles(46);
         std::ranges::generate(angles, [angle = 0]() mutable { return angle += 7; });
         chart.SetInts(QGP_naANGLES, angles).Set({{QGP_nANGLEINDEX, 100}, {QGP_nSHOWGRAPHANNOTATIONS, 1}});
         chart.SetData({{10, 20}, {30, 40}});
         chart.SetDoubles(QGP_daGRAPHANNOTATIONX, std::vector(kTexts, 1.5))
             .SetDoubles(QGP_daGRAPHANNOTATIONY, std::vector(kTexts, 25.0))
             .SetInts(QGP_naGRAPHANNOTATIONTYPE, std::vector(kTexts, QGAT_TEXT))
             .SetLabels(QGP_szaGRAPHANNOTATIONTEXT, std::vector<std::string>(kTexts, "pile"));
         ASSERT_TRUE(chart.Build());
         const auto piled = std::ranges::count_if(ReadDrawing(chart).texts,
                                                  [](const DrawnText& text) { return text.text == "pile"; });
         EXPECT_EQ(piled, kTexts);  // a text that must be shown is shown where no place is free
     }},
    // A strip chart told of a billion new points, after its count of points was raised without the data.
    {"NewPointsReachOnlyAsFarAsTheData", QGO_GRAPH,
     [](Chart& chart) {
         ASSERT_TRUE(chart.Set(QGP_nMEMORYBUFFERING, 1).SetData({{1, 2, 3}}).Build());
         RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);  // the image it draws into
         ASSERT_EQ(DeclareCounts(chart, 1, 1 << 24), 1);
         EXPECT_EQ(QGpartialresetimage(chart, 2, 1 << 30), 1);
     }},
    // Its lines are so tall that at a cell height of a pixel or two its em has no pixels at all.
    {"AFaceOfVeryTallLinesCanBeSmall", QGO_GRAPH,
     [](Chart& chart) {
         constexpr char kFace[] = "DejaVu Math TeX Gyre";
         if (!IsInstalled(kFace)) {
             GTEST_SKIP() << kFace << " is not installed";
         }
         for (const UINT id : {QGP_szMAINTITLEFONT, QGP_szSUBTITLEFONT, QGP_szLABELFONT, QGP_szTABLEFONT}) {
             chart.SetText(id, kFace);
         }
         ASSERT_TRUE(chart.SetText(QGP_szMAINTITLE, "Title").SetText(QGP_szSUBTITLE, "Subtitle").Build());
         for (SIZE pixels : {SIZE{171, 120}, SIZE{120, 80}, SIZE{90, 60}}) {
             HGLOBAL block = nullptr;
             EXPECT_GT(QGcopypngtohglobal(chart, &pixels, &block), 0U);
             GlobalFree(block);
         }
     }},
};

using HostileInput = testing::TestWithParam<Case>;

TEST_P(HostileInput, IsSurvived) {
    const Host host;
    Chart chart(host, GetParam().type);
    GetParam().run(chart);
}

INSTANTIATE_TEST_SUITE_P(Found, HostileInput, testing::ValuesIn(kCases),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace qg::test
