// The size, place and cells of table annotations, their samples, and drawing one again without a build.
#include <gmock/gmock.h>

#include <climits>
#include <utility>

#include "support/Chart.h"
#include "support/Drawing.h"
#include "support/Picture.h"
#include "win/Handles.h"

namespace qg::test {
namespace {

using testing::FieldsAre;

// Table boxes are told apart by this colour less their index. That lowers the red byte, so table 2
// is RGB(253, 255, 160).
constexpr COLORREF kBack = RGB(255, 255, 160);
constexpr COLORREF kInk = RGB(200, 0, 0);

// At 500 x 500: the base font, and where the default titles end.
constexpr int kHeight = 139;
// Also the margin on each side of a table: text aligned left starts one kWidth inside the box.
constexpr int kWidth = 59;
// Comes to 347, which leaves 4653 of the image's 5000 units for what stands below the titles.
constexpr int kBelowTitles = 208 + 139;
// An outline on the image's bottom edge is drawn on its last row of pixels, one pixel of 10 units higher.
constexpr int kPixel = 10;
constexpr int kLastRow = 5000 - kPixel;

// Shared by all tests here: AddTable describes a table, Build records the drawing, and Box and
// Text look into that record. They show nothing set after the last Build.
class TableAnnotations : public testing::Test {
protected:
    explicit TableAnnotations(int type = QGO_GRAPH, int side = 500) : chart(host, type, side, side) {}

    // Its box is filled with kBack - index.
    void AddTable(int index, int location, int rows, int columns, const std::vector<std::string>& texts) {
        // The working table must be chosen first, because the table properties after it apply to
        // that table. It stays chosen, so a test can add column widths or colours to the table it
        // added last.
        chart.Set({{QGP_nWORKINGTABLE, index},
                   {QGP_nTASHOW, 1},
                   {QGP_nTALOCATION, location},
                   {QGP_nTAROWS, rows},
                   {QGP_nTACOLUMNS, columns},
                   {QGP_nTABORDERSTYLE, QGBS_LINE},
                   {QGP_dwTABACKCOLOR, kBack - index}});
        chart.SetLabels(QGP_szaTATEXT, texts);
    }

    // The assertion leaves only this function when it fails; the test goes on with the drawing it
    // had before.
    void Build() {
        ASSERT_TRUE(chart.Build());
        drawing = ReadDrawing(chart);
    }

    // Empty when the table is not drawn.
    RECT Box(int index = 0) const {
        const std::vector<DrawnShape> boxes = drawing.Filled(ShapeKind::Polygon, kBack - index);
        if (boxes.empty()) {
            return {};
        }
        // Points 0 and 2 of the polygon are opposite corners, top left and bottom right.
        return {boxes[0].points[0].x, boxes[0].points[0].y, boxes[0].points[2].x, boxes[0].points[2].y};
    }

    // Turns pixels into the 5000 units of the drawing. The factor 10 holds for a side of 500
    // pixels, not for the tests that build at another size.
    RECT Graph() const {
        const RECT pixels = chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS);
        return {pixels.left * 10, pixels.top * 10, pixels.right * 10, pixels.bottom * 10};
    }

    // Throws instead of returning null, so a text that was not drawn ends the test with its name.
    // The reference points into drawing and is no longer valid after the next Build.
    const DrawnText& Text(const char* text) const {
        const DrawnText* found = drawing.Find(text);
        return found ? *found : throw std::runtime_error(std::string("not drawn: ") + text);
    }

