// How wide the chart finds its texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/Chart.h"
#include "support/WideDigitFont.h"

namespace qg::test {
namespace {

// The texts that a chart shows for labels it was not given: the prefix and the number, from 1.
std::vector<std::string> NumberedLabels(const std::string& prefix, int count) {
    std::vector<std::string> labels;
    for (int number = 1; number <= count; ++number) {
        labels.push_back(prefix + std::to_string(number));
    }
    return labels;
}

TEST(WidestSubsetLabel, ADefaultLabelIsMeasuredAsTheTextItShows) {
    // Of 25 subsets, "Subset 17" is the widest in this face, though "Subset 10" has as many letters.
    constexpr int kSubsets = 25;
    const std::string face = WideDigitFace('7');
    ASSERT_FALSE(face.empty());
    const std::vector<std::string> defaults = NumberedLabels("Subset ", kSubsets);

    // The legend at the right is as wide as its widest label, and the graph ends where it begins. The legend
    // may list some subsets alone, each of them any number of times.
    const auto graphRight = [&](const std::string& labelFace, bool stored, const std::vector<int>& listed) {
        Host host;
        Chart chart(host, QGO_GRAPH, 1000, 800);
        chart.SetData(std::vector<std::vector<float>>(kSubsets, {1, 2}));
        chart.SetText(QGP_szLABELFONT, labelFace).Set(QGP_nLEGENDLOCATION, QGLL_RIGHT);
        if (stored) {
            chart.SetLabels(QGP_szaSUBSETLABELS, defaults);
        }
        chart.SetInts(QGP_naSUBSETSINLEGEND, listed);
        EXPECT_TRUE(chart.Build());
        return chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS).right;
    };
    ASSERT_LT(graphRight(face, true, {}), graphRight("Arial", true, {}));
    EXPECT_EQ(graphRight(face, false, {}), graphRight(face, true, {}));

    const std::vector<int> listed{9, 16, 9, 3};  // "Subset 17" among them
    ASSERT_LT(graphRight(face, true, listed), graphRight(face, true, {9, 3}));
    EXPECT_EQ(graphRight(face, false, listed), graphRight(face, true, listed));
}

TEST(WidestPointLabel, ADefaultLabelIsMeasuredAsTheTextItShows) {
    // Of 25 points, "17" is the widest label in this face, though "10" has as many digits.
    constexpr int kPoints = 25;
    const std::string face = WideDigitFace('7');
    ASSERT_FALSE(face.empty());
    const std::vector<std::string> defaults = NumberedLabels("", kPoints);

    // Turned point labels take room under the graph by their widest text, whether the host stored none of the
    // texts shown, some or all.
    const auto graph = [&](const std::string& labelFace, int stored) {
        Host host;
        Chart chart(host, QGO_GRAPH, 1000, 800);
        chart.SetData({std::vector<float>(kPoints, 1), std::vector<float>(kPoints, 2)});
        chart.SetText(QGP_szLABELFONT, labelFace).Set(QGP_nPOINTLABELORIENTATION, QGLO_VERTICAL);
        if (stored > 0) {
            chart.SetLabels(QGP_szaPOINTLABELS, {defaults.begin(), defaults.begin() + stored});
        }
        EXPECT_TRUE(chart.Build());
        return chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS).bottom;
    };
    const int all = graph(face, kPoints);
    ASSERT_NE(all, graph("Arial", kPoints));
    for (const int stored : {0, 3}) {
        EXPECT_EQ(graph(face, stored), all) << stored;
    }
}

// Charts ask for fonts of a given height and width; Windows scales such a font's letters by the width over
// the face's average character width. The fonts that stand in for the common faces must do the same, or every
// picture comes out narrower than on Windows. The expected widths add up the faces' published advances.
TEST(StandInFonts, GiveTheWidthsOfWindows) {
    constexpr int kEm = 200;  // pixels
    constexpr int kUnitsPerEm = 2048;
    struct Face {
        const char* name;
        int advances;      // of "Revenue in 2025", in font units
        int averageWidth;  // of a character, in font units
    };
    for (const Face face : {Face{"Arial", 15486, 904}, Face{"Times New Roman", 13878, 821}}) {
        const double natural = 1.0 * face.advances * kEm / kUnitsPerEm;
        const int average = face.averageWidth * kEm / kUnitsPerEm;
        for (const int width : {0, 85}) {
            SCOPED_TRACE(testing::Message() << face.name << ", width " << width);
            LOGFONTA description{.lfHeight = -kEm, .lfWidth = width};
            strcpy(description.lfFaceName, face.name);
            const HFONT font = CreateFontIndirectA(&description);
            const HDC dc = CreateCompatibleDC(nullptr);
            const HGDIOBJ old = SelectObject(dc, font);
            SIZE extent{};
            GetTextExtentPoint32A(dc, "Revenue in 2025", 15, &extent);
            SelectObject(dc, old);
            DeleteDC(dc);
            DeleteObject(font);
            const double expected = width == 0 ? natural : natural * width / average;
            EXPECT_NEAR(extent.cx, expected, expected * 0.015);
        }
    }
}

}  // namespace
}  // namespace qg::test
