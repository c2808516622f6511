// What the graph and the scientific graph write into the cells of a text export.
#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "export/ExportFixture.h"

namespace qg::test {
namespace {

// Exports charts through the dialog to the clipboard and compares the whole text, separators and
// line ends included. Export gives every chart the same title, letter labels and one decimal, so
// the expected strings differ only through data, settings and the buttons clicked. The dates are
// day numbers: 36532 is 7 January 2000, and the half is noon.
constexpr double kNoonOf7January2000 = 36532.5;

// Makes one-letter labels in character order: 'x' and 2 give "x" and "y".
std::vector<std::string> Letters(char first, int count) {
    std::vector<std::string> letters;
    for (int i = 0; i < count; ++i) {
        letters.emplace_back(1, static_cast<char>(first + i));
    }
    return letters;
}

class GraphTextExport : public ExportFixture {
protected:
    // Builds the chart and exports it, after clicking these buttons of the dialog.
    static std::string Export(Chart& source, std::initializer_list<int> buttons) {
        // The title is needed to find the dialog below. The counts are read from the chart, so its
        // data must be set before this call.
        source.SetText(QGP_szMAINTITLE, "Sales")
            .SetLabels(QGP_szaSUBSETLABELS, Letters('A', source.Get(QGP_nSUBSETS)))
            .SetLabels(QGP_szaPOINTLABELS, Letters('x', source.Get(QGP_nPOINTS)))
            .Set(QGP_nDATAPRECISION, 1);
        EXPECT_TRUE(source.Build());
        // FALSE leaves the dialog open and returns at once; only then can it be found and clicked.
        QGlaunchtextexport(source, FALSE, nullptr);
        const DialogUser dialog = FindDialog("Export... Sales");
        dialog.Click(buttons);
        dialog.Click({IDOK});
        const Bytes block = OnClipboard(CF_TEXT);
        // The clipboard block can be longer than its text, so the string ends at the first zero.
        return {block.begin(), std::ranges::find(block, 0)};
    }

    static std::string Table(Chart& source) { return Export(source, {IDC_DATA_ONLY, IDC_AS_TABLE}); }
};

TEST_F(GraphTextExport, PointNumbersPrecedeTheValuesInEitherOrientation) {
    chart.SetData({{1, 2}, {3, 4}});
    EXPECT_EQ(Export(chart, {IDC_TYPE_2, IDC_AS_TABLE}),
              " \tx\ty\r\nA\t1, 1.0\t2, 2.0\r\nB\t1, 3.0\t2, 4.0\r\n");
    // Orientation 0 reads the same four values point by point, so A gets 1 and 3 instead of 1 and
    // 2.
    EXPECT_EQ(Export(chart.Set(QGP_nDATAORIENTATION, 0), {IDC_TYPE_2, IDC_COMMA}),
              "A,x,1,1.0\r\nA,y,2,3.0\r\nB,x,1,2.0\r\nB,y,2,4.0\r\n");
}

TEST_F(GraphTextExport, APercentStackGoesOutAsShares) {
    // The second point has no total, the third a null value; the last subset is not stacked.
    chart.SetData({{1, 0, -9}, {3, 0, 5}, {7, 8, 9}}).SetDouble(QGP_dNULLDATAVALUE, -9);
    chart.Set({{QGP_nSTACKEDLATERPASS, 0}, {QGP_nCOMPARISONSUBSETS, 1}});
    // In the first point 1 of 1 + 3 is 25%; the 7 does not count. A total of 0 gives 0.0%. The
    // null value stays out of the total, so 5 is 100%, but it is still written as a number, -9.0%.
    const std::string shares = "25.0%\t0.0%\t-9.0%\r\n75.0%\t0.0%\t100.0%\r\n7.0\t8.0\t9.0\r\n";
    for (const int method : {QGPM_AREASTACKEDPERCENT, QGPM_BARSTACKEDPERCENT, QGPM_HORZBARSTACKEDPERCENT}) {
        EXPECT_EQ(Table(chart.Set(QGP_nPLOTTINGMETHOD, method)), shares) << method;
    }

    // Without stacked methods there are no totals, not even those of the run before.
    EXPECT_THAT(Table(chart.Set(QGP_nSTACKEDLATERPASS, 1)), testing::StartsWith("0.0%\t0.0%\t-9.0%\r\n"));

    chart.Set({{QGP_nSTACKEDLATERPASS, 0}, {QGP_nPLOTTINGMETHOD, QGPM_BARSTACKED}});
    EXPECT_THAT(Table(chart), testing::StartsWith("1.0\t0.0\t-9.0\r\n"));
    // Methods set for single subsets give the same shares as one method for the whole chart.
    chart.SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_BARSTACKEDPERCENT, QGPM_BARSTACKEDPERCENT, QGPM_LINE});
    EXPECT_EQ(Table(chart), shares);
}

