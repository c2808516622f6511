// A chart's window: its size, its change marks, and what it shows.
#include <gtest/gtest.h>

#include <climits>

#include "support/Chart.h"
#include "support/DebugLog.h"
#include "support/Drawing.h"
#include "support/ObjectCounts.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using Codes = std::vector<int>;

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kWhite = 0xFFFFFF;

std::vector<LONG> Placement(HWND chart) {
    RECT rect{};
    GetWindowRect(chart, &rect);
    MapWindowPoints(nullptr, GetParent(chart), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Picture Repaint(HWND chart) {
    RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return Capture(chart);
}

TEST(WindowTest, PageLayoutScalesToTheParentAndNoSideGoesBelowFifty) {
    Host host(400, 310);
    Chart chart(host, QGO_GRAPH);
    SendMessageA(chart, QGWM_PAGELAYOUT, 0, 0);
    EXPECT_EQ(Placement(chart), (std::vector<LONG>{2, 2, 390, 300}));

    DebugLog log;
    chart.Set(QGP_nPAGEWIDTH, 0);
    SendMessageA(chart, QGWM_PAGELAYOUT, 0, 0);
    EXPECT_EQ(log.Take(), Codes{QGERR_PAGEWIDTHZERO});
    EXPECT_EQ(Placement(chart), (std::vector<LONG>{5, 2, 780, 300}));

    MoveWindow(chart, 0, 0, 30, 200, FALSE);
    EXPECT_EQ(Placement(chart), (std::vector<LONG>{0, 0, 50, 200}));
}

// Only a change of size is held to fifty pixels a side; the tracking minimum says the same.
TEST(WindowTest, TheSmallestSizeIsFiftyPixelsASide) {
    Host host;
    Chart chart(host, QGO_PIECHART);
    MINMAXINFO limits{};
    SendMessageA(chart, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 50);
    EXPECT_EQ(limits.ptMinTrackSize.y, 50);

    const struct {
        UINT flags;
        int cx, cy;
        int keptCx, keptCy;
    } cases[] = {
        {SWP_NOZORDER, 30, 200, 50, 200},
        {SWP_NOZORDER, 200, -4, 200, 50},
        {SWP_NOZORDER | SWP_NOSIZE, 10, 20, 10, 20},
    };
    for (const auto& [flags, cx, cy, keptCx, keptCy] : cases) {
        WINDOWPOS position{chart, nullptr, 0, 0, cx, cy, flags};
        SendMessageA(chart, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
        EXPECT_EQ(position.cx, keptCx) << cx << " x " << cy << ", flags " << flags;
        EXPECT_EQ(position.cy, keptCy) << cx << " x " << cy << ", flags " << flags;
    }
}

// The window of every kind brings its own pointers for zooming, for hot spots and for where no zoom goes.
TEST(WindowTest, CreatingTheWindowLoadsThreePointers) {
    Host host;
    for (const int type : kAllChartTypes) {
        const Chart chart(host, type);
        const int zoom = chart.Get(QGP_nZOOMCURSOR);
        const int hotSpot = chart.Get(QGP_nHOTSPOTCURSOR);
        const int noZoom = chart.Get(QGP_nNOZOOMCURSOR);
        EXPECT_NE(zoom, 0) << type;
        EXPECT_NE(hotSpot, 0) << type;
        EXPECT_NE(noZoom, 0) << type;
        EXPECT_NE(zoom, hotSpot) << type;
        EXPECT_NE(zoom, noZoom) << type;
        EXPECT_NE(hotSpot, noZoom) << type;
        EXPECT_EQ(chart.Get(QGP_nNORMALCURSOR), QGMP_ARROW) << type;
        EXPECT_EQ(chart.Get(QGP_nAXISRESIZECURSOR), QGMP_SIZENS) << type;
    }
}

TEST(WindowTest, PaintingCatchesUpWithChangesButAResizeDropsThem) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    chart.Build();
    DebugLog log;

    chart.Set(QGP_dwDESKFORECOLOR, kRed);
    EXPECT_EQ(Repaint(chart).At(3, 3), kRed);
    EXPECT_EQ(log.Take(), Codes{QGERR_FORCEREINITRESET});

    QGreinitialize(chart);
    Repaint(chart);
    EXPECT_EQ(log.Take(), Codes{QGERR_FORCERESET});

    chart.Set(QGP_dwDESKFORECOLOR, kGreen);
    MoveWindow(chart, 0, 0, 500, 400, TRUE);
    EXPECT_EQ(Repaint(chart).At(3, 3), kRed);
    EXPECT_EQ(log.Take(), Codes{});

    chart.Set(QGP_nAUTOREINITIALIZE, 0);
    EXPECT_EQ(Repaint(chart).At(3, 3), kRed);
}

TEST(WindowTest, ResizingLeavesAHiddenChartHidden) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    ShowWindow(chart, SW_HIDE);
    MoveWindow(chart, 0, 0, 500, 400, TRUE);
    EXPECT_FALSE(IsWindowVisible(chart));
}

TEST(WindowTest, ReinitialisationCorrectsSettings) {
    const struct {
        UINT property;
        int given;
        int corrected;
    } cases[] = {
        {QGP_nDATASHADOWS, 7, QGDS_SHADOWS},    {QGP_nUSERDATASHADOWS, -1, QGDS_SHADOWS},
        {QGP_nALLOWUSERINTERFACE, 4, QGUI_ALL}, {QGP_nDATAPRECISION, -2, 1},
        {QGP_nGRAPHANNOTATIONTEXTSIZE, 5, 20},  {QGP_nGRAPHANNOTATIONTEXTSIZE, -5, 500},
        {QGP_nNORMALCURSOR, 0, QGMP_ARROW},     {QGP_nAXISRESIZECURSOR, 0, QGMP_SIZENS},
    };
    Chart chart(QGO_GRAPH);
    for (const auto& [property, given, corrected] : cases) {
        chart.Set(property, given).Build();
        EXPECT_EQ(chart.Get(property), corrected) << property;
    }
}

TEST(WindowTest, TheCopiesInForceAreCorrectedAndGiveTheWorkingFonts) {
    Chart chart(QGO_GRAPH);
    chart.Set({{QGP_nUSEUSERSETTINGS, 1},
               {QGP_nMAXDATAPRECISION, 99},
               {QGP_nDATAPRECISION, 9},
               {QGP_nUSERDATAPRECISION, 9},
               {QGP_nSUBTITLEBOLD, 0},
               {QGP_nUSERSUBTITLEBOLD, 1}});
    ASSERT_TRUE(chart.Build());
    EXPECT_EQ(chart.Get(QGP_nUSERDATAPRECISION), 1);
    EXPECT_EQ(chart.Get(QGP_nDATAPRECISION), 9);
    const Drawing drawing = ReadDrawing(chart);
    EXPECT_EQ(drawing.Find("Sub Title")->font.lfWeight, 800);
    EXPECT_EQ(drawing.Find("Main Title")->font.lfWeight, 400);

    chart.Set(QGP_nUSEUSERSETTINGS, 0).Build();
    EXPECT_EQ(chart.Get(QGP_nDATAPRECISION), 1);
    EXPECT_EQ(ReadDrawing(chart).Find("Sub Title")->font.lfWeight, 400);
}

TEST(WindowTest, TheHelpContextGoesWithTheWindow) {
    Host host;
    HWND handle = nullptr;
    {
        Chart chart(host, QGO_SGRAPH);
        handle = chart;
        EXPECT_EQ(QGgethelpcontext(handle), 130);
    }
    EXPECT_EQ(QGgethelpcontext(handle), 0);
}

TEST(WindowTest, BufferedPaintingShowsTheSamePictureAndKeepsItsBitmapOnlyWhenAsked) {
    Host host;
    Chart chart(host, QGO_GRAPH, 613, 407);
    const Picture direct = Repaint(chart);
    EXPECT_EQ(chart.Get(QGP_nIMAGECHANGED), 1);

    chart.Set(QGP_nMEMORYBUFFERING, 1);
    EXPECT_TRUE(Repaint(chart) == direct);
    EXPECT_TRUE(Repaint(chart) == direct);
    EXPECT_EQ(chart.Get(QGP_nIMAGECHANGED), 0);
    EXPECT_NE(chart.Get(QGP_nMEMORYBITMAP), 0);

    EXPECT_EQ(QGallocateindmemory(chart), 1);
    EXPECT_TRUE(Repaint(chart) == direct);

    chart.Set(QGP_nKEEPMEMORYBITMAP, 0);
    EXPECT_TRUE(Repaint(chart) == direct);
    EXPECT_EQ(chart.Get(QGP_nMEMORYBITMAP), 0);
    EXPECT_EQ(chart.Get(QGP_nMEMORYDC), 0);
}

TEST(WindowTest, AChartWithoutAnImageShowsThePlaceholderOrAWhiteBuffer) {
    Host host;
    Chart chart(host, QGO_GRAPH, 500, 500);
    chart.SpoilRange();
    const RECT face = Repaint(chart).Bounds(0);
    EXPECT_NEAR(face.left, 100, 1);
    EXPECT_NEAR(face.bottom, 400, 1);

    chart.Set(QGP_nMEMORYBUFFERING, 1);
    EXPECT_EQ(Repaint(chart).Count(kWhite), 500 * 500);
}

// Played at the client's size, every text of such an image would be rastered whole, far larger than a screen.
TEST(WindowTest, AClientBeyondWhatADeviceReachesShowsTheCornerOfItsImage) {
    Host host;
    for (const int side : {40000, INT_MAX}) {
        SCOPED_TRACE(side);
        Chart chart(host, QGO_PIECHART, side, side);
        chart.Set(QGP_dwDESKFORECOLOR, kRed);
        RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(Capture(host.Window()).Count(kRed), 1000 * 800);  // the margin of the desk fills the screen
    }
}

// A bitmap of the whole client would take seconds to fill, though the screen shows a corner of it.
TEST(WindowTest, ABufferedClientTooLargeForABitmapShowsTheCornerOfItsImage) {
    Host host;
    Chart chart(host, QGO_PIECHART, 9000, 8000);
    RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const Picture direct = Capture(host.Window());
    chart.Set(QGP_nMEMORYBUFFERING, 1);
    RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(Capture(host.Window()) == direct);
    EXPECT_EQ(chart.Get(QGP_nMEMORYBITMAP), 0);
    EXPECT_EQ(QGallocateindmemory(chart), 0);

    Chart wide(host, QGO_PIECHART, 40000,
               100);  // few pixels, but too wide for the image to be drawn at its size
    wide.Set(QGP_nMEMORYBUFFERING, 1);
    EXPECT_EQ(QGallocateindmemory(wide), 0);
}

TEST(WindowTest, TheFocusFrameComesAndGoes) {
    Host host;
    Chart chart(host, QGO_GRAPH, 400, 300);
    chart.Set({{QGP_nSHOWFOCUSRECT, 1}, {QGP_dwDESKFORECOLOR, kRed}});
    Repaint(chart);
    SetFocus(chart);
    UpdateWindow(chart);
    EXPECT_EQ(Capture(chart).At(399, 150), kRed ^ kWhite);
    SetFocus(host.Window());
    UpdateWindow(chart);
    EXPECT_EQ(Capture(chart).At(399, 150), kRed);
}

TEST(WindowTest, AHostMayPumpMessagesWhileAPaintRebuilds) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    host.onNotification = [&](const Notification&) {
        InvalidateRect(chart, nullptr, FALSE);
        PumpMessages();
    };
    chart.Set(QGP_dwDESKFORECOLOR, kRed);
    EXPECT_EQ(Repaint(chart).At(3, 3), kRed);
    EXPECT_EQ(chart.Get(QGP_nPAINTING), 0);
}

