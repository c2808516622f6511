// Linear and logarithmic axes: their numbers, grid lines and titles, and the host's say in them.
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <set>

#include "axes/AxisFixture.h"

namespace qg::test {
namespace {

using NumericAxis = AxisTest;

// The straight lines of the grid's colour that are longer than a tick.
std::vector<RECT> GridLines(const Drawing& drawing, bool vertical) {
    constexpr int kLongerThanATick = 400;
    std::vector<RECT> lines;
    // Lines of the same colour also serve as ticks and rulers, so colour alone does not tell a
    // grid line; the length and point count tested below do that.
    for (const DrawnShape& shape : drawing.Stroked(ShapeKind::Polyline, kGridColor)) {
        const POINT from = shape.points.front();
        const POINT to = shape.points.back();
        // Only the two ends are read, and the smaller coordinate goes first, so a line drawn right
        // to left or bottom to top gives the same rectangle. The result keeps the order of
        // drawing; nothing here sorts it.
        const RECT line{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                        std::max(from.y, to.y)};
        // The length counts along the wanted direction alone: a horizontal line has a height of 0
        // and so drops out when vertical lines are asked for. The limit on points leaves out long
        // curves and closed outlines in the grid's colour.
        if ((vertical ? line.bottom - line.top : line.right - line.left) > kLongerThanATick &&
            shape.points.size() <= 3)
            lines.push_back(line);
    }
    return lines;
}

TEST_F(NumericAxis, NumbersAndGridLinesStandAtTheirValues) {
    for (const int inFront : {0, 1}) {
        // X starts half a unit off a whole number, so the numbers prove to stand at multiples of
        // the step, 2 and 4, and not at steps counted from the left edge, which would give 0.5,
        // 2.5 and 4.5.
        scientific.RangeY(0, 100).StepsY(25, 5).RangeX(0.5, 4.5).StepsX(2, 1).Set(QGP_nGRIDINFRONT, inFront);
        EXPECT_EQ(scientific.Texts(kYColor), (Strings{"0", "25", "50", "75", "100"}));
        EXPECT_EQ(scientific.Texts(kXColor), (Strings{"2", "4"}));

        const Drawing drawing = scientific.Drawn();
        const RECT box = scientific.Graph();
        const std::vector<RECT> across = GridLines(drawing, false);
        // Of the five numbered values, 0 and 100 lie on the edges of the graph, which leaves lines
        // at 25, 50 and 75.
        ASSERT_EQ(across.size(), 3u) << "none on the frame";
        // The lines come from the bottom up, so the first one is 25, a quarter of the height above
        // the bottom. Y grows downwards, hence the subtraction.
        EXPECT_NEAR(across[0].top, box.bottom - (box.bottom - box.top) / 4, kNear);
        const DrawnText number = TextOf(drawing, "25");
        // The position is the top of the number, so half its height further down is its middle,
        // which has to meet the grid line.
        EXPECT_NEAR(number.position.y + number.font.lfHeight / 2, across[0].top, 1);
        EXPECT_LT(number.position.x, box.left);
        // The value 2 lies (2 - 0.5) / (4.5 - 0.5) = 3/8 of the way across.
        EXPECT_NEAR(TextOf(drawing, "2").position.x, box.left + (box.right - box.left) * 3 / 8, kNear);
        EXPECT_EQ(GridLines(drawing, true).size(), 2u);
    }
}

TEST_F(NumericAxis, StyleAndGridSwitchesChooseWhatIsDrawn) {
    // With steps of 50 from 0 to 100 there are three numbers but a single grid line inside the
    // frame, at 50. Extended ticks bring the count to three, because the values on the edges get
    // long lines as well; they do so in the row with Y grid lines and not in the one with X grid
    // lines.
    const struct {
        int style, gridLines, extendTicks;
        size_t numbers, lines;
        bool title;
    } cases[] = {{QGAS_ALL, QGGL_XAXIS, 1, 3, 0, true},  {QGAS_ALL, QGGL_YAXIS, 1, 3, 3, true},
                 {QGAS_TITLE, QGGL_BOTH, 0, 0, 1, true}, {QGAS_NUMBERS, QGGL_BOTH, 0, 3, 1, false},
                 {QGAS_GRID, QGGL_BOTH, 0, 0, 1, false}, {QGAS_TITLEONLY, QGGL_BOTH, 0, 0, 0, true},
                 {QGAS_NONE, QGGL_BOTH, 0, 0, 0, false}, {QGAS_NUMBERSONLY, QGGL_BOTH, 0, 3, 0, true}};
    graph.RangeY(0, 100).StepsY(50, 25).SetText(QGP_szYAXISLABEL, "Title");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.style);
        graph.Set({{QGP_nSHOWYAXIS, row.style},
                   {QGP_nGRIDLINECONTROL, row.gridLines},
                   {QGP_nEXTENDYTICKS, row.extendTicks}});
        // The flag adds as 0 or 1, since the title is written in the same colour as the numbers:
        // the first row expects 3 + 1 = 4 texts.
        EXPECT_EQ(graph.Texts(kYColor).size(), row.numbers + row.title);
        EXPECT_EQ(graph.Drawn().Shows("Title"), row.title);
        EXPECT_EQ(GridLines(graph.Drawn(), false).size(), row.lines);
    }
}