    Host host;
    Chart chart;
    Drawing drawing;
};

class TablesOf3D : public TableAnnotations {
protected:
    TablesOf3D() : TableAnnotations(QGO_SGRAPH3D) {
        chart.Set({{QGP_nVERTSCROLLBAR, 0}, {QGP_nHORZSCROLLBAR, 0}});
    }
};

// -1, 0 or 1: before, round or past the middle of the range.
int SideOf(int low, int high, int rangeLow, int rangeHigh) {
    // For the range 0 to 5000 the middle is 2500: a box from 0 to 900 gives -1, one from 2000 to
    // 3000 gives 0, and one from 4000 to 4990 gives 1.
    const int middle = (rangeLow + rangeHigh) / 2;
    return high < middle ? -1 : low > middle ? 1 : 0;
}

TEST_F(TableAnnotations, DeskTablesKeepClearOfTheGraphAndTheOthersLieInsideIt) {
    // In the order of the location codes, as x and y. The places on the desk and those inside the
    // graph run in the same order, so location % 8 serves both.
    const POINT sides[] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}};
    for (int location = QGTL_TOPCENTER; location <= QGTL_INSIDETOPRIGHT; ++location) {
        SCOPED_TRACE(location);
        AddTable(0, location, 2, 2, {"alpha", "beta", "gamma", "delta"});
        Build();
        const bool inside = location >= QGTL_INSIDETOPCENTER;
        const RECT box = Box();
        const RECT graph = Graph();
        const RECT around = inside ? graph : RECT{0, 0, 5000, 5000};
        // Two rows are 278 units high, or 268 when the outline is drawn on the image's last row of
        // pixels.
        EXPECT_EQ(box.bottom - box.top, 2 * kHeight - (box.bottom == kLastRow ? kPixel : 0));
        EXPECT_EQ(SideOf(box.left, box.right, around.left, around.right), sides[location % 8].x);
        EXPECT_EQ(SideOf(box.top, box.bottom, around.top, around.bottom), sides[location % 8].y);

        RECT common{};
        IntersectRect(&common, &box, &graph);
        // A table inside the graph is its own intersection with it; one on the desk must have no
        // area in common with it.
        EXPECT_TRUE(inside ? EqualRect(&common, &box) : IsRectEmpty(&common));
    }
}

TEST_F(TableAnnotations, TablesSideBySideShareABand) {
    const int locations[] = {QGTL_TOPLEFT,    QGTL_TOPCENTER,    QGTL_TOPRIGHT,
                             QGTL_BOTTOMLEFT, QGTL_BOTTOMCENTER, QGTL_BOTTOMRIGHT};
    for (int index = 0; index < 6; ++index) {
        AddTable(index, locations[index], 2, 1, {"a", "b"});
    }
    Build();
    EXPECT_EQ(Box(0).top, kBelowTitles);
    EXPECT_EQ(Box(1).top, kBelowTitles);
    // The table in the top right corner starts a quarter of a row lower than its neighbours, at
    // 347 + 34 = 381.
    EXPECT_THAT(Box(2), FieldsAre(testing::_, kBelowTitles + kHeight / 4, kLastRow, testing::_));
    for (int index = 3; index < 6; ++index) {
        EXPECT_EQ(Box(index).bottom, kLastRow) << index;
    }

    // Fifty letters make the left table too wide to share the band, so the centre one moves above
    // it with a gap of a quarter row.
    AddTable(3, QGTL_BOTTOMLEFT, 2, 1, {std::string(50, 'n')});
    Build();
    EXPECT_EQ(Box(4).bottom, Box(3).top - kHeight / 4);
}

TEST_F(TableAnnotations, TheFontShrinksInStepsUntilTheTableFits) {
    // 40 rows need 5560, 5000 and then 4480 of the 4653 units below the titles.
    AddTable(0, QGTL_LEFT, 40, 1, {"tall"});
    Build();
    // Forty rows at 139 take 5560 and at 125 take 5000, both too high. At 112 they take 4480, and
    // the shrinking stops there.
    EXPECT_EQ(Text("tall").font.lfHeight, 112);

    AddTable(0, QGTL_TOPCENTER, 1, 1, {std::string(120, 'n')});
    Build();
    EXPECT_LE(Box().right - Box().left, 4980);
    // The lower limit catches a font that shrinks much further than the width requires.
    EXPECT_GT(Box().right - Box().left, 2500);
}

TEST_F(TableAnnotations, ColumnsAreAsWideAsTheirSamples) {
    // The width is that of the sample alone. The check adds a margin of one kWidth on each side,
    // so the first case gives 6 * 59 = 354 units.
    const struct {
        int type;
        const char* text;
        int simple, width;
    } cases[] = {{QGST_SYMBOL, "", 0, 4 * kWidth}, {QGST_SYMBOL, "", 1, 147},
                 {37, "", 1, 4 * kWidth},          {QGST_LINE, "0", 0, 11 * kWidth},
                 {QGST_LINE, "5", 0, 12 * kWidth}, {91, "5", 1, 10 * kWidth}};
    for (const auto& c : cases) {
        AddTable(0, QGTL_TOPCENTER, 1, 1, {c.text});
        chart.SetInts(QGP_naTATYPE, {c.type});
        chart.Set({{QGP_nSIMPLELINESAMPLES, c.simple}, {QGP_nSIMPLESYMBOLSAMPLES, c.simple}});
        Build();
        EXPECT_EQ(Box().right - Box().left, 2 * kWidth + c.width) << c.type << c.text;
    }
}

