// How the graph area is shared out: rooms, axis regions, point labels and the data table.
#include <gmock/gmock.h>

#include "axes/AxisFixture.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using ::testing::Contains;
using GraphLayout = AxisTest;

// An image measures 5000 units both ways whatever its size in pixels, so y * height / kImageUnits
// is a pixel row: 4000 is row 240 of 300.
constexpr int kImageUnits = 5000;

int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

// A table annotation of one cell.
void AddTable(Chart& chart, int index, int location, int pass, const char* text) {
    // The working table decides which table the other properties go to. It stays selected
    // afterwards, so a test that sets a table property after this call changes the table added
    // last.
    chart.Set({{QGP_nWORKINGTABLE, index}, {QGP_nTAROWS, 1}, {QGP_nTACOLUMNS, 1}, {QGP_nTASHOW, 1}});
    chart.Set({{QGP_nTALOCATION, location}, {QGP_nTADRAWPASS, pass}});
    QGvsetcellEx(chart, QGP_szaTATEXT, 0, 0, const_cast<char*>(text));
}

TEST_F(GraphLayout, SeparatedRegionsGiveUpEqualPartsForTheirGaps) {
    graph.Ramps(3, 3)
        .SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1})
        .SetFloats(QGP_faMULTIAXESPROPORTIONS, {0.5f, 0.25f, 0.25f});
    graph.Set(QGP_nMULTIAXISSTYLE, QGMA_SEPARATED);
    const int fontHeight = TextOf(graph.Drawn(), "2").font.lfHeight;
    const RECT box = graph.Graph();
    EXPECT_NEAR(graph.Region(0).top, box.top, kNear);
    EXPECT_NEAR(graph.Region(2).bottom, box.bottom, kNear);
    // The gap between two regions is one font height.
    EXPECT_NEAR(graph.Region(1).top - graph.Region(0).bottom, fontHeight, kNear);
    // Three regions have two gaps between them, and each region gives up a third of both, which is
    // two thirds of a font height. With a box of 4200 and a font of 150, the first region is 2100
    // - 100 = 2000 high.
    EXPECT_NEAR(Height(graph.Region(0)), Height(box) / 2 - fontHeight * 2 / 3, kNear);
}

TEST_F(GraphLayout, OverlappingAxesShareARegionAndStandSideBySide) {
    graph.Ramps(3, 3).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1});
    // A range of 0 to 7 in steps of 7 labels only 0 and 7, and the other axis gets 0 and 9, so "7"
    // and "9" each tell where one axis stands.
    graph.RangeY(0, 7).StepsY(7, 1).Set(QGP_nWORKINGAXIS, 1);
    graph.RangeY(0, 9).StepsY(9, 1);
    // The second list leaves the last axis out, which makes it a group of its own.
    for (const std::vector<int>& groups : {std::vector{2, 1}, std::vector{2}}) {
        graph.SetInts(QGP_naEXTRALEGENDSUBSETS, groups);
        const Drawing drawing = graph.Drawn();
        EXPECT_EQ(graph.Region(0).bottom, graph.Region(1).bottom);
        EXPECT_NEAR(graph.Region(2).top, graph.Region(0).bottom, kNear);
        EXPECT_GT(Height(graph.Region(2)), 1000);
        // The second axis of the group has its numbers further out, at least 40 pixels left of the
        // first one's, yet still inside the image.
        EXPECT_LT(TextOf(drawing, "9").position.x, TextOf(drawing, "7").position.x - 200);
        EXPECT_GT(TextOf(drawing, "9").position.x, 100);
    }
}

TEST_F(GraphLayout, TheGraphTakesTheAspectAskedFor) {
    for (const float aspect : {0.5f, 2.0f}) {
        ASSERT_TRUE(graph.SetFloat(QGP_fGRAPHASPECT, aspect).Build());
        const RECT box = graph.Graph();
        // The aspect is height over width: at 0.5 a graph 4000 wide is 2000 high. The tolerance is
        // six pixels.
        EXPECT_NEAR(Height(box), aspect * (box.right - box.left), 3 * kNear);
    }
}

