// The box round the graph in each border style, and its shadow over plain and painted desks.
#include <gtest/gtest.h>

#include <memory>

#include "support/Chart.h"
#include "support/Drawing.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

// Desk, fill, shadow and outline get four different colours, so that a single pixel sampled near
// an edge tells which of them was painted there last. The window tests set properties, call Show
// and then probe pixels. The bevel test reads the recorded polygons instead, since its widths are
// in drawing units.
constexpr COLORREF kDesk = RGB(200, 240, 200);
constexpr COLORREF kFill = RGB(255, 255, 160);
constexpr COLORREF kShade = RGB(90, 0, 90);
constexpr COLORREF kOutline = RGB(255, 0, 0);

class BorderBox : public testing::Test {
protected:
    // Grid lines and data shadows are turned off because they could cross the sampled pixels,
    // which lie only 21 pixels from a corner of the graph.
    BorderBox() {
        chart.Set({{QGP_dwDESKFORECOLOR, kDesk},
                   {QGP_dwGRAPHBACKCOLOR, kFill},
                   {QGP_dwSHADOWCOLOR, kShade},
                   {QGP_dwGRAPHFORECOLOR, kOutline},
                   {QGP_nGRIDLINECONTROL, QGGL_NONE},
                   {QGP_nDATASHADOWS, QGDS_NONE}});
    }

    // Must run before Right or Top, which read the picture and rectangle stored here. The
    // rectangle is fetched after the build and again on each call, since a new border style may
    // move the graph.
    void Show() {
        ASSERT_TRUE(chart.Build());
        picture = Render(chart, 500, 500);
        graph = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
    }
    // Across the right edge, which has no axis, and the top edge.
    COLORREF Right(int offset) const { return picture.At(graph.right + offset, graph.top + 21); }
    // A positive offset leads out of the graph, as it does in Right, and a negative one into it:
    // Top(-3) is the third row below the top edge.
    COLORREF Top(int offset) const { return picture.At(graph.left + 21, graph.top - offset); }

    // Declared before the chart, whose initialiser uses it; members are destroyed in reverse
    // order, so the chart goes first.
    Host host;
    Chart chart{host, QGO_GRAPH, 500, 500};
    Picture picture;
    RECT graph{};
};

TEST_F(BorderBox, EachStyleHasItsOwnEdge) {
    const struct {
        int style;
        COLORREF onTop, aboveTop, pastRight;
    } cases[] = {{QGBS_SHADOW, kOutline, kDesk, kShade},
                 {QGBS_LINE, kOutline, kDesk, kDesk},
                 {QGBS_NONE, kFill, kDesk, kDesk},
                 {QGBS_INSET, RGB(80, 80, 80), RGB(80, 80, 80), RGB(225, 225, 225)}};
    // One chart serves all cases, so each round must set the style again before Show. Only the
    // inset style paints outside the top edge, dark there and light at the right.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        chart.Set(QGP_nBORDERSTYLE, c.style);
        Show();
        EXPECT_EQ(Top(-3), kFill);
        EXPECT_EQ(Top(0), c.onTop);
        EXPECT_EQ(Top(1), c.aboveTop);
        EXPECT_EQ(Right(2), c.pastRight);
    }
}

// Both ends of the gradient have the same grey, so the desk is one flat colour and its pixels can
// be compared exactly.
TEST_F(BorderBox, OverAPaintedDeskTheShadowIsBlendedOnce) {
    constexpr COLORREF kPaint = RGB(200, 200, 200);
    chart.Set({{QGP_nBITMAPGRADIENTMODE, 1},
               {QGP_dwDESKFORECOLOR, QGCOLOR_INHERIT},
               {QGP_nDESKGRADIENTSTYLE, QGGR_VERTICAL},
               {QGP_dwDESKGRADIENTSTART, kPaint},
               {QGP_dwDESKGRADIENTEND, kPaint}});
    Show();
    // No pixel may have the plain shadow colour, because over a painted desk the shadow darkens
    // what is already there.
    EXPECT_EQ(picture.Count(kShade), 0);
    EXPECT_EQ(Top(2), kPaint);
    // One blending halves 200 to 100; a second would give about 50 and fail.
    EXPECT_NEAR(GetRValue(Right(2)), 100, 1);
    // These five rows straddle the bottom edge, where the shadow's right and lower parts meet. An
    // overlap there would be blended twice and differ from the reference pixel higher up.
    for (int y = graph.bottom - 2; y <= graph.bottom + 2; ++y) {
        EXPECT_EQ(picture.At(graph.right + 2, y), Right(2)) << y;
    }
}

