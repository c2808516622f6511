// Creating, re-creating, resetting and destroying charts, and what an unknown handle gets.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "support/Chart.h"
#include "support/DebugLog.h"

namespace qg::test {
namespace {

// Calls the library's exported functions on raw handles to pin down what creating, re-creating,
// resetting and destroying a chart return. A chart made without a parent gets a small number as
// its handle, and one made in a Host gets a real window. Where a DebugLog is open, the test also
// checks which diagnostic codes the calls leave. The numbers are given out from 1 upwards, so a
// test that left a windowless chart alive would upset the exact numbers expected of a later one.
constexpr RECT kRect{0, 0, 400, 300};

HWND Windowless(int type = QGO_PIECHART) {
    return QGcreate(type, 0, &kRect, nullptr, 1);
}

// Turns a handle back into a plain number, either to compare it or to pass it to QGcreate where a
// chart type would stand, which asks for a re-creation.
UINT_PTR Number(HWND handle) {
    return reinterpret_cast<UINT_PTR>(handle);
}

TEST(LifeCycle, EachKindGetsItsWindowClassAndHelpContext) {
    const struct {
        int type;
        const char* windowClass;
        int helpContext;
    } kinds[] = {{300, "QGGraphClass", 10},
                 {302, "QGPieClass", 220},
                 {304, "QGSGraphClass", 130},
                 {308, "QGPGraphClass", 130},
                 {312, "QGPGraphClass", 400}};
    const Host host;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        const HWND chart = QGcreate(kind.type, 0, &kRect, host.Window(), 77);
        char windowClass[32] = "";
        GetClassNameA(chart, windowClass, sizeof windowClass);
        EXPECT_STREQ(windowClass, kind.windowClass);
        EXPECT_EQ(GetDlgItem(host.Window(), 77), chart);
        EXPECT_EQ(QGnget(chart, QGP_nOBJECTTYPE), kind.type);
        EXPECT_EQ(QGgethelpcontext(chart), kind.helpContext);

        EXPECT_EQ(QGdestroy(chart), 1);
        EXPECT_FALSE(IsWindow(chart));
        // The handle is no longer known, so the answer falls back to 0, the same as for a null
        // handle below.
        EXPECT_EQ(QGgethelpcontext(chart), 0);
    }
    const Chart windowless(QGO_GRAPH);
    QGreinitialize(windowless);
    EXPECT_EQ(QGgethelpcontext(nullptr), 0);
}

TEST(LifeCycle, BadArgumentsCreateNothing) {
    DebugLog log;
    EXPECT_FALSE(QGcreate(QGO_GRAPH, 0, nullptr, nullptr, 1));
    EXPECT_FALSE(QGcreate(QGO_GRAPH, 0, &kRect, nullptr, 0));
    EXPECT_FALSE(QGcreate(301, 0, &kRect, nullptr, 1));
    QGDebugOutput(12345);
    // Four calls are made but three codes are expected, so at least one of them leaves nothing in
    // the log.
    EXPECT_EQ(log.Take(), (std::vector{50014, 50014, 50015}));
}

TEST(LifeCycle, WindowlessHandlesAreTheLowestFreeNumbersButNeverAnObjectType) {
    std::vector<HWND> charts;
    std::set<UINT_PTR> numbers;
    // The count has to carry the numbers past 312, the highest chart type, or the skipping would
    // not be tried in full.
    for (int i = 0; i < 310; ++i) {
        charts.push_back(Windowless());
        numbers.insert(Number(charts.back()));
    }
    EXPECT_EQ(numbers.size(), 310u);
    EXPECT_EQ(*numbers.begin(), 1u);
    // 310 charts fill 1 to 315 with five numbers left out: 300, 302, 304, 308 and 312. QGcreate
    // takes a type or an existing handle in the same argument, so a handle equal to a type would
    // be ambiguous.
    EXPECT_EQ(*numbers.rbegin(), 315u);
    for (const int type : kAllChartTypes) {
        EXPECT_FALSE(numbers.contains(type));
    }

    QGdestroy(charts[40]);
    QGdestroy(charts[6]);
    // Index 6 held number 7 and index 40 held number 41. The lower one must come back first. The
    // two new charts need no variables, because the old entries hold the same numbers and the loop
    // below destroys them.
    EXPECT_EQ(Number(Windowless()), 7u);
    EXPECT_EQ(Number(Windowless()), 41u);
    for (const HWND chart : charts) {
        EXPECT_EQ(QGdestroy(chart), 1);
    }
}

TEST(LifeCycle, RecreationKeepsThePropertiesUnderANewHandle) {
    const Host host;
    const HWND first = Windowless(QGO_GRAPH);
    QGszset(first, QGP_szMAINTITLE, "Kept");
    const HWND second = QGcreate(Number(first), WS_VISIBLE, &kRect, host.Window(), 5);
    // The first re-creation turned a number into a window; this one goes from window to window, so
    // the old window must disappear as well.
    const HWND third = QGcreate(Number(second), WS_VISIBLE, &kRect, host.Window(), 6);

    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(QGnget(first, QGP_nOBJECTTYPE), -1);
    EXPECT_EQ(QGnget(second, QGP_nOBJECTTYPE), -1);
    EXPECT_EQ(GetDlgCtrlID(third), 6);
    char title[256] = "";
    QGszget(third, QGP_szMAINTITLE, title);
    EXPECT_STREQ(title, "Kept");

    // A failed re-creation is the end of the chart.
    EXPECT_FALSE(QGcreate(Number(third), 0, &kRect, second, 7));
    // The parent offered above was the window of second, which had already gone, so nothing could
    // be created in it. The 0 shows that third had been given up by then.
    EXPECT_EQ(QGdestroy(third), 0);
}

TEST(LifeCycle, ChartOutlivesItsParent) {
    HWND chart = nullptr;
    {
        const Host host;
        chart = QGcreate(QGO_GRAPH, WS_VISIBLE, &kRect, host.Window(), 1);
    }
    // The host's end takes the child window with it, but the chart behind the handle lives on. It
    // still builds images and has to be destroyed explicitly.
    EXPECT_FALSE(IsWindow(chart));
    EXPECT_EQ(QGresetimage(chart, 400, 300), 1);
    EXPECT_EQ(QGdestroy(chart), 1);
}

TEST(LifeCycle, UnknownHandleGetsTheFailureValueAndADiagnostic) {
    const auto chart = reinterpret_cast<HWND>(31000);
    const SIZE size{400, 300};
    const POINT point{};
    HGLOBAL block = nullptr;
    DWORD length = 0;
    // Wrapping every call as a function that returns INT_PTR lets one table hold ints and handles
    // alike. The pointers passed are valid, so that the handle is what is wrong.
    const std::pair<std::function<INT_PTR()>, int> calls[] = {
        {[&] { return QGdestroy(chart); }, 0},
        {[&] { return QGreinitialize(chart); }, 0},
        {[&] { return QGresetimageEx(chart, 400, 300, 0, 0); }, 0},
        {[&] { return QGpartialresetimage(chart, 0, 1); }, 0},
        {[&] { return reinterpret_cast<INT_PTR>(QGgetmeta(chart)); }, 0},
        {[&] { return QGgethotspot(chart, 0, 0); }, 0},
        {[&] { return QGlaunchcustomize(chart); }, -1},
        {[&] { return QGlaunchcustomizeEx(chart, QGP_nALLOWFONTPAGE); }, -1},
        {[&] { return QGlaunchcolordialog(chart); }, -1},
        {[&] { return QGlaunchfontdialog(chart); }, -1},
        {[&] { return QGlaunchexport(chart); }, 0},
        {[&] { return QGlaunchpopupmenu(chart, &point); }, 0},
        {[&] { return QGcopypngtohglobal(chart, &size, &block); }, 0},
        {[&] { return QGstore(chart, &block, &length); }, 0},
        {[&] { return QGserializetofile(chart, "never.bin"); }, 0},
    };
    DebugLog log;
    for (const auto& [call, failure] : calls) {
        EXPECT_EQ(call(), failure);
        // Taking the log after each call proves that every row leaves exactly one code, not merely
        // that the total is right.
        EXPECT_EQ(log.Take(), std::vector{50009});
    }
    EXPECT_EQ(QGsavetofile(chart, "never.bin"), 0);
    EXPECT_EQ(QGreset(chart), 0);
    EXPECT_EQ(log.Take(), (std::vector{50009, 50015}));
}

TEST(LifeCycle, FetchingTheImageCatchesUpUnlessTheHostSwitchedThatOff) {
    Chart chart(QGO_GRAPH);
    DebugLog log;
    chart.Set(QGP_nSHOWLEGEND, 0);
    const HMETAFILE image = QGgetmeta(chart);
    EXPECT_TRUE(image);
    EXPECT_EQ(QGgetmeta(chart), image);
    // Two fetches, one code: the first brought the image up to date after the change of the
    // legend, and the second returned the same image as it stood.
    EXPECT_EQ(log.Take(), std::vector{50026});

    QGreinitialize(chart);
    QGgetmeta(chart);
    EXPECT_EQ(log.Take(), std::vector{50027});

    chart.Set(QGP_nAUTOREINITIALIZE, 0);
    QGgetmeta(chart);
    // Setting a property is what made the first fetch log above, yet with this one at 0 the fetch
    // stays silent.
    EXPECT_EQ(log.Take(), std::vector<int>{});
}

TEST(LifeCycle, MissingPointersAndWindowsAreRefused) {
    const Chart chart(QGO_GRAPH);
    EXPECT_EQ(QGallocateindmemory(chart), 0);
    EXPECT_EQ(QGbitmapandgradients(chart, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(QGlaunchpopupmenu(chart, nullptr), 0);
    EXPECT_EQ(QGdrawtable(chart, 20, nullptr), 1);
    EXPECT_FALSE(QGfilterdllmsg(nullptr));
    EXPECT_EQ(QGprocessdllidle(), 0);

    const DateTimeRecord leapDayNoon{2, 29, 100, 12};
    // A value that no accepted call here would produce, so it shows that the refused calls wrote
    // nothing.
    double serial = -1.0;
    QGcreateserialdate(&serial, nullptr, QGSD_FROM1899);
    QGcreateserialdate(nullptr, &leapDayNoon, QGSD_FROM1899);
    QGcreateserialdate(&serial, &leapDayNoon, 3);
    QGdecipherserialdate(&serial, nullptr, QGSD_FROM1899);
    EXPECT_EQ(serial, -1.0);
    QGcreateserialdate(&serial, &leapDayNoon, QGSD_FROM1899);
    // The record is month 2, day 29, year 1900 + 100 and hour 12. 1 January 2000 is serial 36526,
    // 29 February is 59 days later, and noon adds a half.
    EXPECT_EQ(serial, 36585.5);
}

}  // namespace
}  // namespace qg::test
