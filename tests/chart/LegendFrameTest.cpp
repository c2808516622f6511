// The grid and the flow in which every kind of chart arranges its legend.
#include <gmock/gmock.h>

#include <map>

#include "support/Chart.h"
#include "support/Drawing.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using testing::ElementsAre;

// The base font at 500 x 500.
constexpr int kHeight = 139;
// Like the height, in units of 1/5000 of the image's side, ten to a pixel at 500 x 500.
constexpr int kWidth = 59;

class LegendFrame : public testing::Test {
protected:
    // Entries whose texts all start with '#'.
    void Show(int count, int location, int style, const std::string& stem = "#") {
        // Numbers start at 10, so that up to 90 labels have equally many digits.
        std::vector<std::string> labels;
        for (int subset = 0; subset < count; ++subset) {
            labels.push_back(stem + std::to_string(10 + subset));
        }
        chart.SetData(std::vector<std::vector<float>>(count, {1, 2})).SetLabels(QGP_szaSUBSETLABELS, labels);
        ASSERT_TRUE(chart.Set({{QGP_nLEGENDLOCATION, location}, {QGP_nLEGENDSTYLE, style}}).Build());
        // Titles and axis labels are dropped by their first letter. The remaining entries keep the
        // order in which they were drawn, which the tests use as the order of the legend.
        entries = ReadDrawing(chart).texts;
        std::erase_if(entries, [](const DrawnText& text) { return !text.text.starts_with('#'); });
    }

    // How many entries share each value of a coordinate, in ascending order.
    std::vector<int> CountsBy(LONG POINT::*coordinate) const {
        // The map sorts by coordinate, so the counts run from left to right or from top to bottom.
        std::map<LONG, int> lines;
        for (const DrawnText& entry : entries) {
            ++lines[entry.position.*coordinate];
        }
        std::vector<int> counts;
        for (const auto& line : lines) {
            counts.push_back(line.second);
        }
        return counts;
    }

    RECT GraphPixels() const { return chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS); }

    Host host;
    Chart chart{host, QGO_GRAPH, 500, 500};
    std::vector<DrawnText> entries;
};

TEST_F(LegendFrame, ARowDividesTheGraphsWidthEvenly) {
    Show(3, QGLL_TOP, QGLS_SPACED);
    ASSERT_EQ(entries.size(), 3U);
    const RECT graph = GraphPixels();
    for (int place = 0; place < 3; ++place) {
        // Each entry is centred in its third of the graph, the first at 1/6 of the width. Pixels
        // become units by the factor 10, and the tolerance is little more than one pixel.
        const double expected = graph.left + (graph.right - graph.left) * (place + 0.5) / 3;
        EXPECT_NEAR(entries[place].position.x, expected * 10, 12);
    }
}

TEST_F(LegendFrame, WideEntriesAreSpreadOverRowsOrLeftAlignedOnePerRow) {
    Show(7, QGLL_BOTTOM, QGLS_SPACED, "#" + std::string(10, 'n'));
    EXPECT_THAT(CountsBy(&POINT::y), ElementsAre(4, 3));
    // Rows of the spaced style are two text heights apart, against one in the compact style.
    EXPECT_EQ(entries.back().position.y - entries.front().position.y, 2 * entries.front().font.lfHeight);

    // Labels of 150 wide letters cannot share a row, and even alone they fit only in a smaller
    // font.
    Show(2, QGLL_TOP, QGLS_SPACED, "#" + std::string(150, 'W'));
    ASSERT_THAT(CountsBy(&POINT::y), ElementsAre(1, 1));
    EXPECT_NEAR(entries[1].position.x, GraphPixels().left * 10, 12);
    EXPECT_LT(entries[1].font.lfHeight, kHeight);
}

TEST_F(LegendFrame, ASideLegendOpensAsManyColumnsAsItsStyleNeeds) {
    chart.Set(QGP_nPLOTTINGMETHOD, QGPM_BAR);
    // The same 20 entries need two columns when spaced but fit into one when compact.
    Show(20, QGLL_RIGHT, QGLS_SPACED);
    EXPECT_THAT(CountsBy(&POINT::x), ElementsAre(10, 10));
    Show(20, QGLL_LEFT, QGLS_COMPACT);
    EXPECT_THAT(CountsBy(&POINT::x), ElementsAre(20));
    // The half width is cut to 29, so the text starts at 29 + 236 + 59 = 324.
    EXPECT_EQ(entries.front().position.x, kWidth / 2 + 4 * kWidth + kWidth);
}

