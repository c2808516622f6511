// What the legend of the 3-D graph lists.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "graph3d/Cube3D.h"

namespace qg::test {
namespace {

using ::testing::_;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

// Checks the legend through the texts and sample rectangles of the built picture. A scatter lists
// subsets, a contoured surface lists its bands, and a plain surface lists just the extra entries,
// which need annotations switched on. The fixture turns the legend on again after Cube3DTest has
// turned it off, and sets contours 10 apart. Within a test one chart is changed step by step, so
// later expectations rest on the settings that earlier steps left.
class Legend3D : public Cube3DTest {
protected:
    Legend3D() { chart.Set(QGP_nSHOWLEGEND, 1).SetDouble(QGP_dMANUALCONTOURINTERVAL, 10); }
};

// A list's entry is listed at each place whose number the list holds, so {2, 0} lists subset 2 alone.
TEST_F(Legend3D, AScatterListsTheEntriesAtThePlacesThatItsListHolds) {
    SetHeights({{1}, {2}, {3}, {4}});
    chart.Set({{QGP_nPOLYMODE, QGPLY_SCATTER}, {QGP_nALLOWSUBSETHOTSPOTS, 1}});
    // Until a list is set, each of the four subsets has its entry.
    EXPECT_THAT(Drawn().texts, SizeIs(4));
    // With {3, 0, 1} the list holds the numbers of places 0 and 1 but not 2, so its entries 3 and
    // 0 are listed and its entry 1 is not. With {1, 7, 0} place 1 is held too, but there is no
    // subset 7 to list.
    const std::pair<std::vector<int>, std::vector<std::string>> cases[] = {
        {{2, 0}, {"Subset 3"}},
        {{3, 0, 1}, {"Subset 4", "Subset 1"}},
        {{1, 7, 0}, {"Subset 2"}},
        {{0, 0}, {"Subset 1"}},
    };
    for (const auto& [list, listed] : cases) {
        chart.SetInts(QGP_naSUBSETSINLEGEND, list);
        for (const int style : {QGLS_SPACED, QGLS_COMPACT}) {
            chart.Set(QGP_nLEGENDSTYLE, style);
            Drawing drawing = Drawn();
            // Sorting by x gives the order in which the entries are read, whatever the order in
            // which they were drawn.
            std::ranges::sort(drawing.texts, {}, [](const DrawnText& text) { return text.position.x; });
            EXPECT_EQ(drawing.Strings(), listed) << list.size() << ' ' << style;
        }
    }
    chart.Set(QGP_nLEGENDSTYLE, QGLS_SPACED);

    chart.SetInts(QGP_naSUBSETSINLEGEND, {});
    for (const std::size_t subsets : {1, 61}) {
        // The parentheses select the constructor that takes a count: this makes that many subsets
        // of one point each.
        SetHeights(std::vector(subsets, std::vector{1.0F}));
        EXPECT_THAT(Drawn().texts, IsEmpty()) << subsets;
    }
    // A lone subset takes no cell from the extra entries.
    SetHeights({{1}});
    chart.Set(QGP_nSHOWANNOTATIONS, 1).SetInts(QGP_naEXTRALEGENDTYPE, {QGST_BOX, QGST_LINE});
    chart.SetLabels(QGP_szaEXTRALEGENDTEXT, {"a", "b"});
    EXPECT_THAT(Drawn().Strings(), UnorderedElementsAre("a", "b"));
}

// In a monochrome style a sample without a symbol or line takes the colours in turn by its place in the list.
TEST_F(Legend3D, AMonochromeLegendColoursItsEntriesByTheirPlaces) {
    // Four different greys, so that a sample's colour tells which index it was taken from.
    constexpr COLORREF kMono[] = {RGB(10, 10, 10), RGB(20, 20, 20), RGB(30, 30, 30), RGB(40, 40, 40)};
    SetHeights({{1}, {2}, {3}, {4}});
    chart
        .Set({{QGP_nPOLYMODE, QGPLY_SCATTER},
              {QGP_nPLOTTINGMETHOD, QGSCM_AREA},
              {QGP_nVIEWINGSTYLE, QGVS_MONO}})
        .SetColors(QGP_dwaSUBSETMONOCOLORS, {kMono[0], kMono[1], kMono[2], kMono[3]})
        .SetInts(QGP_naSUBSETSINLEGEND, {3, 0, 1});
    Drawing drawing = Drawn();
    // Compares x alone. Texts and samples sorted by it correspond entry by entry.
    const auto byX = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::vector<std::pair<LONG, std::string>> texts;
    for (const DrawnText& text : drawing.texts)
        texts.emplace_back(text.position.x, text.text);
    std::vector<std::pair<LONG, COLORREF>> samples;
    for (const DrawnShape& shape : drawing.shapes)
        if (shape.kind == ShapeKind::Rectangle)
            samples.emplace_back(shape.points[0].x, shape.brush.lbColor);
    std::ranges::sort(texts, byX);
    std::ranges::sort(samples, byX);
    EXPECT_THAT(texts, ElementsAre(testing::Pair(_, "Subset 4"), testing::Pair(_, "Subset 1")));
    // Subset 4 stands at place 0 and has kMono[0], not the kMono[3] of its own number.
    EXPECT_THAT(samples, ElementsAre(testing::Pair(_, kMono[0]), testing::Pair(_, kMono[1])));
}

// A column too tall for the graph shrinks its font, each step to the truncated nine tenths of the last: a
// height of 500 becomes 450.
TEST_F(Legend3D, ATallLegendAtASideShrinksByTenths) {
    chart.Set({{QGP_nPOLYMODE, QGPLY_SCATTER}, {QGP_nLEGENDLOCATION, QGLL_LEFT}})
        .SetFloat(QGP_fLEGENDSCALE, 3.0865F);
    SetHeights({{1}, {2}});
    const LONG full = Drawn().texts.front().font.lfHeight;
    ASSERT_EQ(full, 500);
    // Lists the heights that repeated shrinking can give: 500, 450, 405, 364, 327 and so on. The
    // fraction is cut off at each step, as rounding only at the end would give other numbers. The
    // loop ends, because every step takes at least one unit from a height above 1.
    std::vector<LONG> heights{full};
    while (heights.back() > 1)
        heights.push_back(static_cast<LONG>(heights.back() * 0.9));
    for (const std::size_t subsets : {40, 60}) {
        SetHeights(std::vector(subsets, std::vector{1.0F}));
        const LONG shrunk = Drawn().texts.front().font.lfHeight;
        EXPECT_THAT(heights, Contains(shrunk)) << subsets;
        // The macro has two arguments here, shrunk < full and subsets > 40: with 40 subsets the
        // font must keep its height, with 60 it must shrink.
        EXPECT_EQ(shrunk<full, subsets> 40);
    }
}

TEST_F(Legend3D, ContourBandsReplaceTheSubsetLabels) {
    SetHeights({{3, 47}, {3, 47}});
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACECONTOUR}, {QGP_nSHOWLEGEND, 0}})
        .SetLabels(QGP_szaSUBSETLABELS, {"mine"});
    // With the legend off the build leaves the list of entries empty; with it on, the build fills
    // the list with the numbers of the bands.
    EXPECT_THAT(Drawn().texts, IsEmpty());
    EXPECT_THAT(chart.GetArray<int>(QGP_naSUBSETSINLEGEND), IsEmpty());

    chart.Set(QGP_nSHOWLEGEND, 1);
    // The heights run from 3 to 47 and the bands from 0, ending with one beyond the band that
    // holds 47. The matcher allows no further text, so the subset label "mine" must be gone.
    EXPECT_THAT(Drawn().Strings(),
                UnorderedElementsAre("0 to 10", "10 to 20", "20 to 30", "30 to 40", "40 to 50", "50 to 60"));
    EXPECT_THAT(chart.GetArray<int>(QGP_naSUBSETSINLEGEND), ElementsAre(0, 1, 2, 3, 4, 5));

    // Now the bands start at the lowest height, 3, and the legend writes bounds instead of ranges:
    // six numbers for five bands.
    chart.Set({{QGP_nAXISNUMBERSWITCH, 1}, {QGP_nCONTOURCOLORLEGEND, 1}});
    for (const int location : {QGLL_TOP, QGLL_BOTTOM, QGLL_LEFT, QGLL_RIGHT}) {
        chart.Set(QGP_nLEGENDLOCATION, location);
        const Drawing drawing = Drawn();
        EXPECT_THAT(drawing.Strings(), ElementsAre("3", "13", "23", "33", "43", "53")) << location;
        // Blue is the second of the fixture's subset colours, and just one band may have it.
        EXPECT_THAT(drawing.Filled(ShapeKind::Rectangle, kBlue), SizeIs(1));
    }

    // A lowest contour of 99 lies above every height and leaves no band. The extra entry must then
    // stay away as well.
    chart.Set(QGP_nMANUALCONTOURSCALECONTROL, QGSC_MIN).SetDouble(QGP_dMANUALCONTOURMIN, 99);
    chart.Set(QGP_nSHOWANNOTATIONS, 1).SetInts(QGP_naEXTRALEGENDTYPE, {QGST_BOX});
    EXPECT_THAT(Drawn().texts, IsEmpty());
}

