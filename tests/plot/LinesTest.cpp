// Lines, steps, sticks and areas, and what all painters share.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "support/Picture.h"
#include "support/Plot.h"

namespace qg::test {
namespace {

// The null at x 6 is passed over and the line runs on from 4 to 9. A step first goes level to the
// new x and then up or down, which adds a vertex for each point after the first.
TEST(LinePlot, EachMethodJoinsThePointsInItsOwnWay) {
    const Rows x{{1, 4, 6, 9}};
    const Rows y{{2, 5, kNull, -3}};
    const auto lines = [&](int method) { return Plot(QGO_SGRAPH, method, y, x).YRange(-4, 6).Lines(kBrick); };
    EXPECT_EQ(lines(QGPM_LINE), "1,2 4,5 9,-3");
    EXPECT_EQ(lines(QGPM_POINTSPLUSLINE), "1,2 4,5 9,-3");
    EXPECT_EQ(lines(QGPM_STEP), "1,2 4,2 4,5 9,5 9,-3");
    EXPECT_EQ(lines(QGPM_AREASTACKED), "1,2 1,0 | 4,5 4,0 | 9,-3 9,0");  // sticks, on this kind
}

TEST(LinePlot, NullGapsLeaveDotsForIsolatedPoints) {
    // NAN counts as null, just like kNull. Points 1 and 6 have no neighbour to be joined to and
    // would vanish without a dot.
    Plot plot(QGO_GRAPH, QGPM_LINE, {{1, kNull, 3, 4, NAN, 6}});
    plot.Set(QGP_nLINESTYLEOPTION, 1);
    EXPECT_EQ(plot.Lines(kBrick), "3,3 4,4");
    EXPECT_EQ(plot.Circles(kBrick), "1,1 | 6,6");

    // With every point marked, the isolated ones still get one circle, not two.
    plot.Set(QGP_nMARKDATAPOINTS, 1);
    EXPECT_EQ(plot.Circles(kBrick), "1,1 | 3,3 | 4,4 | 6,6");
}

TEST(LinePlot, WideStepsInXBreakTheLine) {
    const auto lines = [](int method, const Rows& x, const Rows& y, int stationNumbers = 0) {
        Plot plot(QGO_SGRAPH, method, y, x);
        // The step from 2 to 5 is 3 wide, more than the threshold of 2, so the line breaks there.
        // The plain line also breaks when x runs backwards; points plus line does not.
        plot.SetDouble(QGP_dLINEGAPTHRESHOLD, 2)
            .Set({{QGP_nLINESTYLEOPTION, 1}, {QGP_nSTATIONNUMBERS, stationNumbers}});
        return plot.Lines(kBrick);
    };
    const Rows y{{1, 2, 3, 4}};
    EXPECT_EQ(lines(QGPM_LINE, {{1, 2, 5, 6}}, y), "1,1 2,2 | 5,3 6,4");
    EXPECT_EQ(lines(QGPM_LINE, {{6, 5, 2, 1}}, y), "6,1 5,2 | 2,3 1,4");
    EXPECT_EQ(lines(QGPM_POINTSPLUSLINE, {{1, 2, 5, 6}}, y), "1,1 2,2 | 5,3 6,4");
    EXPECT_EQ(lines(QGPM_POINTSPLUSLINE, {{6, 5, 2, 1}}, y), "6,1 5,2 2,3 1,4");
    // A null inside the gap breaks the line once, not twice.
    EXPECT_EQ(lines(QGPM_LINE, {{1, 2, 5, 6}}, {{1, kNull, 3, 4}}), "5,3 6,4");
    // A station of the companion subset bridges the gap, if it is near enough to both sides.
    EXPECT_EQ(lines(QGPM_LINE, {{1, 2, 5, 6}, {1, 3.5, 7, 8}}, {y[0], y[0]}, 1), "1,1 2,2 5,3 6,4");
    EXPECT_EQ(lines(QGPM_LINE, {{1, 2, 5, 6}, {1, 4.5, 7, 8}}, {y[0], y[0]}, 1), "1,1 2,2 | 5,3 6,4");
}

TEST(LinePlot, ASessionAxisClosesUpNightsAndTheWeekend) {
    constexpr double kThursday = 36552;
    // Times are fractions of a day: the session runs from 9:00 to 15:00, and noon is its middle.
    constexpr double kOpens = 0.375;
    constexpr double kCloses = 0.625;
    for (const int method : {QGPM_LINE, QGPM_POINTSPLUSLINE}) {
        // Noon on Thursday, Friday, Monday and Tuesday.
        Plot plot(QGO_SGRAPH, method, {{2, 8, 3, 7}});
        plot.Set({{QGP_nDATETIMEMODE, QGSD_FROM1899}, {QGP_nDOUBLEXDATA, 1}, {QGP_nSESSIONTIMEAXIS, 1}});
        plot.Set(QGP_nMANUALSCALECONTROLX, QGSC_NONE);
        plot.SetDouble(QGP_dSESSIONSTART, kOpens).SetDouble(QGP_dSESSIONEND, kCloses);
        // The days are 0, 1, 4 and 5, so Friday to Monday spans three days. On a session axis it
        // must be as wide as the single nights around it.
        plot.SetDoubles(QGP_daXDATA, {kThursday + 0.5, kThursday + 1.5, kThursday + 4.5, kThursday + 5.5});

        std::vector<POINT> points;
        for (const DrawnShape& line : plot.Shapes().Stroked(ShapeKind::Polyline, kBrick)) {
            // The line may come in several pieces, each starting where the one before ended. That
            // shared vertex is dropped, so that four points remain however the line was cut.
            points.insert(points.end(), line.points.begin() + (points.empty() ? 0 : 1), line.points.end());
        }
        ASSERT_EQ(points.size(), 4u);
        const LONG session = points[1].x - points[0].x;
        EXPECT_GT(session, 900);  // the graph holds four sessions at most
        EXPECT_NEAR(points[2].x - points[1].x, session, 2);
        EXPECT_NEAR(points[3].x - points[2].x, session, 2);
        EXPECT_GT(points[0].x, 0);
        EXPECT_LT(points[3].x, 5000);
    }
}

TEST(LinePlot, TheLastDrawnPointIsMarkedWhenTheRestIsSkipped) {
    // The third point repeats the second and adds nothing to the line. The mark and the hot spot
    // belong to the point that was drawn, index 1.
    Plot plot(QGO_SGRAPH, QGPM_STEP, {{2, 5, 5}}, {{1, 4, 4}});
    plot.Set(QGP_nMARKDATAPOINTS, 1);
    EXPECT_EQ(plot.Circles(kBrick), "1,2 | 4,5");
    EXPECT_EQ(plot.HotSpotOn(4, 5), "0/1");
}

TEST(LinePlot, ASubsetMayStartWhereTheOneBeforeEnded) {
    // The second subset begins at 5, 5, exactly where the first one ended. Its first vertex must
    // be kept all the same, or its line would have no start.
    Plot plot(QGO_SGRAPH, QGPM_LINE, {{1, 5}, {5, 2}}, {{1, 5}, {5, 9}});
    EXPECT_EQ(plot.Lines(kLeaf), "5,5 9,2");
}

TEST(LinePlot, ASegmentTakesTheColourOfThePointItLeadsTo) {
    Plot plot(QGO_GRAPH, QGPM_LINE, {{1, 2, 3}, {4, 5, 6}});
    // Colours are listed subset by subset, three points each. Amber belongs to the third point of
    // the first subset and so colours the segment from 2 to 3. The second subset is not in the
    // list of subsets below and keeps its own colour in one piece.
    plot.SetColors(QGP_dwaPOINTCOLORS, {kBrick, kNavy, kAmber, kBrick, kBrick, kBrick})
        .SetInts(QGP_naPOINTCOLORSUBSETS, {0});
    EXPECT_EQ(plot.Lines(kAmber), "2,2 3,3");
    EXPECT_EQ(plot.Lines(kLeaf), "1,4 2,5 3,6");
}

TEST(LinePlot, ALongLineHasNoSeams) {
    constexpr int kPoints = 50000;
    Rows x(1);
    Rows y(1);
    for (int i = 0; i < kPoints; ++i) {
        x[0].push_back(10.0F * static_cast<float>(i) / kPoints);
        y[0].push_back(static_cast<float>(1 + i % 9));
    }
    // Each piece must start at the very vertex where the one before ended, or a gap would show.
    const auto pieces = Plot(QGO_SGRAPH, QGPM_LINE, y, x).Shapes().Stroked(ShapeKind::Polyline, kBrick);
    ASSERT_FALSE(pieces.empty());
    std::size_t vertices = pieces.front().points.size();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].points.front().x, pieces[i - 1].points.back().x);
        EXPECT_EQ(pieces[i].points.front().y, pieces[i - 1].points.back().y);
        vertices += pieces[i].points.size();
    }
    // The image is 5,000 units wide, so this allows four vertices for each column. The 50,000
    // points must therefore have been thinned out.
    EXPECT_LT(vertices, 4u * 5000);
}