TEST_F(NumericAxis, AutomaticStepsAreReadThroughTheManualOnes) {
    ASSERT_TRUE(scientific.RangeY(0, 1).RangeX(0, 2000).Build());
    // Reading the manual step after the build gives the step the chart settled on, here a tenth of
    // the range with five minor steps in it.
    EXPECT_DOUBLE_EQ(scientific.GetDouble(QGP_dMANUALYAXISTICK), 0.1);
    EXPECT_DOUBLE_EQ(scientific.GetDouble(QGP_dMANUALYAXISLINE), 0.02);
    EXPECT_DOUBLE_EQ(scientific.GetDouble(QGP_dMANUALXAXISTICK), 250) << "100 would put the ticks too close";
    // A step of 0.1 needs one decimal, and every number gets it, zero included.
    EXPECT_EQ(scientific.Texts(kYColor).front(), "0.0");
}

// Steps below one unit move to binary fractions: eighths, quarters and halves keep their minors apart,
// finer steps become 1/32 with half of it between ticks.
TEST_F(NumericAxis, FractionalNumbersStepInBinaryFractions) {
    // The first two rows have four minor steps to a tick, 0.125 / 0.03125 and 0.5 / 0.125; the
    // last has two. All these values are exact in binary.
    const struct {
        double max, tick, line;
    } cases[] = {{1, 0.125, 0.03125}, {5, 0.5, 0.125}, {0.1, 0.03125, 0.015625}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.max);
        ASSERT_TRUE(scientific.RangeY(0, row.max).RangeX(0, 2000).Set(QGP_nDECADEGRIDY, 1).Build());
        EXPECT_DOUBLE_EQ(scientific.GetDouble(QGP_dMANUALYAXISTICK), row.tick);
        EXPECT_DOUBLE_EQ(scientific.GetDouble(QGP_dMANUALYAXISLINE), row.line);
    }

    // A manual tenth becomes an eighth too: nine numbers from 0 to 1 where tenths give eleven.
    scientific.RangeY(0, 1).StepsY(0.1, 0.02);
    // The manual steps set above stay as they are in both rounds; only the switch for fractions
    // changes, so it alone accounts for the different counts.
    for (const auto& [fractions, numbers] : {std::pair{0, 11U}, {1, 9U}}) {
        ASSERT_TRUE(scientific.Set(QGP_nDECADEGRIDY, fractions).Build());
        EXPECT_EQ(scientific.Texts(kYColor).size(), numbers) << fractions;
    }
}

TEST_F(NumericAxis, NumbersWearTheHostsDress) {
    // The bars part the text into prefix, number format and suffix. The comma asks for thousands
    // separators and ".0" for one decimal, so 2000 becomes "$2,000.0%s". The "%s" has to come out
    // as it was given, which shows that the host's text is not run through a printf format.
    graph.RangeY(0, 4000).StepsY(2000, 500).SetText(QGP_szYNUMBERTEXT, "$|,.0|%s");
    EXPECT_EQ(graph.Texts(kYColor), (Strings{"$0.0%s", "$2,000.0%s", "$4,000.0%s"}));
    // Thirty-five zeros ask for far more decimals than a number gets; it is written with nine.
    graph.SetText(QGP_szYNUMBERTEXT, '|' + std::string(35, '0') + '|');
    EXPECT_EQ(graph.Texts(kYColor).front(), "0.000000000");
    // The format is cleared first, as it would otherwise still dress the numbers. With a power of
    // 3, 2000 is shown as 2K, and negating gives it a minus sign, while zero stays a plain "0".
    graph.SetText(QGP_szYNUMBERTEXT, "").Set({{QGP_nMANUALYPOWEROFTEN, 3}, {QGP_nNEGATEYNUMBERS, 1}});
    EXPECT_EQ(graph.Texts(kYColor), (Strings{"0", "-2K", "-4K"}));

    // The step of 0.1 turns into 1/8, so the values are 1, 1.125 and 1.25; the next, 1.375, lies
    // beyond 1.3. They are written as whole numbers with a fraction.
    scientific.RangeY(1, 1.3).StepsY(0.1, 0.1).Set(QGP_nDECADEGRIDY, 1);
    EXPECT_EQ(scientific.Texts(kYColor), (Strings{"1", "1 1/8", "1 1/4"}));
    // Station numbers put the hundreds before the plus and two digits after it: 1250 becomes
    // "12+50" and 0 becomes "0+00". The next step, 2500, is out of range.
    scientific.RangeX(0, 1500).StepsX(1250, 250).Set(
        {{QGP_nSTATIONNUMBERS, 1}, {QGP_nPOINTLABELORIENTATIONALT, 1}});
    EXPECT_EQ(scientific.Texts(kXColor), (Strings{"0+00", "12+50"}));
}

TEST_F(NumericAxis, AScalePercentNumbersOnlyThePartWithData) {
    // The multiples of 40 between 10 and 90 are 40 and 80. Whatever room the scale percent adds
    // beyond the data has to stay without numbers.
    graph.RangeY(10, 90).StepsY(40, 20).Set({{QGP_nYSCALEPERCENT, 25}, {QGP_nNEGATEYNUMBERS, 1}});
    EXPECT_EQ(graph.Texts(kYColor), (Strings{"-40", "-80"}));
}

