// What a pie chart draws: its slices, labels, captions, shadows, walls and legend.
#include <climits>
#include <map>

#include "pie/PieFixture.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Pointwise;

using PieImage = PieFixture;

constexpr double kDegree = std::numbers::pi / 180;

// Counter-clockwise from 3 o'clock, of a sector's start (2) or end (3).
double DegreesOf(const DrawnShape& sector, int radial) {
    const auto& p = sector.points;
    const double angle =
        std::atan2((p[0].y + p[1].y) / 2.0 - p[radial].y, p[radial].x - (p[0].x + p[1].x) / 2.0);
    // The result lies between -0.1 and 359.9, so a start that rounding puts just below zero stays
    // next to 0: -0.05 becomes 0.05 after the remainder and -0.05 again, not 359.95.
    return std::fmod(angle / kDegree + 360.1, 360) - 0.1;
}

TEST_F(PieImage, SlicesRunCounterClockwiseFromTheStartAngle) {
    // The slices of the sample row take 72, 108, 54 and 126 degrees. Starting at -90, that is 270,
    // they begin at 270, 342, 450 and 504, the last two being 90 and 144. An angle of 3695 is ten
    // full turns and 95.
    const std::pair<int, std::vector<double>> cases[] = {{95, {95, 167, 275, 329}},
                                                         {0, {0, 72, 180, 234}},
                                                         {-90, {270, 342, 90, 144}},
                                                         {3695, {95, 167, 275, 329}}};
    for (const auto& [angle, expected] : cases) {
        chart.Set(QGP_nPIESTARTANGLE, angle).Build();
        std::vector<double> starts;
        for (const DrawnShape& sector : Sectors(chart)) {
            starts.push_back(DegreesOf(sector, 2));
        }
        EXPECT_THAT(starts, Pointwise(DoubleNear(0.1), expected)) << angle;
    }
}

TEST_F(PieImage, SmallAndZeroValuesAreListedInsteadOfDrawn) {
    struct Case {
        std::vector<float> values;
        int grouping;
        int style;
        std::vector<int> colors;
        std::vector<std::string> texts;
    };
    // Two values of 1% are grouped, but a single one stays a slice, since grouping it alone would
    // save nothing. A zero is listed in the caption without grouping and drawn as a slice of 0%
    // beside grouped values. In the zero case, colours go by point in the colour style and by
    // drawn slice in monochrome.
    const Case cases[] = {
        {{98, 1, 1}, QGGP_1PERCENT, QGVS_COLOR, {1, 3}, {"* Other, B 1%, C 1%", " 2%", " Other *"}},
        {{99, 1}, QGGP_1PERCENT, QGVS_COLOR, {1, 2}, {" 1%"}},
        {{50, 0, 50}, QGGP_NONE, QGVS_COLOR, {1, 3}, {"* Zero Data, B"}},
        {{50, 0, 50}, QGGP_NONE, QGVS_MONO, {1, 2}, {"* Zero Data, B"}},
        {{50, 0, 1, 1, 48}, QGGP_2PERCENT, QGVS_COLOR, {1, 2, 5, 6}, {"* Other, C 1%, D 1%", "0%"}},
    };
    chart.Set(QGP_nPIESTARTANGLE, 180);
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        chart.Set({{QGP_nGROUPING, c.grouping}, {QGP_nVIEWINGSTYLE, c.style}});
        EXPECT_THAT(Show({c.values}).Strings(), IsSupersetOf(c.texts));
        EXPECT_EQ(ColorNumbers(), c.colors);
        // Whatever is grouped or left out, the last slice must end where the first begins, so no
        // gap is left in the pie.
        EXPECT_NEAR(DegreesOf(Sectors(chart).back(), 3), 180, 0.1);
    }
}

TEST_F(PieImage, TheLastSliceDoesNotRepeatTheColorOfTheFirst) {
    // The third slice would get the colour of the first, which it touches across the start of the
    // turn. It takes the next entry of the list instead.
    chart.SetColors(QGP_dwaSUBSETCOLORS, {Color(1), Color(2), Color(1), Color(4)});
    Show({{1, 1, 1, 0}});
    EXPECT_THAT(ColorNumbers(), ElementsAre(1, 2, 4));
}