TEST(AreaPlot, StandsOnTheZeroLineOrTheNearestEdge) {
    // The area stands on zero if the axis contains it, and otherwise on the edge nearest to zero:
    // 5 for an axis from 5 to 10, and -5 for one from -10 to -5. With the option at 0 it stands on
    // the lower edge.
    const auto area = [](float y, double min, double max, int onZero = 1) {
        Plot plot(QGO_GRAPH, QGPM_AREA, {{y, y + 1}});
        plot.YRange(min, max).Set(QGP_nPLOTOPTION, onZero);
        return plot.Polygons(kBrick);
    };
    EXPECT_EQ(area(2, -4, 6), "1,0 1,2 2,3 2,0");
    EXPECT_EQ(area(2, -4, 6, 0), "1,-4 1,2 2,3 2,-4");
    EXPECT_EQ(area(7, 5, 10), "1,5 1,7 2,8 2,5");
    EXPECT_EQ(area(-8, -10, -5), "1,-5 1,-8 2,-7 2,-5");
    // The last point returns to the first, so the outline is already closed and is filled as it
    // is, with no legs down to a base.
    EXPECT_EQ(Plot(QGO_SGRAPH, QGPM_AREA, {{2, 8, 2, 2}}, {{1, 5, 9, 1}}).Polygons(kBrick),
              "1,2 5,8 9,2 1,2");
}

