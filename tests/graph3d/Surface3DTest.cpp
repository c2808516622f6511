// Meshes, bars and host polygons: their places, order, light, contours and hot spots.
#include <set>

#include "graph3d/Cube3D.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::SizeIs;

class Surface3D : public Cube3DTest {
protected:
    // Upright, at depth z.
    static PolygonRecord Panel(float z, COLORREF fill, int vertexCount = 4) {
        return {{{-5, -5, z}, {-5, 5, z}, {5, 5, z}, {5, -5, z}}, vertexCount, fill, 0, 0};
    }

    void SetPolygons(const std::vector<PolygonRecord>& polygons) {
        chart.Set(QGP_nPOLYMODE, QGPLY_USERPOLYGONS);
        ASSERT_TRUE(QGvset(chart, QGP_aPOLYGONDATA, polygons.data(), static_cast<int>(polygons.size())));
    }

    // The filled polygons but those of the white desk, of a new build or of the last one.
    std::vector<DrawnShape> Faces() { return FacesOf(Drawn()); }
    static std::vector<DrawnShape> FacesOf(const Drawing& drawing) {
        std::vector<DrawnShape> faces = drawing.shapes;
        std::erase_if(faces, [](const DrawnShape& shape) {
            return shape.kind != ShapeKind::Polygon || shape.brush.lbStyle != BS_SOLID ||
                   shape.brush.lbColor == RGB(255, 255, 255);
        });
        return faces;
    }

    COLORREF ColorAt(POINT image) const { return Render(chart, 1000, 1000).At(image.x / 5, image.y / 5); }

    std::vector<DrawnShape> Wires() { return Drawn().Stroked(ShapeKind::Polyline, kRed); }
};

TEST_F(Surface3D, TheMeshFollowsTheViewAndTheData) {
    for (const auto& [rotation, height] : {std::pair{0, 0}, {45, 25}, {200, -50}, {0, 10}}) {
        const auto top = static_cast<float>(rotation % 7);
        SetHeights({{1, 2}, {3, top}});
        View(rotation, height);
        EXPECT_THAT(Wires(), ElementsAre(Through({Place(-5, 1, -5), Place(-5, 3, 5), Place(5, top, 5),
                                                  Place(5, 2, -5), Place(-5, 1, -5)})))
            << rotation;
    }
    chart.Set({{QGP_nINVERTEDXAXIS, 1}, {QGP_nNEGATEYNUMBERS, 1}});
    EXPECT_TRUE(IsNear(Wires().at(0).points.at(0), Place(5, -1, -5)));
}

TEST_F(Surface3D, ASkirtClosesTheSurfaceAndHidesItsFarSide) {
    SetHeights({{1, 1, 1}, {1, 1, 1}});
    View(0, 25);
    chart.Set(QGP_nSURFACESKIRT, 1);
    EXPECT_THAT(Wires(), SizeIs(2 + 6));
    chart.Set(QGP_nPLOTTINGMETHOD, QGSPM_SURFACE);
    const auto faces = Faces();
    ASSERT_THAT(faces, SizeIs(2 + 2));
    EXPECT_THAT(faces,
                Contains(Through({Place(0, 1, 5), Place(-5, 1, 5), Place(-5, -10, 5), Place(0, -10, 5)})));
    EXPECT_EQ(faces[0].brush.lbColor, kRed);
    EXPECT_EQ(faces[0].pen.lopnColor, kBlue);
}

TEST_F(Surface3D, BarsStandInTheirCellsAndSkipNulls) {
    SetHeights({{5, 0}, {-4, 2}});
    View(30, 25);
    chart.Set({{QGP_nPOLYMODE, QGPLY_3DBAR}, {QGP_nALLOWDATAHOTSPOTS, 1}});
    const double outer = -10 + 10 / 6.0;
    const double inner = -10 / 6.0;
    const auto wires = Wires();
    ASSERT_THAT(wires, SizeIs(15));
    EXPECT_THAT(wires[1], Through({Place(outer, 5, outer), Place(outer, -10, outer), Place(outer, -10, inner),
                                   Place(outer, 5, inner), Place(outer, 5, outer)}));
    const HotSpotRecord spot = HotSpotAt(Place(outer, -4, -outer));
    EXPECT_EQ(std::tuple(spot.kind, spot.data1, spot.data2), std::tuple(QGHS_DATAPOINT, 1, 0));

    chart.Set(QGP_nPLOTOPTION, 1);
    EXPECT_TRUE(IsNear(Wires().at(1).points.at(1), Place(outer, 0, outer)));
    chart.Set(QGP_nPLOTTINGMETHOD, QGSPM_SURFACE);
    EXPECT_THAT(Drawn().Filled(ShapeKind::Polygon, kBlue), SizeIs(10));
}