TEST_F(TableAnnotations, ATableCanTakeTheWidthOfTheOneBefore) {
    AddTable(0, QGTL_TOPCENTER, 1, 2, {std::string(30, 'n'), "b"});
    chart.SetInts(QGP_naTACOLUMNWIDTH, {4, 6});
    AddTable(1, QGTL_TOPCENTER, 1, 1, {"c"});
    chart.SetInts(QGP_naTACOLUMNWIDTH, {10});
    Build();
    EXPECT_GT(Box(1).right - Box(1).left, 10 * kWidth);
    EXPECT_GT(Box(1).left, Box(0).left);

    // Table 1 is still the working table, so it is the one that takes the width of table 0.
    chart.Set(QGP_nTADRAWPASS, 100);
    Build();
    // Both tables are centred, so equal left edges mean equal widths.
    EXPECT_EQ(Box(1).left, Box(0).left);
}

// A table that has no place is still sized, so that the next one can take its width.
TEST_F(TableAnnotations, ATableWithoutAPlaceStillGivesItsWidth) {
    // Added first although its index is higher, because the loop needs table 0 to remain the
    // working table.
    AddTable(1, QGTL_INSIDETOPLEFT, 1, 1, {"c"});
    chart.SetInts(QGP_naTACOLUMNWIDTH, {10}).Set(QGP_nTADRAWPASS, 100);
    int length = 20;
    for (const int location : {QGTL_INSIDETOPRIGHT + 1, 99, -1}) {
        // The text grows each round, so a width kept from the round before would not match.
        length += 5;
        AddTable(0, location, 1, 2, {std::string(length, 'n'), "b"});
        chart.SetInts(QGP_naTACOLUMNWIDTH, {4, 6});
        Build();
        EXPECT_EQ(Box(0).right, 0) << location;
        const int taken = Box(1).right - Box(1).left;

        // Gives the same table a real place, so that its own width can be measured and compared
        // with the one table 1 took before.
        chart.Set(QGP_nTALOCATION, QGTL_TOPCENTER);
        Build();
        EXPECT_GT(Box(0).right - Box(0).left, length * kWidth);
        EXPECT_EQ(taken, Box(0).right - Box(0).left) << location;
    }
}

TEST_F(TablesOf3D, CellsHaveTheirOwnAlignmentColourFaceAndHotSpot) {
    AddTable(2, QGTL_TOPLEFT, 3, 1, {"left", "centre", "right"});
    chart.SetInts(QGP_naTACOLUMNWIDTH, {12})
        .SetInts(QGP_naTAJUSTIFICATION, {QGTJ_LEFT, QGTJ_CENTER, QGTJ_RIGHT});
    // The second cell inherits and is expected in the desk's background colour. The third has no
    // entry at all and comes out black.
    chart.SetColors(QGP_dwaTACOLORS, {kInk, QGCOLOR_INHERIT}).Set(QGP_dwDESKBACKCOLOR, RGB(0, 0, 200));
    chart.SetLabels(QGP_szaTACELLFONT, {"", "Courier New"}).SetInts(QGP_naTAHOTSPOT, {0, 0, 1});
    Build();

    const RECT box = Box(2);
    EXPECT_THAT(Text("left").position, FieldsAre(kWidth, kBelowTitles));
    EXPECT_THAT(Text("centre").position, FieldsAre(box.right / 2, kBelowTitles + kHeight));
    EXPECT_EQ(Text("right").position.x, box.right - kWidth);
    EXPECT_THAT(std::tuple(Text("left").color, Text("centre").color, Text("right").color),
                FieldsAre(kInk, RGB(0, 0, 200), RGB(0, 0, 0)));
    EXPECT_STREQ(Text("centre").font.lfFaceName, "Courier New");
    EXPECT_STREQ(Text("right").font.lfFaceName, "Arial");

    // Turns units into pixels and steps back from the bottom right corner into the third row. The
    // record then names the table in its kind, and row 2 and column 0 in its data.
    const HotSpotRecord spot = chart.HotSpotAt(box.right / 10 - 10, box.bottom / 10 - 5);
    EXPECT_THAT(std::tuple(spot.kind, spot.data1, spot.data2), FieldsAre(QGHS_TABLEANNOTATION + 2, 2, 0));
    // The first row was given no hot spot, so the same table does not answer there.
    EXPECT_EQ(chart.HotSpotAt(10, box.top / 10 + 5).kind, QGHS_NONE);
}