TEST_F(GraphTextExport, OnlyTheStackedAxisHasShares) {
    chart.SetData({{6, 8}, {1, 1}, {3, 1}}).SetInts(QGP_naMULTIAXESSUBSETS, {1, 2});
    // Working axis 1 is the second axis, with the last two subsets: 1 of 1 + 3 is 25%, 1 of 1 + 1
    // is 50%. The first axis keeps its plain values.
    chart.Set(
        {{QGP_nSTACKEDLATERPASS, 0}, {QGP_nWORKINGAXIS, 1}, {QGP_nPLOTTINGMETHOD, QGPM_BARSTACKEDPERCENT}});
    EXPECT_EQ(Table(chart), "6.0\t8.0\r\n25.0%\t50.0%\r\n75.0%\t50.0%\r\n");
}

TEST_F(GraphTextExport, DatesReplaceTheGraphsPointLabels) {
    // Adding 1.25 days to noon gives 18:00 on the next day.
    chart.SetData({{1, 2}}).SetDoubles(QGP_daXDATA, {kNoonOf7January2000, kNoonOf7January2000 + 1.25});
    chart.Set({{QGP_nDOUBLEXDATA, 1}, {QGP_nDATETIMEMODE, QGSD_FROM1899}});
    EXPECT_EQ(Export(chart, {IDC_AS_TABLE}), " \t1/7/2000 12:00\t1/8/2000 18:00\r\nA\t1.0\t2.0\r\n");
    EXPECT_EQ(Export(chart, {}), "A\t1/7/2000 12:00\t1.0\r\nA\t1/8/2000 18:00\t2.0\r\n");
}

TEST_F(GraphTextExport, AScientificGraphWritesPairsWithTheDateAsX) {
    Chart scientific(host, QGO_SGRAPH);
    scientific.SetData({{2, 1e20F}}).SetData({{1.5F, 3}}, QGP_faXDATA);
    EXPECT_EQ(Export(scientific, {IDC_AS_TABLE, IDC_MAXIMUM_PRECISION}),
              " \tx\ty\r\nA\t1.5, 2\t3, 1e+20\r\n");
    // The nearest float to 1e20 is 100000002004087734272, and a fixed number of decimals writes it
    // out in full.
    EXPECT_EQ(Export(scientific, {IDC_DATA_ONLY}), "1.5\t2.0\r\n3.0\t100000002004087734272.0\r\n");

    // A null X is no date.
    scientific.SetData({{2, 4}}).SetDoubles(QGP_daXDATA, {kNoonOf7January2000, 0});
    scientific.Set({{QGP_nDOUBLEXDATA, 1}, {QGP_nDATETIMEMODE, QGSD_FROM1899}});
    EXPECT_EQ(Export(scientific, {}), "A\tx\t1/7/2000 12:00\t2.0\r\nA\ty\t0.0\t4.0\r\n");
}

}  // namespace
}  // namespace qg::test
