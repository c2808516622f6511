// The points, lines, curtains and labels of a 3-D scatter.
#include "graph3d/Cube3D.h"
#include "support/Picture.h"

#include <cstring>

namespace qg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The graph rectangle of a scatter is aligned to pixels, which moves its centre a little.
constexpr int kAligned = 5;

// Each test starts from one chart turned to (30, 20), with both subsets set to solid circles. It
// changes properties, takes the drawn image and picks out shapes by kind and colour, where red
// marks the first subset and blue the second. Properties stay set for the rest of a test, so the
// order of its steps matters.
class Scatter3D : public Cube3DTest {
protected:
    Scatter3D() {
        View(30, 20);
        chart.Set(QGP_nPOLYMODE, QGPLY_SCATTER)
            .SetInts(QGP_naSUBSETPOINTTYPES, {QGPT_SOLIDCIRCLE, QGPT_SOLIDCIRCLE});
    }
};

TEST_F(Scatter3D, ALineBreaksAtNullsAndSkipsRepeatedPoints) {
    // The 0 is the null that splits the line, and the sixth point repeats the fifth, so two
    // polylines of two points each remain.
    SetHeights({{1, 2, 0, 3, 4, 4}});
    chart.SetFloats(QGP_faXDATA, {-5, -3, -1, 1, 3, 3})
        .Set({{QGP_nPLOTTINGMETHOD, QGSCM_LINE}, {QGP_nALLOWDATAHOTSPOTS, 1}});
    EXPECT_THAT(Drawn().Stroked(ShapeKind::Polyline, kRed),
                ElementsAre(Through({Place(-5, 1, -5), Place(-3, 2, -5)}, kAligned),
                            Through({Place(1, 3, -5), Place(3, 4, -5)}, kAligned)));
    // Points 4 and 5 share this place, and the hot spot names the first of them.
    const HotSpotRecord spot = HotSpotAt(Place(3, 4, -5));
    EXPECT_EQ(std::tuple(spot.kind, spot.data1, spot.data2), std::tuple(QGHS_DATAPOINT, 0, 4));

    // With a tolerance as wide as the image only the first point is left, and a line needs two.
    chart.Set(QGP_nPOINTSKIPTOLERANCE, 5000);
    EXPECT_THAT(Drawn().Stroked(ShapeKind::Polyline, kRed), IsEmpty());
}

TEST_F(Scatter3D, PointsTakeTheirOwnColoursAndTypesInEitherOrientation) {
    // By point, the entries run through the subsets of one point before the next, so subset 1 owns
    // entries 1 and 3, both lime. Read by subset it would own entries 2 and 3 and show only one
    // lime circle.
    chart.Set(QGP_nDATAORIENTATION, QGDO_BYPOINT).SetColors(QGP_dwaPOINTCOLORS, {9, kLime, 9, kLime});
    chart.SetInts(QGP_naPOINTCOLORSUBSETS, {1}).SetInts(QGP_naPOINTTYPESUBSETS, {0});
    // Only subset 0 takes its types from here, entries 0 and 2: one circle and one diamond, which
    // is drawn as a polygon. Subset 1 keeps its circles.
    chart.SetInts(QGP_naPOINTTYPES, {QGPT_SOLIDCIRCLE, 0, QGPT_SOLIDDIAMOND, 0});
    const Drawing drawing = Drawn();
    EXPECT_THAT(drawing.Filled(ShapeKind::Ellipse, kLime), SizeIs(2));
    EXPECT_THAT(drawing.Filled(ShapeKind::Ellipse, kRed), SizeIs(1));
    EXPECT_THAT(drawing.Filled(ShapeKind::Polygon, kRed), SizeIs(1));
}