TEST_F(TableAnnotations, ATurnedHeaderFillsItsBandAboveTheBox) {
    for (const int orientation : {QGHO_90, QGHO_270}) {
        AddTable(0, QGTL_TOPCENTER, 2, 1, {"Heading", "v"});
        chart.Set({{QGP_nTAHEADERROWS, 1}, {QGP_nTAHEADERORIENTATION, orientation}});
        chart.SetColors(QGP_dwaTACOLORS, {kInk, 0});
        ASSERT_TRUE(chart.Build(1600, 800));
        // The image is not 500 x 500 here, so the test builds it itself and has to refresh the
        // record that Text and Box read.
        drawing = ReadDrawing(chart);
        // Windows gives the escapement in tenths of a degree.
        EXPECT_EQ(Text("Heading").font.lfEscapement, orientation == QGHO_90 ? 900 : 2700);
        // The header lies outside the box, so the first body row starts right at the box's top
        // edge.
        EXPECT_EQ(Text("v").position.y, Box().top);

        // The titles end at 492 on this image.
        const RECT ink = Render(chart, 1600, 800).Bounds(kInk);
        // Turns units into pixels of an image 800 high: 492 * 800 / 5000 is 78.
        EXPECT_NEAR(ink.top, 492 * 800 / 5000, 12) << orientation;
        EXPECT_NEAR(ink.bottom, Box().top * 800 / 5000 - 6, 6) << orientation;
    }
}

TEST_F(TableAnnotations, ColumnsStandUnderThePointsAndOutlastAPartialBuild) {
    for (const int location : {QGTL_INSIDEAXIS, QGTL_OUTSIDEAXIS, QGTL_DATATABLE}) {
        SCOPED_TRACE(location);
        chart.SetLabels(QGP_szaPOINTLABELS, {"P", "Q", "R", "S"});
        // Automatic rebuilding is off, so the value appended below does not bring a full build by
        // itself.
        chart.Set({{QGP_nGRAPHTABLEMODE, QGGT_BOTH},
                   {QGP_nMULTIAXISSTYLE, QGMA_SEPARATED},
                   {QGP_nAUTOREINITIALIZE, 0}});
        // One column for the heading and one for each of the four points, which share their x with
        // the point labels.
        AddTable(0, location, 1, 5, {"Head", "p", "q", "r", "s"});
        chart.Set({{QGP_nTADRAWPASS, 9}, {QGP_nTAHEADERCOLUMN, 1}});
        Build();
        EXPECT_NEAR(Text("p").position.x, Text("P").position.x, 1);
        EXPECT_NEAR(Text("s").position.x, Text("S").position.x, 1);
        EXPECT_LT(Text("Head").position.x, Graph().left);

        const float value = 120;
        QGvset(chart, QGP_faAPPENDYDATA, &value, 1);
        // Reads the drawing afresh after the append, since the table has to be in the new one as
        // well.
        EXPECT_THAT(ReadDrawing(chart).Strings(), testing::IsSupersetOf({"Head", "p"}));
    }
}

TEST_F(TableAnnotations, DataOverAnAxisCoverAllOfATableThatIsNoPointColumn) {
    // An area up to the top of the axis, in front of a table over the axis whose heading column stands apart.
    constexpr COLORREF kArea = RGB(0, 160, 0);
    constexpr COLORREF kHeading = RGB(0, 0, 210);
    chart.SetData({{200, 200, 200, 200}}).SetColors(QGP_dwaSUBSETCOLORS, {kArea});
    // The values of 200 lie above the fixed maximum of 100, so the area fills the axis up to its
    // top.
    chart.Set({{QGP_nPLOTTINGMETHOD, QGPM_AREA}, {QGP_nMANUALSCALECONTROLY, QGSC_MINMAX}});
    chart.SetDouble(QGP_dMANUALMINY, 0).SetDouble(QGP_dMANUALMAXY, 100);
    AddTable(0, QGTL_OVERLAPAXIS, 2, 2, {"Head", "v", "Line", "w"});
    chart.SetColors(QGP_dwaTACOLORS, {kHeading, kInk, kHeading, kInk}).Set(QGP_nTAHEADERCOLUMN, 1);
    Build();
    // Shows that the cells are in the drawing. Without this, the zero counts below could also mean
    // that the table was never drawn.
    ASSERT_TRUE(drawing.Shows("Head") && drawing.Shows("w"));

    const Picture picture = Render(chart, 500, 500);
    EXPECT_GT(picture.Count(kArea), 0);
    EXPECT_EQ(picture.Count(kInk), 0);
    EXPECT_EQ(picture.Count(kHeading), 0);
}