TEST_F(Surface3D, HotSpotsNameTheirNodesAfterASortAndWithASkirt) {
    SetHeights({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    View(200, 20);
    chart.Set({{QGP_nSURFACESKIRT, 1}, {QGP_nALLOWDATAHOTSPOTS, 1}, {QGP_nPLOTTINGMETHOD, QGSPM_SURFACE}});
    ASSERT_TRUE(chart.Build());
    EXPECT_EQ(HotSpotAt(Place(0, 5, 0)).kind, QGHS_NONE);
    chart.Command(53010 + QGSPM_WIREFRAME);
    for (int cell = 0; cell < 9; ++cell) {
        const HotSpotRecord spot = HotSpotAt(Place(cell % 3 * 5 - 5, cell + 1, cell / 3 * 5 - 5));
        EXPECT_EQ(std::tuple(spot.kind, spot.data1, spot.data2),
                  std::tuple(QGHS_DATAPOINT, cell / 3, cell % 3));
    }
}

TEST_F(Surface3D, PolygonsArePaintedFromFarToNearAndBadOnesNever) {
    SetPolygons(
        {Panel(5, kRed), Panel(9, 7, 1000000), Panel(-5, kBlue, 3), Panel(5, kLime), Panel(9, 7, -1)});
    chart.Set(QGP_nPLOTTINGMETHOD, QGSPM_SURFACE).SetColors(QGP_dwaPOINTCOLORS, {0});
    const auto fills = [&] {
        std::vector<COLORREF> colors;
        std::ranges::transform(Faces(), std::back_inserter(colors),
                               [](auto& face) { return face.brush.lbColor; });
        return colors;
    };
    EXPECT_THAT(fills(), ElementsAre(kBlue, kRed, kLime));
    EXPECT_THAT(Faces()[0].points, SizeIs(3));
    View(180, 0);
    EXPECT_THAT(fills(), ElementsAre(kRed, kLime, kBlue));
}

TEST_F(Surface3D, ShadingFollowsTheLight) {
    constexpr COLORREF kBase = RGB(150, 100, 0);
    const struct {
        int rotation, style, viewingStyle;
        COLORREF expected;
    } cases[] = {
        {0, QGSS_COLOR, QGVS_COLOR, RGB(151, 101, 0)},    // level 22: at 45 degrees to the light
        {330, QGSS_COLOR, QGVS_COLOR, RGB(174, 116, 0)},  // level 30
        {60, QGSS_COLOR, QGVS_COLOR, RGB(92, 61, 0)},     // level 1: turned from the light
        {180, QGSS_COLOR, QGVS_COLOR, RGB(92, 61, 0)},    // level 1: turned from the eye
        {0, QGSS_WHITE, QGVS_COLOR, RGB(224, 210, 180)}, {0, QGSS_WHITE, QGVS_MONO, RGB(218, 218, 218)},
    };
    PolygonRecord panel = Panel(0, kBase);
    std::ranges::reverse(panel.vertices);
    SetPolygons({panel});
    for (const auto& test : cases) {
        View(test.rotation, 0);
        chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACESHADING},
                   {QGP_nSHADINGSTYLE, test.style},
                   {QGP_nVIEWINGSTYLE, test.viewingStyle}});
        EXPECT_EQ(Faces().at(0).brush.lbColor, test.expected) << &test - cases;
    }
    EXPECT_EQ(Faces().at(0).pen.lopnStyle, static_cast<UINT>(PS_NULL));
}

TEST_F(Surface3D, HostPolygonsAreGivenAndStoredAtTheAngleInForce) {
    View(90, 0);
    ASSERT_TRUE(chart.Build());
    SetPolygons({Panel(0, kRed)});
    EXPECT_TRUE(IsNear(Wires().at(0).points.at(0), {3000, 2900}));

    View(130, 0);  // not yet drawn when it is stored
    Chart copy(host, QGO_SGRAPH3D);
    ASSERT_TRUE(copy.Load(chart.Store()) && copy.Build());
    EXPECT_THAT(ReadDrawing(copy).Stroked(ShapeKind::Polyline, kRed),
                ElementsAre(Through(Wires().at(0).points)));
    EXPECT_TRUE(IsNear(Wires().at(0).points.at(0), Place(0, -5, -5)));
}

