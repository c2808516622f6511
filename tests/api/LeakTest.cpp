// A host that makes and drops charts all day must not grow.
#include <gtest/gtest.h>

#include <array>

#include "support/Chart.h"
#include "support/ObjectCounts.h"
#include "support/PopupMenu.h"

namespace qg::test {
namespace {

// The x86 tests may run under emulation, and the code is the same.
constexpr int kRounds = sizeof(void*) == 8 ? 1000 : 50;
constexpr int kWarmUpRounds = 12;

void LiveAndDie(const Host& host, int type, int round) {
    constexpr SIZE kSize{160, 120};
    Chart chart(host, type, kSize.cx, kSize.cy);
    chart.Set(
        {{QGP_nMEMORYBUFFERING, round % 2}, {QGP_nBITMAPGRADIENTMODE, round % 4 == 0}, {QGP_nQUICKSTYLE, 1}});
    // Wine takes a tenth of a second to load the turned fonts of the 3-D axes.
    if (type == QGO_SGRAPH3D && round % 10 != 0) {
        chart.Set({{QGP_nSHOWXAXIS, QGAS_GRID}, {QGP_nSHOWYAXIS, QGAS_GRID}, {QGP_nSHOWZAXIS, QGAS_GRID}});
    }
    ASSERT_TRUE(chart.Build());
    UpdateWindow(chart);
    // The menus are made only when the popup opens.
    if (round % 10 == 5) {
        ASSERT_FALSE(ReadPopupMenu(chart).children.empty());
    }
    const auto toFile = std::array{QGcopymetatofile, QGcopybitmaptofile, QGcopyjpegtofile, QGcopypngtofile};
    constexpr SIZE kMetafileSize{4000, 3000};
    const int format = round / 3 % 4;
    ASSERT_TRUE(toFile[format](chart, format == 0 ? &kMetafileSize : &kSize, "leak.tmp"));
}

using Leaks = testing::TestWithParam<int>;

TEST_P(Leaks, CreateBuildPaintExportAndDestroyLeaveNothingBehind) {
    Host host(200, 200);
    const auto run = [&](int rounds) {
        for (int round = 0; round < rounds && !HasFatalFailure(); ++round) {
            LiveAndDie(host, GetParam(), round);
        }
        PumpMessages();
    };
    run(kWarmUpRounds);
    const int gdiObjects = CountGdiObjects();
    const int menus = CountMenus();
    const int heapBlocks = CountHeapBlocks();

    run(kRounds);
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
    EXPECT_EQ(CountMenus(), menus);
    // The system's caches come and go, but a block lost by any of the four formats would show.
    EXPECT_LT(CountHeapBlocks(), heapBlocks + kRounds / 5);
    DeleteFileA("leak.tmp");
}

INSTANTIATE_TEST_SUITE_P(Kinds, Leaks, testing::ValuesIn(kAllChartTypes), testing::PrintToStringParamName());

}  // namespace
}  // namespace qg::test