TEST_F(Legend3D, AColourBarAtASideWritesEachBoundAtItsEdge) {
    SetHeights({{3, 47}, {3, 47}});
    chart.Set({{QGP_nPLOTTINGMETHOD, QGSPM_SURFACECONTOUR},
               {QGP_nAXISNUMBERSWITCH, 1},
               {QGP_nCONTOURCOLORLEGEND, 1},
               {QGP_nLEGENDLOCATION, QGLL_RIGHT}});
    const Drawing drawing = Drawn();
    // The bands from 3 to 53, lowest first.
    std::vector<DrawnShape> boxes;
    std::ranges::copy_if(drawing.shapes, std::back_inserter(boxes),
                         [](const DrawnShape& shape) { return shape.kind == ShapeKind::Rectangle; });
    ASSERT_THAT(boxes, SizeIs(5));
    // The image's y grows downwards, so the box with the greatest lower edge is the lowest band.
    // Here points[0] is the upper and points[1] the lower corner.
    std::ranges::sort(boxes, std::ranges::greater{}, [](const DrawnShape& box) { return box.points[1].y; });
    // Takes the magnitude of lfHeight, which may be negative in a LOGFONT. A missing text gives
    // -1, which fails the comparison without following a null pointer.
    const auto middle = [&](const char* text) {
        const DrawnText* found = drawing.Find(text);
        return found != nullptr ? found->position.y + std::abs(found->font.lfHeight) / 2 : -1;
    };
    const char* bounds[] = {"13", "23", "33", "43"};
    // Bound "13" separates bands 0 and 1, so it belongs at the lower edge of box 1, and "43" at
    // that of box 4.
    for (int band = 1; band < 5; ++band) {
        EXPECT_NEAR(middle(bounds[band - 1]), boxes[band].points[1].y, 2) << bounds[band - 1];
    }
    EXPECT_NEAR(middle("53"), boxes[4].points[0].y, 2);
    // The lowest bound stays inside the image, in the lower half of its band.
    EXPECT_GT(middle("3"), (boxes[0].points[0].y + boxes[0].points[1].y) / 2);
    EXPECT_LE(drawing.Find("3")->position.y + std::abs(drawing.Find("3")->font.lfHeight), 5000);
}

// A grid makes a cell for each extra text, a flowing row for each extra type.
TEST_F(Legend3D, ASurfaceListsOnlyTheExtraEntries) {
    chart.SetInts(QGP_naEXTRALEGENDTYPE, {QGST_BOX, QGST_LINE}).SetLabels(QGP_szaEXTRALEGENDTEXT, {"extra"});
    EXPECT_THAT(Drawn().texts, IsEmpty());
    chart.Set(QGP_nSHOWANNOTATIONS, 1);
    EXPECT_THAT(Drawn().Strings(), ElementsAre("extra"));
    // The spaced style gave one cell for the one text. The compact style gives two entries for the
    // two types, and the second, having no text, shows its number counted from 1.
    chart.Set(QGP_nLEGENDSTYLE, QGLS_COMPACT);
    EXPECT_THAT(Drawn().Strings(), UnorderedElementsAre("extra", "2"));
}

}  // namespace
}  // namespace qg::test