TEST(AreaPlot, RibbonsBecomeLinesAboveTheDepthLimit) {
    Plot plot(QGO_GRAPH, QGPM_RIBBON, {{1, 2, 3}, {4, 5, 6}});
    // Two subsets of three points make 6 values, which a limit of 6 still admits and a limit of 5
    // does not.
    plot.Set(QGP_nPERCENTOPTION, 6);
    const auto faces = plot.Shapes().Filled(ShapeKind::Polygon, kBrick);
    ASSERT_EQ(faces.size(), 2u);
    // The second corner is the first one moved along the depth, 80 units right and 80 up.
    EXPECT_EQ(faces[0].points[1].x - faces[0].points[0].x, 80);
    EXPECT_EQ(faces[0].points[1].y - faces[0].points[0].y, -80);

    plot.Set(QGP_nPERCENTOPTION, 5);
    EXPECT_EQ(plot.Polygons(kBrick), "");
    EXPECT_EQ(plot.Lines(kBrick), "1,1 2,2 3,3");
}

TEST(AreaPlot, StacksSkipNullsWithoutLosingTheSum) {
    const Rows y{{1, 1, 1}, {2, kNull, 2}, {3, 3, 3}};
    // Both ways of choosing the method must give the same stack, although the second gives each
    // subset a method of its own.
    for (const bool perSubset : {false, true}) {
        Plot plot(QGO_GRAPH, QGPM_AREASTACKED, y);
        if (perSubset) {
            plot.SetInts(QGP_naSUBSETPLOTTINGMETHODS, std::vector(3, QGPM_AREASTACKED));
        }
        // The second subset passes over its null and joins 3 to 3. The third still adds up what is
        // there at point 2, 1 + 3 = 4.
        EXPECT_EQ(plot.Polygons(kLeaf), "1,0 1,3 3,3 3,0");
        EXPECT_EQ(plot.Polygons(kNavy), "1,0 1,6 2,4 3,6 3,0");
        const POINT lowest = plot.PixelOf(1.8, 0.5);
        // Every polygon reaches down to zero and so covers the ones below it in the stack. The
        // lowest subset shows here only if it is painted last.
        EXPECT_EQ(Render(plot, 1000, 1000).At(lowest.x, lowest.y), kBrick);
    }
}