TEST_F(LegendFrame, ASideLegendKeepsClearOfATableAndTheMargin) {
    Show(2, QGLL_LEFT, QGLS_COMPACT);
    // Measured before the table and the margin are set, so the difference below is due to them
    // alone.
    const int plainX = entries.at(0).position.x;
    chart.Set({{QGP_nTASHOW, 1}, {QGP_nTAROWS, 1}, {QGP_nTACOLUMNS, 1}, {QGP_nTALOCATION, QGTL_LEFT}});
    chart.SetInts(QGP_naTATYPE, {QGST_SYMBOL}).Set(QGP_nLEFTMARGIN, 100);
    Show(2, QGLL_LEFT, QGLS_COMPACT);
    constexpr int kShadow = 46;
    // The table, its shadow and the margin push the legend 354 + 46 + 177 + 138 = 715 units to the
    // right.
    EXPECT_EQ(entries.at(0).position.x - plainX, 6 * kWidth + kShadow + 3 * kWidth + 138);
}

TEST_F(LegendFrame, TheCompactStyleFlowsIntoRowsOfOneLine) {
    chart.Set(QGP_nPLOTTINGMETHOD, QGPM_BAR);
    Show(10, QGLL_TOP, QGLS_COMPACT);
    const std::vector<int> rows = CountsBy(&POINT::y);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_GT(rows[0], rows[1]);
    // With rows[0] entries in the first row, that index is the first entry of the second, which
    // must start at the same x.
    EXPECT_EQ(entries[rows[0]].position.x, entries[0].position.x);
    EXPECT_EQ(entries[rows[0]].position.y, entries[0].position.y + kHeight);

    // An entry too wide for any row does not leave an empty row before it.
    Show(2, QGLL_TOP, QGLS_COMPACT, "#" + std::string(100, 'n'));
    EXPECT_THAT(CountsBy(&POINT::y), ElementsAre(1, 1));
}

TEST_F(LegendFrame, AnEntryWithoutASampleIsABlankCellInAGridAndAPlainTextInAFlow) {
    chart.Set(QGP_nSHOWANNOTATIONS, 1).SetInts(QGP_naEXTRALEGENDTYPE, {QGST_NONE, QGST_BOX});
    chart.SetLabels(QGP_szaEXTRALEGENDTEXT, {"#blank", "#box"});
    Show(2, QGLL_TOP, QGLS_SPACED);
    // Two subsets and the box give three texts; the entry without a sample draws none.
    ASSERT_EQ(entries.size(), 3U);
    // The gap before the box is two cells wide, so the blank entry still holds its place in the
    // grid.
    EXPECT_EQ(entries[2].position.x - entries[1].position.x,
              2 * (entries[1].position.x - entries[0].position.x));

    Show(2, QGLL_TOP, QGLS_COMPACT);
    // In a flow the same entry does show its text, which makes four.
    EXPECT_EQ(entries.size(), 4U);
}

TEST_F(LegendFrame, OnlySubsetEntriesAreHotSpots) {
    chart.Set({{QGP_nSHOWANNOTATIONS, 1}, {QGP_nALLOWSUBSETHOTSPOTS, 1}});
    chart.SetInts(QGP_naEXTRALEGENDTYPE, {QGST_BOX}).SetLabels(QGP_szaEXTRALEGENDTEXT, {"#extra"});
    for (const int style : {QGLS_SPACED, QGLS_COMPACT}) {
        Show(2, QGLL_RIGHT, style);
        const auto spotAt = [&](int entry) {
            // Turns the anchor into pixels, ten units each, and steps a little into the text.
            return chart.HotSpotAt(entries.at(entry).position.x / 10 + 3,
                                   entries.at(entry).position.y / 10 + 5);
        };
        // Entry 1 is the second subset and entry 2 the extra one, so both kinds are probed in the
        // same legend.
        EXPECT_EQ(spotAt(1).kind, QGHS_SUBSET);
        EXPECT_EQ(spotAt(1).data1, 1);
        EXPECT_EQ(spotAt(2).kind, QGHS_NONE);
    }
}

TEST_F(LegendFrame, AnUnknownLocationShowsNoLegend) {
    Show(3, 4, QGLS_SPACED);
    EXPECT_THAT(entries, testing::IsEmpty());
}

TEST(LegendFrameOf3D, TheFontShrinksWhenTheFirstColumnIsTooHigh) {
    // Two columns hold 41 rows of 222 units, but 21 of them are more than the 4653 below the titles.
    Chart chart(QGO_SGRAPH3D);
    // Only the first subset is named, to have one text to look for; the other 40 still take up
    // their rows.
    chart.SetData(std::vector<std::vector<float>>(41, {1, 2})).SetLabels(QGP_szaSUBSETLABELS, {"first"});
    chart.Set(
        {{QGP_nPOLYMODE, QGPLY_SCATTER}, {QGP_nLEGENDLOCATION, QGLL_RIGHT}, {QGP_nBORDERSTYLE, QGBS_LINE}});
    ASSERT_TRUE(chart.Build(500, 500));
    const Drawing drawing = ReadDrawing(chart);
    ASSERT_TRUE(drawing.Shows("first"));
    // 21 rows of 222 units are 4662, just 9 too many, and that is enough to bring the font down
    // from 139 to 99.
    EXPECT_EQ(drawing.Find("first")->font.lfHeight, 99);
}