TEST_F(TableAnnotations, TablesWithoutCellsOrAPlaceAreLeftOut) {
    Build();
    // The image without any table; each case has to reproduce it byte for byte.
    const std::vector<BYTE> plain = ImageBytes(chart);
    // Location, rows and columns. Two negative counts multiply to a plausible 4, and INT_MAX * 2
    // overflows an int, so testing the product alone would not do. The last three cases have
    // locations with no place.
    const int cases[][3] = {{0, 0, 1}, {0, -2, -2}, {0, INT_MAX, 2}, {16, 1, 1}, {-1, 1, 1}, {555, 1, 1}};
    for (const auto& [location, rows, columns] : cases) {
        AddTable(0, location, rows, columns, {"cell"});
        Build();
        EXPECT_EQ(ImageBytes(chart), plain) << location << ' ' << rows;
    }

    // 1,600,000,000 cells still fit in an int, so this table is legal and its one text must
    // appear.
    AddTable(0, QGTL_INSIDELEFT, 40000, 40000, {"vast"});
    Build();
    EXPECT_TRUE(drawing.Shows("vast"));
}

TEST_F(TablesOf3D, DrawnDirectlyATableShowsItsNewCellsAndReplacesItsHotSpots) {
    AddTable(0, QGTL_TOPLEFT, 1, 1, {"wide old text"});
    chart.SetInts(QGP_naTAHOTSPOT, {1}).Set(QGP_nAUTOREINITIALIZE, 0);
    AddTable(1, QGTL_INSIDEAXIS, 1, 1, {"under points that this chart lacks"});
    // The draw pass still goes to table 1. Table 0 is chosen afterwards, so the new text set below
    // reaches it.
    chart.Set({{QGP_nTADRAWPASS, 8}, {QGP_nWORKINGTABLE, 0}});
    Build();
    // A pixel near the right end of the box while it holds the long text.
    const POINT farEnd{Box().right / 10 - 10, Box().top / 10 + 5};
    ASSERT_EQ(chart.HotSpotAt(farEnd.x, farEnd.y).kind, QGHS_TABLEANNOTATION);

    chart.SetLabels(QGP_szaTATEXT, {"new"});
    const Picture picture = Draw(500, 500, [&](HDC dc) {
        // The call returns 1 for indexes out of range and for the table without a place too, and
        // draws nothing for them. Table 0 comes last and is the one that shows.
        for (const int table : {-1, 1, 20, 0}) {
            EXPECT_EQ(QGdrawtable(chart, table, dc), 1);
        }
        // The host's mapping mode must be as it was after the calls.
        EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    });
    EXPECT_EQ(picture.Count(kBack - 1), 0);
    // Box still reads the built drawing: the background keeps the width of the old text, while the
    // hot spot now covers just the new one, as the next two checks show.
    EXPECT_NEAR(picture.Bounds(kBack).right, Box().right / 10, 1);
    EXPECT_EQ(chart.HotSpotAt(farEnd.x, farEnd.y).kind, QGHS_NONE);
    EXPECT_EQ(chart.HotSpotAt(10, farEnd.y).kind, QGHS_TABLEANNOTATION);
}