TEST_F(GraphLayout, AnnotationRoomSurvivesWiderNumbers) {
    graph.Set(QGP_nSHOWYAXISANNOTATIONS, 1).SetText(QGP_szYANNOTATIONROOMLEFT, std::string(12, 'W'));
    ASSERT_TRUE(graph.Build());
    const int left = graph.Graph().left;
    EXPECT_GT(left, 600);
    ASSERT_TRUE(graph.SetText(QGP_szYNUMBERTEXT, "||mm").Build());
    // Wider numbers must fit into the room already kept for the annotation and not be added to it,
    // so the edge may not move at all.
    EXPECT_EQ(graph.Graph().left, left);
}

TEST_F(GraphLayout, AnImageThatDidNotFitDoesNotSpoilTheNext) {
    graph.Ramps(3, 3).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1});
    AddTable(graph, 0, QGTL_INSIDEAXIS + 2, 0, "too tall");
    // Goes to the table just added, which is still the working table. Its 200 rows leave no room
    // for the axes.
    graph.Set(QGP_nTAROWS, 200);
    // Drawn() also expects the build to succeed: an image without room counts as built, but holds
    // no text.
    EXPECT_TRUE(graph.Drawn().texts.empty());
    // All subsets now share one axis, so the region that the table belonged to is gone. Numbers
    // must appear again, with nothing kept from the failed layout.
    graph.SetInts(QGP_naMULTIAXESSUBSETS, {3});
    EXPECT_FALSE(graph.Texts(kYColor).empty());
}

TEST_F(GraphLayout, FixedFontsGiveWayOnATinyImage) {
    ASSERT_TRUE(graph.Set(QGP_nFIXEDFONTS, 1).Build(60, 40));
    const DrawnText label = TextOf(ReadDrawing(graph), "2");
    // A tenth of the image's height, which is 4 of its 40 pixels.
    EXPECT_LT(label.font.lfHeight, 500);
    EXPECT_LT(label.position.y, 5000);
}

TEST_F(GraphLayout, SwappedXAxesTakeTheirRoomsAlong) {
    scientific.RangeX(0, 7).StepsX(7, 1).SetText(QGP_szXAXISLABEL, "Title").Set(QGP_nSWAPXAXES, 1);
    const Drawing drawing = scientific.Drawn();
    const DrawnText number = TextOf(drawing, "7");
    // The anchor is the top of the number, so adding the font height gives its lower edge, which
    // has to lie above the graph.
    EXPECT_LT(number.position.y + number.font.lfHeight, scientific.Graph().top);
    EXPECT_LT(TextOf(drawing, "Title").position.y, number.position.y + number.font.lfHeight / 4);
    // The bottom edge keeps no room for numbers or a title once both have moved to the top.
    EXPECT_GT(scientific.Graph().bottom, 4900);
}

TEST_F(GraphLayout, TheTopTitleKeepsClearOfTurnedNumbersAndInsideTheImage) {
    scientific.RangeX(1000, 5000).StepsX(1000, 500).SetText(QGP_szTXAXISLABEL, "Top title");
    scientific.Set({{QGP_nFORCETOPXAXIS, 1}, {QGP_nPOINTLABELORIENTATIONALT, 1}});
    const Drawing turned = scientific.Drawn();
    const DrawnText title = TextOf(turned, "Top title");  // standing on its anchor
    int numbers = 0;
    for (const DrawnText& number : turned.texts) {
        // The title has the colour of the top axis's numbers, so it is told apart by its text.
        if (number.color != kTopXColor || number.text == title.text)
            continue;
        ++numbers;
        ASSERT_EQ(number.font.lfEscapement, 2700) << "reads downwards, from its anchor";
        // The title's anchor is its lower edge and a number's anchor is its upper end, so this
        // order means that they do not overlap.
        EXPECT_LE(title.position.y, number.position.y) << number.text;
    }
    // Without numbers of this colour the loop would have checked nothing.
    EXPECT_GE(numbers, 3);

    // Swapped, the top axis and its title stand below the graph, above the edge of the image.
    scientific.Set({{QGP_nPOINTLABELORIENTATIONALT, 0}, {QGP_nSWAPXAXES, 1}});
    // The checks below are made with this border, which the test itself never sets.
    ASSERT_EQ(scientific.Get(QGP_nBORDERSTYLE), QGBS_SHADOW);
    const DrawnText below = TextOf(scientific.Drawn(), "Top title");
    EXPECT_LE(below.position.y + std::abs(below.font.lfHeight), 5000);
    EXPECT_GT(below.position.y, scientific.Graph().bottom);
}