// A point's hot spot gives way to the one recorded just before it in the same painting, and with methods of
// their own every stacked subset is painted apart.
TEST(AreaPlot, AStackedHotSpotGivesWayOnlyWithinItsOwnPainting) {
    for (const bool perSubset : {false, true}) {
        Plot plot(QGO_GRAPH, QGPM_AREASTACKED, {{5}, {0.05F}});
        // The tops are at 5 and 5.05, almost in the same place. The hot spot at 5 does not reach
        // 5.07, so an answer there can only come from the second subset.
        plot.YRange(0, 10);
        if (perSubset) {
            plot.SetInts(QGP_naSUBSETPLOTTINGMETHODS, std::vector(2, QGPM_AREASTACKED));
        }
        ASSERT_TRUE(plot.Build());
        EXPECT_EQ(plot.HotSpotOn(1, 5), "0/0");
        EXPECT_EQ(plot.HotSpotOn(1, 5.07), perSubset ? "1/0" : "") << perSubset;
    }
}

TEST(Painters, ValuesWithoutAPlaceAreNullAndWildOnesAreClamped) {
    Plot plot(QGO_GRAPH, QGPM_POINTSPLUSLINE, {{10, -5, 100, NAN}});
    // A logarithmic axis has no place for -5, so it is treated like the NAN; 10 and 100 remain.
    plot.YRange(1, 1000).Set(QGP_nYAXISSCALECONTROL, QGAC_LOG);
    EXPECT_EQ(plot.Shapes().Stroked(ShapeKind::Ellipse, kBrick).size(), 2u);

    Plot wild(QGO_GRAPH, QGPM_LINE, {{1, 1e35F}});
    const auto top = [&] { return wild.Shapes().Stroked(ShapeKind::Polyline, kBrick).at(0).points.at(1).y; };
    EXPECT_EQ(top(), -10000);
    // With a wider margin the coordinate still stops at -32768, the lowest value that 16 bits can
    // hold.
    wild.Set(QGP_nCLAMPMARGIN, 1000000);
    EXPECT_EQ(top(), -32768);
}

TEST(Painters, SettingsAreLimitedOnlyByThePaintersThatUseThem) {
    for (const int method : {QGPM_LINE, QGPM_BAR}) {
        Plot plot(QGO_GRAPH, method, {{1, 2}});
        plot.SetDouble(QGP_dBARWIDTH, 2).Set({{QGP_nPOINTSIZE, 5}, {QGP_nDATASHADOWDEPTH, 12}});
        plot.Set(QGP_nCOMPARISONASNORMAL, 1);  // or the comparison pass would call the line painter
        ASSERT_TRUE(plot.Build());
        const bool bars = method == QGPM_BAR;
        // Each painter limits the settings it uses and leaves the others as the host set them:
        // bars cut the width to 1.5, lines cut the point size to 2 and the shadow depth to 9.
        EXPECT_EQ(plot.GetDouble(QGP_dBARWIDTH), bars ? 1.5 : 2);
        EXPECT_EQ(plot.Get(QGP_nPOINTSIZE), bars ? 5 : 2);
        EXPECT_EQ(plot.Get(QGP_nDATASHADOWDEPTH), bars ? 12 : 9);
    }
}

TEST(Painters, ComparisonSubsetsHaveTheirOwnMethodAndFollowSidewaysBars) {
    for (const int method : {QGPM_BAR, QGPM_HORIZONTALBAR}) {
        Plot plot(QGO_GRAPH, method, {{1, 2, 3}, {4, 6, 5}});
        // The last subset becomes the comparison subset and is drawn as a line. Beside horizontal
        // bars it must be turned as well, so both methods give the same point and value strings.
        plot.Set({{QGP_nCOMPARISONSUBSETS, 1}, {QGP_nCOMPARISONPLOTTINGMETHOD, QGPM_LINE}});
        EXPECT_EQ(plot.Lines(kLeaf), "1,4 2,6 3,5");
        EXPECT_EQ(plot.Boxes(kLeaf), "");
    }
}