class BackgroundTest : public testing::Test {
protected:
    BackgroundTest() {
        chart.Set({{QGP_nBITMAPGRADIENTMODE, 1}, {QGP_dwDESKFORECOLOR, 1}, {QGP_nBORDERSTYLE, QGBS_NONE}});
    }
    ~BackgroundTest() override { DeleteFileA(kFile); }

    // Red, with a blue top-left pixel and a green one in the middle.
    void UseBitmap(UINT nameProperty, int width, int height) {
        Picture bitmap{width, height, std::vector<COLORREF>(width * height, kRed)};
        bitmap.pixels[0] = kBlue;
        bitmap.pixels[height / 2 * width + width / 2] = kGreen;
        SavePicture(bitmap, kFile);
        chart.SetText(nameProperty, kFile);
    }

    // 200 x 200 pixels at (10, 20), without a rebuild.
    Picture Backgrounds() {
        return Draw(240, 240, [&](HDC dc) {
            const RECT area{10, 20, 209, 219};
            QGbitmapandgradients(chart, dc, dc, &area);
        });
    }

    static constexpr char kFile[] = "background-test.bmp";
    Host host;
    Chart chart{host, QGO_GRAPH, 200, 200};
};

TEST_F(BackgroundTest, TheDeskGradientCoversTheAreaOnlyWhileAColourIsTheMarker) {
    chart.Set({{QGP_dwDESKGRADIENTSTART, kRed}, {QGP_dwDESKGRADIENTEND, kBlue}});
    chart.Set(QGP_nDESKGRADIENTSTYLE, QGGR_VERTICAL).Build();
    const Picture picture = Backgrounds();
    EXPECT_EQ(picture.Count(kWhite), 240 * 240 - 200 * 200);
    EXPECT_EQ(picture.At(209, 20), kRed);
    EXPECT_GT(GetBValue(picture.At(10, 219)), 250);

    chart.Set({{QGP_dwDESKFORECOLOR, kGreen}, {QGP_dwTABLEBACKCOLOR, 1}}).Build();
    EXPECT_EQ(Backgrounds().Count(kWhite), 240 * 240) << "the table is not shown";
}

