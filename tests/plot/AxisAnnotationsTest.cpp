// Line and axis annotations, on a scientific graph whose axes both run from 0 to 100.
#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {
namespace {

// A colour used for nothing else here, so lines stroked in it are known to be annotations.
constexpr COLORREF kInk = RGB(200, 0, 100);

// Both scales are fixed by hand, so that a value can be turned into a place in the drawing with X
// and Y.
class AxisAnnotations : public testing::Test {
protected:
    AxisAnnotations() {
        m_chart.Set({{QGP_nMANUALSCALECONTROLX, QGSC_MINMAX},
                     {QGP_nMANUALSCALECONTROLY, QGSC_MINMAX},
                     {QGP_nALLOWGRAPHHOTSPOT, 1},
                     {QGP_nSHOWANNOTATIONS, 1}});
        for (const UINT minimum : {QGP_dMANUALMINX, QGP_dMANUALMINY}) {
            m_chart.SetDouble(minimum, 0);
        }
        for (const UINT maximum : {QGP_dMANUALMAXX, QGP_dMANUALMAXY}) {
            m_chart.SetDouble(maximum, 100);
        }
    }

    Drawing Draw() {
        m_chart.Build();
        // The pixel lies inside the graph, whose own hot spot gives its edges. X, Y and all checks
        // against m_graph need this, so Draw has to be called before them.
        m_graph = m_chart.HotSpotAt(430, 230);
        return ReadDrawing(m_chart);
    }

    // The edges are in units of the drawing, 5000 along either axis; a value of 25 is a quarter of
    // the way from the left edge.
    double X(double value) const { return m_graph.left + value / 100 * (m_graph.right - m_graph.left); }
    // Counted from the bottom edge upwards, because y grows downwards in the drawing.
    double Y(double value) const { return m_graph.bottom - value / 100 * (m_graph.bottom - m_graph.top); }
    HotSpotRecord HotSpotAt(double x, double y) const {
        // Turns units of the drawing into pixels of an image of 800 by 600.
        return m_chart.HotSpotAt(static_cast<int>(std::lround(x * 800 / 5000)),
                                 static_cast<int>(std::lround(y * 600 / 5000)));
    }

    // The layout aligns the graph to pixels after it has found its scales.
    static constexpr double kSlack = 20;

    // Must come before the chart, which is created with it.
    Host m_host;
    Chart m_chart{m_host, QGO_SGRAPH};
    // Empty until Draw has been called, and valid for that build only.
    HotSpotRecord m_graph{};
};

TEST_F(AxisAnnotations, LinesCrossTheGraphAtValuesOnTheirAxis) {
    // Of the five, only 25 and 100 are drawn: the end of the scale still counts, 100.1 is past it,
    // and neither the type for the right axis nor axis 3 gives a line here. Of the two X values,
    // the one that is not a number is left out.
    m_chart.SetDoubles(QGP_daYAXISANNOTATION, {25, 100, 100.1, 50, 50})
        .SetInts(QGP_naYAXISANNOTATIONTYPE, {QGLT_THIN, QGLT_THIN, QGLT_THIN, QGLT_RIGHTAXIS, QGLT_THIN})
        .SetInts(QGP_naYAXISANNOTATIONAXIS, {0, 0, 0, 0, 3})
        .SetColors(QGP_dwaYAXISANNOTATIONCOLOR, std::vector(5, kInk))
        .SetDoubles(QGP_daXAXISANNOTATION, {10, std::nan("")})
        .SetColors(QGP_dwaXAXISANNOTATIONCOLOR, {kInk, kInk})
        .Set({{QGP_nALLOWYAXISANNOTATIONHOTSPOTS, 1}, {QGP_nALLOWXAXISANNOTATIONHOTSPOTS, 1}});
    // The lines of the Y axis come first, then that of the X axis.
    const auto lines = Draw().Stroked(ShapeKind::Polyline, kInk);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].points[0].y, Y(25), kSlack);
    EXPECT_EQ(lines[0].points[1].x, m_graph.right);
    EXPECT_NEAR(lines[1].points[0].y, m_graph.top, kSlack);
    EXPECT_NEAR(lines[2].points[0].x, X(10), kSlack);

    // Looked up far from the line's ends, since the whole length is meant to be hot.
    const HotSpotRecord level = HotSpotAt(X(70), lines[0].points[0].y);
    EXPECT_EQ(level.kind, QGHS_YAXISANNOTATION);
    EXPECT_EQ(level.bottom - level.top, 40);  // twice 15 x 4 / 3
    EXPECT_EQ(HotSpotAt(lines[2].points[0].x, Y(70)).kind, QGHS_XAXISANNOTATION);
}