TEST_F(NumericAxis, LogarithmicAxesCountDecades) {
    // Y begins inside a decade and ends on one, so its numbers start at 1. X, from 2 to 50, covers
    // log10(25), about 1.4 decades, which is short enough for the multiples 2, 4, 6 and 8 to be
    // numbered too.
    scientific.RangeY(0.5, 1000).RangeX(2, 50);
    scientific.Set(
        {{QGP_nYAXISSCALECONTROL, QGAC_LOG}, {QGP_nXAXISSCALECONTROL, QGAC_LOG}, {QGP_nLOGOPTION, 0}});
    EXPECT_EQ(scientific.Texts(kYColor), (Strings{"1", "10", "100", "1000"}));
    EXPECT_EQ(scientific.Texts(kXColor), (Strings{"2", "4", "6", "8", "10", "20", "40"}));
    // Less than two whole decades apart counts the even multiples, across two decades too.
    EXPECT_EQ(scientific.RangeX(5, 20).Texts(kXColor), (Strings{"6", "8", "10", "20"}));
    // Within a decade the steps become fractions of a multiple.
    EXPECT_EQ(scientific.RangeX(2, 3).Texts(kXColor), (Strings{"2.0", "2.2", "2.4", "2.6", "2.8", "3.0"}));
    scientific.RangeX(2, 50);
    // The decades starting at 1, 10 and 100 have nine lines each. The other six are 0.5, 0.6, 0.7,
    // 0.8 and 0.9 below them and 1000 at the top; unlike on the linear axis above, the edges count
    // here.
    EXPECT_EQ(GridLines(scientific.Drawn(), false).size(), 6u + 3 * 9);
    const RECT box = scientific.Graph();
    EXPECT_NEAR(TextOf(scientific.Drawn(), "20").position.x,
                box.left + (box.right - box.left) / std::log10(25), kNear);

    // At the left edge the pieces are written from right to left.
    scientific.RangeY(1, 100)
        .Set({{QGP_nLOGOPTION, 1}, {QGP_nMINLOGLABELSPACING, 2}})
        .SetText(QGP_szYNUMBERTEXT, "<||>");
    // Each power of ten is three texts: the suffix, the exponent, and the prefix together with the
    // base. The numbers themselves still run upwards, with exponents 0, 1 and 2 for 1, 10 and 100.
    EXPECT_EQ(scientific.Texts(kYColor), (Strings{">", "0", "<10", ">", "1", "<10", ">", "2", "<10"}));
    // With these options only the decades 1, 10 and 100 get a line, not the multiples between
    // them.
    EXPECT_EQ(GridLines(scientific.Drawn(), false).size(), 3u);
}

// On a range of less than a decade every value is numbered. With the grid in front its grid line, in the
// thick pen of minor lines, runs on to the end of the tick that points to its number, as on a linear axis.
TEST_F(NumericAxis, LogarithmicGridLinesReachTheTicksOfTheirNumbers) {
    scientific.RangeY(2, 5).Set({{QGP_nYAXISSCALECONTROL, QGAC_LOG},
                                 {QGP_nGRIDLINECONTROL, QGGL_YAXIS},
                                 {QGP_nGRIDSTYLE, QGGS_ONEPIXEL},
                                 {QGP_nGRIDPENSTYLE, QGGS_THICK},
                                 {QGP_nLOGOPTION, 0},
                                 {QGP_nGRIDINFRONT, 1}});
    // The line has to reach beyond the graph for both kinds of tick marks, not just for those that
    // stand outside it.
    for (const int marks : {QGTM_INSIDE, QGTM_OUTSIDE}) {
        SCOPED_TRACE(marks);
        scientific.Set(QGP_nYAXISTICKMARKS, marks);
        EXPECT_EQ(scientific.Texts(kYColor), (Strings{"2", "3", "4", "5"}));
        const RECT box = scientific.Graph();
        const std::vector<RECT> lines = GridLines(scientific.Drawn(), false);
        // One line for each number, with 2 and 5 on the edges of the graph included.
        ASSERT_EQ(lines.size(), 4u);
        for (const RECT& line : lines) {
            // A line that stopped at the edge of the graph would start within the tolerance of it,
            // so starting further left shows that it covers the tick.
            EXPECT_LT(line.left, box.left - kNear) << "at " << line.top;
            EXPECT_NEAR(line.right, box.right, kNear);
        }
    }
}

