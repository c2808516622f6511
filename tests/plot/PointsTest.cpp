// Symbols, bubbles, best fits, splines and contours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/Plot.h"

namespace qg::test {
namespace {

double Coefficient(const Plot& plot, int subset, int term) {
    double value = NAN;
    QGvgetcell(plot, QGP_daBESTFITCOEFFICIENTS, subset * 10 + term, &value);
    return value;
}

int HalfWidth(const DrawnShape& circle) {
    return (circle.points[1].x - circle.points[0].x) / 2;
}

TEST(PointPlot, APointOnTheLastOneIsSkipped) {
    Plot plot(QGO_SGRAPH, QGPM_POINT, {{2, 2, kNull, 7}}, {{1, 1, 3, 8}});
    EXPECT_EQ(plot.Circles(kBrick), "1,2 | 8,7");
    EXPECT_EQ(plot.HotSpotOn(8, 7), "0/3");

    // The host's limit lasts only until the next reinitialisation.
    plot.Set({{QGP_nAUTOREINITIALIZE, 0}, {QGP_nHOTSPOTLIMIT, 3}});
    ASSERT_EQ(QGresetimage(plot, 0, 0), 1);
    EXPECT_EQ(plot.HotSpotOn(8, 7), "");
}

TEST(PointPlot, AShiftedTriangleTouchesItsPoint) {
    Plot plot(QGO_GRAPH, QGPM_POINT, {{5, kNull}});
    plot.SetInts(QGP_naSUBSETPOINTTYPES, {QGPT_SOLIDUPTRIANGLE}).Set(QGP_nSHIFTPOINTSYMBOLS, 1);
    const auto corners = plot.Shapes().Filled(ShapeKind::Polygon, kBrick).at(0).points;
    EXPECT_NEAR(std::ranges::min(corners, {}, &POINT::y).y, plot.PixelOf(1, 5).y * 5, 10);
}

TEST(PointPlot, BubblesGrowWithZAndNeverShrinkBelowTheSmallest) {
    Plot plot(QGO_SGRAPH, QGPM_BUBBLE, {{2, 5, 8}}, {{2, 5, 8}});
    plot.SetFloats(QGP_faZDATA, {10, 20, kNull}).Set(QGP_nBUBBLESIZE, 7);
    const auto bubbles = plot.Shapes().Filled(ShapeKind::Ellipse, kBrick);
    ASSERT_EQ(bubbles.size(), 3u);
    EXPECT_NEAR(HalfWidth(bubbles[0]), 25, 5);
    EXPECT_NEAR(HalfWidth(bubbles[1]), 250, 5);
    EXPECT_NEAR(HalfWidth(bubbles[2]), 25, 5);
    EXPECT_EQ(plot.Get(QGP_nBUBBLESIZE), QGSZ_MEDIUM);
}

TEST(BestFit, PublishesItsCoefficientsAndSpansTheAxis) {
    Plot plot(QGO_SGRAPH, QGPM_POINTSPLUSBESTFITCURVE, {{6, 17, kNull, 57, 86}, {2, 2.5, 3, 3.5, 4}},
              {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}});
    plot.SetInts(QGP_naBESTFITDEGREE, {0, -7});
    const std::string line = plot.Lines(kLeaf);
    EXPECT_TRUE(line.starts_with("0,1 ") && line.ends_with(" 10,6")) << line;
    for (const int term : {0, 1, 2}) {
        EXPECT_NEAR(Coefficient(plot, 0, term), term + 1, 1e-9);
    }