TEST_F(BackgroundTest, DeskBitmapsArePlacedByTheirStyle) {
    const struct {
        int style;
        int side;
        POINT middle;  // where the bitmap's middle pixel lands in the area
    } cases[] = {
        {QGBM_TOPLEFT, 40, {20, 20}},        {QGBM_TOPCENTER, 40, {100, 20}},
        {QGBM_TOPRIGHT, 40, {180, 20}},      {QGBM_BOTTOMLEFT, 40, {20, 179}},
        {QGBM_BOTTOMCENTER, 40, {100, 179}}, {QGBM_BOTTOMRIGHT, 40, {180, 179}},
        {QGBM_CENTER, 40, {100, 100}},       {QGBM_CENTER, 300, {100, 100}},
        {QGBM_BOTTOMRIGHT, 300, {50, 50}},   {QGBM_TOPLEFT, 300, {150, 150}},
    };
    for (const auto& [style, side, middle] : cases) {
        UseBitmap(QGP_szDESKBMPFILENAME, side, side);
        chart.Set(QGP_nDESKBMPSTYLE, style).Build();
        EXPECT_EQ(Backgrounds().At(10 + middle.x, 20 + middle.y), kGreen) << style << ", " << side;
    }

    UseBitmap(QGP_szDESKBMPFILENAME, 60, 60);
    chart.Set(QGP_nDESKBMPSTYLE, QGBM_TILED).Build();
    EXPECT_EQ(Backgrounds().Count(kBlue), 4 * 4);
    EXPECT_EQ(Backgrounds().Count(kWhite), 240 * 240 - 200 * 200);
    chart.Set(QGP_nDESKBMPSTYLE, -1).Build();
    EXPECT_EQ(Backgrounds().Count(kWhite), 240 * 240 - 199 * 199) << "stretched";
}

TEST_F(BackgroundTest, ARegionForgetsABitmapThatIsDropped) {
    UseBitmap(QGP_szGRAPHBMPFILENAME, 40, 40);
    chart.Set({{QGP_dwGRAPHBACKCOLOR, 1}, {QGP_nGRAPHBMPSTYLE, QGBM_STRETCH}}).Build();
    EXPECT_GT(Backgrounds().Count(kRed), 0);
    chart.SetText(QGP_szGRAPHBMPFILENAME, "1700");
    EXPECT_EQ(Backgrounds().Count(kRed), 0);
}

TEST_F(BackgroundTest, EveryQuickStyleFillsTheDeskWithoutLeaking) {
    const auto showAll = [&] {
        for (int style = QGQS_LIGHTINSET; style <= QGQS_DARKNOBORDER; ++style) {
            chart.Set(QGP_nQUICKSTYLE, style);
            EXPECT_NE(Repaint(chart).At(2, 2), kWhite) << style;
        }
    };
    showAll();
    const int objects = CountGdiObjects();
    showAll();
    EXPECT_EQ(CountGdiObjects(), objects);
}

}  // namespace
}  // namespace qg::test