TEST_F(NumericAxis, TheHostIsOfferedEveryNumberUnderItsAxisOwnName) {
    scientific.RangeY(0, 4000).StepsY(2000, 1000).RangeX(1, 3).StepsX(2, 1);
    scientific.Set({{QGP_nMANUALYPOWEROFTEN, 3},
                    {QGP_nSWAPYAXES, 1},
                    {QGP_nCUSTOMGRIDNUMBERS, 1},
                    {QGP_nCUSTOMGRIDNUMBERSX, 1}});
    // A set, because the same number may be offered more than once for one image; the test asks
    // what is offered and not how often.
    std::set<std::tuple<int, double, std::string>> offers;
    host.onNotification = [&](const Notification& note) {
        if (note.code != QGWN_CUSTOMAXISLABEL)
            return;
        auto label = scientific.GetValue<CustomAxisLabel>(QGP_naCUSTOMAXISLABEL);
        // Recorded before the answer overwrites the text, so the set holds what the chart
        // proposed.
        offers.emplace(label.axisKind, label.value, label.text);
        // The two answers probe the limit of the length: 45 characters for 2000 are taken, 46 for
        // 4000 are turned down, and that number keeps its own text, "4K".
        if (label.value >= 2000)
            std::strcpy(label.text, std::string(label.value == 2000 ? 45 : 46, 'i').c_str());
        QGvset(scientific, QGP_naCUSTOMAXISLABEL, &label, 1);
    };
    EXPECT_EQ(scientific.Texts(kYColor), (Strings{"0", std::string(45, 'i'), "4K"}));
    // The axis is swapped to the right side, yet its numbers are still offered as those of the
    // left Y axis. On X, from 1 to 3 in steps of 2, there is only the 2.
    EXPECT_EQ(
        offers,
        (decltype(offers){
            {QGAK_LEFTY, 0, "0"}, {QGAK_LEFTY, 2000, "2K"}, {QGAK_LEFTY, 4000, "4K"}, {QGAK_X, 2, "2"}}));
    const RECT box = scientific.Graph();
    EXPECT_GT(TextOf(scientific.Drawn(), "4K").position.x, box.right);
    EXPECT_LT(box.right, 4200) << "the answer was measured too";
}

// Data already divided by a power of ten keep their own values on a logarithmic X axis: only the shown
// exponents grow by it, and the host is asked about the value the number stands at.
TEST_F(NumericAxis, ScaledLogarithmicXNumbersOfferTheScaledValues) {
    // With a power of 3 the value 1 is shown as 1000 and the value 1000 as 1000000, while the
    // positions and the offered values stay at 1 to 1000.
    scientific.RangeX(1, 1000).Set({{QGP_nXAXISSCALECONTROL, QGAC_LOG},
                                    {QGP_nLOGOPTION, 0},
                                    {QGP_nSCALEDATABYPOWEROFTEN, 1},
                                    {QGP_nMANUALXPOWEROFTEN, 3},
                                    {QGP_nCUSTOMGRIDNUMBERSX, 1}});
    std::set<std::pair<double, std::string>> offers;
    host.onNotification = [&](const Notification& note) {
        if (note.code != QGWN_CUSTOMAXISLABEL)
            return;
        // The label is read but not handed back, so the chart's own texts are what appears.
        const auto label = scientific.GetValue<CustomAxisLabel>(QGP_naCUSTOMAXISLABEL);
        if (label.axisKind == QGAK_X)
            offers.emplace(label.value, label.text);
    };
    EXPECT_EQ(scientific.Texts(kXColor), (Strings{"1000", "10000", "100000", "1000000"}));
    EXPECT_EQ(offers, (decltype(offers){{1, "1000"}, {10, "10000"}, {100, "100000"}, {1000, "1000000"}}));
}

TEST_F(NumericAxis, TheHostMayRemakeTheChartWhileItIsAsked) {
    // Seventeen rounds, at requests 1, 8, 15 and so on up to 113, interrupt the chart at different
    // stages of its work. A round whose build asks less often than that passes undisturbed.
    for (int moment = 1; moment < 120; moment += 7) {
        // The reset in the callback throws the settings away, so every round has to make them
        // again.
        scientific.Ramps(3, 5)
            .SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1})
            .Set({{QGP_nCUSTOMGRIDNUMBERS, 1}, {QGP_nCUSTOMGRIDNUMBERSX, 1}});
        int asked = 0;
        host.onNotification = [&](const Notification& note) {
            // Only requests for a label are counted, as the right side runs just for those. The
            // equality makes the callback remake the chart once in a round, although the count
            // goes on.
            if (note.code == QGWN_CUSTOMAXISLABEL && ++asked == moment) {
                QGreset(scientific);
                QGreinitialize(scientific);
                // An image cannot be made from within the making of another one, so this call has
                // to report failure.
                EXPECT_FALSE(QGresetimage(scientific, 0, 0));
            }
        };
        // The result is left unchecked, since the chart may have been reset halfway; what matters
        // is that the call returns and that the chart can still be drawn after the loop.
        scientific.Build();
    }
    // The callback refers to variables of the loop, which are gone by now, so it must be taken
    // away before the chart is drawn again.
    host.onNotification = nullptr;
    EXPECT_FALSE(scientific.Drawn().texts.empty());
}

TEST_F(NumericAxis, NumberHotSpotsKeepTheirValuesForEachImage) {
    const auto cell = [&](int index) {
        double value = 0;
        QGvgetcell(graph, QGP_daCUSTOMGRIDCELLS, index, &value);
        return value;
    };
    graph.Set({{QGP_nALLOWYAXISNUMBERHOTSPOTS, 1}, {QGP_nMANUALYPOWEROFTEN, 3}});
    // From 0 to 300000 in steps of 1000 there are 301 numbers. The cells count from 0, so cell 198
    // holds 198 * 1000, the full value and not the shortened number on the axis.
    EXPECT_GT(graph.RangeY(0, 300000).StepsY(1000, 1000).Texts(kYColor).size(), 300u);
    EXPECT_EQ(cell(198), 198000);
    // After a build with a wider step the same cells have to hold the new values: cell 1 moves
    // from 1000 to 5000.
    ASSERT_TRUE(graph.StepsY(5000, 1000).Build());
    EXPECT_EQ(cell(1), 5000);
}