TEST_F(GraphLayout, TablesBesideAnAxisShareOrStackTheirBands) {
    ASSERT_TRUE(graph.Build());
    // Measured before there are tables, for comparison with the region afterwards.
    const RECT whole = graph.Region(0);
    AddTable(graph, 0, QGTL_INSIDEAXIS, 5, "left");
    AddTable(graph, 1, QGTL_INSIDEAXIS, 7, "right");
    // Passes 5 and 7 share a band, but 105 is 100 passes after the first and opens another, nearer
    // to the region. Its last digit, 5, puts it on the left again.
    AddTable(graph, 2, QGTL_INSIDEAXIS, 105, "stacked");
    AddTable(graph, 3, QGTL_OVERLAPAXIS, 2, "over");
    const Drawing drawing = graph.Drawn();
    const POINT left = TextOf(drawing, "left").position;
    EXPECT_EQ(TextOf(drawing, "right").position.y, left.y);
    EXPECT_GT(TextOf(drawing, "right").position.x, 4000);
    EXPECT_LT(TextOf(drawing, "stacked").position.y, left.y);
    EXPECT_GT(TextOf(drawing, "stacked").position.y, graph.Region(0).bottom);
    EXPECT_GT(TextOf(drawing, "over").position.y, whole.top);
    // Neither the tables at the bottom nor the one that overlaps may move the top of the region.
    EXPECT_EQ(graph.Region(0).top, whole.top);
}

// Tables over a region and tables that take room from it share the bands at their edge by pass value: one
// within 80 passes of a band's first stands beside it, and each later band starts where the last one ends,
// whichever kind opened either. The region starts below all that take room.
TEST_F(GraphLayout, TablesOverARegionShareTheBandsOfThoseThatTakeRoom) {
    AddTable(graph, 0, QGTL_INSIDEAXIS, 1, "room");  // at the top, left; the last digit places them
    AddTable(graph, 1, QGTL_OVERLAPAXIS, 3, "over");
    // 3 is within 80 of 1 and stands beside it. 101 is 100 past the first band's start and opens
    // the second, and 201 is 100 past that and opens the third.
    AddTable(graph, 2, QGTL_OVERLAPAXIS, 101, "next");
    AddTable(graph, 3, QGTL_INSIDEAXIS, 201, "last");
    const Drawing drawing = graph.Drawn();
    const POINT room = TextOf(drawing, "room").position;
    const POINT over = TextOf(drawing, "over").position;
    const POINT next = TextOf(drawing, "next").position;
    const POINT last = TextOf(drawing, "last").position;
    EXPECT_EQ(over.y, room.y);
    EXPECT_GT(over.x, room.x + 2000);
    EXPECT_GT(next.y, room.y);
    // The rows are equally high, so equal distances show that a band opened by an overlapping
    // table takes as much height as the others.
    EXPECT_EQ(last.y - next.y, next.y - room.y);
    EXPECT_GT(graph.Region(0).top, last.y);
}