    plot.SetInts(QGP_naBESTFITDEGREE, {1000});
    EXPECT_TRUE(plot.Build());
}

TEST(BestFit, TheSecondFormFitsOnlyThePageShown) {
    for (const int method : {QGPM_POINTSPLUSBESTFITLINE, QGPM_POINTSPLUSBESTFITLINEII}) {
        Plot plot(QGO_GRAPH, method, {{4, 4, 4, 1, 2, 3}});
        plot.Set({{QGP_nPOINTSTOGRAPH, 3}, {QGP_nFIRSTPOINT, 4}});
        ASSERT_TRUE(plot.Build());
        EXPECT_NEAR(Coefficient(plot, 0, 1), method == QGPM_POINTSPLUSBESTFITLINE ? -0.4 : 1, 1e-9);
    }
}

// Every symbol of these data lies on the curve, wherever the axes put it.
TEST(BestFit, FollowsLogarithmicAxes) {
    Plot plot(QGO_SGRAPH, QGPM_POINTSPLUSBESTFITLINE, {{0.1F, 10, 1000, -1}}, {{100, 1000, 10000, 500}});
    plot.YRange(0.01, 10000).SetDouble(QGP_dMANUALMINX, 10).SetDouble(QGP_dMANUALMAXX, 100000);
    plot.Set(
        {{QGP_nXAXISSCALECONTROL, QGAC_LOG}, {QGP_nYAXISSCALECONTROL, QGAC_LOG}, {QGP_nBESTFITFROMXMIN, 1}});
    const Drawing drawing = plot.Shapes();
    EXPECT_NEAR(Coefficient(plot, 0, 0), -3, 1e-6);
    EXPECT_NEAR(Coefficient(plot, 0, 1), 2, 1e-6);
    const auto curve = drawing.Stroked(ShapeKind::Polyline, kBrick).at(0).points;
    const POINT symbol = drawing.Filled(ShapeKind::Ellipse, kBrick).at(1).points[0];
    EXPECT_TRUE(std::ranges::any_of(
        curve, [&](POINT at) { return std::hypot(at.x - symbol.x, at.y - symbol.y) < 45; }));
}

TEST(Spline, RunsThroughThePointsAndOverNullsAndRepeats) {
    Plot plot(QGO_SGRAPH, QGPM_SPLINE, {{2, 6, 9, 3, kNull, 7, 4, 8, 5, kNull}},
              {{1, 2, 2, 3, 4, 5, 6, 7, 8, 9}});
    const std::string curve = plot.Lines(kBrick) + " ";
    EXPECT_TRUE(curve.starts_with("1,2 "));
    EXPECT_EQ(curve.find('|'), std::string::npos);
    for (const char* point : {" 2,6 ", " 3,3 ", " 5,7 ", " 6,4 ", " 7,8 ", " 8,5"}) {
        EXPECT_NE(curve.find(point), std::string::npos) << point;
    }
    EXPECT_EQ(plot.Circles(kBrick), "");
}

TEST(Spline, SamplesOnlyWhatIsNearTheImage) {
    Plot plot(QGO_SGRAPH, QGPM_SPLINE, {{5, 5, 5}}, {{-1e30F, 5, 1e30F}});
    plot.Set(QGP_nPOINTSKIPTOLERANCE, 0);  // else the last sample may stand for the edge
    const auto curve = plot.Shapes().Stroked(ShapeKind::Polyline, kBrick).at(0).points;
    EXPECT_EQ(curve.front().x, -10000);
    EXPECT_EQ(curve.back().x, 15000);
}

// The curve goes through the values themselves; where it reaches 0 or below, it lies on the axis's minimum.
TEST(Spline, TakesValuesWithoutALogarithmOnALogarithmicAxis) {
    Plot plot(QGO_SGRAPH, QGPM_SPLINE, {{100, 100, 0, 100, 100}}, {{1, 2, 3, 4, 5}});
    plot.YRange(1, 1000).Set(QGP_nYAXISSCALECONTROL, QGAC_LOG);
    const auto curve = plot.Shapes().Stroked(ShapeKind::Polyline, kBrick).at(0).points;
    EXPECT_GE(std::ranges::max(curve, {}, &POINT::y).y, plot.PixelOf(3, 1).y * 5);
}

// Where X values out of order give several pieces over one place, the curve keeps to the piece it is on, and
// looks for another by halving the points.
TEST(Spline, KeepsToItsPieceWhereXValuesAreOutOfOrder) {
    Plot plot(QGO_SGRAPH, QGPM_SPLINE, {{3, 8, 1, 8, 9, 9}}, {{3, 0, 6, 1, 5, 7}});
    plot.Set(QGP_nPOINTSKIPTOLERANCE, 0);
    const auto curve = plot.Shapes().Stroked(ShapeKind::Polyline, kBrick).at(0).points;
    for (const auto& [x, y] : {std::pair{3.5, 5.913}, {4.5, 8.148}, {5.5, 9.425}, {6.5, 9.303}}) {
        const int across = plot.PixelOf(x, 0).x * 5;
        const POINT nearest = std::ranges::min(curve, {}, [&](POINT at) { return std::abs(at.x - across); });
        EXPECT_NEAR(nearest.y, plot.PixelOf(x, y).y * 5, 25) << x;
    }
}

void SetRamp(Plot& plot) {
    plot.SetFloats(QGP_faZDATA, {0, 2, 0, 2}).SetDouble(QGP_dMANUALZSPACING, 1);
}

TEST(ContourPlot, LinesRunAtEachLevelWithDataOfEitherPrecision) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, {{1, 1}, {9, 9}}, {{2, 8}, {2, 8}});
    SetRamp(plot);
    plot.Set({{QGP_dwOUTLINECOLOR, kAmber}, {QGP_nCONTOURLABELSPACING, 12}});
    EXPECT_TRUE(plot.Lines(kAmber).starts_with("2,1 2,9 | 5,1 5,9")) << plot.Lines(kAmber);
    EXPECT_EQ(plot.Get(QGP_nCONTOURLABELSPACING), 9);

    plot.Set(QGP_nDOUBLEXDATA, 1).SetDoubles(QGP_daXDATA, {4, 8, 4, 8});
    EXPECT_TRUE(plot.Lines(kAmber).starts_with("4,1 4,9 | 6,1 6,9"));
}

// Ten rows of ten nodes, at these X by point and at Y 0 to 9 by subset, each with a Z halfway between two
// levels, with lines in amber and labels in navy.
void LayHalfLevelRows(std::unique_ptr<Plot>& plot, const std::vector<float>& columns) {
    const int side = static_cast<int>(columns.size());
    Rows north(side, std::vector<float>(side));
    Rows east(side, columns);
    std::vector<float> heights;
    for (int subset = 0; subset < side; ++subset) {
        for (int point = 0; point < side; ++point) {
            north[subset][point] = static_cast<float>(subset);
            heights.push_back(static_cast<float>(subset) + 0.5F);
        }
    }
    plot = std::make_unique<Plot>(QGO_SGRAPH, QGPM_CONTOURLINES, north, east);
    plot->SetFloats(QGP_faZDATA, heights).SetDouble(QGP_dMANUALZSPACING, 1);
    plot->Set({{QGP_dwOUTLINECOLOR, kAmber}, {QGP_dwGRAPHFORECOLOR, kNavy}, {QGP_nCONTOURLABELSPACING, 9}});
}