TEST_F(PieImage, OneSliceIsTheWholeDiscAndASliverNeverIs) {
    chart.Set({{QGP_nPIESTARTANGLE, 0}, {QGP_nGROUPING, QGGP_5PERCENT}});
    // Each of the 25 equal values is 4% and so under the limit of 5%. All of them are grouped, and
    // the grouped slice is the whole pie.
    for (const std::vector<float>& values : {std::vector<float>{7}, std::vector<float>(25, 1)}) {
        Show({values});
        ASSERT_EQ(Sectors(chart).size(), 1u);
        EXPECT_EQ(Sectors(chart)[0].kind, ShapeKind::Ellipse);
        // The disc must also have a proper size: more than 2000 of the 5000 units across.
        EXPECT_GT(Sectors(chart)[0].points[1].x - Sectors(chart)[0].points[0].x, 2000);
    }

    Chart small(QGO_PIECHART);
    // The third value is a thousandth of a percent, far less than a pixel at the rim. When both
    // radials of a GDI pie fall on the same point, the whole ellipse is filled, which would cover
    // the image with the third colour.
    small.SetData({{50, 50, 0.001F}}, QGP_faXDATA)
        .SetColors(QGP_dwaSUBSETCOLORS, {Color(1), Color(2), Color(3)});
    // At some angles the two ends round to the same pixel and at others they do not, so one angle
    // would prove little.
    for (int angle = 0; angle < 90; angle += 9) {
        small.Set(QGP_nPIESTARTANGLE, angle).Build(160, 120);
        EXPECT_LT(Render(small, 160, 120).Count(Color(3)), 50) << angle;
    }
}

// The first value fills the turn once its sum is rounded, and the second is drawn past it at the least width.
TEST_F(PieImage, AValueAboveZeroKeepsItsSliceWhenTheOthersFillTheTurn) {
    // Grouping would take the tiny value away before it could be drawn.
    chart.Set(QGP_nGROUPING, QGGP_NONE);
    Show({{1, 1e-20F, 0}});
    EXPECT_EQ(Sectors(chart).size(), 2u);
}

// A thousand points, most of them without data: their zeros, kept as slices while the small values are
// grouped, fill the turn, and those left out past it use their colours up as the cut ones do.
TEST_F(PieImage, TheSlicesAfterTheZerosLeftOutKeepTheirPointsColors) {
    std::vector<COLORREF> colors;
    // One colour for each of the 1000 points and one more for "* Other". The index is spread over
    // red and green, so no two are alike.
    for (int point = 0; point <= 1000; ++point) {
        colors.push_back(RGB(point % 256, point / 256, 7));
    }
    chart.SetColors(QGP_dwaSUBSETCOLORS, colors).Set(QGP_nGROUPING, QGGP_1PERCENT);
    // Where the one more value lies, and the colours of the last two slices: it and "* Other".
    const std::pair<int, std::pair<int, int>> cases[] = {{999, {999, 1000}}, {998, {998, 1000}}};
    for (const auto& [at, expected] : cases) {
        std::vector<float> values(1000, 0);
        // The total is 150, which makes each value of 1 a share of 0.67%. Those three are grouped,
        // while 97 and 50 stay slices.
        values[0] = 97;
        values[1] = values[2] = values[3] = 1;
        values[at] = 50;
        Show({values});
        const std::vector<DrawnShape> sectors = Sectors(chart);
        // The checks below look at the last two sectors, so there must be that many.
        ASSERT_GT(sectors.size(), 2u);
        EXPECT_EQ(sectors[sectors.size() - 2].brush.lbColor, colors[expected.first]) << at;
        EXPECT_EQ(sectors.back().brush.lbColor, colors[expected.second]) << at;
    }
}