TEST_F(NumericAxis, ExtraAxesStackUnderTheGraph) {
    constexpr COLORREF kExtraColor = 0x00F100;
    scientific.SetText(QGP_szXAXISLABEL, "Main");
    ASSERT_TRUE(scientific.Build());
    const int bottomBefore = scientific.Graph().bottom;

    ExtraAxisRecord axis{sizeof axis, 0, 500, {}, 250, 50, "||m", QGAS_ALL, 0, 0, 0, kExtraColor};
    std::memset(axis.title, 'i', sizeof axis.title);  // without a terminator
    QGvset(scientific, QGP_naEXTRAXAXIS, &axis, 1);
    // The title fills its field to the last character, so the chart has to stop at the end of the
    // field by itself and show exactly that many letters.
    const std::string title(sizeof axis.title, 'i');
    Strings texts = scientific.Texts(kExtraColor);
    EXPECT_EQ(texts, (Strings{"0m", "250m", "500m", title}));
    // Y grows downwards, so a smaller bottom means that the graph gave up room for the extra axis.
    EXPECT_LT(scientific.Graph().bottom, bottomBefore);
    EXPECT_GT(TextOf(scientific.Drawn(), "250m").position.y, TextOf(scientific.Drawn(), "Main").position.y);

    // The range is now empty, from 0 to 0. No number can be placed on it, neither in linear nor in
    // logarithmic steps, but the title stays.
    axis.max = 0;
    for (axis.log = 0; axis.log <= 1; ++axis.log) {
        QGvset(scientific, QGP_naEXTRAXAXIS, &axis, 1);
        EXPECT_EQ(scientific.Texts(kExtraColor), Strings{title});
    }
}

TEST_F(NumericAxis, AnExtraTopAxisAloneStaysBelowTheSubtitleAndTheLegend) {
    scientific.Ramps(2, 3).SetText(QGP_szSUBTITLE, "Subtitle");
    ExtraAxisRecord axis{sizeof axis, 0, 500, {}, 250, 50, "||m", QGAS_ALL, 0, 0, 0, kTopXColor};
    QGvset(scientific, QGP_naEXTRATXAXIS, &axis, 1);
    // With the legend at the bottom, the subtitle is the text to keep clear of; with the legend on
    // top, it is the legend's own text.
    for (const int legend : {QGLL_BOTTOM, QGLL_TOP}) {
        scientific.Set(QGP_nLEGENDLOCATION, legend);
        const Drawing drawing = scientific.Drawn();
        const DrawnText above = TextOf(drawing, legend == QGLL_TOP ? "Subset 1" : "Subtitle");
        const int height = std::abs(above.font.lfHeight);
        // The anchor is either the bottom or the top of the text, so the height is added in the
        // second case. A fifth of the height is then taken off for the descenders: a text of
        // height 100 with its top at 500 has its baseline at about 580.
        const int baseline = above.position.y + (above.alignment & TA_BOTTOM ? 0 : height) - height / 5;
        EXPECT_GE(TextOf(drawing, "250m").position.y + height / 5, baseline) << above.text;
    }
}

TEST_F(NumericAxis, VerticalLinesLeaveOutTheGapsBetweenSeparatedAxes) {
    graph.Ramps(3, 1).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1}).Set(QGP_nMULTIAXISSTYLE, QGMA_SEPARATED);
    const std::vector<RECT> pieces = GridLines(graph.Drawn(), true);
    // One vertical line, cut at the two gaps between three regions, leaves a piece for each
    // region.
    ASSERT_EQ(pieces.size(), 3u);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(pieces[axis].top, graph.Region(axis).top, kNear);
        EXPECT_NEAR(pieces[axis].bottom, graph.Region(axis).bottom, kNear);
    }
}

// The desk-coloured bands that a graph-wide polygon paints over the gaps between separated regions.
// Any colour, when `desk` is not given.
std::vector<RECT> PaintedGaps(const Drawing& drawing, std::optional<COLORREF> desk, const RECT& graph) {
    std::vector<RECT> gaps;
    for (const DrawnShape& shape : desk ? drawing.Filled(ShapeKind::Polygon, *desk) : drawing.shapes) {
        if (shape.kind != ShapeKind::Polygon)
            continue;
        // Y grows downwards, so the low value is the upper edge of the band.
        const auto [low, high] = std::ranges::minmax(shape.points, {}, &POINT::y);
        const auto [left, right] = std::ranges::minmax(shape.points, {}, &POINT::x);
        // A band is told by its shape, four corners spanning the whole width of the graph; this
        // leaves out polygons that belong to the data.
        if (shape.points.size() == 4 && std::abs(left.x - graph.left) <= kNear &&
            std::abs(right.x - graph.right) <= kNear)
            gaps.push_back({left.x, low.y, right.x, high.y});
    }
    return gaps;
}

// The pieces of the grid lines across the graph, without the lines of axes that stand beside it.
std::vector<RECT> GridLinesInside(const Drawing& drawing, const RECT& graph) {
    std::vector<RECT> lines = GridLines(drawing, true);
    std::erase_if(lines,
                  [&](const RECT& line) { return line.left <= graph.left || line.right >= graph.right; });
    return lines;
}

