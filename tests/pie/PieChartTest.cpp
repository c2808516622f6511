// How a pie chart behaves: validation, menu, scrolling, exploding, the end user's lists and text export.
#include <climits>
#include <cstring>

#include "pie/PieFixture.h"
#include "resources/ExportIds.h"
#include "support/DebugLog.h"
#include "support/Dialogs.h"
#include "support/PopupMenu.h"
#include "win/Storage.h"

namespace qg::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds to the flat pie of the fixture what the user does to it by hand: double clicks, and choices
// that are kept in the user's settings.
class PieChart : public PieFixture {
protected:
    // Clicks on the label of a slice. PixelOn throws if the text is not drawn, so a missing label
    // ends the test instead of sending a click to some other place.
    void DoubleClick(std::string_view text) {
        const POINT pixel = PixelOn(text);
        SendMessageA(chart, WM_LBUTTONDBLCLK, 0, MAKELPARAM(pixel.x, pixel.y));
    }

    // Of three or more slices, fewer than half exploded.
    std::vector<int> Exploded() const {
        // Slices at rest are cut from one and the same disc, so the first corners of their
        // bounding boxes agree. An exploded slice is moved away and with it its box, which leaves
        // its corner without a match.
        const std::vector<DrawnShape> sectors = Sectors(chart);
        std::vector<int> exploded;
        for (int index = 0; index < std::ssize(sectors); ++index) {
            const POINT corner = sectors[index].points[0];
            const auto sameCorner = [&](const DrawnShape& other) {
                return other.points[0].x == corner.x && other.points[0].y == corner.y;
            };
            // The sector is compared with itself too, so a count of 1 means that no other one
            // shares the corner.
            if (std::ranges::count_if(sectors, sameCorner) == 1) {
                exploded.push_back(index);
            }
        }
        return exploded;
    }

    // Only a stream can bring these: the slice parameters, and the two lists after their counts.
    void LoadUserChoices(const std::vector<int>& words) {
        // These are the bytes of 0x5D5C5B5A as they lie in memory, lowest first. The property is
        // set to that number only to make its place in the stream easy to find.
        const Bytes marker{0x5A, 0x5B, 0x5C, 0x5D};
        chart.Set({{QGP_nUSERDATALABELTYPE, 0x5D5C5B5A}, {QGP_nCUSTOMIZEHOSTSETTINGS, 0}});
        Bytes stream = chart.Store();
        const auto at = std::ranges::search(stream, marker).end();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(words.data());
        // The three integers behind the marker are the slice parameters and two counts of zero,
        // and the new words replace just these. The lists of the chart must therefore still be
        // empty when this is called, or their old entries would stay in the stream.
        stream.insert(stream.erase(at, at + 3 * sizeof(int)), bytes, bytes + words.size() * sizeof(int));
        // In a helper, a failed ASSERT leaves only the helper; the calling test goes on.
        ASSERT_TRUE(chart.Load(stream));
        // Takes the marker out of the label type again. The user's labels are now whole values,
        // which is how the tests below find their slices.
        chart.Set({{QGP_nUSERDATALABELTYPE, QGDLT_VALUE}, {QGP_nUSEUSERSETTINGS, 1}});
        chart.Set({{QGP_nUSERDATASHADOWS, QGDS_NONE}, {QGP_nUSERDATAPRECISION, 0}}).Build();
    }
};