TEST_F(Surface3D, PixelsMarkTheVertices) {
    View(20, 20);
    chart.Set(QGP_nPLOTTINGMETHOD, QGSPM_PIXELS);
    ASSERT_TRUE(chart.Build());
    EXPECT_EQ(Render(chart).Count(kRed), 4);
}

TEST_F(Surface3D, ContourBandsColourTheSurfaceByHeight) {
    SetHeights({{0.5F, 5.5F}, {0.5F, 5.5F}});
    View(0, 40);
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACECONTOUR}, {QGP_nCONTOURNOMESHLINES, 1}});
    chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 2);
    const auto colorAtHeight = [&](double y) { return ColorAt(Place(2 * (y - 3), y, 0)); };
    ASSERT_TRUE(chart.Build());
    EXPECT_THAT((std::vector{colorAtHeight(1.9), colorAtHeight(2.1), colorAtHeight(3.9), colorAtHeight(4.1)}),
                ElementsAre(kRed, kBlue, kBlue, kLime));

    // A manual last level does not end the bands; what lies below the first level is black.
    SetHeights({{-3, -2, 1, 6}, {-3, -2, 1, 6}});
    chart.Set(QGP_nMANUALCONTOURSCALECONTROL, QGSC_MINMAX);
    ASSERT_TRUE(chart.SetDouble(QGP_dMANUALCONTOURMIN, 0).SetDouble(QGP_dMANUALCONTOURMAX, 1).Build());
    EXPECT_EQ(ColorAt(Place(-10 / 3.0, -2.5, 0)), RGB(0, 0, 0));
    EXPECT_EQ(ColorAt(Place(13 / 3.0, 5, 0)), kLime);
}

// A cell shows no more bands or lines than its outline has pixels, however close the levels lie.
TEST_F(Surface3D, LevelsPackedCloserThanACellShowsAreThinned) {
    SetHeights({{0, 10}, {0, 10}});
    View(0, 40);
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACECONTOUR}, {QGP_nCONTOURNOMESHLINES, 1}});
    ASSERT_TRUE(chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 0.001).Build());
    const auto bands = Faces().size();
    EXPECT_GT(bands, 250U);
    EXPECT_LT(bands, 1000U);                           // of the 10,000 levels
    EXPECT_EQ(ColorAt(Place(0, 5, 0)), RGB(0, 0, 0));  // a band past the end of the colour list
    ASSERT_TRUE(chart.Build(400, 300));
    const auto halved = FacesOf(ReadDrawing(chart)).size();
    EXPECT_GT(halved, bands * 4 / 10);
    EXPECT_LT(halved, bands * 6 / 10);  // along half the pixels

    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACE}, {QGP_nCONTOUR2D, QGCT_LINESBOTTOM}});
    const auto lines = std::ranges::count_if(Drawn().shapes, [](const DrawnShape& shape) {
        return shape.kind == ShapeKind::Polyline && shape.points.size() == 2;
    });
    EXPECT_GT(lines, 250);
    EXPECT_LT(lines, 1000);
}

// Cells narrower than a pixel show few of the levels that cross them along their length: here 1,001 levels
// cross each of 1,999 cells a third of a pixel wide, whose other two edges are flat, and the plane below
// draws a few lines in each, not a thousand, and fewer where neighbours place a line alike.
TEST_F(Surface3D, CellsNarrowerThanAPixelDrawFewLines) {
    constexpr std::size_t kPoints = 2000;
    std::vector<float> row(kPoints);
    for (std::size_t point = 0; point < kPoints; ++point) {
        row[point] = point % 2 == 0 ? 0.0F : 10.0F;
    }
    SetHeights({row, row});
    View(0, 40);
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACE}, {QGP_nCONTOUR2D, QGCT_LINESBOTTOM}});
    ASSERT_TRUE(chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 0.01).Build());
    const auto lines = std::ranges::count_if(Drawn().shapes, [](const DrawnShape& shape) {
        return shape.kind == ShapeKind::Polyline && shape.points.size() == 2;
    });
    EXPECT_GT(lines, static_cast<std::ptrdiff_t>(kPoints / 2));
    EXPECT_LT(lines, static_cast<std::ptrdiff_t>(8 * kPoints));
}