TEST_F(BorderBox, AMarkedFillShowsTheGraphsGradientOrElseTheDesk) {
    constexpr COLORREF kPaint = RGB(0, 200, 255);
    chart.Set(QGP_dwGRAPHBACKCOLOR, QGCOLOR_INHERIT);
    Show();
    EXPECT_EQ(Top(-3), kDesk);

    // The desk is marked too, so the fill can take this colour only from the graph's own gradient.
    // The outline must still lie over it.
    chart.Set({{QGP_nBITMAPGRADIENTMODE, 1},
               {QGP_dwDESKFORECOLOR, QGCOLOR_INHERIT},
               {QGP_nGRAPHGRADIENTSTYLE, QGGR_VERTICAL},
               {QGP_dwGRAPHGRADIENTSTART, kPaint},
               {QGP_dwGRAPHGRADIENTEND, kPaint}});
    Show();
    EXPECT_EQ(Top(-3), kPaint);
    EXPECT_EQ(Top(0), kOutline);
}

// Two pixels across with a window, scaled by the image's shape downward; without one, a quarter of the side
// of a cell of 1/30000 of the image, stretched by its shape.
TEST(BorderBoxBevel, IsTwoPixelsWideWithAWindowAndAShareOfTheImageWithout) {
    // Widths are in units of 1/5000 of the image's side. With a window, 2 pixels of 800 are 12
    // units across, and the 2:1 shape makes that 24 down. Without one, the root of 5000 * 5000 /
    // 30000 is about 28.9, a quarter of it 7; at 800 x 400 this is multiplied and divided by the
    // root of 2, giving 10 and 5.
    const struct {
        bool windowed;
        int width, height, across, down;
    } cases[] = {{false, 500, 500, 7, 7},  {false, 800, 400, 10, 5}, {false, 400, 800, 5, 10},
                 {true, 500, 500, 20, 20}, {true, 800, 400, 12, 24}, {true, 400, 800, 25, 12}};
    Host host;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowed << ' ' << c.width << " x " << c.height);
        const auto chart = c.windowed ? std::make_unique<Chart>(host, QGO_PIECHART, c.width, c.height)
                                      : std::make_unique<Chart>(QGO_PIECHART);
        chart->Set(QGP_nBORDERSTYLE, QGBS_INSET).SetData({{30, 70}}, QGP_faXDATA);
        ASSERT_TRUE(chart->Build(c.width, c.height));
        // Drawn before the pie and again after it.
        const std::vector<DrawnShape> dark = ReadDrawing(*chart).Filled(ShapeKind::Polygon, RGB(80, 80, 80));
        ASSERT_EQ(dark.size(), 2U);
        for (const DrawnShape& bevel : dark) {
            const std::vector<POINT>& corners =
                bevel.points;  // the box's top left, ..., the bevel's top left
            // The fourth corner is read below, so a shorter polygon has to stop the test here.
            ASSERT_GE(corners.size(), 4U);
            // The difference is positive because the bevel lies outside the box, up and to the
            // left of its corner.
            EXPECT_EQ(corners[0].x - corners[3].x, c.across);
            EXPECT_EQ(corners[0].y - corners[3].y, c.down);
        }
    }
}

// The pie and the 3-D graph lay their box out to the image's edges, where its outline must still show.
TEST(BorderBoxAtTheEdges, TheOutlineShowsOnTheLastColumnAndRow) {
    // The two types read their values from different properties, the pie from the x data and the
    // 3-D graph from the y data.
    for (const int type : {QGO_PIECHART, QGO_SGRAPH3D}) {
        SCOPED_TRACE(type);
        Chart chart(type);
        chart
            .Set({{QGP_nBORDERSTYLE, QGBS_LINE},
                  {QGP_dwGRAPHFORECOLOR, kOutline},
                  {QGP_dwDESKFORECOLOR, kDesk}})
            .SetData({{30, 70}, {50, 40}}, type == QGO_PIECHART ? QGP_faXDATA : QGP_faYDATA);
        ASSERT_TRUE(chart.Build(500, 400));
        const Picture picture = Render(chart, 500, 400);
        // Accepts the outline on the given pixel or on either of the next two inward: for x = 499
        // and dx = 1 it looks at columns 499, 498 and 497.
        const auto outlined = [&](int x, int y, int dx, int dy) {
            return picture.At(x, y) == kOutline || picture.At(x - dx, y - dy) == kOutline ||
                   picture.At(x - 2 * dx, y - 2 * dy) == kOutline;
        };
        EXPECT_TRUE(outlined(499, 200, 1, 0));
        EXPECT_TRUE(outlined(250, 399, 0, 1));
    }
}

}  // namespace
}  // namespace qg::test