// Drawn directly into a memory bitmap that does not hold the image, the table is drawn over the image given
// to the bitmap first, so that the next paint shows them both.
TEST_F(TableAnnotations, DrawnDirectlyIntoAFreshBitmapATableStaysForThePaint) {
    AddTable(0, QGTL_INSIDELEFT, 1, 1, {"cell"});
    chart.Set({{QGP_nMEMORYBUFFERING, 1}, {QGP_nKEEPMEMORYBITMAP, 1}, {QGP_nAUTOREINITIALIZE, 0}});
    Build();
    ShowWindow(chart, SW_SHOW);
    RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const Picture before = Capture(chart);
    ASSERT_GT(before.Count(kBack), 0);

    // Replaces the kept bitmap, so the new one does not hold the image when the table is drawn.
    ASSERT_EQ(QGallocateindmemory(chart), 1);
    // Another colour tells the table drawn directly from the one in the image; no rebuild follows,
    // as that is turned off.
    chart.Set(QGP_dwTABACKCOLOR, kInk);
    // Without a device context the table goes into the memory bitmap, and the next paint brings it
    // to the window.
    EXPECT_EQ(QGdrawtable(chart, 0, nullptr), 1);
    RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const Picture after = Capture(chart);
    ASSERT_GT(after.Count(kInk), 0);

    // Round the table, the window shows the image as before.
    RECT table = after.Bounds(kInk);
    // Leaves out the table with its outline and a small margin, which the change of colour may
    // touch.
    InflateRect(&table, 2, 2);
    int changed = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            changed += !PtInRect(&table, {x, y}) && after.At(x, y) != before.At(x, y);
        }
    }
    EXPECT_EQ(changed, 0);
}

// Such a window shows its image drawn at the largest size a device reaches, enlarged.
class TablesOfAHugeWindow : public TableAnnotations {
protected:
    // A side of 65534 pixels, twice the largest value of a signed 16-bit coordinate.
    TablesOfAHugeWindow() : TableAnnotations(QGO_GRAPH, 2 * SHRT_MAX) {}
};