// 1,999 cells side by side between x = 0 and 1, each about a twentieth of an image unit wide, rising from 0
// on one subset to 10 on the next, which 1,001 levels cross.
class SliverCells3D : public Surface3D {
protected:
    SliverCells3D() {
        constexpr std::size_t kPoints = 2000;
        SetHeights({std::vector<float>(kPoints, 0), std::vector<float>(kPoints, 10)});
        std::vector<float> x(kPoints);
        for (std::size_t point = 0; point < kPoints; ++point)
            x[point] = static_cast<float>(point) / (kPoints - 1);
        chart.SetData({x, x}, QGP_faXDATA);
        View(30, 40);
        chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 0.01);
    }
};

// The plane draws its lines, and each band, in one pen and brush: a figure drawn again point for point would
// paint only what it painted before, and is drawn once. Neighbouring cells so close mostly place their
// figures alike.
TEST_F(SliverCells3D, TheContourPlaneDrawsEachFigureOnceInItsColour) {
    std::vector<COLORREF> bands(1001);
    for (std::size_t level = 0; level < bands.size(); ++level)
        bands[level] = RGB(level % 256, level / 256, 7);
    chart.SetColors(QGP_dwaSUBSETCOLORS, bands);
    chart.Set(QGP_nPLOTTINGMETHOD, QGSPM_SURFACE);
    for (const auto& [plane, kind] : {std::pair{QGCT_LINESBOTTOM, ShapeKind::Polyline},
                                      std::pair{QGCT_COLORSBOTTOM, ShapeKind::Polygon}}) {
        chart.Set(QGP_nCONTOUR2D, plane);
        std::set<std::pair<COLORREF, std::vector<std::pair<LONG, LONG>>>> distinct;
        std::size_t figures = 0;
        for (const DrawnShape& shape : Drawn().shapes) {
            if (shape.kind != kind || (kind == ShapeKind::Polyline && shape.points.size() != 2))
                continue;
            std::vector<std::pair<LONG, LONG>> points;
            for (const POINT point : shape.points)
                points.emplace_back(point.x, point.y);
            distinct.emplace(kind == ShapeKind::Polygon ? shape.brush.lbColor : shape.pen.lopnColor, points);
            ++figures;
        }
        EXPECT_GT(figures, 1999U) << plane;
        // A table of the latest figures recalls most of them.
        EXPECT_LT(figures, distinct.size() + distinct.size() / 20) << plane;
    }
}

// Heights far beyond the levels crowd all of them into a sliver of the cell, where they look like one.
TEST_F(Surface3D, LevelsCrowdedIntoASliverAreDrawnAsOne) {
    SetHeights({{0, 1e9F}, {0, 1e9F}});
    View(0, 40);
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACECONTOUR}, {QGP_nCONTOURNOMESHLINES, 1}});
    chart.Set({{QGP_nMANUALSCALECONTROLY, QGSC_NONE}, {QGP_nMANUALCONTOURSCALECONTROL, QGSC_MINMAX}});
    chart.SetDouble(QGP_dMANUALCONTOURMIN, 0).SetDouble(QGP_dMANUALCONTOURMAX, 10);
    ASSERT_TRUE(chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 0.01).Build());
    EXPECT_LT(Faces().size(), 10U);  // of the thousand levels

    // The surface's bands run on to the most levels a picture takes, from 0 to 99.99, and the band of
    // the last one paints all of the cell above the sliver, not that of a level before it.
    constexpr std::size_t kMaxLevels = 10000;
    std::vector<COLORREF> bands(kMaxLevels, kRed);
    bands[kMaxLevels - 2] = kBlue;
    bands[kMaxLevels - 1] = kLime;
    chart.SetColors(QGP_dwaSUBSETCOLORS, bands);
    EXPECT_LT(Faces().size(), 10U);
    EXPECT_EQ(ColorAt(Place(0, 0, 0)), kLime);
    EXPECT_EQ(ColorAt(Place(-4, -8, 0)), kLime);

    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACE}, {QGP_nCONTOUR2D, QGCT_COLORSBOTTOM}});
    EXPECT_LT(std::ranges::count_if(Drawn().shapes,
                                    [](const DrawnShape& shape) { return shape.kind == ShapeKind::Polygon; }),
              10);
}

