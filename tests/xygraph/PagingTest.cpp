// The scroll bars of the x/y charts, and the pages that they stand for.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {
namespace {

// The last position and the present one.
using Bar = std::array<int, 2>;
// Windows hides a scroll bar whose range is empty, so a last position of 0 means that there is no
// bar.
constexpr Bar kHidden{0, 0};

Bar BarOf(HWND chart, int bar) {
    // Members not named start at zero, so a call that fills in nothing reads as kHidden.
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE | SIF_POS};
    GetScrollInfo(chart, bar, &info);
    return {info.nMax, info.nPos};
}

TEST(Paging, PointBarCoversAllPages) {
    // With pages of 10, 30 points have 30 - 10 + 1 = 21 first points. A bar takes up to 32000
    // positions; 100000 points have 99991 first points, too many even in steps of 3, so the step
    // is 4. First point 4003 then lies at (4003 - 1) / 4 + 1 = 1001 and is not rounded to its
    // step. Starting at the last point applies only while the first point is still 1.
    const struct {
        int points, first, startAtLast, step;
        Bar bar;
        int firstAfterBuild;
    } cases[] = {
        {30, 1, 0, 1, {21, 1}, 1},
        {30, 5, 1, 1, {21, 5}, 5},
        {30, 1, 1, 1, {21, 21}, 21},
        {30, 99, 0, 1, {21, 21}, 21},
        {32009, 1, 0, 1, {32000, 1}, 1},
        {100000, 4003, 0, 4, {24999, 1001}, 4003},
        {100000, 1, 1, 4, {24999, 24999}, 99991},
    };
    Host host;
    for (const auto& c : cases) {
        Chart chart(host, QGO_GRAPH);
        chart.Set({{QGP_nPOINTS, c.points}, {QGP_nPOINTSTOGRAPH, 10}});
        ASSERT_TRUE(chart.Set({{QGP_nFIRSTPOINT, c.first}, {QGP_nSTARTATLASTPOINT, c.startAtLast}}).Build());
        EXPECT_EQ(chart.Get(QGP_nPOINTSCROLLSTEP), c.step);
        EXPECT_EQ(chart.Get(QGP_nPOINTSCROLLPOSITIONS), c.bar[0]);
        EXPECT_EQ(BarOf(chart, SB_HORZ), c.bar);
        // No paging by subsets is set, so the other bar stays hidden.
        EXPECT_EQ(BarOf(chart, SB_VERT), kHidden);
        EXPECT_EQ(chart.Get(QGP_nFIRSTPOINT), c.firstAfterBuild);
    }
}

TEST(Paging, SelectedSubsetsStayWhileTheOthersScroll) {
    Host host;
    Chart chart(host, QGO_GRAPH);
    chart.Set({{QGP_nSUBSETS, 7},
               {QGP_nCOMPARISONSUBSETS, 1},
               {QGP_nSUBSETSTOGRAPH, 2},
               {QGP_nCURRENTSCROLLROW, 2}});
    chart.SetInts(QGP_naRANDOMSUBSETSTOGRAPH, {2})
        .SetLabels(QGP_szaSUBSETLABELS, {"a", "b", "c", "d", "e", "f", "g"});
    ASSERT_TRUE(chart.Build());
    // Without the selected c and the comparison subset g, five subsets scroll in pages of two,
    // which makes 5 - 2 + 1 = 4 positions.
    EXPECT_EQ(BarOf(chart, SB_VERT), (Bar{4, 2}));

    std::vector<std::string> listed = ReadDrawing(chart).Strings();
    // Titles and numbers sort before "a", so this leaves just the subset labels.
    std::erase_if(listed, [](const std::string& text) { return text < "a" || text > "g"; });
    // Row 2 of a, b, d, e, f shows b and d; the selected c follows them.
    EXPECT_EQ(listed, (std::vector<std::string>{"b", "d", "c"}));

    // Horizontal bars swap the axes, and the subsets' scroll bar moves with them.
    ASSERT_EQ(QGreinitialize(chart.Set(QGP_nPLOTTINGMETHOD, QGPM_HORIZONTALBAR)), 1);
    EXPECT_EQ(BarOf(chart, SB_HORZ), (Bar{4, 2}));
    EXPECT_EQ(BarOf(chart, SB_VERT), kHidden);
}

TEST(Paging, BarsShowWhereAZoomWindowLies) {
    // The position is the share of the free travel on a scale of 30000. A window from 120 to 140
    // in 100 to 200 has travelled 20 of 80, which gives 7500. The vertical bar counts from the top
    // and gives 22500. Positions start at 1, and a window reaching past the data stops at the end.
    const struct {
        double from, to;
        int horizontal, vertical;
    } cases[] = {{120, 140, 7500, 22500}, {100, 150, 1, 30000}, {190, 240, 30000, 1}, {100, 200, 1, 1}};
    Host host;
    for (const auto& c : cases) {
        Chart chart(host, QGO_SGRAPH);
        chart.SetData({{100, 200}}).SetData({{100, 200}}, QGP_faXDATA);
        chart.Set({{QGP_nXRANGEMARGIN, 0}, {QGP_nSCROLLINGHORZZOOM, 1}, {QGP_nSCROLLINGVERTZOOM, 1}});
        chart.SetDouble(QGP_dZOOMMINX, c.from).SetDouble(QGP_dZOOMMAXX, c.to);
        chart.SetDouble(QGP_dZOOMMINY, c.from).SetDouble(QGP_dZOOMMAXY, c.to);
        ASSERT_EQ(QGreinitialize(chart.Set(QGP_nZOOMED, 1)), 1);
        EXPECT_EQ(BarOf(chart, SB_HORZ), (Bar{30000, c.horizontal}));
        EXPECT_EQ(BarOf(chart, SB_VERT), (Bar{30000, c.vertical}));

        // Leaving the zoom must hide both bars even through the lighter call that reinitializes
        // the customizations.
        ASSERT_EQ(QGreinitializecustoms(chart.Set(QGP_nZOOMED, 0)), 1);
        EXPECT_EQ(BarOf(chart, SB_HORZ), kHidden);
        EXPECT_EQ(BarOf(chart, SB_VERT), kHidden);
    }
}

}  // namespace
}  // namespace qg::test
