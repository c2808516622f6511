// What is particular to graph annotations on the axes of an x/y chart.
#include <gmock/gmock.h>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The tests pick annotations out of the drawing by this colour alone, so nothing else in the chart
// may be drawn in it.
constexpr COLORREF kInk = RGB(1, 2, 250);
// Type codes are sums: a symbol is the base code plus a point type, and the tests add a size or
// the right axis in the same way.
constexpr int kDot = QGAT_SYMBOL + QGPT_SOLIDCIRCLE;

// Both axes run from 0 to 100.
class GraphAnnotations : public ::testing::Test {
protected:
    GraphAnnotations() {
        chart.SetData({{10, 20}, {30, 40}}).SetData({{10, 20}, {10, 20}}, QGP_faXDATA);
        chart.Set({{QGP_nMANUALSCALECONTROLX, QGSC_MINMAX}, {QGP_nMANUALSCALECONTROLY, QGSC_MINMAX}});
        chart.SetDouble(QGP_dMANUALMINX, 0).SetDouble(QGP_dMANUALMAXX, 100);
        chart.SetDouble(QGP_dMANUALMINY, 0).SetDouble(QGP_dMANUALMAXY, 100);
        chart.Set({{QGP_nSHOWGRAPHANNOTATIONS, 1}, {QGP_nALLOWGRAPHANNOTATIONHOTSPOTS, 1}});
    }

    // Replaces the types, places and colours of all annotations, then builds the chart and reads
    // it back. Texts and axis numbers set earlier stay in force, so a test sets those before
    // calling this.
    Drawing Annotated(const std::vector<int>& types, const std::vector<double>& x,
                      const std::vector<double>& y) {
        chart.SetInts(QGP_naGRAPHANNOTATIONTYPE, types)
            .SetColors(QGP_dwaGRAPHANNOTATIONCOLOR, std::vector(x.size(), kInk));
        EXPECT_TRUE(
            chart.SetDoubles(QGP_daGRAPHANNOTATIONX, x).SetDoubles(QGP_daGRAPHANNOTATIONY, y).Build());
        return ReadDrawing(chart);
    }

    // Draws one line through the given values and returns its vertices in image units. The first
    // annotation starts the line and the others continue it, so the lists must not be empty. Other
    // tests use the first vertex to learn where a pair of values lies in the image.
    std::vector<POINT> Line(const std::vector<double>& x, const std::vector<double>& y) {
        std::vector<int> types(x.size(), QGAT_LINETO);
        types.front() = QGAT_LINETHIN;
        return Annotated(types, x, y).Stroked(ShapeKind::Polyline, kInk).at(0).points;
    }

    // The chart is made with the host, so the host must be declared first; it is then also
    // destroyed last.
    Host host;
    Chart chart{host, QGO_SGRAPH};
};

TEST_F(GraphAnnotations, EachBelongsToOneAxisAndSide) {
    const auto dots = [&](int type, double x) {
        return Annotated({type}, {x}, {35}).Filled(ShapeKind::Ellipse, kInk);
    };
    EXPECT_THAT(dots(kDot, 50), SizeIs(1));
    // A symbol at x 0 stands on the edge of the graph and is not drawn.
    EXPECT_THAT(dots(kDot, 0), IsEmpty());
    EXPECT_THAT(dots(kDot + QGAT_RIGHTAXIS, 50), IsEmpty());
    // The right axis exists only once a comparison subset uses it; until then its annotations are
    // left out.
    chart.Set({{QGP_nCOMPARISONSUBSETS, 1}, {QGP_nRYAXISCOMPARISONSUBSETS, 1}});
    EXPECT_THAT(dots(kDot + QGAT_RIGHTAXIS, 50), SizeIs(1));
    // Moves the annotation to axis 1, which this chart does not have.
    chart.SetInts(QGP_naGRAPHANNOTATIONAXIS, {1});
    EXPECT_THAT(dots(kDot, 50), IsEmpty());
}

TEST_F(GraphAnnotations, ALineIsDrawnWhereverItCrossesTheGraph) {
    // The first segment, from x -30 to -20, lies wholly outside and is dropped. The other two
    // cross the left edge, which leaves three vertices, though only one of them is inside.
    EXPECT_THAT(Line({-30, -20, 50, -20}, {10, 20, 50, 80}), SizeIs(3));
}

TEST_F(GraphAnnotations, ALineAlongAnAxisAnswersOverItsLength) {
    const std::vector<POINT> line = Line({50, 50}, {10, 90});
    RECT client{};
    GetClientRect(chart, &client);
    // Converts the middle of the line from image units to client pixels. The hot spot there names
    // annotation 1, the end that the segment leads to.
    const HotSpotRecord spot =
        chart.HotSpotAt(line[0].x * client.right / 5000, (line[0].y + line[1].y) / 2 * client.bottom / 5000);
    EXPECT_EQ(std::pair(spot.kind, spot.data1), std::pair(QGHS_GRAPHANNOTATION, 1));
}