TEST(LegendFrameOf3D, ACompactSideLegendHasRoomForSampleAndText) {
    constexpr COLORREF kText = RGB(0, 0, 200);
    Chart chart(QGO_SGRAPH3D);
    chart.SetLabels(QGP_szaSUBSETLABELS, {"A rather long subset label"}).SetInts(QGP_naSUBSETSINLEGEND, {0});
    chart.Set({{QGP_nPOLYMODE, QGPLY_SCATTER},
               {QGP_nLEGENDLOCATION, QGLL_RIGHT},
               {QGP_nLEGENDSTYLE, QGLS_COMPACT}});
    ASSERT_TRUE(chart.Set(QGP_dwDESKBACKCOLOR, kText).Build(800, 600));
    // Played into the left of a wider picture, so that nothing is cut off.
    const Picture picture = Draw(1000, 600, [&](HDC dc) {
        // The drawing is scaled to 800 x 600 although the picture is 1000 wide. A text that ran
        // past the image would show up beyond column 800.
        SetMapMode(dc, MM_ANISOTROPIC);
        SetViewportExtEx(dc, 800, 600, nullptr);
        PlayMetaFile(dc, QGgetmeta(chart));
    });
    // The text must end between columns 770 and 800, so it neither leaves the image nor falls far
    // short of its edge.
    EXPECT_NEAR(picture.Bounds(kText).right, 785, 15);
}

TEST(LegendFlow, AboveAGraphThatFillsTheImageKeepsItsFirstSampleWhole) {
    constexpr COLORREF kFirst = RGB(0, 0, 200);
    const struct {
        int type;
        int polyMode;
    } kinds[] = {{QGO_PGRAPH, 0}, {QGO_SGRAPH3D, QGPLY_SCATTER}};
    for (const auto& [type, polyMode] : kinds) {
        SCOPED_TRACE(type);
        Chart chart(type);
        // The first kind has no poly mode to set; 0 leaves the property alone.
        if (polyMode != 0) {
            chart.Set(QGP_nPOLYMODE, polyMode);
        }
        chart.Set({{QGP_nLEGENDLOCATION, QGLL_TOP}, {QGP_nLEGENDSTYLE, QGLS_COMPACT}});
        // Only the first subset gets the colour that is searched for, so its leftmost pixel tells
        // where the legend's first sample or the subset's own drawing begins.
        ASSERT_TRUE(chart.SetColors(QGP_dwaSUBSETCOLORS, {kFirst}).Build(800, 600));
        const Picture picture = Draw(800, 600, [&](HDC dc) {
            SetMapMode(dc, MM_ANISOTROPIC);
            SetViewportExtEx(dc, 800, 600, nullptr);
            PlayMetaFile(dc, QGgetmeta(chart));
        });
        // A sample cut off by the edge would have pixels in column 0.
        EXPECT_GE(picture.Bounds(kFirst).left, 2);
    }
}

TEST(LegendFrameOf3D, TheColourBarOfFewBandsStaysOnTheImage) {
    constexpr COLORREF kLowest = RGB(0, 0, 200);
    Chart chart(QGO_SGRAPH3D);
    chart.Set(
        {{QGP_nCONTOUR2D, QGCT_COLORSBOTTOM}, {QGP_nSHOWCONTOURLEGEND, 1}, {QGP_nCONTOURCOLORLEGEND, 1}});
    // The wide interval leaves few contour bands, so each box of the bar is high and the lowest is
    // the one that could run off the image.
    chart.Set(QGP_nLEGENDLOCATION, QGLL_LEFT).SetDouble(QGP_dMANUALCONTOURINTERVAL, 1000);
    ASSERT_TRUE(chart.SetColors(QGP_dwaSUBSETCOLORS, {kLowest}).Build(800, 600));
    const std::vector<DrawnShape> boxes = ReadDrawing(chart).Filled(ShapeKind::Rectangle, kLowest);
    ASSERT_EQ(boxes.size(), 1U);
    // The image ends at 5000 units, and the second point of the box must not lie below that.
    EXPECT_LE(boxes[0].points[1].y, 5000);
}

}  // namespace
}  // namespace qg::test