TEST_F(NumericAxis, OnlyTheGapsBetweenGroupsCutLinesAndArePainted) {
    constexpr COLORREF kDesk = 0xE1E2E3;
    // Four axes in two groups of two. The axes of a group share one band of the graph, so regions
    // 0 and 1 end at the same height and the second group begins with region 2.
    graph.Ramps(4, 1).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1, 1}).SetInts(QGP_naEXTRALEGENDSUBSETS, {2, 2});
    graph.Set({{QGP_nMULTIAXISSTYLE, QGMA_SEPARATED}, {QGP_dwDESKFORECOLOR, static_cast<int>(kDesk)}});
    const Drawing drawing = graph.Drawn();
    const RECT box = graph.Graph();
    const std::vector<RECT> pieces = GridLinesInside(drawing, box);
    ASSERT_EQ(pieces.size(), 2u) << "one gap, between the two groups";
    EXPECT_NEAR(pieces[0].bottom, graph.Region(1).bottom, kNear);
    EXPECT_NEAR(pieces[1].top, graph.Region(2).top, kNear);
    // The gap must be wider than both tolerances together, or the two checks above could pass for
    // lines that are not cut at all.
    EXPECT_GT(graph.Region(2).top - graph.Region(1).bottom, 2 * kNear);

    // The gap between the groups, and the strip above the first region.
    const std::vector<RECT> painted = PaintedGaps(drawing, kDesk, box);
    ASSERT_EQ(painted.size(), 2u);
    EXPECT_NEAR(painted[0].top, graph.Region(0).bottom, kNear);
    EXPECT_NEAR(painted[0].bottom, graph.Region(2).top, kNear);
    EXPECT_NEAR(painted[1].top, box.top, kNear);
    EXPECT_NEAR(painted[1].bottom, graph.Region(0).top, kNear);

    // A desk of the marker colour is not painted, nor are gaps of grouped axes, which touch.
    graph.Set(QGP_dwDESKFORECOLOR, 1);
    const auto inGap = [&](const RECT& band) {
        return band.top >= graph.Region(1).bottom - kNear && band.bottom <= graph.Region(2).top + kNear;
    };
    // Bands of any colour are looked for, so that one painted in some other colour would be found
    // too.
    EXPECT_FALSE(std::ranges::any_of(PaintedGaps(graph.Drawn(), std::nullopt, box), inGap));
    graph.Set({{QGP_nMULTIAXISSTYLE, QGMA_GROUPED}, {QGP_dwDESKFORECOLOR, static_cast<int>(kDesk)}});
    const Drawing grouped = graph.Drawn();
    EXPECT_TRUE(PaintedGaps(grouped, kDesk, graph.Graph()).empty());
    const std::vector<RECT> touching = GridLinesInside(grouped, graph.Graph());
    // Grouped regions have no gap, but the line still comes in two pieces, which meet within a
    // pixel.
    ASSERT_EQ(touching.size(), 2u);
    EXPECT_NEAR(touching[0].bottom, touching[1].top, AxisChart::kUnitsPerPixel)
        << "split where the groups meet";
}

TEST_F(NumericAxis, TicksAlongSeparatorsStopAtTheGapsBelowThem) {
    scientific.Ramps(3, 5).RangeX(1, 5).StepsX(1, 0.5).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1});
    scientific.Set({{QGP_nMULTIAXISSTYLE, QGMA_SEPARATED},
                    {QGP_nMULTIAXISSEPARATORSIZE, 300},
                    {QGP_nAXISSEPARATORLINE, 4}});
    for (const int inFront : {0, 1}) {
        SCOPED_TRACE(inFront);
        scientific.Set(QGP_nGRIDINFRONT, inFront);
        const Drawing drawing = scientific.Drawn();
        for (int above = 0; above < 2; ++above) {
            SCOPED_TRACE(above);
            const int gapTop = scientific.Region(above).bottom;
            const int gapBottom = scientific.Region(above + 1).top;
            ASSERT_GT(gapBottom - gapTop, 300);
            int ticks = 0;
            for (const DrawnShape& line : drawing.Stroked(ShapeKind::Polyline, kGridColor)) {
                const auto [high, low] = std::ranges::minmax(line.points, {}, &POINT::y);
                // Only upright lines of two points are ticks here; the horizontal ones and longer
                // outlines are passed over.
                if (line.points.size() != 2 || line.points[0].x != line.points[1].x)
                    continue;
                // Counts the ticks that start above the gap and end at its upper edge, within the
                // tolerance; the comparison adds 0 or 1.
                ticks += high.y < gapTop && low.y > gapTop - kNear && low.y < gapTop + kNear;
                // Fails for a line that reaches into the gap or through it. One that ends at the
                // upper edge of the gap, or starts at its lower edge, passes.
                EXPECT_FALSE(low.y > gapTop + kNear && high.y < gapBottom - kNear)
                    << "at " << line.points[0].x << ": " << high.y << " to " << low.y;
            }
            EXPECT_GE(ticks, 5) << "the ruler's ticks reach down to the separator";
        }
    }
}