// A table that takes room at the top of a region stands a sixth of a row below the region's top and pushes
// the axis down by its height and a further base font height / 1.75; a sunken one is half a font height
// taller, its text a quarter inside.
TEST_F(GraphLayout, ATableAtTheTopOfARegionPushesTheAxisDown) {
    ASSERT_TRUE(graph.Build());
    // Taken before the table is added, since the table moves the region's top that Region(0)
    // reports.
    const int top = graph.Region(0).top;
    AddTable(graph, 0, QGTL_INSIDEAXIS, 0, "top");
    for (const int border : {QGBS_SHADOW, QGBS_INSET}) {
        graph.Set(QGP_nTABORDERSTYLE, border);
        const DrawnText text = TextOf(graph.Drawn(), "top");
        const int row = text.font.lfHeight;  // at 100 percent, the base font's height
        const int sunken = border == QGBS_INSET ? 1 : 0;
        // With a row of 150 the text stands 25 below the old top, or 25 + 37 = 62 in a sunken
        // table. The region then starts 25 + 150 + 85 = 260 below it, or 335 when sunken. Each
        // part is truncated by itself, as written here.
        EXPECT_NEAR(text.position.y, top + row / 6 + sunken * (row / 4), AxisChart::kUnitsPerPixel) << border;
        EXPECT_NEAR(graph.Region(0).top,
                    top + row / 6 + row + sunken * (row / 2) + static_cast<int>(row / 1.75),
                    AxisChart::kUnitsPerPixel)
            << border;
    }
}

TEST_F(GraphLayout, TablesInTheDataTableStandAboveOrBelowTheSubsetRows) {
    graph.SetData({{1, 2, 3}, {4, 5, 6}}).SetLabels(QGP_szaSUBSETLABELS, {"first", "second"});
    graph.Set({{QGP_nGRAPHTABLEMODE, QGGT_BOTH}, {QGP_nSHOWLEGEND, 0}});
    AddTable(graph, 0, QGTL_DATATABLE, 8, "above");
    AddTable(graph, 1, QGTL_DATATABLE, 4, "below");
    const Drawing drawing = graph.Drawn();
    const int row = TextOf(drawing, "first").font.lfHeight;
    // Neighbouring rows are exactly one font height apart, with no gap between a table and the
    // subset rows.
    EXPECT_EQ(TextOf(drawing, "first").position.y - TextOf(drawing, "above").position.y, row);
    EXPECT_EQ(TextOf(drawing, "below").position.y - TextOf(drawing, "second").position.y, row);
}

TEST_F(GraphLayout, ManyPointsAreLabelledAtAStep) {
    EXPECT_EQ(graph.Ramps(1, 24).Texts(kXColor).size(), 24u);
    // Up to 24 points each keep their label; 100 points are labelled at every ninth, which makes
    // 11 labels.
    EXPECT_EQ(graph.Ramps(1, 100).Texts(kXColor),
              (Strings{"9", "18", "27", "36", "45", "54", "63", "72", "81", "90", "99"}));
    const RECT box = graph.Graph();
    // Each point stands in the middle of its slot, so point 45 of 100 is at (45 - 0.5) / 100 of
    // the width.
    EXPECT_NEAR(TextOf(graph.Drawn(), "45").position.x, box.left + (box.right - box.left) * 0.445, kNear);

    graph.SetInts(QGP_naPOINTLABELSTEPS, {0, 1, 2, 5, 10});
    EXPECT_EQ(graph.Texts(kXColor).front(), "10");
    // Points 8 to 37 are shown. The labels are multiples of 5 counted from point 1 and not from
    // the first point shown, which would give 12, 17 and so on.
    graph.Set({{QGP_nPOINTSTOGRAPH, 30}, {QGP_nFIRSTPOINT, 8}}).SetInts(QGP_naPOINTLABELSTEPS, {5});
    EXPECT_EQ(graph.Texts(kXColor), (Strings{"10", "15", "20", "25", "30", "35"}));

    graph.Set({{QGP_nPOINTSTOGRAPH, 0}, {QGP_nFIRSTPOINT, 1}});
    // The step of 5 is still set and would pass over all three points, yet so short a series is
    // labelled in full.
    EXPECT_EQ(graph.Ramps(1, 3).Texts(kXColor), (Strings{"1", "2", "3"}));
}

TEST_F(GraphLayout, AnImpossibleLabelCountLabelsEveryPoint) {
    // 1000 is more than there are points. None of these targets may thin out the labels or drop
    // them.
    for (const int target : {-1, -2, 1000}) {
        graph.Ramps(1, 30).Set(QGP_nPOINTLABELTARGET, target);
        EXPECT_EQ(graph.Texts(kXColor).size(), 30u) << target;
    }
}