// Ten rows of ten cells, the Z of each row half a unit above its subset number, so that each level crosses
// one row. At the widest spacing only every fifth row from the fourth is labelled, and in it every other cell
// from the first; a label stands where the level first crosses its cell, here on the cell's right side.
TEST(ContourPlot, LabelsStandInEveryFewRowsAndCells) {
    std::unique_ptr<Plot> plot;
    LayHalfLevelRows(plot, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(plot->LabelsIn(kNavy), "") << "labels are off";

    plot->Set(QGP_nINCLUDEDATALABELS, 1);
    EXPECT_EQ(plot->LabelsIn(kNavy), "5 at 1,4.5 | 5 at 3,4.5 | 5 at 5,4.5 | 5 at 7,4.5 | 5 at 9,4.5");
}

// A row's labels are spaced by every cell that its level crosses, on the picture or not: with the first cell
// far beyond it, the labels on the picture stay where they were.
TEST(ContourPlot, LabelsKeepTheirCellsWhenCellsLieBeyondThePicture) {
    std::unique_ptr<Plot> plot;
    LayHalfLevelRows(plot, {-101, -100, 2, 3, 4, 5, 6, 7, 8, 9});
    plot->Set(QGP_nINCLUDEDATALABELS, 1);
    // The first, in the cell that reaches the picture from beyond, is held at the edge of the positions
    // allowed.
    const std::string labels = plot->LabelsIn(kNavy);
    EXPECT_TRUE(labels.ends_with("| 5 at 3,4.5 | 5 at 5,4.5 | 5 at 7,4.5 | 5 at 9,4.5")) << labels;
}

// And so is a cell beyond the picture in the middle of a row, as its X there runs out and back: the labels
// after it stand where they would without it.
TEST(ContourPlot, LabelsKeepTheirCellsAfterACellBeyondThePicture) {
    std::unique_ptr<Plot> plot;
    LayHalfLevelRows(plot, {0, 1, 2, 3, 200, 201, 6, 7, 8, 9});
    plot->Set(QGP_nINCLUDEDATALABELS, 1);
    const std::string labels = plot->LabelsIn(kNavy);
    EXPECT_TRUE(labels.starts_with("5 at 1,4.5 | 5 at 3,4.5 | ")) << labels;
    EXPECT_TRUE(labels.ends_with(" | 5 at 7,4.5 | 5 at 9,4.5")) << labels;
}

TEST(ContourPlot, EachBandCoversWhatLiesAboveItsLevel) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURCOLORS, {{1, 1}, {9, 9}}, {{2, 8}, {2, 8}});
    SetRamp(plot);
    EXPECT_EQ(plot.Polygons(kLeaf), "5,1 8,1 8,9 5,9");
}

// One cell, its Z rising from 0 to 4 left to right, with levels a ten-thousandth of the range apart: of the
// most levels that a plot takes, from 0 to 1.9998, the cell draws no more lines or bands than its bottom and
// top edges, which they cross, have pixels, and they still run from the first level to the last. What lies
// above the last level is in its colour, as it is without thinning.
TEST(ContourPlot, LevelsPackedCloserThanACellShowsAreThinned) {
    constexpr std::size_t kMostLevels = 10000;
    std::vector<COLORREF> colors(kMostLevels, kLeaf);
    colors.back() = kNavy;
    for (const int method : {QGPM_CONTOURLINES, QGPM_CONTOURCOLORS}) {
        Plot plot(QGO_SGRAPH, method, {{1, 1}, {9, 9}}, {{2, 8}, {2, 8}});
        plot.SetFloats(QGP_faZDATA, {0, 4, 0, 4}).SetDouble(QGP_dMANUALZSPACING, 0.0002);
        plot.Set(QGP_dwOUTLINECOLOR, kAmber).SetColors(QGP_dwaSUBSETCOLORS, colors);
        const Drawing drawing = plot.Shapes();
        const POINT low = plot.PixelOf(2, 1);
        const POINT high = plot.PixelOf(8, 9);
        const auto width = static_cast<std::size_t>(std::abs(high.x - low.x));
        const std::size_t crossings = 2 * (width + 1);  // and a level at each flat edge
        ASSERT_LT(crossings * 2, kMostLevels) << "the cell shows too many pixels to need thinning";
        const auto leftOf = [](const DrawnShape& shape) {
            return std::ranges::min(shape.points, {}, &POINT::x).x;
        };
        std::vector<long> lefts;  // of each line, or of what each band paints, which is all above its level
        for (const DrawnShape& shape : method == QGPM_CONTOURLINES
                                           ? drawing.Stroked(ShapeKind::Polyline, kAmber)
                                           : drawing.Filled(ShapeKind::Polygon, kLeaf)) {
            lefts.push_back(leftOf(shape));
        }
        const auto lastBand = drawing.Filled(ShapeKind::Polygon, kNavy);
        EXPECT_LE(lefts.size() + lastBand.size(), crossings + 3) << method;  // and the last level's band
        EXPECT_GE(lefts.size(), width / 2) << method;  // the levels cross the first half
        ASSERT_FALSE(lefts.empty()) << method;
        EXPECT_NEAR(std::ranges::min(lefts), low.x * 5, 5) << method;  // at Z 0
        // The last level is 1.9998, halfway along the cell.
        const long halfway = (low.x + high.x) * 5 / 2;
        if (method == QGPM_CONTOURLINES) {
            EXPECT_NEAR(std::ranges::max(lefts), halfway, 10);
        } else {
            EXPECT_LE(std::ranges::max(lefts), halfway + 2);
            ASSERT_EQ(lastBand.size(), 1U);
            EXPECT_NEAR(leftOf(lastBand[0]), halfway, 5);
        }
    }
}

// A cell narrower than a pixel shows no more lines than its edges can: here 1,001 levels cross its bottom and
// top edges, each of which shows a pixel and one more, and its flat sides meet one level each, so it draws
// six lines at most, however tall it is.
TEST(ContourPlot, ACellNarrowerThanAPixelDrawsNoMoreLinesThanItsEdgesShow) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, {{1, 1}, {9, 9}}, {{5, 5.001F}, {5, 5.001F}});
    plot.SetFloats(QGP_faZDATA, {0, 1000, 0, 1000}).SetDouble(QGP_dMANUALZSPACING, 1);
    plot.Set(QGP_dwOUTLINECOLOR, kAmber);
    const std::size_t lines = plot.Shapes().Stroked(ShapeKind::Polyline, kAmber).size();
    ASSERT_EQ(plot.PixelOf(5, 1).x, plot.PixelOf(5.001, 1).x) << "the cell is a pixel wide or more";
    EXPECT_GT(lines, 0U);
    EXPECT_LE(lines, 6U);
}

