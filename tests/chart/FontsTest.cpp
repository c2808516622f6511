// How wide the chart finds its texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Chart.h"
#include "support/WideDigitFont.h"

namespace qg::test {
namespace {

TEST(WidestSubsetLabel, ADefaultLabelIsMeasuredAsTheTextItShows) {
    // Of 25 subsets, "Subset 17" is the widest in this face, though "Subset 10" has as many letters.
    constexpr int kSubsets = 25;
    const std::string face = WideDigitFace('7');
    ASSERT_FALSE(face.empty());
    std::vector<std::string> defaults;
    for (int subset = 1; subset <= kSubsets; ++subset) {
        defaults.push_back("Subset " + std::to_string(subset));
    }

    // The legend at the right is as wide as its widest label, and the graph ends where it begins.
    const auto graphRight = [&](const std::string& labelFace, bool stored) {
        Host host;
        Chart chart(host, QGO_GRAPH, 1000, 800);
        chart.SetData(std::vector<std::vector<float>>(kSubsets, {1, 2}));
        chart.SetText(QGP_szLABELFONT, labelFace).Set(QGP_nLEGENDLOCATION, QGLL_RIGHT);
        if (stored) {
            chart.SetLabels(QGP_szaSUBSETLABELS, defaults);
        }
        EXPECT_TRUE(chart.Build());
        return chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS).right;
    };
    ASSERT_LT(graphRight(face, true), graphRight("Arial", true));
    EXPECT_EQ(graphRight(face, false), graphRight(face, true));
}

}  // namespace
}  // namespace qg::test