TEST_F(GraphAnnotations, AShiftedTriangleTouchesItsPoint) {
    const POINT point = Line({50, 50}, {50, 60}).front();
    chart.Set(QGP_nSHIFTPOINTSYMBOLS, 1);
    const Drawing drawing = Annotated({QGAT_SYMBOL + QGPT_LARGE + QGPT_SOLIDUPTRIANGLE}, {50}, {50});
    const auto corners = drawing.Filled(ShapeKind::Polygon, kInk).at(0).points;
    // Image y grows downwards, so the smallest y is the tip of the triangle, which must meet the
    // point instead of standing above it.
    EXPECT_NEAR(std::ranges::min(corners, {}, &POINT::y).y, point.y, 15);
}

// The box that a text covers, in image units, measured in its own font.
RECT BoxOf(const DrawnText& text) {
    // A fresh memory DC maps one unit to one pixel, so the extent comes out in the units of the
    // font's own height.
    const HDC dc = CreateCompatibleDC(nullptr);
    const HFONT font = CreateFontIndirectA(&text.font);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, text.text.c_str(), static_cast<int>(text.text.size()), &size);
    // A font can't be deleted while it is selected, so the old one goes back first; SelectObject
    // then returns ours.
    DeleteObject(SelectObject(dc, old));
    DeleteDC(dc);
    // TA_CENTER contains the bit of TA_RIGHT, so the masked value is compared as a whole. A test
    // of the single bit would take centred text for right-aligned.
    const UINT across = text.alignment & (TA_CENTER | TA_RIGHT);
    const LONG left = across == TA_CENTER  ? text.position.x - size.cx / 2
                      : across == TA_RIGHT ? text.position.x - size.cx
                                           : text.position.x;
    const LONG top = text.alignment & TA_BOTTOM ? text.position.y - size.cy : text.position.y;
    return {left, top, left + size.cx, top + size.cy};
}

bool Overlap(const RECT& a, const RECT& b) {
    RECT both{};
    return IntersectRect(&both, &a, &b) != 0;
}

// Texts with a placement code take their places first, whatever the order of the list.
TEST_F(GraphAnnotations, PlainTextsGiveWayToCodedOnes) {
    chart.SetLabels(QGP_szaGRAPHANNOTATIONTEXT, {"plain"});
    // The text is copied, because the drawing that Find points into is gone at the end of this
    // statement.
    const DrawnText alone = *Annotated({kDot}, {50}, {50}).Find("plain");

    chart.SetLabels(QGP_szaGRAPHANNOTATIONTEXT, {"plain", "|?coded"});
    const Drawing drawing = Annotated({kDot, kDot}, {50, 50}, {50, 50});
    const DrawnText* coded = drawing.Find("coded");
    const DrawnText* plain = drawing.Find("plain");
    ASSERT_TRUE(coded && plain);
    // Centred above the symbol, which is where the plain text stood alone.
    const auto dot = drawing.Filled(ShapeKind::Ellipse, kInk).at(0).points;
    EXPECT_EQ(coded->alignment, static_cast<UINT>(TA_CENTER | TA_BOTTOM));
    EXPECT_NEAR(coded->position.x, (dot[0].x + dot[1].x) / 2, 5);
    EXPECT_NEAR(coded->position.y, dot[0].y, 5);
    // Without this overlap the next check would prove nothing, as the plain text would have had no
    // reason to move.
    ASSERT_TRUE(Overlap(BoxOf(alone), BoxOf(*coded)));
    EXPECT_FALSE(Overlap(BoxOf(*plain), BoxOf(*coded)));
}

TEST_F(GraphAnnotations, ADraggedTextStandsAtItsOwnValues) {
    const POINT point = Line({12.5, 50}, {40, 50}).front();
    // The first text carries both of its values, so it stands at 12.5, 40 and not at its symbol's
    // 80, 80. The second lacks a value, so the rest of it is shown as plain text.
    chart.SetLabels(QGP_szaGRAPHANNOTATIONTEXT, {"|H12.5|40|moved", "|V12.5|broken"});
    const Drawing drawing = Annotated({kDot, kDot, kDot}, {80, 60, 70}, {80, 60, 70});
    const DrawnText* moved = drawing.Find("moved");
    ASSERT_TRUE(moved);
    EXPECT_THAT((std::vector{moved->position.x, moved->position.y + moved->font.lfHeight}),
                ElementsAre(point.x, point.y));
    EXPECT_TRUE(drawing.Shows("12.5|broken"));
    EXPECT_TRUE(drawing.Shows("3"));  // the list of texts is too short
}

}  // namespace
}  // namespace qg::test