TEST_F(Scatter3D, ComparisonSubsetsHaveTheirOwnMethod) {
    // The comparison subsets are counted from the end, so one of two turns the blue subset into a
    // line and leaves the red one as points.
    chart.Set({{QGP_nCOMPARISONSUBSETS, 1}, {QGP_nCOMPARISONPLOTTINGMETHOD, QGSCM_LINE}});
    Drawing drawing = Drawn();
    EXPECT_THAT(drawing.Filled(ShapeKind::Ellipse, kRed), SizeIs(2));
    EXPECT_THAT(drawing.Filled(ShapeKind::Ellipse, kBlue), IsEmpty());
    EXPECT_THAT(drawing.Stroked(ShapeKind::Polyline, kBlue), SizeIs(1));

    chart.Set(QGP_nCOMPARISONSUBSETS, 3);  // more than there are
    EXPECT_THAT(Drawn().Filled(ShapeKind::Ellipse, kBlue), SizeIs(2));
}

TEST_F(Scatter3D, CurtainsHangFromTheDrawnPointsFarOnesFirst) {
    SetHeights({{0, 2, 3, 4, 0}, {1, 1, 1, 1, 1}});
    // From behind, the second subset at z = 5 is the farther one, so its curtain must come first
    // in the image.
    View(180, 20);
    chart.Set(QGP_nPLOTTINGMETHOD, QGSCM_AREA);
    const auto curtains = Drawn().Stroked(ShapeKind::Polygon, kRed);
    ASSERT_THAT(curtains, SizeIs(2));
    EXPECT_EQ(curtains[0].brush.lbColor, kLime);
    EXPECT_EQ(curtains[1].brush.lbColor, kBlue);
    // The outline climbs from the floor at -10 to the first point that is not null, follows the
    // heights 2, 3 and 4, and drops back to the floor. The nulls at both ends add nothing.
    EXPECT_THAT(curtains[1], Through({Place(-2.5, -10, -5), Place(-2.5, 2, -5), Place(0, 3, -5),
                                      Place(2.5, 4, -5), Place(2.5, -10, -5)},
                                     kAligned));
}

// Per-point colours draw a curtain as they draw a line: in the subset's line type, with its last point's
// colour.
TEST_F(Scatter3D, ACurtainOfPointColoursIsOutlinedInItsSubsetsLineType) {
    SetHeights({{2, 3, 4}});
    chart.Set(QGP_nPLOTTINGMETHOD, QGSCM_AREA).SetColors(QGP_dwaPOINTCOLORS, {kBlue, kBlue, kLime});
    chart.SetInts(QGP_naSUBSETLINESTYLES, {QGLT_DASH});
    const auto curtains = Drawn().Filled(ShapeKind::Polygon, kLime);
    ASSERT_THAT(curtains, SizeIs(1));
    EXPECT_EQ(curtains[0].pen.lopnColor, kLime);
    EXPECT_EQ(curtains[0].pen.lopnStyle, static_cast<UINT>(PS_DASH));
}

TEST_F(Scatter3D, LabelsShowWhatTheHostAllows) {
    const std::string longLabel(63, 'i');
    SetHeights({{1.5F, 2}});
    // Only the first point has a point label, so the second falls back to its number, counted from
    // 1.
    chart.SetLabels(QGP_szaPOINTLABELS, {"a"}).SetLabels(QGP_szaDATAPOINTLABELS, {"b", longLabel});
    chart.Set({{QGP_nINCLUDEDATALABELS, 1}, {QGP_nDATAPRECISION, 1}});
    const std::pair<int, std::vector<std::string>> cases[] = {
        {QGDL_VALUES, {" -5.0, 1.5", " 5.0, 2.0"}},
        {QGDL_POINTLABELS, {" a", " 2"}},
        {QGDL_DATAPOINTLABELS, {" b", ' ' + longLabel}}};
    for (const int method : {QGSCM_POINTS, QGSCM_LINE, QGSCM_POINTSPLUSLINE}) {
        for (const auto& [content, texts] : cases) {
            chart.Set({{QGP_nPLOTTINGMETHOD, method}, {QGP_nALLOWDATALABELS, content}});
            EXPECT_EQ(Drawn().Strings(), texts) << method;
        }
    }
}