TEST_F(GraphLayout, LongLabelsTurnUnlessTheyMustStayFlat) {
    graph.Ramps(1, 20).SetLabels(QGP_szaPOINTLABELS, Strings(20, "Northern region"));
    // 2700 reads straight down and 3250 slants down by 35 degrees.
    const std::pair<int, int> escapements[] = {{QGLO_AUTO, 2700}, {QGLO_SLANTED, 3250}, {QGLO_HORIZONTAL, 0}};
    for (const auto& [orientation, escapement] : escapements) {
        graph.Set(QGP_nPOINTLABELORIENTATION, orientation);
        const DrawnText label = TextOf(graph.Drawn(), "Northern region");
        EXPECT_EQ(label.font.lfEscapement, escapement);
        // Comparing two conditions checks both ways: flat labels must shrink below 60 units, and
        // turned ones must not. In the same way the graph keeps its height only with flat labels,
        // as turned ones take room below it.
        EXPECT_EQ(label.font.lfHeight < 60, orientation == QGLO_HORIZONTAL);
        EXPECT_EQ(graph.Graph().bottom > 4500, orientation == QGLO_HORIZONTAL);
    }
}

// Turned labels are no taller than 1.428 times the distance from one label to the next.
TEST_F(GraphLayout, TurnedLabelsShrinkToTheirPitch) {
    constexpr int kPoints = 300;
    graph.Ramps(1, kPoints)
        .Set({{QGP_nPOINTLABELTHRESHOLD, 1000}, {QGP_nPOINTLABELORIENTATION, QGLO_VERTICAL}});
    const Drawing drawing = graph.Drawn();
    const RECT box = graph.Graph();
    const auto label = std::ranges::find(drawing.texts, kXColor, &DrawnText::color);
    ASSERT_NE(label, drawing.texts.end());
    // 300 labels have 299 distances between them. In a graph 4485 wide that is 15 units each,
    // which allows a height of about 21.4.
    EXPECT_NEAR(label->font.lfHeight, 1.428 * (box.right - box.left) / (kPoints - 1), 1.0);
    // The width follows from the height already rounded, and is truncated itself: 21 * 0.425532 =
    // 8.9 gives 8.
    EXPECT_EQ(label->font.lfWidth, static_cast<LONG>(label->font.lfHeight * 0.425532));
}

TEST_F(GraphLayout, TheTableHasARowPerSubsetUnderThePoints) {
    graph.SetData({{1500, 0, 3.25f}, {4, 5, 6}}).SetLabels(QGP_szaSUBSETLABELS, {"first", "second"});
    graph.SetLabels(QGP_szaPOINTLABELS, {"a", "b", "c"}).SetText(QGP_szXAXISLABEL, std::string(17, 'i'));
    graph.Set({{QGP_nGRAPHTABLEMODE, QGGT_BOTH},
               {QGP_nDATAPRECISION, 2},
               {QGP_dwTABLEFORECOLOR, kTopXColor},
               {QGP_nSHOWLEGEND, 0}});
    // Five texts for six values: the 0 leaves its cell empty.
    EXPECT_EQ(graph.Texts(kTopXColor), (Strings{"1500.00", "3.25", "4.00", "5.00", "6.00"}));
    const Drawing drawing = graph.Drawn();
    const POINT cell = TextOf(drawing, "6.00").position;
    EXPECT_EQ(cell.x, TextOf(drawing, "c").position.x);
    EXPECT_EQ(cell.y, TextOf(drawing, "second").position.y);
    EXPECT_LT(TextOf(drawing, std::string(17, 'i')).position.y, cell.y)
        << "a short title stands in the corner";

    // One letter more than the 17 that went into the corner sends the title below the table,
    // however narrow the letters are.
    graph.SetText(QGP_szXAXISLABEL, std::string(18, 'i'))
        .Set(QGP_nTABLEPOWEROFTEN, 1)
        .SetText(QGP_szYNUMBERTEXT, "$|,|!");
    const Drawing dressed = graph.Drawn();
    EXPECT_GT(TextOf(dressed, std::string(18, 'i')).position.y, TextOf(dressed, "$6.00!").position.y);
    // The number text puts $ in front, commas between thousands and ! behind.
    EXPECT_TRUE(dressed.Shows("$1,500.00!"));

    const int height = TextOf(dressed, "$6.00!").font.lfHeight;
    graph.SetText(QGP_szLARGESTTABLEVALUE, "1e300");
    // No cell has changed, only the text given as the largest value, so the smaller font comes
    // from making room for that text.
    EXPECT_LT(TextOf(graph.Drawn(), "$6.00!").font.lfHeight, height);
}

