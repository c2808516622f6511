// The figures and texts of graph annotations, in the cube of a 3-D graph.
#include "graph3d/Cube3D.h"

namespace qg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Annotations3D : public Cube3DTest {
protected:
    // Only the type is required, so that an entry such as {QGAT_KEEPOUT} can leave out its place
    // and text.
    struct Entry {
        int type;
        double x = 0;
        double y = 0;
        std::string text = "";
    };

    // All blue, at z = 0.
    Drawing Annotated(const std::vector<Entry>& entries) {
        // The entries become parallel arrays, in which one index stands for one entry. Each call
        // replaces these arrays, while the chart's other settings stay, so a test can call this
        // again after changing one of them.
        std::vector<int> types;
        std::vector<double> x;
        std::vector<double> y;
        std::vector<std::string> texts;
        for (const Entry& entry : entries) {
            types.push_back(entry.type);
            x.push_back(entry.x);
            y.push_back(entry.y);
            texts.push_back(entry.text);
        }
        chart.SetInts(QGP_naGRAPHANNOTATIONTYPE, types).SetLabels(QGP_szaGRAPHANNOTATIONTEXT, texts);
        chart.SetDoubles(QGP_daGRAPHANNOTATIONX, x).SetDoubles(QGP_daGRAPHANNOTATIONY, y);
        chart.SetDoubles(QGP_daGRAPHANNOTATIONZ, {0})
            .SetColors(QGP_dwaGRAPHANNOTATIONCOLOR, std::vector(x.size(), kBlue));
        chart.Set(QGP_nSHOWANNOTATIONS, 1);
        return Drawn();
    }

    static constexpr int kDot = QGAT_SYMBOL + QGPT_SOLIDCIRCLE;
};

TEST_F(Annotations3D, FilledSurfacesCarryThemOnlyOnRequest) {
    // The limit itself counts as outside: the entry at x = -10 is dropped, and so is the one of
    // type 30000.
    const std::vector<Entry> entries{
        {kDot, 3, 4, "in"}, {kDot, -10, 4, "on the limit"}, {30000, 0, 0, "ignored"}};
    EXPECT_THAT(Annotated(entries).Strings(), ElementsAre("in"));
    chart.Set(QGP_nPLOTTINGMETHOD, QGSPM_SURFACE);
    EXPECT_THAT(Annotated(entries).texts, IsEmpty());
    chart.Set(QGP_nSIMPLEANNOTATIONS, 1);
    EXPECT_THAT(Annotated(entries).Filled(ShapeKind::Ellipse, kBlue), SizeIs(1));
}

TEST_F(Annotations3D, SeveralEntriesBuildOneFigure) {
    const POINT a = Place(8, 8, 0);
    const POINT b = Place(-10, 2, 0);
    const POINT c = Place(1, -6, 0);
    // Puts three types on the same three places, so that the types alone decide the figure.
    const auto only = [&](ShapeKind kind, int first, int second, int third) {
        return Annotated({{first, 8, 8}, {second, -10, 2}, {third, 1, -6}}).Stroked(kind, kBlue);
    };
    const auto line = only(ShapeKind::Polyline, QGAT_LINETHICK, QGAT_LINETO, QGAT_LINETO);
    ASSERT_THAT(line, ElementsAre(Through({a, b, c})));
    EXPECT_GT(line[0].pen.lopnWidth.x, 10);
    EXPECT_THAT(only(ShapeKind::Polygon, QGAT_STARTPOLY, QGAT_ADDPOLYPOINT, QGAT_ENDPOLYGON),
                ElementsAre(Through({a, b, c})));
    EXPECT_THAT(only(ShapeKind::Polygon, QGAT_ADDPOLYPOINT, QGAT_ADDPOLYPOINT, QGAT_ENDPOLYGON), IsEmpty());
    EXPECT_EQ(
        only(ShapeKind::Polyline, QGAT_STARTPOLY, QGAT_ADDPOLYPOINT, QGAT_ENDPOLYLINEDOT).at(0).pen.lopnStyle,
        static_cast<UINT>(PS_DOT));

    for (const auto& [kind, type] : {std::pair{ShapeKind::Rectangle, QGAT_RECTFILL},
                                     {ShapeKind::RoundRectangle, QGAT_ROUNDRECTTHIN},
                                     {ShapeKind::Ellipse, QGAT_ELLIPSEDASH}}) {
        // The third entry names the shape, and its own place, 1, -6, is not used. The first corner
        // has to come first; in the other order nothing is drawn.
        EXPECT_THAT(only(kind, QGAT_FIRSTCORNER, QGAT_SECONDCORNER, type), ElementsAre(Through({a, b})));
        EXPECT_THAT(only(kind, QGAT_SECONDCORNER, QGAT_FIRSTCORNER, type), IsEmpty());
    }
}