// Levels that lie far apart along one edge are all drawn, however closely the others crowd the rest of the
// cell: here levels 1 to 9 cross the bottom edge 60 pixels apart, while up to 2,400 more cross the top and
// right edges. Each line and each band of them is drawn.
TEST(ContourPlot, LevelsFarApartOnOneEdgeAreAllDrawn) {
    for (const float top : {1000.0F, 2400.0F}) {
        std::vector<COLORREF> colors(3000, kLeaf);
        for (std::size_t level = 1; level < 10; level += 2) {
            colors[level] = kBrick;
        }
        Plot lines(QGO_SGRAPH, QGPM_CONTOURLINES, {{1, 1}, {9, 9}}, {{2, 8}, {2, 8}});
        lines.SetFloats(QGP_faZDATA, {0, 10, 0, top}).SetDouble(QGP_dMANUALZSPACING, 1);
        lines.Set(QGP_dwOUTLINECOLOR, kAmber);
        const Drawing drawing = lines.Shapes();
        const long bottom = lines.PixelOf(2, 1).y * 5;
        const long left = lines.PixelOf(2, 1).x * 5;
        const long right = lines.PixelOf(8, 1).x * 5;
        std::set<long> crossings;  // along the bottom edge, between its corners
        for (const DrawnShape& line : drawing.Stroked(ShapeKind::Polyline, kAmber)) {
            for (const POINT& at : line.points) {
                if (std::abs(at.y - bottom) <= 3 && at.x > left + 3 && at.x < right - 3) {
                    crossings.insert(at.x);
                }
            }
        }
        EXPECT_EQ(crossings.size(), 9U) << top;

        Plot bands(QGO_SGRAPH, QGPM_CONTOURCOLORS, {{1, 1}, {9, 9}}, {{2, 8}, {2, 8}});
        bands.SetFloats(QGP_faZDATA, {0, 10, 0, top}).SetDouble(QGP_dMANUALZSPACING, 1);
        bands.SetColors(QGP_dwaSUBSETCOLORS, colors);
        EXPECT_EQ(bands.Shapes().Filled(ShapeKind::Polygon, kBrick).size(), 5U)
            << top;  // of levels 1, 3, ... 9
    }
}

// A cell alike to the one before it, its nodes at the same places with the same Z, draws what that one drew,
// however long their run. Here a row of cells from X 2 to 8, whose Z rises from 0 to 2 upwards, ends in one
// cell of no width at X 8 or in a run of 998 alike ones: both plots draw the same lines and bands, and the
// cell of no width is drawn, as level 1 crosses it at one point and its band covers its upper half.
TEST(ContourPlot, ARunOfAlikeCellsDrawsWhatOneOfThemDraws) {
    for (const int method : {QGPM_CONTOURLINES, QGPM_CONTOURCOLORS}) {
        const auto draw = [method](int points) {
            std::vector<float> east(static_cast<std::size_t>(points), 8);
            east[0] = 2;
            Plot plot(QGO_SGRAPH, method,
                      {std::vector<float>(east.size(), 1), std::vector<float>(east.size(), 9)}, {east, east});
            std::vector<float> heights(east.size(), 0);
            heights.resize(2 * east.size(), 2);
            plot.SetFloats(QGP_faZDATA, heights).SetDouble(QGP_dMANUALZSPACING, 1);
            plot.Set(QGP_dwOUTLINECOLOR, kAmber);
            return method == QGPM_CONTOURLINES ? plot.Lines(kAmber) : plot.Polygons(kLeaf);
        };
        const std::string one = draw(3);
        EXPECT_THAT(one, testing::HasSubstr(method == QGPM_CONTOURLINES ? "| 8,5 8,5" : "| 8,5 8,9 8,9 8,5"))
            << method;
        EXPECT_EQ(draw(1000), one) << method;
    }
}

// And it offers the labels that it would have written. A row runs from X 0 to 5, through 57 cells of no width
// at X 5 and on to X 10, and labels itself as the same row does whose X at 5 differ by a millionth from node
// to node, too little to show. The first cell that may take a label is the row's third, one of the run. Where
// the run reaches from Y 1 to 9 and its Z rise from 0 to 2 upwards, level 1 crosses it at 5,5 and is written
// there. Where its nodes all stand at 5,5 on level 0, between cells that reach to the corners and fall and
// rise to it, the run draws every second level, which level 0 is not, and writes no label.
TEST(ContourPlot, ARunOfAlikeCellsOffersTheLabelsItWouldWrite) {
    constexpr std::size_t kPoints = 60;
    struct Case {
        float south, north;    // Y of the run's nodes, in the lower row and the upper
        float southZ, northZ;  // and their Z
        float firstZ, lastZ;   // Z of the row's first and last nodes, both rows alike
        const char* written;
    };
    for (const Case& test : {Case{1, 9, 0, 2, 0, 0, "1 at 5,5"}, Case{5, 5, 0, 0, -0.5F, 1, ""}}) {
        const auto labels = [&test](float nudge) {
            std::vector<float> east(kPoints, 5);
            std::vector<float> south(kPoints, test.south);
            std::vector<float> north(kPoints, test.north);
            for (std::size_t point = 2; point + 1 < kPoints; point += 2) {
                east[point] += nudge;
            }
            east.front() = 0;
            east.back() = 10;
            south.front() = south.back() = 1;
            north.front() = north.back() = 9;
            std::vector<float> heights(kPoints, test.southZ);
            heights.resize(2 * kPoints, test.northZ);
            heights.front() = heights[kPoints] = test.firstZ;
            heights[kPoints - 1] = heights.back() = test.lastZ;
            Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, {south, north}, {east, east});
            plot.SetFloats(QGP_faZDATA, heights).SetDouble(QGP_dMANUALZSPACING, 1);
            plot.Set(
                {{QGP_dwOUTLINECOLOR, kAmber}, {QGP_dwGRAPHFORECOLOR, kNavy}, {QGP_nINCLUDEDATALABELS, 1}});
            return plot.LabelsIn(kNavy);
        };
        const std::string written = labels(1e-6F);
        EXPECT_EQ(labels(0), written) << test.written;
        if (*test.written) {
            EXPECT_THAT(written, testing::HasSubstr(test.written));
        }
    }
}