// The columns of the first and last pixels between two rows of a picture that a test calls ink;
// {width, -1} when there is none.
template <typename IsInk>
std::pair<int, int> InkedColumns(const Picture& picture, int top, int bottom, IsInk isInk) {
    // Starts as an empty span. Columns are visited from left to right, so the first hit fixes the
    // left end and each later one moves the right end: ink in columns 12 and 30 gives {12, 30}.
    std::pair<int, int> span{picture.width, -1};
    for (int x = 0; x < picture.width; ++x) {
        // The rows are clipped to the picture, so a caller may pass a band that reaches past its
        // edges; bottom itself is not searched.
        for (int y = std::max(top, 0); y < std::min(bottom, picture.height); ++y) {
            if (isInk(picture.At(x, y))) {
                span = {std::min(span.first, x), x};
            }
        }
    }
    return span;
}

// The leftmost pixel of a colour between two rows of a picture; the width when there is none.
int LeftmostInk(const Picture& picture, COLORREF color, int top, int bottom) {
    return InkedColumns(picture, top, bottom,
                        [color](COLORREF pixel) {
                            // Smoothed letters blend the ink with the white desk: the red stays, the other
                            // two fall towards it.
                            return GetRValue(pixel) >= GetRValue(color) - 8 && GetGValue(pixel) < 200 &&
                                   GetBValue(pixel) < 200;
                        })
        .first;
}

TEST(GraphTable, RowLabelsStayInsideTheImageAtEverySize) {
    constexpr COLORREF kLabelColor = RGB(255, 0, 0);
    const std::vector<std::vector<std::string>> labelSets = {{"Europe", "Americas", "Asia"},
                                                             {"Europe", "North and South America", "Asia"}};
    for (const auto& labels : labelSets) {
        for (const auto& [width, height] : {std::pair{400, 300}, std::pair{1200, 800}}) {
            SCOPED_TRACE(testing::Message() << labels[1] << " at " << width << " x " << height);
            const Host host;
            Chart chart(host, QGO_GRAPH, width, height);
            chart.SetData({{412, 388, 455, 502, 547, 610},
                           {305, 342, 338, 391, 420, 468},
                           {168, 190, 236, 251, 297, 352}});
            chart.SetLabels(QGP_szaSUBSETLABELS, labels);
            chart.SetLabels(QGP_szaPOINTLABELS, {"Jan", "Feb", "Mar", "Apr", "May", "Jun"});
            chart.Set({{QGP_nPLOTTINGMETHOD, QGPM_BAR}, {QGP_nGRAPHTABLEMODE, QGGT_BOTH}});
            chart.Set(QGP_dwDESKBACKCOLOR, static_cast<int>(kLabelColor)).Build();
            const Drawing drawing = ReadDrawing(chart);
            const Picture picture = Render(chart, width, height);
            for (const std::string& label : labels) {
                const DrawnText row = TextOf(drawing, label);
                // The row's place is known in image units and the picture is in pixels, so both
                // ends are scaled by the height of this size.
                const int top = row.position.y * height / kImageUnits;
                const int bottom = (row.position.y + row.font.lfHeight) * height / kImageUnits;
                EXPECT_GE(LeftmostInk(picture, kLabelColor, top, bottom), 2) << label;
            }
        }
    }
}

