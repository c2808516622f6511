// Which entries the legend of an x/y chart shows, and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/Chart.h"
#include "support/Drawing.h"
#include "support/Host.h"

namespace qg::test {
namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 1000;
constexpr int kUnitsPerPixel = 5;

// The subsets rise one above another; without labels the chart numbers them.
void Fill(Chart& chart, int subsets, const std::vector<std::string>& labels) {
    std::vector<std::vector<float>> data;
    for (int subset = 0; subset < subsets; ++subset) {
        const auto base = static_cast<float>(10 * subset);
        data.push_back({base + 1, base + 3, base + 2});
    }
    chart.SetData(data);
    if (!labels.empty()) {
        chart.SetLabels(QGP_szaSUBSETLABELS, labels);
    }
}

// Its subsets are labelled #a, #b ...
void Fill(Chart& chart, int subsets) {
    std::vector<std::string> labels;
    for (int subset = 0; subset < subsets; ++subset) {
        labels.push_back({'#', static_cast<char>('a' + subset % 26)});
    }
    Fill(chart, subsets, labels);
}

// The letters of the entries, in the order in which they are drawn.
std::string Entries(Chart& chart) {
    EXPECT_TRUE(chart.Build(kWidth, kHeight));
    std::string letters;
    for (const std::string& text : ReadDrawing(chart).Strings()) {
        if (text.starts_with('#')) {
            letters += text.substr(1);
        }
    }
    return letters;
}

TEST(XyLegend, ListsWhatIsPaintedAndWanted) {
    using Setup = std::function<void(Chart&)>;
    const auto ints = [](UINT id, std::vector<int> values) -> Setup {
        return [=](Chart& c) { c.SetInts(id, values); };
    };
    const auto set = [](std::vector<std::pair<UINT, int>> values) -> Setup {
        return [=](Chart& c) {
            for (const auto& [id, value] : values) {
                c.Set(id, value);
            }
        };
    };
    const auto extras = [](int showAnnotations) -> Setup {
        return [=](Chart& c) {
            c.Set(QGP_nSHOWANNOTATIONS, showAnnotations)
                .SetLabels(QGP_szaEXTRALEGENDTEXT, {"#x", "#y", "#z"});
            c.SetInts(QGP_naEXTRALEGENDTYPE, {3, 3 + QGLT_RIGHTAXIS, 3})
                .SetInts(QGP_naEXTRALEGENDAXIS, {0, 0, 1});
        };
    };
    const struct {
        int subsets;
        Setup setup;
        std::string entries;
    } cases[] = {
        {3, set({}), "abc"},
        {3, set({{QGP_nSHOWLEGEND, 0}}), ""},
        {1, set({}), ""},
        {1, ints(QGP_naSUBSETSINLEGEND, {0}), "a"},
        {4, ints(QGP_naSUBSETSINLEGEND, {3, 9, 3, 1}), "db"},
        {3, ints(QGP_naSUBSETSINLEGEND, {-1}), ""},
        {4, ints(QGP_naRANDOMSUBSETSTOGRAPH, {2, 0}), "ca"},
        {3, ints(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_LINE, QGPM_HIDDEN + QGPM_RIGHTAXIS}), "ac"},
        {6, set({{QGP_nPLOTTINGMETHOD, QGPM_HIGHLOW}, {QGP_nHIGHLOWSTYLE, QGHL_OPENCLOSE}}), "ef"},
        {3, set({{QGP_nPLOTTINGMETHOD, QGPM_HISTOGRAM}, {QGP_nRYAXISCOMPARISONSUBSETS, 1}}), "ab"},
        {4,
         set({{QGP_nSTACKEDLATERPASS, 0},
              {QGP_nPLOTTINGMETHOD, QGPM_BARSTACKEDPERCENT},
              {QGP_nCOMPARISONSUBSETS, 1},
              {QGP_nRYAXISCOMPARISONSUBSETS, 1}}),
         "abd"},
        {2, extras(0), "ab"},
        {2, extras(1), "abx"},
        {1, extras(1), "ax"},  // a cell for each entry shown, the lone subset's too
        {61, set({}), ""},
    };
    for (const int style : {QGLS_SPACED, QGLS_COMPACT}) {
        for (const auto& c : cases) {
            Chart chart(QGO_GRAPH);
            Fill(chart, c.subsets);
            c.setup(chart.Set(QGP_nLEGENDSTYLE, style));
            EXPECT_EQ(Entries(chart), c.entries) << "case " << &c - cases;
        }
    }