TEST_F(Annotations3D, APlacementCodeFixesTheText) {
    // The symbol is 50 units wide and, on an image of 4 by 3, 66 high on either side of 2500, 2500.
    const struct {
        // The corner codes move the text by three quarters of those sizes: 2500 - 37 = 2463 and
        // 2500 - 49 = 2451. The centred ones use the full height, 2500 + 66 = 2566, and S the full
        // width, 2550, with the text turned by 900 tenths of a degree.
        const char* text;
        UINT alignment;
        POINT at;
        int escapement = 0;
    } cases[] = {
        {"|rword", TA_RIGHT | TA_BOTTOM, {2463, 2451}}, {"|lword", TA_LEFT | TA_BOTTOM, {2537, 2451}},
        {"|Rword", TA_RIGHT | TA_TOP, {2463, 2549}},    {"|Lword", TA_LEFT | TA_TOP, {2537, 2549}},
        {"|Cword", TA_CENTER | TA_TOP, {2500, 2566}},   {"|?word", TA_CENTER | TA_BOTTOM, {2500, 2434}},
        {"|Sword", TA_LEFT | TA_TOP, {2550, 2500}, 900}};
    for (const auto& test : cases) {
        Annotated({{kDot, 0, 0, test.text}});
        // Built once more at 4 by 3, the shape for which the places above are worked out.
        ASSERT_TRUE(chart.Build(800, 600));
        const Drawing drawing = ReadDrawing(chart);
        ASSERT_THAT(drawing.Strings(), ElementsAre("word"));
        EXPECT_EQ(drawing.texts[0].alignment, test.alignment) << test.text;
        EXPECT_TRUE(IsNear(drawing.texts[0].position, test.at)) << test.text;
        EXPECT_EQ(drawing.texts[0].font.lfEscapement, test.escapement);
    }
    EXPECT_THAT(Annotated({{kDot, 0, 0, "|"}}).texts, IsEmpty());
}

TEST_F(Annotations3D, PlainTextsKeepClearOfEachOtherAndOfKeptOutAreas) {
    const Drawing twice = Annotated({{kDot, 0, 0, "one"}, {kDot, 0, 0, "two"}});
    ASSERT_THAT(twice.texts, SizeIs(2));
    EXPECT_FALSE(IsNear(twice.texts[0].position, twice.texts[1].position, 50));

    // The two corners bound the area and the symbol lies on its edge, so the text has to move away
    // from its symbol.
    const Drawing keptOut = Annotated(
        {{kDot, 0, 0, "one"}, {QGAT_FIRSTCORNER, 0, 9}, {QGAT_SECONDCORNER, -9, -9}, {QGAT_KEEPOUT}});
    EXPECT_LT(keptOut.texts.at(0).position.x, 2500 - 50);
}

TEST_F(Annotations3D, ACalloutNeedsItsTextAndAnswersThere) {
    // Entries 0, 1 and 3 may answer, entry 2 may not. Entry 0 stays silent all the same, because a
    // callout without text gets no hot spot.
    chart.Set(QGP_nALLOWGRAPHANNOTATIONHOTSPOTS, 1).SetInts(QGP_naGRAPHANNOTATIONHOTSPOT, {1, 1, 0, 1});
    const Drawing drawing =
        Annotated({{QGAT_CALLOUT, 5, 5}, {QGAT_CALLOUT, 0, 0, "look"}, {kDot, -5, 5}, {kDot, -5, -5}});
    const auto leaders = drawing.Stroked(ShapeKind::Polyline, kBlue);
    ASSERT_THAT(leaders, SizeIs(1));
    EXPECT_TRUE(IsNear(leaders[0].points.back(), {2500, 2500}));

    const POINT text = drawing.texts.at(0).position;
    // data1 is the index of the entry: 1 for the callout here and 3 for the last dot.
    const HotSpotRecord spot = HotSpotAt({text.x + 30, text.y + 30});
    EXPECT_EQ(std::pair(spot.kind, spot.data1), std::pair(QGHS_GRAPHANNOTATION, 1));
    EXPECT_EQ(HotSpotAt(Place(5, 5, 0)).kind, QGHS_NONE);
    EXPECT_EQ(HotSpotAt(Place(-5, 5, 0)).kind, QGHS_NONE);
    EXPECT_EQ(HotSpotAt(Place(-5, -5, 0)).data1, 3);
}

TEST_F(Annotations3D, ATextBlockIsDrawnLineByLineAndThenKeepsItsFirst) {
    // The block draws "a" and "b"; a second QGAT_ENDTEXT draws only "a" again. "b" stands one font
    // height below the middle, though two line breaks come before it.
    const Drawing drawing = Annotated(
        {{QGAT_STARTTEXT, 0, 0, "a\n\n"}, {QGAT_ADDTEXT, 0, 0, "b"}, {QGAT_ENDTEXT}, {QGAT_ENDTEXT, 5, 5}});
    ASSERT_THAT(drawing.Strings(), ElementsAre("a", "b", "a"));
    EXPECT_TRUE(IsNear(drawing.texts[1].position, {2500, 2500 + drawing.texts[0].font.lfHeight}));
    // Without QGAT_STARTTEXT the block is still drawn, with the added "a" doubled in one string.
    EXPECT_THAT(Annotated({{QGAT_ADDTEXT, 0, 0, "a"}, {QGAT_ENDTEXT}}).Strings(), ElementsAre("aa"));
}

}  // namespace
}  // namespace qg::test