// A cell that reaches far beyond the picture, to the right above its bands or to the left below them,
// paints each band on the picture in its own colour, and leaves out the bands that the picture cannot show.
TEST_F(Surface3D, BandsBeyondThePictureAreLeftOut) {
    View(0, 40);
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACECONTOUR}, {QGP_nCONTOURNOMESHLINES, 1}});
    std::vector<COLORREF> bands(10000);
    for (std::size_t level = 0; level < bands.size(); ++level)
        bands[level] = RGB(level % 256, level / 256, 99);
    const struct {
        float left;
        std::vector<int> levels;
    } cases[] = {{-5, {0, 3, 7, 12, 25}}, {-4870, {9960, 9975, 9990, 9999}}};
    for (const auto& test : cases) {
        SetHeights({{0, 10}, {0, 10}});
        chart.SetData({{test.left, test.left + 5005}, {test.left, test.left + 5005}}, QGP_faXDATA);
        chart.SetColors(QGP_dwaSUBSETCOLORS, bands);
        ASSERT_TRUE(chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 1 / 1024.0).Build());
        EXPECT_LT(Faces().size(), 250U) << test.left;  // of the 10,000 levels, of which about a hundred show
        // The height rises by 10 along 5005, and the levels lie 1/1024 apart, which sums exactly.
        for (const int level : test.levels) {
            const double middle = (level + 0.5) / 1024;
            EXPECT_EQ(ColorAt(Place(test.left + middle * 500.5, middle, 0)), bands[level]) << level;
        }
    }
}

// Host polygons that cross themselves and reach far beyond the picture, of which the bands' pieces, cut to
// the picture, gain points at the sides that they cross: among these, one gains more than one a side.
TEST_F(Surface3D, TwistedPolygonsFarBeyondThePictureAreCutIntoBands) {
    View(30, 40);
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACECONTOUR}, {QGP_nCONTOURNOMESHLINES, 1}});
    chart.Set({{QGP_nMANUALCONTOURSCALECONTROL, QGSC_MINMAX}});
    for (const int reach : {20, 40, 100})
        for (const int depth : {1, 5}) {
            chart.SetDouble(QGP_dMANUALCONTOURMIN, -reach).SetDouble(QGP_dMANUALCONTOURMAX, reach);
            chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 0.5);
            std::uint32_t seed = 12345;
            const auto next = [&seed, reach] {
                seed = seed * 1664525 + 1013904223;
                return static_cast<float>(static_cast<int>(seed >> 16) % (2 * reach + 1) - reach);
            };
            std::vector<PolygonRecord> polygons(1000);
            for (PolygonRecord& polygon : polygons) {
                polygon = Panel(0, kRed);
                for (PolygonVertex& vertex : polygon.vertices)
                    vertex = {next(), next(), next() / static_cast<float>(depth)};
            }
            SetPolygons(polygons);
            EXPECT_TRUE(chart.Build()) << reach << " " << depth;
            EXPECT_FALSE(Faces().empty()) << reach << " " << depth;
        }
}

// A cell below every level is painted black, unless it lies wholly beyond the picture, where nothing of it
// would show.
TEST_F(Surface3D, ACellBeyondThePictureIsLeftOut) {
    View(0, 40);
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACECONTOUR}, {QGP_nCONTOURNOMESHLINES, 1}});
    chart.Set({{QGP_nMANUALCONTOURSCALECONTROL, QGSC_MINMAX}});
    chart.SetDouble(QGP_dMANUALCONTOURMIN, 5).SetDouble(QGP_dMANUALCONTOURMAX, 9);
    chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 1);
    for (const auto& [left, black] : {std::pair{-2.F, 1}, {60.F, 0}}) {
        SetHeights({{0, 0}, {0, 0}});
        chart.SetData({{left, left + 1}, {left, left + 1}}, QGP_faXDATA);
        const auto faces = Faces();
        EXPECT_EQ(std::ranges::count_if(
                      faces, [](const DrawnShape& face) { return face.brush.lbColor == RGB(0, 0, 0); }),
                  black)
            << left;
    }
}