    Chart most(QGO_GRAPH);
    Fill(most, 60);
    EXPECT_EQ(Entries(most).size(), 60U);
}

// A legend at the right side takes its cells' width from the graph, so the graph's right edge tells how wide
// the widest label listed is: labels the host leaves out, however long, take no room. Without labels of the
// host's, the chart numbers its subsets.
TEST(XyLegend, IsAsWideAsTheWidestLabelItLists) {
    const std::string longLabel = "A label longer than any other";
    std::vector<std::string> numberedInFull(26, "a");
    numberedInFull[25] = "Subset 26";
    const struct {
        int subsets;
        std::vector<std::string> labels;
        std::vector<int> listed;
        std::vector<std::string> twinLabels;
        std::vector<int> twinListed;
    } cases[] = {
        {3, {longLabel, "b", "c"}, {1, 2, 1, 2, 1}, {"a", "b", "c"}, {1, 2}},
        {3, {longLabel, "", ""}, {2, 1}, {"a", "", ""}, {1, 2}},
        {26, {}, {0, 25, 3, 25}, numberedInFull, {0, 25}},
    };
    Host host(kWidth, kHeight);
    const auto graphRight = [&](int subsets, const std::vector<std::string>& labels,
                                const std::vector<int>& listed) {
        Chart chart(host, QGO_GRAPH, kWidth, kHeight);
        Fill(chart, subsets, labels);
        chart.SetInts(QGP_naSUBSETSINLEGEND, listed);
        EXPECT_TRUE(chart.Set(QGP_nLEGENDLOCATION, QGLL_RIGHT).Build(kWidth, kHeight));
        return chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS).right;
    };
    for (const auto& c : cases) {
        EXPECT_EQ(graphRight(c.subsets, c.labels, c.listed),
                  graphRight(c.subsets, c.twinLabels, c.twinListed))
            << "case " << &c - cases;
    }
    // The measure is no blind one: a longer label listed narrows the graph, and so does a longer number.
    EXPECT_LT(graphRight(3, {longLabel, "b", "c"}, {0, 1}), graphRight(3, {longLabel, "b", "c"}, {1, 2}));
    EXPECT_LT(graphRight(26, {}, {0, 25}), graphRight(26, {}, {0, 1}));
}

TEST(XyLegend, LiesOutsideTheGraphAndItsTable) {
    Host host(kWidth, kHeight);
    for (const int style : {QGLS_SPACED, QGLS_COMPACT}) {
        for (const int location : {QGLL_TOP, QGLL_BOTTOM, QGLL_LEFT, QGLL_RIGHT}) {
            Chart chart(host, QGO_GRAPH, kWidth, kHeight);
            Fill(chart, 3);
            chart.Set({{QGP_nLEGENDSTYLE, style},
                       {QGP_nLEGENDLOCATION, location},
                       {QGP_nGRAPHTABLEMODE, QGGT_BOTH}});
            ASSERT_TRUE(chart.SetInts(QGP_naSUBSETSINLEGEND, {0}).Build());
            const auto graph = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);

            // The table repeats the labels, below the legend's layer.
            const Drawing drawing = ReadDrawing(chart);
            ASSERT_TRUE(drawing.Shows("#a") && drawing.Shows("#c"));
            const POINT entry =
                std::ranges::find(drawing.texts.rbegin(), drawing.texts.rend(), "#a", &DrawnText::text)
                    ->position;
            const bool placed[] = {
                entry.y<graph.top * kUnitsPerPixel, entry.y> drawing.Find("#c")->position.y,
                entry.x<graph.left * kUnitsPerPixel, entry.x> graph.right * kUnitsPerPixel};
            EXPECT_TRUE(placed[location]) << style << ' ' << location;
        }
    }
}