// A level is drawn wherever it meets a point of a cell's outline whose X and Y are numbers, though a corner
// of the cell has none. Along a row a point takes the Y of its edge's start, so the lines along a row run
// towards a node without a Y; a crossing whose fraction of its edge rounds to one in single precision is the
// corner at the end, here at level 0 between nodes at -1e9 and 5, or at 1e9 and -5; and one at the very end
// of a row's edge has the end's X and the start's Y, though neither node has both, which here joins 2,1 to
// 8,9. The one corner with both takes the lines of a cell whose other edges have no place, and with an
// infinite X it takes them to the edge of the positions allowed, at X 33.4, along an edge that keeps that X;
// with Z not a number beyond a row, the row has only labels. A cell whose corners with a place lie far
// beyond the picture, at X -1000, still draws the lines along its rows that reach it, towards nodes at X 10
// without a Y. Lines are drawn whether the row is labelled or not.
TEST(ContourPlot, ALevelIsDrawnWhereItMeetsAPointWithAPlace) {
    const struct {
        Rows y, x;
        std::vector<float> z;
        double spacing;
        std::vector<std::string> lines;  // each drawn either way
        const char* labels;              // written in this order, if any
    } kCases[] = {
        {{{1, NAN}, {9, NAN}},
         {{0, 10}, {0, 10}},
         {0, 10, 0, 10},
         1,
         {"1,1 1,9", "2,1 2,9", "3,1 3,9", "4,1 4,9", "5,1 5,9", "6,1 6,9", "7,1 7,9", "8,1 8,9", "9,1 9,9"},
         nullptr},
        {{{NAN, NAN}, {9, 9}}, {{NAN, NAN}, {2, 8}}, {-1e9F, -1e9F, 5, 5}, 1e8, {"2,9 8,9"}, nullptr},
        {{{NAN, NAN}, {9, 9}}, {{NAN, NAN}, {2, 8}}, {1e9F, 1e9F, -5, -5}, 1e8, {"2,9 8,9"}, nullptr},
        {{{1, NAN}, {9, NAN}}, {{NAN, 5}, {0, NAN}}, {0, 10, 0, 0}, 1, {}, "10 at 5,1"},
        {{{1, NAN}, {9, NAN}}, {{NAN, 2}, {NAN, 8}}, {-1e9F, 5, -1e9F, 5}, 1e8, {"2,1 8,9"}, nullptr},
        {{{1, NAN}, {9, NAN}},
         {{INFINITY, 8}, {NAN, NAN}},
         {0, 30, 30, NAN},
         10,
         {"33.4,1 33.4,3.7", "33.4,1 33.4,6.3"},
         nullptr},
        {{{1, NAN}, {NAN, NAN}},
         {{2, 8}, {NAN, NAN}},
         {0, 30, NAN, NAN},
         10,
         {},
         "0 at 2,1 | 10 at 4,1 | 20 at 6,1 | 30 at 8,1"},
        {{{1, NAN}, {9, NAN}},
         {{-1000, 10}, {-1000, 10}},
         {0, 1010, 0, 1010},
         1,
         {"1,1 1,9", "5,1 5,9", "9,1 9,9"},
         nullptr},
    };
    for (const auto& test : kCases) {
        for (const int labelled : {0, 1}) {
            Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, test.y, test.x);
            plot.SetFloats(QGP_faZDATA, test.z).SetDouble(QGP_dMANUALZSPACING, test.spacing);
            plot.Set({{QGP_dwOUTLINECOLOR, kAmber},
                      {QGP_dwGRAPHFORECOLOR, kNavy},
                      {QGP_nINCLUDEDATALABELS, labelled}});
            const std::string lines = " | " + plot.Lines(kAmber) + " | ";
            for (const std::string& line : test.lines) {
                const auto split = line.find(' ');
                const std::string reversed = line.substr(split + 1) + " " + line.substr(0, split);
                EXPECT_TRUE(lines.find(" | " + line + " | ") != std::string::npos ||
                            lines.find(" | " + reversed + " | ") != std::string::npos)
                    << line << " in " << lines << (labelled ? " with labels" : "");
            }
            if (test.labels && labelled) {
                EXPECT_THAT(" | " + plot.LabelsIn(kNavy) + " | ",
                            testing::HasSubstr(" | " + std::string(test.labels) + " | "));
            }
        }
    }
}