TEST_F(PieChart, AValueThatCannotBeASliceFailsTheChartInAnyRow) {
    for (const float bad : {-1.0F, NAN, INFINITY}) {
        // The bad value is in the second row while the first is on display, so checking only the
        // visible row would not be enough.
        chart.SetData({{1, 2}, {3, bad}}, QGP_faXDATA);
        DebugLog log;
        EXPECT_EQ(QGreinitialize(chart), 0);
        // Taken before QGresetimage is called, so the single message is that of QGreinitialize.
        EXPECT_THAT(log.Take(), ElementsAre(QGERR_INVALIDDATA));
        EXPECT_EQ(QGresetimage(chart, 0, 0), 0);
    }
    // A point without a value of its own reads as zero.
    chart.SetData({{1, 2}}, QGP_faXDATA).Set(QGP_nPOINTS, 3).Build();
    EXPECT_THAT(chart.GetArray<float>(QGP_faXDATA), ElementsAre(1, 2, 0));
    EXPECT_EQ(QGnset(chart, QGP_nSUBSETS, INT_MAX) + QGnset(chart, QGP_nPOINTS, INT_MAX), 0);
}

TEST_F(PieChart, TheMenuChangesTheTierThatTheHostLetsTheUserEdit) {
    chart.Set(QGP_nDATALABELTYPE, 2).Build();
    const MenuEntry menu = ReadPopupMenu(chart);
    EXPECT_THAT(menu.Texts(),
                ElementsAre("&Viewing Style", "&Border Style", "&Font Size", "&Numeric Precision",
                            "&Data Shadows", "Data &Labels as", "&Group Percentages", "-", "&Maximize...",
                            "E&xport Dialog...", "-", "&Help"));
    EXPECT_FALSE(menu.Find("Monochrome + &Symbol"));
    // The host's label type 2 matches none of the entries, so none of them is checked.
    EXPECT_THAT(menu["Data &Labels as"].CheckedTexts(), IsEmpty());
    EXPECT_THAT(menu["&Group Percentages"].CheckedTexts(), ElementsAre("No Grouping"));

    // Drops the codes that building the chart has left, so that the next check sees only those of
    // the command.
    host.TakeCodes();
    chart.Command(menu["No Grouping"].command);
    // Choosing the entry that is already checked changes nothing and is not reported.
    EXPECT_THAT(host.TakeCodes(), IsEmpty());
    chart.Command(menu["2% and Under"].command);
    EXPECT_THAT(host.TakeCodes(), ElementsAre(QGWN_REINITIALIZED, QGWN_POPUPMENUCHANGE));
    EXPECT_EQ(chart.Get(QGP_nGROUPING), QGGP_2PERCENT);

    // From here on the menu edits the user's tier: the labels turn into values, while the host's
    // own label type is still 2 at the end.
    chart.Set(QGP_nCUSTOMIZEHOSTSETTINGS, 0).Command(menu["Value"].command);
    EXPECT_TRUE(ReadDrawing(chart).Shows("175"));
    // The grouping was chosen while the menu still edited the host's tier, and it has reached the
    // user's tier as well.
    EXPECT_EQ(chart.Get(QGP_nUSERGROUPING), QGGP_2PERCENT);
    EXPECT_EQ(chart.Get(QGP_nDATALABELTYPE), 2);
}

TEST_F(PieChart, ScrollingStaysWithinTheRows) {
    Show({{1, 1}, {1, 3}, {1, 4}});
    std::vector<int> passedOn;
    host.onMessage = [&](UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_VSCROLL) {
            passedOn.push_back(HIWORD(wParam));
        }
        return false;
    };
    // A step holds the scroll code, its position, the row shown afterwards and the positions that
    // the host's window receives. Position 99 is cut to row 3 before it is passed on. A line up at
    // the first row or down at the last passes nothing on, and dragging passes 3 on while row 2
    // stays.
    const struct {
        int code, position, row;
        std::vector<int> passedOn;
    } steps[] = {{SB_LINEUP, 0, 1, {}},    {SB_PAGEDOWN, 0, 2, {2}},       {SB_THUMBTRACK, 3, 2, {3}},
                 {SB_TOP, 0, 1, {1}},      {SB_THUMBPOSITION, 99, 3, {3}}, {SB_LINEDOWN, 0, 3, {}},
                 {SB_ENDSCROLL, 0, 3, {3}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        Scroll(step.code, step.position);
        EXPECT_THAT(host.TakeCodes(), Contains(QGWN_VSCROLL));
        EXPECT_EQ(chart.Get(QGP_nCURRENTSCROLLROW), step.row);
        EXPECT_TRUE(ReadDrawing(chart).Shows("Subset " + std::to_string(step.row)));
        // The exchange also empties the list for the next step.
        EXPECT_EQ(std::exchange(passedOn, {}), step.passedOn);
    }
    // Row 3 holds 1 and 4, so its first slice is a fifth of the pie.
    EXPECT_TRUE(ReadDrawing(chart).Shows(" 20%"));

    // A scroll code of -1, set while the host is being notified, cancels the scrolling: the row
    // stays 3 although the top was asked for.
    host.onNotification = [&](const Notification&) { QGnset(chart, QGP_nSCROLLCODE, -1); };
    Scroll(SB_TOP);
    EXPECT_EQ(chart.Get(QGP_nCURRENTSCROLLROW), 3);
    // The host outlives this function but passedOn does not, so no handler that refers to it may
    // stay behind.
    host.onNotification = nullptr;
    host.onMessage = nullptr;
}