TEST(XyLegend, EachAxisOrGroupGetsItsOwnBlock) {
    for (const int style : {QGLS_INSIDEAXIS, QGLS_OUTSIDEAXIS, QGLS_INSIDEAXISTOP}) {
        Chart chart(QGO_GRAPH);
        Fill(chart, 3);
        chart.SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1}).SetInts(QGP_naEXTRALEGENDSUBSETS, {2, 1});
        ASSERT_EQ(Entries(chart.Set({{QGP_nMULTIAXISSTYLE, QGMA_SEPARATED}, {QGP_nLEGENDSTYLE, style}})),
                  "abc");
        const Drawing drawing = ReadDrawing(chart);
        EXPECT_EQ(drawing.Find("#a")->position.y, drawing.Find("#b")->position.y);
        EXPECT_LT(drawing.Find("#c")->position.x, drawing.Find("#b")->position.x);
        EXPECT_GT(drawing.Find("#c")->position.y, drawing.Find("#a")->position.y + 1000) << style;
    }
}

TEST(XyLegend, AContourPlotListsAllItsRangesHoweverFewItsRows) {
    Chart chart(QGO_SGRAPH);
    chart.SetData({{1, 1}, {2, 2}})
        .SetData({{1, 2}, {1, 2}}, QGP_faXDATA)
        .SetData({{-15, 1}, {2, 5}}, QGP_faZDATA);
    chart.Set({{QGP_nALLOWCONTOURCOLORS, 1}, {QGP_nPLOTTINGMETHOD, QGPM_CONTOURCOLORS}});
    ASSERT_TRUE(chart.SetDouble(QGP_dMANUALZSPACING, 10).Build(kWidth, kHeight));
    const Drawing drawing = ReadDrawing(chart);
    for (const char* range : {"-20 to -10", "-10 to 0", "0 to 10"}) {
        EXPECT_TRUE(drawing.Shows(range)) << range;
    }
    EXPECT_EQ(chart.GetArray<int>(QGP_naSUBSETSINLEGEND), (std::vector{0, 1, 2}));

    // As a colour bar the ranges stay inside the image, wherever they are.
    constexpr int kImageExtent = 5000;
    constexpr COLORREF kLowest = RGB(1, 2, 3);
    chart.Set(QGP_nCONTOURCOLORLEGEND, 1).SetColors(QGP_dwaSUBSETCOLORS, {kLowest, 0, 0});
    for (const int location : {QGLL_BOTTOM, QGLL_RIGHT}) {
        ASSERT_TRUE(chart.Set(QGP_nLEGENDLOCATION, location).Build(kWidth, kHeight));
        const Drawing bar = ReadDrawing(chart);
        const std::vector<DrawnShape> boxes = bar.Filled(ShapeKind::Rectangle, kLowest);
        ASSERT_TRUE(bar.Shows("-20") && !boxes.empty());
        EXPECT_LE(bar.Find("-20")->position.y, kImageExtent);
        EXPECT_LE(boxes.back().points[1].y, kImageExtent);
    }
}

// Z from `low` to `high` on a grid of two by two, in bands `step` apart, each band its own colour.
void ContourBar(Chart& chart, float low, float high, double step, int bands) {
    chart.SetData({{1, 1}, {2, 2}})
        .SetData({{1, 2}, {1, 2}}, QGP_faXDATA)
        .SetData({{low, low}, {high, high}}, QGP_faZDATA);
    std::vector<COLORREF> colors;
    for (int band = 0; band < bands; ++band) {
        colors.push_back(RGB(band + 1, 7, 9));
    }
    chart
        .Set({{QGP_nALLOWCONTOURCOLORS, 1},
              {QGP_nPLOTTINGMETHOD, QGPM_CONTOURCOLORS},
              {QGP_nCONTOURCOLORLEGEND, 1}})
        .SetColors(QGP_dwaSUBSETCOLORS, colors)
        .SetDouble(QGP_dMANUALZSPACING, step);
}