TEST(Painters, FillsLieBehindLinesUnlessTheHostKeepsItsOrder) {
    for (const int keepOrder : {0, 1}) {
        Plot plot(QGO_GRAPH, QGPM_LINE, {{4, 4}, {9, 9}});
        plot.SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_LINE, QGPM_AREA})
            .Set(QGP_nKEEPSUBSETORDER, keepOrder);
        ASSERT_TRUE(plot.Build());
        // The area up to 9 covers the line at 4 completely if it is painted after it, as the order
        // of the subsets demands. Otherwise it goes first and the line stays visible.
        EXPECT_EQ(Render(plot).Count(kBrick) == 0, keepOrder == 1);
    }
}

TEST(Painters, DataLabelsShowValuesOrTexts) {
    Plot plot(QGO_SGRAPH, QGPM_LINE, {{2.5, 4}}, {{1, 3}});
    plot.Set({{QGP_nINCLUDEDATALABELS, 1}, {QGP_nDATAPRECISION, 1}});
    EXPECT_TRUE(plot.Shapes().Shows("1.0, 2.5"));

    // Texts appear after a space, and the one of 100 letters is cut to 62.
    plot.SetLabels(QGP_szaDATAPOINTLABELS, {"near", std::string(100, 'x')});
    plot.Set({{QGP_nALLOWDATALABELS, QGDL_DATAPOINTLABELS}, {QGP_nPLOTTINGMETHOD, QGPM_POINT}});
    EXPECT_TRUE(plot.Shapes().Shows(" near"));
    EXPECT_TRUE(plot.Shapes().Shows(" " + std::string(62, 'x')));
}

TEST(Painters, ALabelKeepsOffALineThatAsksForIt) {
    for (const int avoid : {0, 1}) {
        Plot plot(QGO_SGRAPH, QGPM_LINE, {{5, 6}}, {{5, 9}});
        plot.SetInts(QGP_naAVOIDSUBSETLINES, {avoid})
            .Set({{QGP_nINCLUDEDATALABELS, 1}, {QGP_nDATAPRECISION, 0}});
        const Drawing drawing = plot.Shapes();
        ASSERT_TRUE(drawing.Shows("5, 5"));
        const POINT start = drawing.Stroked(ShapeKind::Polyline, kBrick).at(0).points.at(0);
        // The label normally stands above its point. This line rises to the right through that
        // very place, so a label that avoids it must go lower.
        EXPECT_EQ(drawing.Find("5, 5")->position.y < start.y, avoid == 0);
    }
}