TEST_F(AxisAnnotations, EachLineTypeHasItsPen) {
    constexpr int kTypes = 15;  // the last one is unknown
    // Its tick is drawn like those of the axis; the grid line of the next type shows its pen.
    constexpr int kTickOnly = -1;
    std::vector<double> values;
    std::vector<int> types;
    std::vector<COLORREF> colors;
    // Each type gets its own value and its own colour, by which its line is found again.
    for (int type = 0; type < kTypes; ++type) {
        values.push_back(5.0 * (type + 1));
        types.push_back(type);
        colors.push_back(RGB(type + 1, 0, 50));
    }
    m_chart.SetDoubles(QGP_daYAXISANNOTATION, values)
        .SetInts(QGP_naYAXISANNOTATIONTYPE, types)
        .SetColors(QGP_dwaYAXISANNOTATIONCOLOR, colors);
    for (const int gridStyle : {QGGS_THIN, QGGS_THICK, QGGS_DOTTED, QGGS_DASHED, QGGS_ONEPIXEL}) {
        // A large image, on which the thin lines are more than a pixel wide.
        ASSERT_TRUE(m_chart.Set(QGP_nGRIDSTYLE, gridStyle).Build(2400, 1800));
        const Drawing drawing = ReadDrawing(m_chart);
        std::vector<LOGPEN> pens;
        for (int type = 0; type < kTypes; ++type) {
            const std::vector<DrawnShape> lines = drawing.Stroked(ShapeKind::Polyline, colors[type]);
            // A type that draws no line gets an empty pen, so the unknown type can be checked like
            // the others.
            pens.push_back(lines.empty() ? LOGPEN{PS_NULL, {}, colors[type]} : lines.front().pen);
        }
        const auto width = [&](int type) { return static_cast<int>(pens[type].lopnWidth.x); };
        const auto style = [&](int type) { return static_cast<int>(pens[type].lopnStyle); };
        // The real widths depend on the size of the image. Two of them are measured, and the
        // others are checked as multiples or fractions of these.
        const int thick = width(QGLT_MEDIUM);
        const int thin = width(QGLT_EXTRATHIN);
        // If the widths were smaller, several of the expected pens would become equal, and half of
        // the thin one would be 0.
        ASSERT_GT(thick, 3);
        ASSERT_GT(thin, 1);
        // Indexed by the grid style, so the order must be that of the constants.
        const std::pair<int, int> gridPens[] = {
            {PS_SOLID, thin}, {PS_SOLID, thick}, {PS_DOT, 1}, {PS_DASH, 1}, {PS_SOLID, 1}};
        // Indexed by the line type, in the order of the constants. Fractions are cut off: a thick
        // line of 4 gives 2 for 0.6 and 4 for 1.2.
        const std::pair<int, int> expected[kTypes] = {
            {PS_SOLID, 1},
            {PS_DASH, 1},
            {PS_DOT, 1},
            {PS_DASHDOT, 1},
            {PS_DASHDOTDOT, 1},
            {PS_SOLID, thick},
            {PS_SOLID, 2 * thick},
            {kTickOnly, 0},
            gridPens[gridStyle],
            {PS_SOLID, static_cast<int>(static_cast<float>(thick) * 0.6F)},
            {PS_SOLID, static_cast<int>(static_cast<float>(thick) * 1.2F)},
            {PS_SOLID, 3 * thick},
            {PS_SOLID, thin},
            {PS_SOLID, thin / 2},
            {PS_NULL, 0}};
        for (int type = 0; type < kTypes; ++type) {
            if (expected[type].first == kTickOnly) {
                continue;
            }
            EXPECT_EQ(style(type), expected[type].first) << type << " with grid style " << gridStyle;
            // A line that was not drawn has no width to compare.
            if (expected[type].first != PS_NULL) {
                EXPECT_EQ(width(type), expected[type].second) << type << " with grid style " << gridStyle;
            }
        }
    }
}