TEST_F(NumericAxis, CollidingNumbersOfStackedAxesMoveIntoTheirRegions) {
    graph.Ramps(2, 3).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1});
    // The lowest number of the upper axis and the highest of the lower one both belong at the
    // shared border, where they would be written over each other. The ranges differ so that the
    // texts "-7" and "9" can be told apart.
    graph.RangeY(-7, 7).StepsY(7, 1).Set(QGP_nWORKINGAXIS, 1);
    graph.RangeY(-9, 9).StepsY(9, 1);
    const Drawing drawing = graph.Drawn();
    const DrawnText upper = TextOf(drawing, "-7");
    const int height = upper.font.lfHeight;
    const int border = graph.Region(0).bottom;
    // A number centred on the border would have its top half a height above it. Here the upper one
    // moves up and the lower one down by 0.35 of the height: with a height of 100 their tops are
    // 85 and 15 above the border.
    EXPECT_NEAR(upper.position.y, border - 0.85 * height, kNear);
    EXPECT_NEAR(TextOf(drawing, "9").position.y, border - 0.15 * height, kNear);
}

TEST_F(NumericAxis, LimitRegionsReachFromTheLimitToTheEdge) {
    graph.RangeY(0, 100)
        .Set(QGP_nLIMITREGIONS, QGLR_UPPER)
        .SetDouble(QGP_dUPPERLIMIT, 75)
        .SetDouble(QGP_dLOWERLIMIT, 25);
    const Drawing drawing = graph.Drawn();
    const RECT box = graph.Graph();
    const DrawnText label = TextOf(drawing, "Upper");
    // The limit of 75 lies a quarter of the height below the top. The label stands on that line,
    // with a tenth of its own height between them.
    EXPECT_NEAR(label.position.y + 1.1 * label.font.lfHeight, box.top + (box.bottom - box.top) / 4, kNear);
    EXPECT_FALSE(drawing.Shows("Lower"));
}

// A subset listed for the right axis is drawn against it, and so the axis shows, methods of its own or not.
TEST_F(NumericAxis, ASubsetListedOnTheRightBringsTheRightAxisWithItsOwnMethods) {
    graph.Ramps(2, 3).Set(QGP_nRYAXISCOMPARISONSUBSETS, 1).SetText(QGP_szRYAXISLABEL, "Right");
    EXPECT_TRUE(graph.Drawn().Shows("Right"));
    graph.SetInts(QGP_naSUBSETPLOTTINGMETHODS, {QGPM_LINE, QGPM_LINE});
    EXPECT_TRUE(graph.Drawn().Shows("Right"));
}

TEST_F(NumericAxis, YTitlesShareTheSizeThatFitsTheLongest) {
    graph.Ramps(2, 3)
        .Set(QGP_nRYAXISCOMPARISONSUBSETS, 1)
        .SetText(QGP_szYAXISLABEL, "Left|6")
        .SetText(QGP_szRYAXISLABEL, "Right");
    const Drawing drawing = graph.Drawn();
    const LOGFONTA full = TextOf(drawing, "Left").font;
    // Escapements are in tenths of a degree: 900 makes the left title read upwards, 2700 makes the
    // right one read downwards.
    EXPECT_EQ(full.lfEscapement, 900);
    EXPECT_EQ(TextOf(drawing, "Right").font.lfEscapement, 2700);
    EXPECT_EQ(std::ranges::count(drawing.shapes, kYColor,
                                 [](const DrawnShape& shape) { return shape.pen.lopnColor; }),
              1);

    // The right title is now too long for the full size, and the scale of 2 would double both
    // titles.
    graph.SetText(QGP_szRYAXISLABEL, std::string(47, 'W'))
        .SetFloat(QGP_fAXISTITLESCALE, 2)
        .Set(QGP_nSWAPYAXES, 1);
    const DrawnText shrunk = TextOf(graph.Drawn(), "Left");
    // Without the shared size the short title would be about twice as high as before; staying
    // below 1.8 times shows that it shrank along with the long one.
    EXPECT_LT(shrunk.font.lfHeight, 1.8 * full.lfHeight);
    // Swapping the axes turns the left title as well, since it now stands to the right of the
    // graph.
    EXPECT_EQ(shrunk.font.lfEscapement, 2700);
    EXPECT_GT(shrunk.position.x, graph.Graph().right);
}

TEST_F(NumericAxis, ATurnedTitleStandsClearOfTurnedNumbers) {
    graph.Ramps(2, 5).RangeY(1, 5).StepsY(1, 1).SetText(QGP_szYAXISLABEL, "Title");
    graph.Set({{QGP_nROTATEDYAXISNUMBERS, 1}, {QGP_nWORKINGAXIS, 1}});
    graph.RangeY(1, 5).StepsY(1, 1).SetText(QGP_szYAXISLABEL, "Outer").Set(QGP_nWORKINGAXIS, 0);
    // Without groups, and as the inner axis of a group whose outer axis stands beyond it.
    for (const std::vector<int>& groups : {std::vector<int>{}, std::vector{2}}) {
        graph.SetInts(QGP_naMULTIAXESSUBSETS, groups.empty() ? std::vector{2} : std::vector{1, 1});
        graph.SetInts(QGP_naEXTRALEGENDSUBSETS, groups);
        const Drawing drawing = graph.Drawn();
        const DrawnText title = TextOf(drawing, "Title");
        ASSERT_EQ(title.font.lfEscapement, 900);  // its letters stand to the right of its anchor
        for (const DrawnText& number : drawing.texts) {
            if (number.color != kYColor || number.text == title.text)
                continue;
            // The title is turned, so its height runs across the page: anchor plus height is its
            // right side, which must not pass the start of any number.
            EXPECT_LE(title.position.x + std::abs(title.font.lfHeight), number.position.x) << number.text;
        }
    }
}

