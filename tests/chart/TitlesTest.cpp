// Where the titles and their parts stand, how they are fitted, and their hot spots.
#include <gmock/gmock.h>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {
namespace {

using testing::FieldsAre;

// At 500 x 500 the base font is 139 by 59, the main title 208 high, and a pixel ten units.
class Titles : public testing::Test {
protected:
    Drawing Draw() {
        EXPECT_TRUE(chart.Build());
        return ReadDrawing(chart);
    }

    Host host;
    Chart chart{host, QGO_GRAPH, 500, 500};
};

TEST_F(Titles, DelimitersSplitALineIntoUpToThreeParts) {
    chart.SetText(QGP_szMAINTITLE, "L|C|R|more").SetText(QGP_szSUBTITLE, "shown|hidden");
    chart.Set({{QGP_nLEFTMARGIN, 100}, {QGP_nRIGHTMARGIN, 200}, {QGP_nCUSTOMMENUDELIMITER, 0}});
    const Drawing drawing = Draw();

    ASSERT_THAT(drawing.Strings(), testing::IsSupersetOf({"L", "C", "R|more", "shown"}));
    EXPECT_THAT(drawing.Find("L")->position, FieldsAre(138, 0));
    EXPECT_THAT(drawing.Find("C")->position, FieldsAre(2500, 0));
    EXPECT_THAT(drawing.Find("R|more")->position, FieldsAre(4722 - 10, 0));
    EXPECT_EQ(drawing.Find("R|more")->alignment & TA_CENTER, UINT{TA_RIGHT});
    EXPECT_THAT(drawing.Find("shown")->position, FieldsAre(138, 208));
    EXPECT_FALSE(drawing.Shows("hidden"));
}

TEST_F(Titles, FurtherLinesKeepTheirRoomButNeedADelimiter) {
    const std::string longLine(600, 'x');
    QGvset(chart, QGP_szaMULTISUBTITLES, ("plain\t|second|\t" + longLine + "|\t").c_str(), 3);
    chart.SetLabels(QGP_szaMULTIBOTTOMTITLES, {"lowest|", "above|"})
        .SetFloat(QGP_fMULTIBOTTOMTITLESCALE, 0.5F);
    const Drawing drawing = Draw();

    EXPECT_FALSE(drawing.Shows("plain"));
    EXPECT_TRUE(drawing.Shows(longLine));
    ASSERT_THAT(drawing.Strings(), testing::IsSupersetOf({"second", "lowest", "above"}));
    EXPECT_EQ(drawing.Find("second")->position.y, 208 + 139 + 139);
    EXPECT_EQ(drawing.Find("lowest")->position.y, 5000 - 69);
    EXPECT_EQ(drawing.Find("above")->position.y, 5000 - 2 * 69);
    EXPECT_GE(chart.GetValue<RECT>(QGP_naGRAPHRECTPIXELS).top, (208 + 4 * 139) / 10);
}

TEST_F(Titles, ALongTitleShrinksInItsBandAndTakesTheSubtitleAlong) {
    const std::string title(255, 'n');
    chart.SetText(QGP_szMAINTITLE, title);
    const Drawing drawing = Draw();

    ASSERT_TRUE(drawing.Shows(title));
    const int height = drawing.Find(title)->font.lfHeight;
    EXPECT_LT(height, 139);
    EXPECT_EQ(drawing.Find(title)->position.y, (208 - height) / 2);
    EXPECT_EQ(drawing.Find("Sub Title")->font.lfHeight, height);
    EXPECT_EQ(drawing.Find("Sub Title")->position.y, 208 + (139 - height) / 2);
}

TEST_F(Titles, OnlyTheMainTitleFaceCarriesACharacterSet) {
    chart.SetText(QGP_szMAINTITLEFONT, "Arial|161").SetText(QGP_szSUBTITLEFONT, "Arial|161");
    const Drawing drawing = Draw();
    EXPECT_STREQ(drawing.Find("Main Title")->font.lfFaceName, "Arial");
    EXPECT_EQ(drawing.Find("Main Title")->font.lfCharSet, GREEK_CHARSET);
    EXPECT_STREQ(drawing.Find("Sub Title")->font.lfFaceName, "Arial|161");
}

TEST(TitleHotSpots, TellTheKindTheLineAndThePart) {
    Host host;
    Chart chart(host, QGO_SGRAPH3D, 500, 500);
    chart.Set({{QGP_nVERTSCROLLBAR, 0}, {QGP_nHORZSCROLLBAR, 0}});
    chart.SetText(QGP_szMAINTITLE, "Left|Centre|Right")
        .SetLabels(QGP_szaMULTIBOTTOMTITLES, {"a|", "||right"});
    chart.SetLabels(QGP_szaMULTISUBTITLES, {"|off|"});
    chart.Set({{QGP_nALLOWTITLEHOTSPOTS, 1}, {QGP_nALLOWMULTIBOTTOMTITLEHOTSPOTS, 1}});
    ASSERT_TRUE(chart.Build());

    const struct {
        int x, y, kind, line, part;
    } cases[] = {{5, 10, QGHS_MAINTITLE, 0, 0},
                 {250, 10, QGHS_MAINTITLE, 0, 1},
                 {490, 10, QGHS_MAINTITLE, 0, 2},
                 {250, 27, QGHS_SUBTITLE, 0, 0},
                 {490, 479, QGHS_MULTIBOTTOMTITLE, 1, 2}};
    for (const auto& c : cases) {
        const HotSpotRecord spot = chart.HotSpotAt(c.x, c.y);
        EXPECT_THAT(std::tuple(spot.kind, spot.data1, spot.data2), FieldsAre(c.kind, c.line, c.part));
    }
    EXPECT_EQ(chart.HotSpotAt(250, 41).kind, QGHS_NONE);
}

}  // namespace
}  // namespace qg::test