TEST(Painters, AppendedPointsJoinThePictureInTheBuffer) {
    for (const int method : {QGPM_LINE, QGPM_BAR, QGPM_SPLINE}) {
        // The null reserves the fourth point, so that a value can be appended later without
        // changing the size of the data.
        Plot plot(QGO_GRAPH, method, {{4.5, 4.5, 4.5, kNull}});
        plot.Set(QGP_nMEMORYBUFFERING, 1).SetInts(QGP_naSUBSETLINESTYLES, {QGLT_THICK});
        const auto shown = [&] {
            ::RedrawWindow(plot, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            // At 3.8 the pixel lies both on the segment from 3 to 4 and inside the fourth bar,
            // which starts at 3.6. The value is just below 4.5, so it hits the bar and is still
            // within the thick line.
            const POINT at = plot.PixelOf(3.8, 4.49);
            return Capture(plot).At(at.x, at.y) == kBrick;
        };
        ASSERT_TRUE(plot.Build());
        ASSERT_FALSE(shown());

        const float value = 4.5;
        QGvsetcell(plot, QGP_faYDATA, 3, &value);
        // The count may go far beyond the single new point. The call returns 1 for the spline too,
        // though the picture does not gain the new piece until a rebuild.
        EXPECT_EQ(QGpartialresetimage(plot, 3, INT_MAX), 1);
        EXPECT_EQ(shown(), method != QGPM_SPLINE) << method;
    }
}

TEST(Painters, AppendedPointsExtendOnlyTheMethodsThatCanGrow) {
    // An area is not extended; the step starts at the last old point.
    Plot plot(QGO_GRAPH, QGPM_LINE, {{2, 2, 2, kNull}, {5, 6, 7, kNull}});
    plot.Set(QGP_nMEMORYBUFFERING, 1)
        .SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_AREA, QGPM_STEP})
        .SetInts(QGP_naSUBSETLINESTYLES, {QGLT_THICK, QGLT_THICK});
    const auto shows = [&](COLORREF color, double x, double y) {
        const POINT at = plot.PixelOf(x, y);
        return Capture(plot).At(at.x, at.y) == color;
    };
    ASSERT_TRUE(plot.Build());
    ::RedrawWindow(plot, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(shows(kBrick, 2.5, 1));
    ASSERT_FALSE(shows(kLeaf, 3.5, 7));

    // Cells run through one subset after another, four points each, so 3 and 7 are the last points
    // of the two subsets.
    for (const auto& [cell, value] : {std::pair{3, 2.0F}, std::pair{7, 8.0F}}) {
        QGvsetcell(plot, QGP_faYDATA, cell, &value);
    }
    EXPECT_EQ(QGpartialresetimage(plot, 3, 1), 1);
    ::RedrawWindow(plot, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(shows(kLeaf, 3.5, 7));  // the level leg, from the old point
    EXPECT_TRUE(shows(kLeaf, 4, 7.5));  // and the rise to the new one
    EXPECT_FALSE(shows(kBrick, 3.7, 1));
}

// A memory bitmap that does not hold the image as it stands, or holds no picture yet, takes the image first.
TEST(Painters, AppendedPointsJoinTheImageRebuiltOrResizedSincePainted) {
    // Each case makes the bitmap out of date in its own way. The first value tells what the line
    // must start from afterwards, 6 only where the case changes it.
    const struct {
        const char* change;
        std::function<void(Plot&)> make;
        double firstValue;
    } cases[] = {{"resized",
                  [](Plot& plot) {
                      RECT place{};
                      ::GetWindowRect(plot, &place);
                      ::SetWindowPos(plot, nullptr, 0, 0, (place.right - place.left) * 2 / 3,
                                     (place.bottom - place.top) * 2 / 3,
                                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
                  },
                  2},
                 {"allocated anew", [](Plot& plot) { ASSERT_EQ(QGallocateindmemory(plot), 1); }, 2},
                 {"rebuilt",
                  [](Plot& plot) {
                      const float value = 6;
                      QGvsetcell(plot, QGP_faYDATA, 0, &value);
                      // Builds without painting, so the bitmap still holds the old picture when
                      // the point is appended.
                      ASSERT_TRUE(plot.Build());
                  },
                  6}};
    for (const auto& [change, make, firstValue] : cases) {
        SCOPED_TRACE(change);
        Plot plot(QGO_GRAPH, QGPM_LINE, {{2, 2, 2, kNull}});
        plot.Set(QGP_nMEMORYBUFFERING, 1).SetInts(QGP_naSUBSETLINESTYLES, {QGLT_THICK});
        ASSERT_TRUE(plot.Build());
        ::RedrawWindow(plot, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

        make(plot);
        const float value = 8;
        QGvsetcell(plot, QGP_faYDATA, 3, &value);
        EXPECT_EQ(QGpartialresetimage(plot, 3, 1), 1);
        // A host drawing into the bitmap finds it mapped in the image's 5,000 units, as after a paint.
        const auto memory = reinterpret_cast<HDC>(static_cast<INT_PTR>(QGnget(plot, QGP_nMEMORYDC)));
        SIZE extent{};
        EXPECT_EQ(GetMapMode(memory), MM_ANISOTROPIC);
        EXPECT_TRUE(GetWindowExtEx(memory, &extent) && extent.cx == 5000 && extent.cy == 5000);
        ::RedrawWindow(plot, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const Picture picture = Capture(plot);
        // These are the middles of the three segments. In the rebuilt case the first is (6 + 2) /
        // 2 = 4, which shows that the old part was redrawn; (2 + 8) / 2 = 5 is on the new one.
        for (const auto& [x, y] : {std::pair{1.5, (firstValue + 2) / 2}, {2.5, 2.0}, {3.5, 5.0}}) {
            const POINT at = plot.PixelOf(x, y);
            EXPECT_EQ(picture.At(at.x, at.y), kBrick) << x;
        }
    }
}

}  // namespace
}  // namespace qg::test