TEST_F(AxisAnnotations, TicksStandAtTheEdgeThatTheirLetterNames) {
    m_chart.SetDoubles(QGP_daYAXISANNOTATION, {25, 75})
        .SetInts(QGP_naYAXISANNOTATIONTYPE, {QGLT_GRIDTICK, QGLT_GRIDTICK})
        .SetLabels(QGP_szaYAXISANNOTATIONTEXT, {"|Lin", "|Rout"})
        .SetColors(QGP_dwaYAXISANNOTATIONCOLOR, {kInk, kInk})
        .Set(QGP_nRYAXISTICKMARKS, QGTM_OUTSIDE);
    const Drawing drawing = Draw();
    const auto ticks = drawing.Stroked(ShapeKind::Polyline, kInk);
    ASSERT_EQ(ticks.size(), 4u);  // both passes draw them
    constexpr int kBaseFontWidth = 51;
    // The left tick runs into the graph by the width of a character, and the right one, set to the
    // outside, leaves it by as much.
    EXPECT_EQ(ticks[0].points[1].x, m_graph.left + kBaseFontWidth);
    EXPECT_EQ(ticks[1].points[1].x, m_graph.right + kBaseFontWidth);
    EXPECT_LT(drawing.Find("in")->position.x, m_graph.left);
    EXPECT_GT(drawing.Find("out")->position.x, m_graph.right);
    EXPECT_EQ(drawing.Find("in")->color, 0u);  // the desk's text colour
}

TEST_F(AxisAnnotations, XTicksRunFromTheirEndToTheEdge) {
    m_chart.SetDoubles(QGP_daXAXISANNOTATION, {40, 60})
        .SetInts(QGP_naXAXISANNOTATIONTYPE, {QGLT_GRIDTICK, QGLT_GRIDTICK})
        .SetLabels(QGP_szaXAXISANNOTATIONTEXT, {"bottom", "|Ttop"})
        .SetColors(QGP_dwaXAXISANNOTATIONCOLOR, {kInk, kInk})
        .Set({{QGP_nXAXISTICKMARKS, QGTM_INSIDE}, {QGP_nTXAXISTICKMARKS, QGTM_OUTSIDE}});
    const Drawing drawing = Draw();
    const auto ticks = drawing.Stroked(ShapeKind::Polyline, kInk);
    ASSERT_EQ(ticks.size(), 4u);   // both passes draw them
    constexpr int kHalfFont = 80;  // half of 161
    const struct {
        // The ticks go downwards. At the bottom, inside means that they start above the edge; at
        // the top, outside means the same, so both begin half a character higher and end at the
        // edge.
        int from;
        int to;
    } expected[] = {{m_graph.bottom - kHalfFont, m_graph.bottom}, {m_graph.top - kHalfFont, m_graph.top}};
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        ASSERT_EQ(ticks[i].points.size(), 2u);
        // Each pass draws the bottom tick and then the top one, so the expected pair repeats.
        EXPECT_EQ(ticks[i].points[0].y, expected[i % 2].from) << i;
        EXPECT_EQ(ticks[i].points[1].y, expected[i % 2].to) << i;
    }
}