TEST_F(PieChart, ARowOfZerosKeepsTheTitlesAndNothingOfThePie) {
    chart.Set({{QGP_nSHOWPIELEGEND, 1}, {QGP_nALLOWPOINTHOTSPOTS, 1}, {QGP_nALLOWTITLEHOTSPOTS, 1}});
    Show({{1, 3}, {0, 0}});
    // Remembered from the first row, to check later that the same pixel is no longer hot.
    const POINT label = PixelOn("75%");
    EXPECT_THAT(HotSpotOn("75%"), ElementsAre(QGHS_POINT, 1, 0));
    Scroll(SB_LINEDOWN);
    EXPECT_THAT(ReadDrawing(chart).Strings(),
                testing::UnorderedElementsAre("No Data!", "Main Title", "Sub Title"));
    EXPECT_EQ(chart.HotSpotAt(label.x, label.y).kind, QGHS_NONE);
    EXPECT_EQ(HotSpotOn("Main Title")[0], QGHS_MAINTITLE);
}

TEST_F(PieChart, ADoubleClickExplodesTheSliceInItsRowOrInAll) {
    // The cell is the place of the flag in the flat array, for point 2 of three points in two
    // rows. By rows it is row * 3 + 2, which gives 2 or 5; by points it is 2 * 2 + row, which
    // gives 4 or 5. When all rows explode together, the flag is kept in row 0.
    const struct {
        int mode, orientation, cell;
        bool inFirstRow;
    } cases[] = {{QGEX_ALLROWS, 1, 2, true},
                 {QGEX_ALLROWS, 0, 4, true},
                 {QGEX_ONEROW, 1, 5, false},
                 {QGEX_ONEROW, 0, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        chart.Set({{QGP_nEXPLODEONDBLCLK, c.mode}, {QGP_nDATAORIENTATION, c.orientation}});
        // Starts in the second row, where the value 2 of a total of 4 is the only slice labelled
        // 50%.
        chart.Set(QGP_nCURRENTSCROLLROW, 2).SetFloats(QGP_faYDATA, {0});
        Show({{1, 1, 1}, {1, 1, 2}});
        host.TakeCodes();
        DoubleClick("50%");
        // A double click that explodes a slice is used up by the chart and not reported to the
        // host.
        EXPECT_THAT(host.TakeCodes(), testing::Not(Contains(QGWN_LBUTTONDBLCLK)));
        EXPECT_THAT(Exploded(), ElementsAre(2));
        EXPECT_EQ(chart.GetArray<float>(QGP_faYDATA).at(c.cell), 1);

        Scroll(SB_TOP);
        // The size is 1 if the slice is exploded in the first row too, otherwise 0.
        EXPECT_EQ(Exploded().size(), c.inFirstRow);
        Scroll(SB_BOTTOM);
        // A second double click puts the slice back.
        DoubleClick("50%");
        EXPECT_THAT(Exploded(), IsEmpty());
    }

    chart.Set({{QGP_nGROUPING, QGGP_1PERCENT}, {QGP_nPIESTARTANGLE, 0}});
    // The two values of 1% are grouped into one slice of 2%. It stands for no single point, so the
    // double click explodes nothing and goes to the host.
    Show({{1, 1, 49, 49}});
    DoubleClick("2%");
    EXPECT_THAT(host.TakeCodes(), Contains(QGWN_LBUTTONDBLCLK));
    EXPECT_THAT(Exploded(), IsEmpty());
}

TEST_F(PieChart, TheUsersListTakesThePlaceOfTheExplodeFlags) {
    chart.Set(QGP_nEXPLODEONDBLCLK, QGEX_ONEROW).SetFloats(QGP_faYDATA, {1}).Build();
    // Until the user has picked a slice, the host's flags stand.
    LoadUserChoices({QGSP_EXPLODECUSTOM, 0, 0});
    EXPECT_THAT(Exploded(), ElementsAre(0));
    // No points to chart, then two to explode, 3 and 77. The chart has no point 77, and the host's
    // flag on point 0 no longer counts.
    LoadUserChoices({QGSP_EXPLODECUSTOM, 0, 2, 3, 77});
    EXPECT_THAT(Exploded(), ElementsAre(3));
    // Point 1 joins the user's list, and the next double click takes point 3 off it.
    DoubleClick(" 150");
    EXPECT_THAT(Exploded(), ElementsAre(1, 3));
    DoubleClick("175");
    EXPECT_THAT(Exploded(), ElementsAre(1));
}

TEST_F(PieChart, PointsThatTheChartNoLongerHasAreNotCharted) {
    Show({{10, 20, 30}, {40, 50, 60}});
    // Four points to chart, 2, 4, -1 and 0, then none to explode. With three points in a row, only
    // 2 and 0 exist, whose values are 30 and 10.
    LoadUserChoices({QGSP_CHARTCUSTOM, 4, 2, 4, -1, 0, 0});
    const std::vector<DrawnShape> sectors = Sectors(chart);
    EXPECT_EQ(sectors.size(), 2u);
    EXPECT_THAT(ReadDrawing(chart).Strings(), testing::IsSupersetOf({" 30", "10"}));
    chart.Set(QGP_nUSEUSERSETTINGS, 0).Build();
    EXPECT_EQ(Sectors(chart).size(), 3u);
}

TEST_F(PieChart, ExportsValuesOrSharesOfEachSubset) {
    Show({{1, 3}, {0, 0}});
    const auto exported = [&](std::initializer_list<int> choices) {
        // The dialog has to be open still when this returns, because the clicks follow.
        QGlaunchtextexport(chart, FALSE, nullptr);
        const DialogUser dialog = FindDialog("Export...");
        dialog.Click(choices);
        dialog.Click({IDOK});
        // Declared before the block, so the clipboard is closed last: its data may be read only
        // while it is open.
        const Clipboard clipboard(nullptr);
        const GlobalView block(GetClipboardData(CF_TEXT));
        // A global memory block can be larger than its text, so the text is cut at the terminating
        // zero.
        return std::string(block.Get().begin(), std::ranges::find(block.Get(), 0));
    };
    EXPECT_EQ(exported({IDC_DATA_ONLY, IDC_AS_TABLE, IDC_MAXIMUM_PRECISION}),
              "1.000000\t3.000000\r\n0.000000\t0.000000\r\n");
    // The shares of a row that adds up to zero are written as 0%.
    EXPECT_EQ(exported({IDC_TYPE_2, IDC_AS_TABLE, IDC_POINT_ROWS}),
              " \tSubset 1\tSubset 2\r\nA\t25%\t0%\r\nB\t75%\t0%\r\n");
}

}  // namespace
}  // namespace qg::test