// A node whose Y is below 0 on a logarithmic axis has no place, but the lines and bands towards it are drawn
// as far as their points have one. Here two nodes lie below 0 and two at 10: of the levels from 0 at the
// lower nodes to 1000 at the upper, the edges between them place those from 991 up, ten lines and nine bands
// with something above them in the cell; and a line at level 0 rounds onto the ends of two rows' edges, each
// with its start's Y and its end's X.
TEST(ContourPlot, ALevelIsDrawnWhereItMeetsAPointWithAPlaceOnALogarithmicAxis) {
    const auto plot = [](int method, const Rows& y, const Rows& x, const std::vector<float>& z,
                         double spacing) {
        auto drawn = std::make_unique<Plot>(QGO_SGRAPH, method, y, x);
        drawn->YRange(1, 10).Set(QGP_nYAXISSCALECONTROL, QGAC_LOG);
        drawn->SetFloats(QGP_faZDATA, z).SetDouble(QGP_dMANUALZSPACING, spacing);
        drawn->Set(QGP_dwOUTLINECOLOR, kAmber)
            .SetColors(QGP_dwaSUBSETCOLORS, std::vector<COLORREF>(1001, kBrick));
        return drawn;
    };
    const Rows below{{-1000, -1000}, {10, 10}};
    const Rows across{{2, 8}, {2, 8}};
    const std::vector<float> rising{0, 0, 1000, 1000};
    EXPECT_EQ(plot(QGPM_CONTOURLINES, below, across, rising, 1)
                  ->Shapes()
                  .Stroked(ShapeKind::Polyline, kAmber)
                  .size(),
              10U);
    EXPECT_EQ(plot(QGPM_CONTOURCOLORS, below, across, rising, 1)
                  ->Shapes()
                  .Filled(ShapeKind::Polygon, kBrick)
                  .size(),
              9U);

    EXPECT_EQ(plot(QGPM_CONTOURLINES, {{1, -1}, {10, -1}}, {{NAN, 8}, {NAN, 4}}, {-1e9F, 5, -1e9F, 5}, 1e8)
                  ->Lines(kAmber),
              "8,1 4,10");
}

// Where both axes are logarithmic, an edge between two nodes without a place may have points with one inside
// it. Here it runs from X 7.5 and Y -5.5 to X -2.5 and Y 4.5, where both are 0 and more from 0.55 to 0.75 of
// the way, or from X -2.5 and Y 4.5 to X 7.5 and Y -5.5, from 0.25 to 0.45 of the way. Z rises along it from
// 0 to 10 as along the edge of nodes at X 8 beside it, so levels 6 and 7, or 3 and 4, cross both edges at
// points with a place, and no others.
TEST(ContourPlot, ALevelIsDrawnWhereItMeetsPointsWithAPlaceBetweenNodesWithout) {
    const struct {
        float startX, startY, endX, endY;
    } kCases[] = {{7.5F, -5.5F, -2.5F, 4.5F}, {-2.5F, 4.5F, 7.5F, -5.5F}};
    for (const auto& test : kCases) {
        Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, {{test.startY, 1}, {test.endY, 10}},
                  {{test.startX, 8}, {test.endX, 8}});
        plot.YRange(0.1, 10).SetDouble(QGP_dMANUALMINX, 0.1).SetDouble(QGP_dMANUALMAXX, 10);
        plot.Set({{QGP_nXAXISSCALECONTROL, QGAC_LOG}, {QGP_nYAXISSCALECONTROL, QGAC_LOG}});
        plot.SetFloats(QGP_faZDATA, {0, 0, 10, 10}).SetDouble(QGP_dMANUALZSPACING, 1);
        plot.Set(QGP_dwOUTLINECOLOR, kAmber);
        EXPECT_EQ(plot.Shapes().Stroked(ShapeKind::Polyline, kAmber).size(), 2U) << test.startX;
    }
}

// A cell whose corners all lie beyond the right of the picture and the positions allowed round it draws
// nothing, though some of its corners have a Y below 0 on a logarithmic axis and so no place: whatever their
// Y, its lines lie as far right as its corners. Where the host allows no positions round the picture, its
// lines are held at the picture's edge, and the cell draws them there, as it does within the picture: its
// levels from 0, along its lower edge, up to where Y reaches 0, 10/11 of the way from 10 down to -1 as Z
// rises from 0 to 12, eleven lines.
TEST(ContourPlot, ACellBeyondThePictureAlongOneAxisIsPassedOver) {
    const struct {
        float x;
        int clampMargin;
        std::size_t lines;
    } kCases[] = {{5, 100, 11}, {1e6F, 100, 0}, {1e6F, 0, 11}};
    for (const auto& test : kCases) {
        Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, {{10, 10}, {-1, -1}},
                  {{test.x, test.x + 1}, {test.x, test.x + 1}});
        plot.YRange(0.1, 10).Set(QGP_nYAXISSCALECONTROL, QGAC_LOG).Set(QGP_nCLAMPMARGIN, test.clampMargin);
        plot.SetFloats(QGP_faZDATA, {0, 0, 12, 12}).SetDouble(QGP_dMANUALZSPACING, 1);
        plot.Set(QGP_dwOUTLINECOLOR, kAmber);
        EXPECT_EQ(plot.Shapes().Stroked(ShapeKind::Polyline, kAmber).size(), test.lines)
            << test.x << " " << test.clampMargin;
    }
}

// A band's piece that a Z without a number cuts short may hold only a corner with a place and a crossing on
// its edge: here each level's band paints a line from the node at 2,1 along the row.
TEST(ContourPlot, ABandCutShortByAMissingHeightIsPaintedAlongItsRow) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURCOLORS, {{1, NAN}, {NAN, NAN}}, {{2, 8}, {NAN, NAN}});
    plot.SetFloats(QGP_faZDATA, {30, 0, NAN, NAN}).SetDouble(QGP_dMANUALZSPACING, 10);
    plot.SetColors(QGP_dwaSUBSETCOLORS, std::vector<COLORREF>(4, kBrick));
    EXPECT_EQ(plot.Polygons(kBrick), "8,1 2,1 | 6,1 2,1 | 4,1 2,1");
}