TEST_F(TablesOfAHugeWindow, DrawnDirectlyATableLandsWhereThePaintShowsIt) {
    AddTable(0, QGTL_TOPLEFT, 1, 1, {"w"});
    Build();
    // The host sees the part of the window where the table's top and right edges lie.
    constexpr POINT kSeen{2300, 4300};
    // Moves the chart up and to the left, so that its pixel (2300, 4300) falls on the corner of
    // the host's client area, which is what gets captured.
    SetWindowPos(chart, nullptr, -kSeen.x, -kSeen.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const Picture painted = Capture(host.Window());
    const RECT box = painted.Bounds(kBack);
    ASSERT_GT(box.right, box.left);

    // The host's context may come in a mapping and a stretching mode of its own; the table keeps its pixels.
    constexpr COLORREF kHosts = RGB(0, 90, 0);
    // The second pair has another unit and an upward y axis, so a table placed in the host's
    // logical units would miss the painted one.
    for (const auto& [mapping, stretching] :
         {std::pair{MM_TEXT, BLACKONWHITE}, std::pair{MM_LOMETRIC, HALFTONE}}) {
        SCOPED_TRACE(mapping);
        const Picture drawn = Draw(1000, 800, [&](HDC dc) {
            const UniqueBrush brush(CreateSolidBrush(kHosts));
            const RECT all{0, 0, 1000, 800};
            FillRect(dc, &all, brush.Get());
            SetMapMode(dc, mapping);
            SetStretchBltMode(dc, stretching);
            // The same shift as the window's. The viewport origin is in device pixels, so it holds
            // in either mapping mode.
            SetViewportOrgEx(dc, -kSeen.x, -kSeen.y, nullptr);
            EXPECT_EQ(QGdrawtable(chart, 0, dc), 1);
        });
        // The box's colour, then the black of its outline and text. Both must cover the same
        // pixels as in the painted window.
        for (const COLORREF color : {kBack, RGB(0, 0, 0)}) {
            const RECT shown = painted.Bounds(color);
            EXPECT_THAT(drawn.Bounds(color), FieldsAre(shown.left, shown.top, shown.right, shown.bottom))
                << color;
        }
        EXPECT_EQ(drawn.At(999, 799), kHosts);  // the host's own drawing stays round the table
    }
}

class TablesOfTheLargestWindow : public TableAnnotations {
protected:
    TablesOfTheLargestWindow() : TableAnnotations(QGO_GRAPH, INT_MAX) {}
};

// Drawn at the client's size, the table's text would be rastered whole, millions of pixels high, for minutes.
TEST_F(TablesOfTheLargestWindow, DrawnDirectlyATableIsRasteredNoLargerThanTheImage) {
    AddTable(0, QGTL_TOPLEFT, 2, 2, {"Cell", "text", "in", "four"});
    Build();
    RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const Picture drawn = Draw(1000, 800, [&](HDC dc) { EXPECT_EQ(QGdrawtable(chart, 0, dc), 1); });
    EXPECT_EQ(drawn.Count(RGB(255, 255, 255)), 1000 * 800);  // the table lies far from the corner seen
}

// The samples of legends and tables are drawn alike; a one-cell table shows any of them.
class Samples : public TableAnnotations {
protected:
    // Sets and builds a single cell with the given sample code. Options such as simple samples
    // must be set before the call, because the build is done here.
    void Show(int code, const char* text = "") {
        AddTable(0, QGTL_TOPCENTER, 1, 1, {text});
        chart.SetInts(QGP_naTATYPE, {code}).SetColors(QGP_dwaTACOLORS, {kInk});
        Build();
    }
};

TEST_F(Samples, EverySymbolLooksDifferent) {
    // A large text size gives the samples enough pixels for similar shapes to differ.
    chart.Set(QGP_nSIMPLESYMBOLSAMPLES, 1).Set(QGP_nTATEXTSIZE, 400);
    std::vector<int> codes{73, 92, 93, 94, 95, 96, 97, 98, 99};
    for (int symbol = 0; symbol < 36; ++symbol) {
        codes.push_back(QGST_SYMBOL + symbol);
    }
    std::vector<Picture> seen;
    for (const int code : codes) {
        Show(code);
        const Picture picture = Render(chart, 500, 500);
        EXPECT_GT(picture.Count(kInk), 0) << code;
        // Compares with each picture seen so far, so two codes that draw alike fail at the second
        // of them.
        EXPECT_EQ(std::ranges::count(seen, picture), 0) << code;
        seen.push_back(picture);
    }
    // These codes draw no ink at all, so they cannot take part in the comparison above.
    for (const int blank : {72, QGST_NONE}) {
        Show(blank);
        EXPECT_EQ(Render(chart, 500, 500).Count(kInk), 0) << blank;
    }
}

TEST_F(Samples, LinesAreBarsOfTheirPatternAndThickness) {
    // The lengths of the bars from left to right and their common height, in units: code 41 is a
    // long bar of 294 and a short one of 88.
    const struct {
        int code;
        std::vector<int> lengths;
        int height;
    } cases[] = {{38, {382}, 40},     {39, {294, 294}, 40},    {40, {88, 88, 88, 88}, 40},
                 {41, {294, 88}, 40}, {42, {294, 88, 88}, 40}, {44, {382}, 104},
                 {89, {382}, 124},    {91, {382}, 26}};
    for (const auto& c : cases) {
        Show(c.code);
        std::vector<int> lengths;
        int end = 0;
        for (const DrawnShape& bar : drawing.Filled(ShapeKind::Rectangle, kInk)) {
            lengths.push_back(bar.points[1].x - bar.points[0].x);
            EXPECT_EQ(bar.points[1].y - bar.points[0].y, c.height) << c.code;
            // Each bar must start to the right of where the last one ended. exchange hands out the
            // old end and stores the new one in the same step.
            EXPECT_GT(bar.points[0].x, std::exchange(end, bar.points[1].x)) << c.code;
        }
        EXPECT_EQ(lengths, c.lengths) << c.code;
    }
}

TEST_F(Samples, SimpleLinesUseThePenOfTheirType) {
    // At 500 x 500 the thick width is 15.
    const int cases[][4] = {{38, 0, PS_SOLID, 1},  {40, 0, PS_DOT, 1},    {43, 0, PS_SOLID, 15},
                            {87, 0, PS_SOLID, 9},  {89, 0, PS_SOLID, 45}, {90, 0, PS_SOLID, 1},
                            {43, 1, PS_SOLID, 30}, {38, 1, PS_SOLID, 0}};
    for (const auto& [code, even, style, width] : cases) {
        chart.Set({{QGP_nSIMPLELINESAMPLES, 1}, {QGP_nEVENPENWIDTHS, even}});
        Show(code);
        const std::vector<DrawnShape> lines = drawing.Stroked(ShapeKind::Polyline, kInk);
        ASSERT_EQ(lines.size(), 1U) << code;
        EXPECT_THAT(std::pair(lines[0].pen.lopnStyle, lines[0].pen.lopnWidth.x), FieldsAre(style, width))
            << code;
    }

    // A number as the cell's text puts a symbol on the line, here one filled ellipse. The simple
    // samples chosen in the loop are still on.
    Show(38, "3");
    EXPECT_EQ(drawing.Filled(ShapeKind::Ellipse, kInk).size(), 1U);
}

}  // namespace
}  // namespace qg::test