TEST_F(Surface3D, ATriangleIsCutWithoutItsFourthVertex) {
    SetHeights({{-9, 9}});
    PolygonRecord triangle = Panel(0, 0, 3);
    triangle.vertices[3] = {9, 9, 9};
    SetPolygons({triangle});
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACECONTOUR}, {QGP_nAXISNUMBERSWITCH, 1}});
    ASSERT_TRUE(chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 9).Build());
    EXPECT_EQ(ColorAt(Place(-4, -2, 0)), kRed);
    EXPECT_EQ(ColorAt(Place(0, 3, 0)), kBlue);
    EXPECT_EQ(ColorAt(Place(3, 0, 0)), RGB(255, 255, 255));
}

TEST_F(Surface3D, TheContourPlaneLiesBehindOrInFrontByTheViewingHeight) {
    SetHeights({{1, 9}, {1, 9}});
    chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 5).Set(QGP_nPLOTTINGMETHOD, QGSPM_SURFACE);
    chart.SetColors(QGP_dwaPOINTCOLORS, {kLime});
    const struct {
        int plane, height;
        bool inFront;
    } cases[] = {{QGCT_COLORSTOP, 10, false},
                 {QGCT_COLORSTOP, 11, true},
                 {QGCT_COLORSBOTTOM, -9, false},
                 {QGCT_COLORSBOTTOM, -10, true}};
    for (const auto& test : cases) {
        View(30, test.height);
        chart.Set(QGP_nCONTOUR2D, test.plane);
        const auto faces = Faces();
        ASSERT_THAT(faces, SizeIs(3));
        EXPECT_EQ(faces[test.inFront ? 0 : 2].brush.lbColor, kLime) << test.height;
        const int y = test.plane == QGCT_COLORSTOP ? 10 : -10;
        EXPECT_THAT(faces[test.inFront ? 2 : 1],
                    Through({Place(0, y, -5), Place(5, y, -5), Place(5, y, 5), Place(0, y, 5)}));
    }
    chart.Set(QGP_nCONTOUR2D, QGCT_LINESBOTTOM);
    EXPECT_TRUE(HasLine(Drawn(), Place(0, -10, -5), Place(0, -10, 5)));
}

// Across the whole plane, so that no band's outline is painted over by a lower band of the next cell.
TEST_F(Surface3D, TheContourPlaneIsPaintedBandByBand) {
    SetHeights({{0, 7, 0}, {0, 7, 0}});
    View(30, 30);
    chart.SetDouble(QGP_dMANUALCONTOURINTERVAL, 2).Set(QGP_nPLOTTINGMETHOD, QGSPM_SURFACE);
    chart.SetColors(QGP_dwaPOINTCOLORS, {kLime});
    const std::vector<COLORREF> bands{kRed, kBlue, RGB(255, 255, 0), RGB(255, 0, 255)};
    chart.SetColors(QGP_dwaSUBSETCOLORS, bands);
    chart.Set(QGP_nCONTOUR2D, QGCT_COLORSBOTTOM);
    std::vector<COLORREF> painted;
    for (const DrawnShape& face : Faces()) {
        if (std::ranges::find(bands, face.brush.lbColor) != bands.end())
            painted.push_back(face.brush.lbColor);
    }
    EXPECT_THAT(painted, ElementsAre(kRed, kRed, kBlue, kBlue, bands[2], bands[2], bands[3], bands[3]));
}

TEST_F(Surface3D, TheNearEdgesOfTheBoxLieOverTheSurface) {
    View(10, 25);
    chart.Set({{QGP_nSHOWBOUNDINGBOX, QGBB_ALWAYS}, {QGP_nPLOTTINGMETHOD, QGSPM_SURFACE}});
    auto shapes = Drawn().shapes;
    shapes.erase(shapes.begin(),
                 std::ranges::find(shapes, kRed, [](auto& shape) { return shape.brush.lbColor; }));
    const Drawing after{{}, shapes};
    EXPECT_TRUE(HasLine(after, Place(10, 10, 10), Place(10, -10, 10)));
    EXPECT_TRUE(HasLine(after, Place(10, 10, -10), Place(-10, 10, -10)));
    EXPECT_FALSE(HasLine(after, Place(10, -10, -10), Place(-10, -10, -10)));
}

}  // namespace
}  // namespace qg::test