// A cell that reaches far beyond the picture is measured there by the positions allowed round the image,
// which say nothing of how far apart its levels lie on the picture: it draws every level. Here 10,000 levels
// run to an X of 1,000, and the 101 of them on the picture, a tenth of a unit apart, are all drawn.
TEST(ContourPlot, ACellReachingBeyondThePictureDrawsEveryLevelOnIt) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, {{1, 1}, {9, 9}}, {{0, 1000}, {0, 1000}});
    plot.SetFloats(QGP_faZDATA, {0, 10000, 0, 10000}).SetDouble(QGP_dMANUALZSPACING, 1);
    plot.Set(QGP_dwOUTLINECOLOR, kAmber);
    const Drawing drawing = plot.Shapes();
    const long left = plot.PixelOf(0, 0).x * 5;
    const long right = plot.PixelOf(10, 0).x * 5;
    EXPECT_EQ(std::ranges::count_if(drawing.Stroked(ShapeKind::Polyline, kAmber),
                                    [&](const DrawnShape& line) {
                                        // within half the lines' spacing of the picture
                                        return line.points[0].x >= left - 20 &&
                                               line.points[0].x <= right + 20;
                                    }),
              101);
}

// A corner that is not a number meets no level, so a cell's range, and with it how finely its levels are
// drawn, is that of its other corners: here 10,000 levels from 0 to 4 are thinned to what the cell's outline
// shows.
TEST(ContourPlot, ACornerThatIsNotANumberLeavesTheOthersToMeasureTheCell) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURCOLORS, {{1, 1, 1}, {9, 9, 9}}, {{2, 8, 9}, {2, 8, 9}});
    plot.SetFloats(QGP_faZDATA, {0, 4, NAN, 0, NAN, NAN}).SetDouble(QGP_dMANUALZSPACING, 0.0004);
    const Drawing drawing = plot.Shapes();
    const POINT low = plot.PixelOf(2, 1);
    const POINT high = plot.PixelOf(8, 9);
    const auto outline = static_cast<std::size_t>(2 * (std::abs(high.x - low.x) + std::abs(high.y - low.y)));
    const auto pieces = std::ranges::count(drawing.shapes, ShapeKind::Polygon, &DrawnShape::kind);
    EXPECT_GT(pieces, 0);
    EXPECT_LE(static_cast<std::size_t>(pieces), outline + 2);
}

// Nor is anything drawn at or towards a corner whose X is not a number, so the cell is measured by the
// others: here 10,000 levels from 0 to 4 cross the two edges that meet at X 2, Y 1, and the cell draws no
// more lines than its other three corners' outline has pixels.
TEST(ContourPlot, ACornerWithoutAPlaceLeavesTheOthersToMeasureTheCell) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, {{1, 1}, {2, 2}}, {{2, 3}, {2, NAN}});
    plot.SetFloats(QGP_faZDATA, {0, 4, 4, 4}).SetDouble(QGP_dMANUALZSPACING, 0.0004);
    plot.Set(QGP_dwOUTLINECOLOR, kAmber);
    const Drawing drawing = plot.Shapes();
    const POINT corner = plot.PixelOf(2, 1);
    const POINT right = plot.PixelOf(3, 1);
    const POINT up = plot.PixelOf(2, 2);
    const auto outline =
        static_cast<std::size_t>(2 * (std::abs(right.x - corner.x) + std::abs(up.y - corner.y)));
    const std::size_t lines = drawing.Stroked(ShapeKind::Polyline, kAmber).size();
    EXPECT_GT(lines, 0U);
    EXPECT_LE(lines, outline + 2);
}

// A corner with numbers but no place, as a Y below 0 on a logarithmic axis, is not left out of the measure:
// lines partway towards it can be placed. Here the corners that have a place lie beyond the top of the
// picture, and levels 0.45 to 0.5 cross the cell on the picture, between Y 1,000 and 0 there.
TEST(ContourPlot, ACornerWithNumbersButNoPlaceStillHasLinesTowardsIt) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, {{10000, 10000}, {-10000, -10000}}, {{2, 8}, {2, 8}});
    plot.YRange(1, 1000).Set(QGP_nYAXISSCALECONTROL, QGAC_LOG);
    plot.SetFloats(QGP_faZDATA, {0, 0, 1, 1}).SetDouble(QGP_dMANUALZSPACING, 0.0025);
    plot.Set(QGP_dwOUTLINECOLOR, kAmber);
    const auto lines = plot.Shapes().Stroked(ShapeKind::Polyline, kAmber);
    const auto onThePicture = std::ranges::count_if(lines, [](const DrawnShape& line) {
        return std::ranges::all_of(line.points, [](const POINT& at) { return at.y >= 0 && at.y <= 5000; });
    });
    EXPECT_GE(onThePicture, 10);
}

// The levels that a cell is thinned by are those between the heights of its corners that have a place: here
// levels 0 to 1 cross the triangle of the three, five lines 120 pixels apart, however far below them the
// height of the corner without an X lies.
TEST(ContourPlot, ACellIsThinnedByTheLevelsOfItsCornersThatHaveAPlace) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURLINES, {{1, 1}, {9, 9}}, {{2, 8}, {NAN, 8}});
    plot.SetFloats(QGP_faZDATA, {0, 1, -1000, 0}).SetDouble(QGP_dMANUALZSPACING, 0.2);
    plot.Set(QGP_dwOUTLINECOLOR, kAmber);
    const auto lines = plot.Shapes().Stroked(ShapeKind::Polyline, kAmber);
    const auto long_ = std::ranges::count_if(lines, [](const DrawnShape& line) {
        return line.points.front().x != line.points.back().x || line.points.front().y != line.points.back().y;
    });
    EXPECT_EQ(long_, 5);
}