TEST_F(NumericAxis, ATitleAmongTurnedNumbersTakesThePlaceOfTheTopOnes) {
    graph.RangeY(0, 100).StepsY(50, 10).SetText(QGP_szYAXISLABEL, "Title");
    // The style for numbers alone leaves out a title beside the axis, but one placed among the
    // numbers is still written. It takes the place of the 100.
    graph.Set({{QGP_nROTATEDYAXISNUMBERS, 1}, {QGP_nYTITLESWITHNUMBERS, 1}, {QGP_nSHOWYAXIS, QGAS_NUMBERS}});
    EXPECT_EQ(graph.Texts(kYColor), (Strings{"0", "50", "Title"}));
    const Drawing drawing = graph.Drawn();
    EXPECT_NEAR(TextOf(drawing, "Title").position.x, TextOf(drawing, "50").position.x, 2 * kNear);
}

TEST_F(NumericAxis, FlatNumbersGiveWayToATitleAmongThem) {
    scientific.Ramps(2, 5).RangeY(1, 5).StepsY(1, 1).SetInts(QGP_naMULTIAXESSUBSETS, {1, 1});
    scientific.Set(QGP_nWORKINGAXIS, 1).SetText(QGP_szYAXISLABEL, "");
    scientific.RangeY(1, 5).StepsY(1, 1).Set({{QGP_nWORKINGAXIS, 0}, {QGP_nMULTIAXISSTYLE, QGMA_SEPARATED}});
    scientific.Set({{QGP_nYTITLESWITHNUMBERS, 1}, {QGP_nMINLOGLABELSPACING, 10}});
    scientific.SetText(QGP_szYAXISLABEL, "Left title");
    for (const int log : {0, 1}) {
        SCOPED_TRACE(log);
        scientific.Set(QGP_nYAXISSCALECONTROL, log ? QGAC_LOG : QGAC_LINEAR);
        const Drawing drawing = scientific.Drawn();
        const DrawnText title = TextOf(drawing, "Left title");  // reads upwards: it ends at its anchor
        int upper = 0;
        for (const DrawnText& number : drawing.texts) {
            if (number.color != kYColor || number.text == title.text)
                continue;
            // Both axes write in this colour, so the numbers of the lower region are not counted
            // towards the upper one.
            upper += number.position.y < scientific.Region(0).bottom;
            // The title covers the part of the axis above its anchor, so a number whose top is
            // higher than that would collide with it.
            if (number.position.y < title.position.y)
                ADD_FAILURE() << number.text << " runs into the title";
        }
        EXPECT_GE(upper, 3) << "the title takes the place of the top numbers only";
    }
    // The second axis has no title, so it keeps all its numbers.
    scientific.Set(QGP_nYAXISSCALECONTROL, QGAC_LINEAR);
    // Both axes run from 1 to 5. The first loses its 5 to the title, so the one that is left
    // belongs to the second.
    EXPECT_EQ(std::ranges::count(scientific.Drawn().Strings(), "5"), 1);
}

TEST_F(NumericAxis, TurnedPowersOfTenGiveWayToATitleAmongThem) {
    scientific.Ramps(1, 5).RangeY(1, 10000).SetText(QGP_szYAXISLABEL, "Log title");
    scientific.Set({{QGP_nYAXISSCALECONTROL, QGAC_LOG},
                    {QGP_nLOGOPTION, 1},
                    {QGP_nROTATEDYAXISNUMBERS, 1},
                    {QGP_nYTITLESWITHNUMBERS, 1}});
    // The title replaces the top power, 10 with exponent 4. Turned numbers are written base first,
    // unlike the flat ones at the left edge, whose pieces come in reverse.
    EXPECT_EQ(scientific.Texts(kYColor), (Strings{"10", "0", "10", "1", "10", "2", "10", "3", "Log title"}));
}

TEST_F(NumericAxis, AnyStepOrPowerEndsInABoundedImage) {
    // A step of 1e-4 would ask for a million numbers on this range, and 1e-300 for more than could
    // ever be counted; zero, negative steps and NaN would not get a loop from one end to the other
    // at all.
    for (const double step : {0.0, -1.0, 1e-4, 1e-300, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        scientific.RangeY(0, 100).StepsY(step, step).RangeX(0, 100).StepsX(step, step);
        EXPECT_LT(scientific.Drawn().texts.size(), 11000u) << step;
    }
    // Without the manual grids the steps are automatic again, so the powers are tried apart from
    // the odd steps above.
    scientific.Set({{QGP_nMANUALYAXISGRID, 0}, {QGP_nMANUALXAXISGRID, 0}});
    // Ten to the power of 400 is beyond the range of a double, and the two ends of int leave no
    // room for adding to or negating the power.
    for (const int power : {std::numeric_limits<int>::min(), 400, std::numeric_limits<int>::max()})
        EXPECT_TRUE(
            scientific.Set({{QGP_nMANUALYPOWEROFTEN, power}, {QGP_nMANUALXPOWEROFTEN, power}}).Build());
}

}  // namespace
}  // namespace qg::test