// Points at the graph's edges put their labels' middles there; on a small picture the fonts keep a
// least size, and the last label must still end inside the image.
TEST(PointLabels, TheEndLabelsOfEdgeToEdgePointsStayInsideTheImage) {
    for (const auto& [width, height] : {std::pair{400, 300}, std::pair{320, 240}, std::pair{1200, 800}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Host host;
        Chart chart(host, QGO_GRAPH, width, height);
        chart.SetData({{61, 58, 52, 47, 40, 33, 29, 22}, {34, 36, 39, 41, 44, 42, 40, 38}});
        chart.SetLabels(QGP_szaPOINTLABELS, {"2010", "2012", "2014", "2016", "2018", "2020", "2022", "2024"});
        chart.Set({{QGP_nSTACKEDLATERPASS, FALSE}, {QGP_nPLOTTINGMETHOD, QGPM_AREASTACKED}});
        chart.Build();
        const DrawnText last = TextOf(ReadDrawing(chart), "2024");
        const Picture picture = Render(chart, width, height);
        const int top = last.position.y * height / kImageUnits;
        // One row more, because the divisions drop fractions and could cut off the feet of the
        // letters.
        const int bottom = top + std::abs(last.font.lfHeight) * height / kImageUnits + 1;
        const auto [first, end] = InkedColumns(picture, top, bottom, [](COLORREF pixel) {
            // Smoothing leaves faint pixels beside the strokes: they count too.
            return GetRValue(pixel) < 224 && GetGValue(pixel) < 224 && GetBValue(pixel) < 224;
        });
        EXPECT_GE(first, 1);
        // The last column of the picture has to stay free: at a width of 400 the ink may reach
        // column 398 but not 399.
        EXPECT_LE(end, width - 2);
    }
}

// The X title stands lowest of all; the feet of its letters must not reach the image's last rows.
TEST(AxisTitles, TheXTitlesLettersEndAboveTheBottomEdge) {
    for (const auto& [width, height] : {std::pair{1200, 800}, std::pair{900, 600}, std::pair{400, 300}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Host host;
        Chart chart(host, QGO_SGRAPH, width, height);
        chart.SetData({{1, 4, 9, 16, 25}});
        chart.SetData({{1, 2, 3, 4, 5}}, QGP_faXDATA);
        // The title has letters that reach below the line, such as q and y. Without a border, no
        // dark frame in the last rows can pass for ink.
        chart.SetText(QGP_szXAXISLABEL, "Frequency (Hz), quality").Set(QGP_nBORDERSTYLE, QGBS_NONE);
        chart.Build();
        const Picture picture = Render(chart, width, height);
        const auto [first, last] = InkedColumns(picture, height - 2, height, [](COLORREF pixel) {
            return GetRValue(pixel) < 160 && GetGValue(pixel) < 160 && GetBValue(pixel) < 160;
        });
        // -1 is what InkedColumns gives for a band without ink, here the last two rows of the
        // picture.
        EXPECT_EQ(last, -1) << "ink from column " << first;
    }
}

// A title too wide for the corner shrinks a step at a time, each to the truncated nine tenths of the last.
TEST_F(GraphLayout, ACornerTitleShrinksByTenthsUntilItFits) {
    graph.SetLabels(QGP_szaPOINTLABELS, {"a", "b", "c"})
        .Set({{QGP_nGRAPHTABLEMODE, QGGT_BOTH}, {QGP_nSHOWLEGEND, 0}});
    // Stops at 17 letters, the longest title that is put in the corner.
    for (int length = 1; length <= 17; ++length) {
        const std::string title(length, 'W');
        graph.SetText(QGP_szXAXISLABEL, title);
        const Drawing drawing = graph.Drawn();
        const LOGFONTA label = TextOf(drawing, "a").font;
        // The list starts with the size of the point labels, so a title that fits at once is
        // accepted at full size.
        std::vector<std::pair<LONG, LONG>> sizes{{label.lfHeight, label.lfWidth}};
        while (sizes.back().first > 0 && sizes.back().second > 0) {
            // The truncated result is what shrinks next: 150, 135, 121, 108. Taking powers of 0.9
            // from the start would give 109 in the last place. Truncation also ends the loop, as 1
            // becomes 0.
            sizes.emplace_back(static_cast<LONG>(sizes.back().first * 0.9),
                               static_cast<LONG>(sizes.back().second * 0.9));
        }
        const LOGFONTA drawn = TextOf(drawing, title).font;
        // Height and width must come from the same step, which is why they are compared as a pair.
        EXPECT_THAT(sizes, Contains(std::pair(drawn.lfHeight, drawn.lfWidth))) << length;
    }
}

TEST_F(GraphLayout, APercentTableShowsSharesAndALoneTableMayFillTheImage) {
    graph.SetData({{1, 3}, {3, 1}})
        .Set({{QGP_nSTACKEDLATERPASS, 0}, {QGP_nPLOTTINGMETHOD, QGPM_BARSTACKEDPERCENT}});
    graph.Set(
        {{QGP_nGRAPHTABLEMODE, QGGT_BOTH}, {QGP_nDATAPRECISION, 0}, {QGP_dwTABLEFORECOLOR, kTopXColor}});
    // A share is taken of the total at its point: 1 of 4 and 3 of 4 in the first row, the reverse
    // in the second.
    EXPECT_EQ(graph.Texts(kTopXColor), (Strings{"25%", "75%", "75%", "25%"}));
    EXPECT_TRUE(graph.Drawn().Shows("Percent of 100"));

    graph.Ramps(120, 2).Set({{QGP_nPLOTTINGMETHOD, QGPM_LINE}, {QGP_nGRAPHTABLEMODE, QGGT_TABLE}});
    // 120 subsets of two points each: no row is dropped, and the last one still starts inside the
    // image.
    EXPECT_EQ(graph.Texts(kTopXColor).size(), 240u);
    EXPECT_LT(TextOf(graph.Drawn(), "Subset 120").position.y, 5000);
}

TEST_F(GraphLayout, AHistogramIsLabelledAtTheBoundariesOfItsBins) {
    graph.Ramps(1, 15).Set(
        {{QGP_nALLOWHISTOGRAM, 1}, {QGP_nPLOTTINGMETHOD, QGPM_HISTOGRAM}, {QGP_nDATAPRECISION, 0}});
    // Eight boundaries enclose seven bins, each 2 wide, over the values 1 to 15. The 15 in the
    // text checked next is the number of values.
    EXPECT_EQ(graph.Texts(kXColor), (Strings{"1", "3", "5", "7", "9", "11", "13", "15"}));
    EXPECT_TRUE(graph.Drawn().Shows("15 Occurences"));
}

TEST_F(GraphLayout, HorizontalBarsPutThePointsDownTheSideAndDropTheTable) {
    graph.RangeY(0, 100).StepsY(50, 10).SetLabels(QGP_szaPOINTLABELS, {"a", "b", "c"});
    graph.Set({{QGP_nALLOWHORIZONTALBAR, 1},
               {QGP_nPLOTTINGMETHOD, QGPM_HORIZONTALBAR},
               {QGP_nGRAPHTABLEMODE, QGGT_BOTH}});
    EXPECT_EQ(graph.Texts(kXColor), (Strings{"a", "b", "c"}));
    const Drawing drawing = graph.Drawn();
    const RECT box = graph.Graph();
    const DrawnText middle = TextOf(drawing, "b");
    EXPECT_LT(middle.position.x, box.left);
    // The label's anchor is its top, so half the font height is added to compare its middle with
    // that of the graph, where the second of three points stands.
    EXPECT_NEAR(middle.position.y + middle.font.lfHeight / 2, (box.top + box.bottom) / 2, kNear);
    // The values run across and are numbered above the graph: 50 lies halfway from 0 to 100.
    EXPECT_NEAR(TextOf(drawing, "50").position.x, (box.left + box.right) / 2, kNear);
    EXPECT_LT(TextOf(drawing, "50").position.y, box.top);
    // The table was asked for, but a graph that reaches this low leaves no room for its rows.
    EXPECT_GT(box.bottom, 4800);
}

}  // namespace
}  // namespace qg::test