TEST_F(AxisAnnotations, LettersPlaceTheTexts) {
    m_chart.SetDoubles(QGP_daXAXISANNOTATION, {10, 30, 50, 70, 90})
        .SetLabels(QGP_szaXAXISANNOTATIONTEXT, {"|Htwo\n\nlines", "|Bturned", "|ccentre", "|", "|hunder"})
        .SetDoubles(QGP_daYAXISANNOTATION, {40})
        .SetLabels(QGP_szaYAXISANNOTATIONTEXT, {"|Tno row"});
    const Drawing drawing = Draw();
    constexpr int kTextHeight = 120;  // 75 percent of 161
    // Two lines of text above the edge and not three: the empty line between them takes up no
    // room.
    EXPECT_EQ(drawing.Find("two")->position.y, m_graph.top - 40 - 2 * kTextHeight);
    EXPECT_EQ(drawing.Find("lines")->position.y, m_graph.top - 40 - kTextHeight);
    // Font escapement is in tenths of a degree, so this text is turned by 270 degrees.
    EXPECT_EQ(drawing.Find("turned")->font.lfEscapement, 2700);
    // One line above the middle of the graph's height.
    EXPECT_EQ(drawing.Find("centre")->position.y, (m_graph.top + m_graph.bottom) / 2 - kTextHeight);
    EXPECT_GT(drawing.Find("under")->position.y, m_graph.bottom);
    // A bar alone draws nothing, not even itself.
    EXPECT_FALSE(drawing.Shows("|"));
    // On an annotation of the Y axis this letter is removed but does not move the text to the top:
    // it stands just above its own line, two characters in from the left edge.
    EXPECT_NEAR(drawing.Find("no row")->position.y, Y(40) - kTextHeight, kSlack);
    EXPECT_EQ(drawing.Find("no row")->position.x, m_graph.left + 2 * 38);
}

TEST_F(AxisAnnotations, CrowdedLineAnnotationsStandSideBySide) {
    constexpr int kTextWidth = 38;  // 75 percent of 51
    // The first two values are too close for their texts to stand on their own lines, 120 is
    // beyond the scale, and 100 lies right at the edge.
    m_chart.SetDoubles(QGP_daVERTLINEANNOTATION, {50, 50.5, 120, 100})
        .SetLabels(QGP_szaVERTLINEANNOTATIONTEXT, {"first", "second", "outside", "last"})
        .Set({{QGP_nLINEANNOTATIONSTACKLIMIT, -3}, {QGP_nALLOWVERTLINEANNOTATIONHOTSPOTS, 1}});
    const Drawing drawing = Draw();
    const POINT second = drawing.Find("second")->position;
    // The pair is spread around the mean of 50 and 50.5, with two character widths between the
    // texts.
    EXPECT_NEAR(second.x, X(50.25), kSlack);
    EXPECT_NEAR(drawing.Find("first")->position.x, second.x - 2 * kTextWidth, 2);
    EXPECT_FALSE(drawing.Shows("outside"));
    // At the right edge the text is moved inwards, so it does not leave the graph.
    EXPECT_NEAR(drawing.Find("last")->position.x, m_graph.right - 2 * kTextWidth, 2);
    // A limit that makes no sense is replaced, and the property shows the value used instead.
    EXPECT_EQ(m_chart.Get(QGP_nLINEANNOTATIONSTACKLIMIT), 200);

    // One character to the right of the text's position and a little higher, which is inside the
    // second text. Its index is counted from 0.
    const HotSpotRecord hit = HotSpotAt(second.x + kTextWidth, second.y - 50);
    EXPECT_EQ(hit.kind, QGHS_VERTLINEANNOTATION);
    EXPECT_EQ(hit.data1, 1);
}

TEST_F(AxisAnnotations, HorizontalLineAnnotationsKeepToTheFirstOfStackedAxes) {
    m_chart.SetData({{10, 20}, {30, 40}}).SetData({{10, 20}, {30, 40}}, QGP_faXDATA);
    // One subset for each axis, which stacks two axes and gives each of them half of the graph.
    m_chart.SetInts(QGP_naMULTIAXESSUBSETS, {1, 1}).SetDoubles(QGP_daHORZLINEANNOTATION, {50});
    m_chart.Set(QGP_nSHOWHORZLINEANNOTATIONS, 1).SetLabels(QGP_szaHORZLINEANNOTATIONTEXT, {"half"});
    const Drawing drawing = Draw();
    // The first axis has the upper half, so its middle is at three quarters of the whole height,
    // where Y puts 75. Adding 60, half a text height of 120, gives the middle of the text.
    EXPECT_NEAR(drawing.Find("half")->position.y + 60, Y(75), kSlack);
}

}  // namespace
}  // namespace qg::test