// The upper and lower edge of band's box.
std::pair<int, int> BoxEdges(const Drawing& drawing, int band) {
    const std::vector<DrawnShape> boxes = drawing.Filled(ShapeKind::Rectangle, RGB(band + 1, 7, 9));
    EXPECT_EQ(boxes.size(), 1U) << band;
    return boxes.empty() ? std::pair{0, 0} : std::pair{int{boxes[0].points[0].y}, int{boxes[0].points[1].y}};
}

int MiddleOf(const DrawnText& text) {
    return text.position.y + std::abs(text.font.lfHeight) / 2;
}

// A colour bar makes room for every label of the host's that may name one of its bands, as the data may add
// bands, but not for labels past the most bands that a bar can have.
TEST(XyLegend, AColourBarMakesRoomForTheLabelsThatMayNameItsBands) {
    constexpr std::size_t kMostBands = 1025;  // of an x/y graph's bar
    const std::string longLabel = "A label longer than any other";
    const auto longAt = [&](std::size_t index) {
        std::vector<std::string> labels{"deep", "shallow", "dry"};
        labels.resize(std::max(labels.size(), index + 1));
        labels[index] = longLabel;
        return labels;
    };
    for (const int location : {QGLL_LEFT, QGLL_RIGHT}) {
        const auto firstLabelAt = [&](const std::vector<std::string>& labels) {
            Chart chart(QGO_SGRAPH);
            ContourBar(chart, -15, 5, 10, 3);
            chart.SetLabels(QGP_szaCONTOURLEGENDLABELS, labels).Set(QGP_nLEGENDLOCATION, location);
            EXPECT_TRUE(chart.Build(kWidth, kHeight));
            const DrawnText* text = ReadDrawing(chart).Find("deep");
            return text == nullptr ? POINT{} : text->position;
        };
        const POINT named = firstLabelAt({"deep", "shallow", "dry"});
        const POINT beyond = firstLabelAt(longAt(kMostBands));
        EXPECT_EQ(beyond.x, named.x) << location;
        EXPECT_EQ(beyond.y, named.y) << location;
        for (const std::size_t index : {std::size_t{2}, std::size_t{4}, kMostBands - 1}) {
            EXPECT_NE(firstLabelAt(longAt(index)).x, named.x) << location << ' ' << index;
        }
    }
}