TEST_F(PieImage, TheNumberStandsNextToTheLeaderLine) {
    struct Case {
        int labels;
        int type;
        std::vector<std::string> left;
        std::vector<std::string> right;
    };
    // Texts are listed in the order in which they are drawn, starting at the leader line. The
    // space in front of the second part of a right-hand label, or of the number on the left,
    // separates number and name: the left side reads "A 25.0%".
    const Case cases[] = {
        {QGSLICE_LABELVALUE, QGDLT_PERCENTAGE, {" 25.0%", "A"}, {"75.0%", " B"}},
        {QGSLICE_LABELVALUE, QGDLT_VALUE, {" 150.0", "A"}, {"450.0", " B"}},
        {QGSLICE_VALUE, QGDLT_PERCENTAGE, {" 25.0%"}, {"75.0%", " "}},
        {QGSLICE_LABEL, QGDLT_PERCENTAGE, {" ", "A"}, {" B"}},
    };
    for (const Case& c : cases) {
        chart.Set({{QGP_nSLICELABELS, c.labels}, {QGP_nDATALABELTYPE, c.type}, {QGP_nDATAPRECISION, 1}});
        std::vector<std::string> left;
        std::vector<std::string> right;
        for (const DrawnText& text : Show({{150, 450}}).texts) {
            // The parts of a slice's label continue from the current position, which TA_UPDATECP
            // marks; titles and other texts are passed over.
            if ((text.alignment & TA_UPDATECP) && !text.text.empty()) {
                (text.alignment & TA_RIGHT ? left : right).push_back(text.text);
            }
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

// The value of the grouped slice is the row's total, in single precision, times the share that is left.
TEST_F(PieImage, TheOtherSliceShowsTheRestOfTheRowInSinglePrecision) {
    // Each of the thirty equal values is 3.3% of the row and under the limit, so the grouped slice
    // holds the whole row.
    chart.Set({{QGP_nGROUPING, QGGP_5PERCENT}, {QGP_nDATALABELTYPE, QGDLT_VALUE}, {QGP_nDATAPRECISION, 3}});
    // A total of 3000000.234375 is 3000000.25 as a float.
    EXPECT_TRUE(Show({std::vector<float>(30, 100000.01F)}).Shows("3000000.275"));
}

TEST_F(PieImage, ThePieIsAsLargeAsItsLabelsAllow) {
    constexpr COLORREF kInk = RGB(255, 0, 0);
    chart.Set({{QGP_dwGRAPHFORECOLOR, kInk}, {QGP_nBORDERSTYLE, QGBS_NONE}, {QGP_nPIESTARTANGLE, 0}});
    // The halves are centred at 90 and 270 degrees, so their labels stand straight above and below
    // the pie. The upper one must touch the top of the graph.
    const Drawing upright = Show({{1, 1}});
    const RECT graph = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
    const auto top = std::ranges::find(upright.texts, kInk, &DrawnText::color);
    ASSERT_NE(top, upright.texts.end());
    EXPECT_NEAR(top->position.y * kHeight / 5000, graph.top, 1);

    // Turned by 90 degrees, the labels stand to the left and right, and now it is their width that
    // limits the pie.
    chart.Set(QGP_nPIESTARTANGLE, 90)
        .SetLabels(QGP_szaPOINTLABELS, {std::string(22, 'n'), std::string(22, 'u')});
    Rebuilt();
    // Measured in pixels of the rendered image, because the drawing holds the position of a text
    // but not its extent.
    const RECT ink = Render(chart).Bounds(kInk);
    EXPECT_THAT(ink.left - graph.left, testing::AllOf(testing::Gt(0), testing::Lt(20)));
    EXPECT_THAT(graph.right - ink.right, testing::AllOf(testing::Gt(0), testing::Lt(20)));

    // Round on a tall image, and not turned inside out by labels wider than the image.
    chart.SetLabels(QGP_szaPOINTLABELS, {std::string(64, 'W'), "B"}).Build(400, 800);
    const std::vector<POINT> box = Sectors(chart).at(0).points;
    EXPECT_GT(box[1].y, box[0].y);
    // The 5000 units cover 400 pixels across but 800 down, so a round disc is twice as wide as it
    // is high in these units. The tolerance is for rounding.
    EXPECT_NEAR(box[1].x - box[0].x, 2 * (box[1].y - box[0].y), 4);
}

TEST_F(PieImage, LeaderLinesTakeTheGridColorOrStayAway) {
    const auto leaders = [&](COLORREF setting, COLORREF drawn) {
        chart.Set({{QGP_dwGRIDPENCOLOR, setting}, {QGP_nBORDERSTYLE, QGBS_NONE}});
        return Rebuilt().Stroked(ShapeKind::Polyline, drawn).size();
    };
    // One line for each of the four slices of the sample row.
    EXPECT_EQ(leaders(Color(6), Color(6)), 4u);
    // A setting of 2 is not used as a colour: no line is drawn in it, and none in black either.
    EXPECT_EQ(leaders(2, 2) + leaders(2, 0), 0u);
    chart.Set({{QGP_dwGRAPHBACKCOLOR, 0}, {QGP_dwGRAPHFORECOLOR, Color(5)}});
    // An inherited colour is that of the graph's foreground.
    EXPECT_EQ(leaders(QGCOLOR_INHERIT, Color(5)), 4u);
}

TEST_F(PieImage, HatchingNeedsMonochromeOrTheSwitch) {
    // GDI's hatch styles run from 0 to 5, so 6 is none of them and the second slice stays solid
    // throughout.
    chart.SetInts(QGP_naSUBSETHATCH, {HS_CROSS, 6});
    const auto styles = [&] {
        Show({{1, 2}});
        return std::pair(Sectors(chart).at(0).brush.lbStyle, Sectors(chart).at(1).brush.lbStyle);
    };
    EXPECT_THAT(styles(), testing::Pair(BS_SOLID, BS_SOLID));
    chart.Set({{QGP_nHATCHSLICES, 1}, {QGP_dwHATCHBACKCOLOR, Color(6)}});
    EXPECT_THAT(styles(), testing::Pair(BS_HATCHED, BS_SOLID));
    // The gaps between the hatch lines must really be filled with the back colour, which the brush
    // style alone does not show.
    EXPECT_GT(Render(chart).Count(Color(6)), 1000);
    // Monochrome hatches even with the switch off.
    chart.Set({{QGP_nHATCHSLICES, 0}, {QGP_nVIEWINGSTYLE, QGVS_MONO}});
    EXPECT_THAT(styles(), testing::Pair(BS_HATCHED, BS_SOLID));
}

TEST_F(PieImage, AHardShadowTakesItsComputedOffsetFromTheNextBuildOn) {
    const auto offset = [&] {
        // The four sectors of the shadow are drawn before the four faces, so 0 and 4 belong to the
        // same slice. The distance between their boxes is the offset.
        const std::vector<DrawnShape> sectors = Sectors(chart);
        EXPECT_EQ(sectors.at(0).brush.lbColor, 0u);
        return std::pair(sectors.at(0).points[0].x - sectors.at(4).points[0].x,
                         sectors.at(0).points[0].y - sectors.at(4).points[0].y);
    };
    chart.Set({{QGP_nDATASHADOWS, QGDS_SHADOWS}, {QGP_nPIEDEPTHX, 11}, {QGP_nPIEDEPTHY, 22}}).Build();
    // The depths set by hand serve for this build only; the next one puts the computed ones in
    // their place.
    EXPECT_THAT(offset(), testing::Pair(11, 22));
    chart.Build();
    EXPECT_THAT(offset(), testing::Pair(40, 80));  // of a character of 51 by 161
    chart.Set({{QGP_nDATASHADOWS, QGDS_3D}, {QGP_nPIESIDEPASS, 0}}).Build();
    EXPECT_THAT(offset(), testing::Pair(40, 280));
}

TEST_F(PieImage, ASteppedShadowDarkensInward) {
    chart.Set({{QGP_nDATASHADOWS, QGDS_SHADOWS}, {QGP_nPIESHADINGDIVISOR, 2}});
    // With a single slice, every step of the shadow is a whole disc.
    Show({{1}});
    // Steps of pens 200, 100 and 0 wide: each covers the disc grown by half its pen.
    const Drawing drawn = ReadDrawing(chart);
    // The step without a pen is the first plain ellipse; the grown ones are polygons with many
    // points.
    const auto innermost = std::ranges::find_if(
        drawn.shapes, [](const DrawnShape& shape) { return shape.kind == ShapeKind::Ellipse; });
    ASSERT_NE(innermost, drawn.shapes.end());
    std::vector<double> reach;  // beyond the innermost step's left edge
    std::vector<int> reds;
    for (const DrawnShape& shape : drawn.shapes) {
        // Ten points are enough to leave out triangles and other small polygons.
        const bool grown = shape.kind == ShapeKind::Polygon && shape.points.size() >= 10;
        if (grown || shape.kind == ShapeKind::Ellipse) {
            reach.push_back(innermost->points[0].x - std::ranges::min(shape.points, {}, &POINT::x).x);
            reds.push_back(GetRValue(shape.brush.lbColor));
        }
    }
    // The face of the slice is an ellipse as well and is drawn last, on top of the steps.
    reach.pop_back();  // the face
    reds.pop_back();
    EXPECT_THAT(reach, Pointwise(DoubleNear(1), {100.0, 50.0, 0.0}));
    EXPECT_THAT(reds, ElementsAre(255, 253, 251));

    // A divisor of zero or an absurd number of steps must not make the build fail.
    for (const int wild : {0, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(chart.Set({{QGP_nPIESHADINGDIVISOR, wild}, {QGP_nPIESHADINGSTEPS, wild}}).Build());
    }
}

TEST(PieWalls, TheFrontRimShowsEachSlicesDarkerColorAtAnyStartAngle) {
    const std::vector<COLORREF> faces{RGB(200, 0, 0), RGB(0, 200, 0)};
    // A wall has three quarters of the brightness of its face.
    const std::vector<COLORREF> walls{RGB(150, 0, 0), RGB(0, 150, 0)};
    Chart chart(QGO_PIECHART);
    // With the grid pen at 2 there are no leader lines that could cross the pixels looked at.
    chart.SetColors(QGP_dwaSUBSETCOLORS, faces).Set({{QGP_nDATASHADOWS, QGDS_3D}, {QGP_dwGRIDPENCOLOR, 2}});
    for (const float first : {10.0F, 45.0F, 70.0F, 90.0F}) {
        for (const int start : {0, 30, 95, 180, 200, 250, 300, 340, 360}) {
            chart.SetData({{first, 100 - first}}, QGP_faXDATA).Set(QGP_nPIESTARTANGLE, start).Build(500, 500);
            const Picture picture = Render(chart, 500, 500);
            // The face colours appear on the top disc only, so the bounds of both together are
            // those of the disc.
            RECT top{};
            const RECT parts[] = {picture.Bounds(faces[0]), picture.Bounds(faces[1])};
            UnionRect(&top, &parts[0], &parts[1]);
            const double radius = (top.right - top.left) / 2.0;
            // All of these lie between 180 and 360 degrees, the front half, where the wall can be
            // seen.
            for (const int degrees : {207, 237, 261, 285, 320}) {
                // The first slice covers first * 3.6 degrees from the start. With 10% from 200
                // that is 36 degrees: 207 lies 7 degrees in and belongs to it, 237 lies 37 in and
                // does not. Adding 360 keeps the remainder from being negative.
                const int slice = (degrees - start + 360) % 360 < first * 3.6 ? 0 : 1;
                const double x = top.left + radius * (1 + std::cos(degrees * kDegree));
                // Goes to the rim of the top disc and then 10 pixels down, onto the wall below it.
                // The image is square, so one radius serves for both directions.
                const double y = top.top + radius * (1 - std::sin(degrees * kDegree)) + 10;
                EXPECT_EQ(picture.At(static_cast<int>(x), static_cast<int>(y)), walls[slice])
                    << first << "% from " << start << " at " << degrees;
            }
        }
    }
}

TEST_F(PieImage, TheLegendNeedsBothSwitchesAndListsTheSlices) {
    chart.Set(
        {{QGP_nGROUPING, QGGP_1PERCENT}, {QGP_nSLICELABELS, QGSLICE_VALUE}, {QGP_nALLOWSUBSETHOTSPOTS, 1}});
    // The slices show only their values here, so the names of slices can appear in no place but
    // the legend.
    EXPECT_FALSE(Show({{1, 49, 1, 49}}).Shows("* Other"));
    const RECT whole = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);

    chart.Set(QGP_nSHOWPIELEGEND, 1);
    for (const int style : {QGLS_SPACED, QGLS_COMPACT}) {
        for (const int location : {QGLL_TOP, QGLL_BOTTOM, QGLL_LEFT, QGLL_RIGHT}) {
            chart.Set({{QGP_nLEGENDSTYLE, style}, {QGP_nLEGENDLOCATION, location}});
            // A is one of the two grouped points and has no entry of its own.
            EXPECT_FALSE(Rebuilt().Shows("A"));
            const RECT graph = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
            // The legend takes its room from the area that the graph had without it; only at the
            // bottom may it lie outside.
            EXPECT_TRUE(PtInRect(&whole, PixelOn("* Other")) || location == QGLL_BOTTOM);
            EXPECT_FALSE(PtInRect(&graph, PixelOn("* Other")));
            // The entry is numbered by slice, not by point: D is point 3, but the second slice
            // after B.
            EXPECT_THAT(HotSpotOn("D"), ElementsAre(QGHS_SUBSET, 1, 0));
        }
    }
    chart.Set(QGP_nSHOWLEGEND, 0);
    EXPECT_FALSE(Rebuilt().Shows("* Other"));
}

// Rows below the pie hold equally many entries but the last; an entry wider than half the pie gets a row
// of its own, with a font that shrinks until it fits.
TEST_F(PieImage, TheLegendBelowFillsItsRowsEvenly) {
    chart.Set(
        {{QGP_nSHOWPIELEGEND, 1}, {QGP_nLEGENDLOCATION, QGLL_BOTTOM}, {QGP_nSLICELABELS, QGSLICE_VALUE}});
    const struct {
        std::string first;
        std::vector<int> rows;
    } cases[] = {{"Quite a long label", {4, 3}}, {std::string(60, 'W'), {1, 1, 1, 1, 1, 1, 1}}};
    std::vector<LONG> fontHeights;
    for (const auto& c : cases) {
        std::vector<std::string> names{c.first};
        for (int i = 1; i < 7; ++i) {
            names.push_back("Quite a long label " + std::to_string(i));
        }
        chart.SetData({std::vector<float>(7, 1)}, QGP_faXDATA).SetLabels(QGP_szaPOINTLABELS, names);
        // Ordered by height on the image, so the first row is the topmost.
        std::map<LONG, std::vector<const DrawnText*>> rows;
        // Kept in a variable because the rows point into its texts.
        const Drawing drawing = Rebuilt();
        for (const DrawnText& text : drawing.texts) {
            if (std::ranges::find(names, text.text) != names.end()) {
                rows[text.position.y].push_back(&text);
            }
        }
        std::vector<int> counts;
        for (const auto& [y, row] : rows) {
            counts.push_back(static_cast<int>(row.size()));
        }
        // The row read below must exist, so a wrong count ends the test here.
        ASSERT_EQ(counts, c.rows) << c.first;
        // GDI font heights may be negative, so only their size is compared.
        fontHeights.push_back(std::abs(rows.begin()->second.front()->font.lfHeight));
    }
    EXPECT_LT(fontHeights[1], fontHeights[0]);
}

TEST_F(PieImage, CaptionEntriesAreHotSpotsWhateverTheirLabelsHold) {
    chart.Set({{QGP_nGROUPING, QGGP_1PERCENT}, {QGP_nALLOWPOINTHOTSPOTS, 1}, {QGP_nPIESTARTANGLE, 0}});
    Show({{1, 49, 1, 49}});
    // Only the first name is replaced. It holds a comma, which also separates the entries, and
    // must still be one entry.
    chart.SetLabels(QGP_szaPOINTLABELS, {"Oslo, Norway"}).Build();
    EXPECT_THAT(HotSpotOn("Oslo, Norway 1%, "), ElementsAre(QGHS_POINT, 0, 0));
    EXPECT_THAT(HotSpotOn("C 1%"), ElementsAre(QGHS_POINT, 2, 0));
    // The label of the grouped slice is hot too, with a special number in place of a point's
    // index.
    EXPECT_THAT(HotSpotOn("2%"), ElementsAre(QGHS_POINT, QGHS_OTHERSLICE, 0));
    EXPECT_EQ(HotSpotOn("* Other, ")[0], QGHS_NONE);

    // The length of the caption when both grouped points have empty names, which is 17.
    const std::size_t rest = std::string("* Other,  1%,  1%").size();
    for (const std::size_t length : {199, 200}) {
        // The names of A and C fill the caption up to exactly the wanted length: for 199, that is
        // 181 times x, one C and the 17 others. From 200 on, the caption is no longer drawn entry
        // by entry.
        const std::string labels = std::string(length - rest - 1, 'x') + "\tB\tC";
        // One string with the names separated by tabs, and their number.
        QGvset(chart, QGP_szaPOINTLABELS, labels.c_str(), 3);
        EXPECT_EQ(Rebuilt().Shows("* Other, "), length < 200);
    }
}

}  // namespace
}  // namespace qg::test