// The texts (T) and ellipses (O) of a chart's image, in the order in which they are drawn.
std::string TextsAndEllipses(HWND chart) {
    const std::vector<BYTE> bytes = ImageBytes(chart);
    constexpr std::size_t kHeaderBytes = 9 * sizeof(WORD);
    constexpr std::size_t kRecordHeaderBytes = sizeof(DWORD) + sizeof(WORD);
    std::string order;
    // The bound keeps both header fields inside the buffer, even if the data ends in the middle of
    // a record.
    for (std::size_t at = kHeaderBytes; at + kRecordHeaderBytes <= bytes.size();) {
        DWORD words = 0;
        WORD function = 0;
        // Records are aligned to words only, so the DWORD is copied out rather than read through a
        // pointer.
        std::memcpy(&words, &bytes[at], sizeof words);
        std::memcpy(&function, &bytes[at + sizeof words], sizeof function);
        if (function == META_TEXTOUT || function == META_EXTTEXTOUT)
            order += 'T';
        else if (function == META_ELLIPSE)
            order += 'O';
        // A size below the three words of a record's own header cannot be stepped over, and a size
        // of 0 would loop forever.
        if (words < kRecordHeaderBytes / sizeof(WORD))
            break;
        // Sizes count 16-bit words, header included: a record of 7 words moves on by 14 bytes.
        at += words * sizeof(WORD);
    }
    return order;
}

TEST_F(Scatter3D, ALineIsLabelledAndMarkedPointByPoint) {
    SetHeights({{1, 5, 2}});
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSCM_LINE},
               {QGP_nVIEWINGSTYLE, QGVS_MONOWITHSYMBOLS},
               {QGP_nINCLUDEDATALABELS, 1},
               {QGP_nALLOWDATALABELS, QGDL_VALUES}});
    ASSERT_TRUE(chart.Build());
    EXPECT_EQ(TextsAndEllipses(chart), "TTOTO");  // the symbol between two points follows the second label
}

TEST_F(Scatter3D, MonochromeLinesAreToldApartBySymbols) {
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSCM_LINE}, {QGP_nVIEWINGSTYLE, QGVS_MONOWITHSYMBOLS}});
    // Each subset has two points and so one segment, which gives one symbol a line.
    EXPECT_THAT(Drawn().Filled(ShapeKind::Ellipse, RGB(0, 0, 0)), SizeIs(2));
    chart.Set(QGP_nVIEWINGSTYLE, QGVS_MONO);
    EXPECT_THAT(Drawn().Filled(ShapeKind::Ellipse, RGB(0, 0, 0)), IsEmpty());
}

TEST_F(Scatter3D, AddedPointsAreDrawnOverTheKeptImage) {
    SetHeights({{1, 2, 0}});
    chart.Set({{QGP_nINCLUDEDATALABELS, 1}, {QGP_nPLOTTINGMETHOD, QGSCM_LINE}});
    ASSERT_TRUE(chart.Build());
    EXPECT_EQ(QGpartialresetimage(chart, 2, 1), 1);  // there is no memory bitmap yet

    ASSERT_TRUE(chart.Set(QGP_nMEMORYBUFFERING, 1).Build());
    // UpdateWindow paints at once, so the capture shows the current state and not an earlier one.
    const auto shown = [&] {
        InvalidateRect(chart, nullptr, FALSE);
        UpdateWindow(chart);
        return Capture(chart).Count(kRed);
    };
    const int before = shown();
    chart.SetFloats(QGP_faYDATA, {1, 2, 9});
    // 2 + INT_MAX does not fit in an int, yet the call must succeed and draw the point that is no
    // longer null.
    EXPECT_EQ(QGpartialresetimage(chart, 2, INT_MAX), 1);
    EXPECT_GT(shown(), before + 50);
    // The stored image still holds the old line of two points, as the new segment was added
    // without a rebuild.
    EXPECT_THAT(ReadDrawing(chart).Stroked(ShapeKind::Polyline, kRed).at(0).points, SizeIs(2));
    EXPECT_EQ(QGpartialresetimage(chart, INT_MIN, -1), 1);
}

}  // namespace
}  // namespace qg::test