TEST(XyLegend, AColourBarAtASideWritesEachBoundAtItsEdge) {
    for (const int location : {QGLL_LEFT, QGLL_RIGHT}) {
        // Three bands from -20 to 10: each number is centred on the edge between the bands that it parts.
        Chart chart(QGO_SGRAPH);
        ContourBar(chart, -15, 5, 10, 3);
        ASSERT_TRUE(chart.Set(QGP_nLEGENDLOCATION, location).Build(kWidth, kHeight));
        Drawing drawing = ReadDrawing(chart);
        const struct {
            const char* bound;
            int band;
            bool atTop;
        } edges[] = {{"-20", 0, false}, {"-10", 1, false}, {"0", 2, false}, {"10", 2, true}};
        for (const auto& edge : edges) {
            const auto [top, bottom] = BoxEdges(drawing, edge.band);
            const DrawnText* text = drawing.Find(edge.bound);
            ASSERT_NE(text, nullptr) << edge.bound;
            EXPECT_NEAR(MiddleOf(*text), edge.atTop ? top : bottom, 2) << edge.bound << " at " << location;
        }
        EXPECT_LT(BoxEdges(drawing, 1).second, BoxEdges(drawing, 0).second);

        // The host's labels name the bands themselves.
        chart.SetLabels(QGP_szaCONTOURLEGENDLABELS, {"deep", "shallow", "dry"});
        ASSERT_TRUE(chart.Build(kWidth, kHeight));
        drawing = ReadDrawing(chart);
        EXPECT_FALSE(drawing.Shows("-10"));
        for (const int band : {0, 1, 2}) {
            const auto [top, bottom] = BoxEdges(drawing, band);
            const DrawnText* text = drawing.Find(std::vector<std::string>{"deep", "shallow", "dry"}[band]);
            ASSERT_NE(text, nullptr) << band;
            EXPECT_NEAR(MiddleOf(*text), (top + bottom) / 2, 2) << band;
        }
    }

    // Forty bands are too many to number each: the numbers written still name their edges, keep apart,
    // and the top of the bar is numbered.
    Chart crowded(QGO_SGRAPH);
    ContourBar(crowded, 1, 399, 10, 40);  // a Z of 0 would be a null value
    ASSERT_TRUE(crowded.Set(QGP_nLEGENDLOCATION, QGLL_RIGHT).Build(kWidth, kHeight));
    const Drawing drawing = ReadDrawing(crowded);
    std::vector<int> middles;
    int fontHeight = 0;
    for (const DrawnText& text : drawing.texts) {
        // The numbers of the axes have decimals.
        if (text.text.empty() || text.text.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const int edge = std::stoi(text.text) / 10;
        ASSERT_LE(edge, 40) << text.text;
        const int y = edge < 40 ? BoxEdges(drawing, edge).second : BoxEdges(drawing, 39).first;
        EXPECT_NEAR(MiddleOf(text), y, 2) << text.text;
        middles.push_back(MiddleOf(text));
        fontHeight = std::abs(text.font.lfHeight);
    }
    ASSERT_TRUE(drawing.Shows("0") && drawing.Shows("400"));
    ASSERT_GT(middles.size(), 3U);
    ASSERT_LT(middles.size(), 41U);
    for (std::size_t label = 1; label < middles.size(); ++label) {
        EXPECT_GE(middles[label - 1] - middles[label], fontHeight * 4 / 5) << label;
    }
}

TEST(XyLegend, AColourBarKeepsClearOfTheAxesInEveryStyle) {
    constexpr int kImageExtent = 5000;
    for (const int style : {QGLS_INSIDEAXIS, QGLS_OUTSIDEAXIS, QGLS_INSIDEAXISTOP}) {
        for (const int location : {QGLL_BOTTOM, QGLL_LEFT, QGLL_RIGHT}) {
            Chart chart(QGO_SGRAPH);
            ContourBar(chart, -15, 25, 10, 4);
            ASSERT_TRUE(chart.Set({{QGP_nLEGENDSTYLE, style}, {QGP_nLEGENDLOCATION, location}})
                            .Build(kWidth, kHeight));
            const Drawing drawing = ReadDrawing(chart);
            ASSERT_TRUE(drawing.Shows("-20") && drawing.Shows("30")) << style << ' ' << location;
            const DrawnText& xTitle = *drawing.Find("X Axis");
            const DrawnText& yTitle = *drawing.Find("Y Axis #1");  // turned, it reaches right from here
            for (int band = 0; band < 4; ++band) {
                const std::vector<DrawnShape> boxes =
                    drawing.Filled(ShapeKind::Rectangle, RGB(band + 1, 7, 9));
                ASSERT_EQ(boxes.size(), 1U) << style << ' ' << location;
                const POINT topLeft = boxes[0].points[0];
                const POINT bottomRight = boxes[0].points[1];
                const bool clear[] = {true, topLeft.y >= xTitle.position.y + std::abs(xTitle.font.lfHeight),
                                      bottomRight.x < yTitle.position.x, bottomRight.x <= kImageExtent};
                EXPECT_TRUE(clear[location]) << style << ' ' << location << ' ' << band;
            }
            // The lowest band comes first, at the left or at the foot of the bar.
            const bool across = location == QGLL_BOTTOM;
            const DrawnShape lowest = drawing.Filled(ShapeKind::Rectangle, RGB(1, 7, 9)).front();
            const DrawnShape highest = drawing.Filled(ShapeKind::Rectangle, RGB(4, 7, 9)).front();
            EXPECT_TRUE(across ? lowest.points[0].x < highest.points[0].x
                               : lowest.points[0].y > highest.points[0].y)
                << style << ' ' << location;
        }
    }
}

// Without the colour bar, a contour plot keeps its legend beside the axes only in the inside style; the other
// styles that would go there lay the ranges out and draw them as the spaced grid at the legend's location.
TEST(XyLegend, AContourPlotWithoutItsBarHasAGridInTheStylesAboveTheAxes) {
    const auto draw = [](int style, int location) {
        Chart chart(QGO_SGRAPH);
        ContourBar(chart, -15, 25, 10, 4);
        chart
            .Set({{QGP_nCONTOURCOLORLEGEND, 0},
                  {QGP_nLEGENDSTYLE, style},
                  {QGP_nLEGENDLOCATION, location},
                  {QGP_nMULTIAXISSTYLE, QGMA_SEPARATED}})  // grouped axes would turn style 3 into 2
            .SetText(QGP_szMAINTITLE, "Title");
        EXPECT_TRUE(chart.Build(kWidth, kHeight));
        return ReadDrawing(chart);
    };
    for (const int location : {QGLL_TOP, QGLL_BOTTOM}) {
        const Drawing spaced = draw(QGLS_SPACED, location);
        for (const int style : {QGLS_OUTSIDEAXIS, QGLS_INSIDEAXISTOP}) {
            const Drawing drawing = draw(style, location);
            const DrawnText& title = *drawing.Find("Title");
            for (int band = 0; band < 4; ++band) {
                const COLORREF color = RGB(band + 1, 7, 9);
                const std::vector<DrawnShape> boxes = drawing.Filled(ShapeKind::Rectangle, color);
                const std::vector<DrawnShape> expectedBoxes = spaced.Filled(ShapeKind::Rectangle, color);
                ASSERT_EQ(boxes.size(), expectedBoxes.size()) << style;
                for (std::size_t box = 0; box < boxes.size(); ++box) {
                    const DrawnShape& expected = expectedBoxes[box];
                    ASSERT_EQ(boxes[box].points.size(), expected.points.size());
                    for (std::size_t corner = 0; corner < expected.points.size(); ++corner) {
                        EXPECT_EQ(boxes[box].points[corner].x, expected.points[corner].x)
                            << style << ' ' << band;
                        EXPECT_EQ(boxes[box].points[corner].y, expected.points[corner].y)
                            << style << ' ' << band;
                    }
                    EXPECT_GE(boxes[box].points[0].y, title.position.y + std::abs(title.font.lfHeight))
                        << style << ' ' << location << ' ' << band;
                }
            }
        }
    }
}

// Below the graph, the colour bar's boxes stand the X axis's whole tick room, a base font height, below the
// rooms of its numbers and title; the room is the bar's own, so its numbers stay inside the image.
TEST(XyLegend, AColourBarBelowTheGraphStandsTheWholeTickRoomBelowTheXAxis) {
    constexpr int kImageExtent = 5000;
    Host host(kWidth, kHeight);
    for (const int style : {QGAS_GRID, QGAS_ALL}) {
        Chart chart(host, QGO_SGRAPH, kWidth, kHeight);
        ContourBar(chart, -15, 25, 10, 4);
        ASSERT_TRUE(
            chart.Set({{QGP_nLEGENDLOCATION, QGLL_BOTTOM}, {QGP_nSHOWXAXIS, style}}).Build(kWidth, kHeight));
        const Drawing drawing = ReadDrawing(chart);
        const auto [top, bottom] = BoxEdges(drawing, 0);
        const int fontHeight = bottom - top;  // the legend's, at full size the base font's
        if (style == QGAS_GRID) {
            // Without numbers and title the tick room is all that lies between.
            const int graphBottom = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS).bottom * kUnitsPerPixel;
            EXPECT_NEAR(top - graphBottom, fontHeight, kUnitsPerPixel);
        } else {
            // The title stands half a tick room below the graph and the numbers; the other half is left.
            const DrawnText& title = *drawing.Find("X Axis");
            EXPECT_NEAR(top - (title.position.y + std::abs(title.font.lfHeight)), fontHeight - fontHeight / 2,
                        1);
        }
        for (const char* bound : {"-20", "30"}) {
            ASSERT_TRUE(drawing.Shows(bound)) << style;
            EXPECT_EQ(drawing.Find(bound)->position.y, bottom + fontHeight) << style;
            EXPECT_LE(drawing.Find(bound)->position.y, kImageExtent) << style;
        }
    }
}

}  // namespace
}  // namespace qg::test