// Bands are painted level after level over the whole grid, not cell by cell, so that where two cells meet
// the edge of the higher band lies over that of the lower.
TEST(ContourPlot, BandsArePaintedLevelAfterLevelOverTheWholeGrid) {
    Plot plot(QGO_SGRAPH, QGPM_CONTOURCOLORS, {{1, 1, 1}, {9, 9, 9}}, {{2, 5, 8}, {2, 5, 8}});
    plot.SetFloats(QGP_faZDATA, {0, 3, 0, 0, 3, 0}).SetDouble(QGP_dMANUALZSPACING, 1);
    const std::vector<COLORREF> bands{kBrick, kLeaf, kNavy, kAmber};  // of the levels 0 to 3
    std::vector<std::ptrdiff_t> painted;
    for (const DrawnShape& shape : plot.Shapes().shapes) {
        const auto band = std::ranges::find(bands, shape.brush.lbColor);
        if (shape.kind == ShapeKind::Polygon && band != bands.end()) {
            painted.push_back(band - bands.begin());
        }
    }
    // Each band in both cells; the last level only touches the two peaks.
    EXPECT_THAT(painted, testing::ElementsAre(0, 0, 1, 1, 2, 2));
}

// A cell wholly beyond one edge of the picture has nothing to show there, however many levels cross it. Of
// the three here, the one from X 100 to 120, which 5,000 levels cross, draws no line and paints no band,
// while each line and piece of the others, the one on the picture and the flat one reaching into it, reaches
// the picture.
TEST(ContourPlot, ACellWhollyBeyondThePictureDrawsNothing) {
    const Rows across(2, std::vector<float>{2, 8, 100, 120});
    // Lines with labels still offer them in such a cell, where they may reach into the picture.
    const struct {
        int method;
        ShapeKind kind;
        int labels;
    } kCases[] = {
        {QGPM_CONTOURCOLORS, ShapeKind::Polygon, 0},
        {QGPM_CONTOURLINES, ShapeKind::Polyline, 0},
        {QGPM_CONTOURLINES, ShapeKind::Polyline, 1},
    };
    for (const auto& [method, kind, labels] : kCases) {
        Plot plot(QGO_SGRAPH, method, {{1, 1, 1, 1}, {9, 9, 9, 9}}, across);
        plot.SetFloats(QGP_faZDATA, {0, 2, 2, 4, 0, 2, 2, 4}).SetDouble(QGP_dMANUALZSPACING, 0.0004);
        plot.Set(QGP_nINCLUDEDATALABELS, labels);
        constexpr long kImageRight = 5000;  // in the image's units, whatever its pixels
        std::size_t pieces = 0;
        std::size_t beyond = 0;
        for (const DrawnShape& shape : plot.Shapes().shapes) {
            if (shape.kind == kind) {
                ++pieces;
                beyond += std::ranges::min(shape.points, {}, &POINT::x).x > kImageRight ? 1 : 0;
            }
        }
        EXPECT_GT(pieces, 0U) << method << ", labels " << labels;
        EXPECT_EQ(beyond, 0U) << method << ", labels " << labels;
    }
}

// A crossing at either end of its edge is the corner there, whatever lies at the other end, and one partway
// along an edge that runs out to an infinite X lies infinitely far out, whichever way the edge runs: here
// level 1 crosses a cell whose edge on the first row runs out to X held at the edge of the positions
// allowed (-23.6 or 33.4 on this picture), and halfway along the next row at X 5. A line from a place so
// held is not drawn, as it has been moved out of its direction; a band's piece is.
TEST(ContourPlot, ACrossingOnAnEdgeToAnInfiniteXIsPlacedWhateverWayTheEdgeRuns) {
    const struct {
        Rows x;
        std::vector<float> z;
        const char* line;  // if one is drawn
        const char* band;
    } kCases[] = {
        {{{2, INFINITY}, {2, 8}}, {1, 2, 0, 2}, "2,1 5,9", "2,1 33.4,1 8,9 5,9"},    // at its start
        {{{-INFINITY, 8}, {2, 8}}, {2, 1, 2, 0}, "8,1 5,9", "8,1 -23.6,1 2,9 5,9"},  // at its end
        {{{2, INFINITY}, {2, 8}}, {0, 2, 0, 2}, nullptr, "33.4,1 33.4,1 8,9 5,9"},
        {{{-INFINITY, 8}, {2, 8}}, {2, 0, 2, 0}, nullptr, "-23.6,1 -23.6,1 2,9 5,9"},
    };
    for (const auto& [x, z, line, band] : kCases) {
        for (const int method : {QGPM_CONTOURLINES, QGPM_CONTOURCOLORS}) {
            if (method == QGPM_CONTOURLINES && !line) {
                continue;
            }
            Plot plot(QGO_SGRAPH, method, {{1, 1}, {9, 9}}, x);
            plot.SetFloats(QGP_faZDATA, z).SetDouble(QGP_dMANUALZSPACING, 1);
            plot.Set(QGP_dwOUTLINECOLOR, kAmber);
            if (method == QGPM_CONTOURLINES) {
                const std::string lines = " | " + plot.Lines(kAmber) + " | ";
                EXPECT_NE(lines.find(std::string(" | ") + line + " | "), std::string::npos) << lines;
            } else {
                EXPECT_EQ(plot.Polygons(kLeaf), band) << band;
            }
        }
    }
}

// Nodes that all stand at one place, as those of a count declared far beyond the data do, give every cell the
// same piece of a band, which is painted once rather than once a cell.
TEST(ContourPlot, CellsStandingAtOnePlacePaintTheirBandOnce) {
    constexpr std::size_t kPoints = 1000;
    const Rows place(2, std::vector<float>(kPoints, 5));
    Plot plot(QGO_SGRAPH, QGPM_CONTOURCOLORS, place, place);
    std::vector<float> heights(2 * kPoints, 0.5F);  // within the band of level 0
    heights.front() = 0;
    heights.back() = 2;
    plot.SetFloats(QGP_faZDATA, heights).SetDouble(QGP_dMANUALZSPACING, 1);
    const Drawing drawing = plot.Shapes();
    EXPECT_LE(drawing.Filled(ShapeKind::Polygon, kBrick).size(), 4U);
}

}  // namespace
}  // namespace qg::test
