// The date axes of the graph and the scientific graph.
#include <cstring>

#include "axes/AxisFixture.h"

namespace qg::test {
namespace {

constexpr double kNewYear2000 = 36526;  // a Saturday
// Dates are day counts whose fraction is the time of day, so adding 9.5 * kHour means half past
// nine.
constexpr double kHour = 1.0 / 24;

class DateAxis : public AxisTest {
protected:
    DateAxis() {
        for (Chart* chart : {&graph, &scientific})
            chart->Set({{QGP_nDATETIMEMODE, QGSD_FROM1899}, {QGP_nDOUBLEXDATA, 1}, {QGP_nHOURLABELRULEA, 1}});
    }

    // The chart has three Y values, so it gets three X values: both ends and the middle. The
    // manual range then pins the axis to exactly these ends.
    AxisChart& Span(double from, double to) {
        scientific.SetDoubles(QGP_daXDATA, {from, (from + to) / 2, to});
        return scientific.RangeX(from, to);
    }

    // A graph without X values makes up the dates of its points.
    AxisChart& Series(int points, int interval, double start) {
        graph.Ramps(1, points).Set(QGP_nDATEDATAINTERVAL, interval).SetDouble(QGP_dSESSIONSTART, start);
        double none = 0;
        // A count of 0 hands over no X values, so the dates follow from the start and the interval
        // alone.
        QGvset(graph, QGP_daXDATA, &none, 0);
        return graph;
    }
};

TEST_F(DateAxis, TheSpanChoosesTheCalendarUnit) {
    scientific.Set(QGP_nHOURLABELRULEB, QGHOUR_24);
    const struct {
        double from, days;
        // The first two spans start on 27 December 1999, so the first label is the next unit that
        // begins inside the range. In the fourth, from 20:00 to 7:00, midnight reads as its date
        // instead of 0:00. The last runs from 9:54 to 11:06 and gets half hours.
        Strings labels;
    } cases[] = {{kNewYear2000 - 5, 1200, {"2000", "2001", "2002", "2003"}},
                 {kNewYear2000 - 5, 400, {"Jan 2000", "Apr", "Jul", "Oct", "Jan 2001"}},
                 {kNewYear2000 + 10, 25, {"15 Sat", "22 Sat", "1 Tue"}},
                 {kNewYear2000 - 4 * kHour, 11 * kHour, {"21:00", "1 Sat", "3:00", "6:00"}},
                 {9.9 * kHour, 1.2 * kHour, {"10:00", "10:30", "11:00"}}};
    for (const auto& row : cases)
        EXPECT_EQ(Span(row.from, row.from + row.days).Texts(kXColor), row.labels);
}

// The walk over the calendar began at day zero, for which there was no date of the range's start, and went
// on by days to the last date there is.
TEST_F(DateAxis, DaysBeyondTheCalendarHaveNoDates) {
    // More than a signed 32-bit integer holds, unlike the 2e9 that another test uses.
    constexpr double kBeyond = 3e9;
    EXPECT_EQ(Span(kBeyond, kBeyond + 10).Texts(kXColor), Strings{});
}

TEST_F(DateAxis, ACaptionSaysWhatTheLabelsLeaveOut) {
    // From 9:54 to 11:06 the labels are times only, so the caption has to supply the day, month
    // and year. The second span, 21 January to 19 July, lacks only the year.
    Span(kNewYear2000 + 9.9 * kHour, kNewYear2000 + 11.1 * kHour).Set(QGP_nHOURLABELRULEA, 0);
    EXPECT_TRUE(scientific.Drawn().Shows("1 Sat Jan 2000"));
    EXPECT_TRUE(Span(kNewYear2000 + 20, kNewYear2000 + 200).Drawn().Shows("2000"));
}

TEST_F(DateAxis, ASessionAxisSkipsNightsAndTheWeekend) {
    // 28 January 2000. The data runs from Thursday 9:30 to Wednesday 15:00, across one weekend.
    const double friday = kNewYear2000 + 27;
    scientific.SetDoubles(QGP_daXDATA,
                          {friday - 1 + 9.5 * kHour, friday + 12 * kHour, friday + 5 + 15 * kHour});
    scientific.Set({{QGP_nSESSIONTIMEAXIS, 1}, {QGP_nXRANGEMARGIN, 0}});
    for (const double day : {0.0, kNewYear2000}) {  // a session given with a date keeps to its times of day
        scientific.SetDouble(QGP_dSESSIONSTART, day + 9.5 * kHour)
            .SetDouble(QGP_dSESSIONEND, day + 16 * kHour);
        EXPECT_EQ(scientific.Texts(kXColor), (Strings{"27 Thu", "28 Fri", "31 Mon", "1 Tue", "2 Wed"}))
            << day;
        const Drawing drawing = scientific.Drawn();
        const auto x = [&](const char* label) { return TextOf(drawing, label).position.x; };
        // Friday to Monday is as wide as Thursday to Friday, which holds only if Saturday and
        // Sunday take no width.
        EXPECT_NEAR(x("31 Mon") - x("28 Fri"), x("28 Fri") - x("27 Thu"), 2);
    }
}

TEST_F(DateAxis, DaylightSavingMovesTheLabelsWithTheClock) {
    const double july = kNewYear2000 + 190;
    Span(july - 4 * kHour, july + 7 * kHour).Set(QGP_nHOURLABELRULEB, QGHOUR_24);
    const int standard = TextOf(scientific.Drawn(), "3:00").position.x;
    scientific.Set(QGP_nDAYLIGHTSAVING, 1);
    const int summer = TextOf(scientific.Drawn(), "3:00").position.x;
    const RECT box = scientific.Graph();
    // The range is 11 hours wide and the clock moves by one, so the label shifts left by an
    // eleventh of the graph: 400 units if the graph is 4400 wide.
    EXPECT_NEAR(standard - summer, (box.right - box.left) / 11, kNear);
}

TEST_F(DateAxis, TheCalendarWalkEndsWhateverTheHostSets) {
    // The limits are loose on purpose: what matters is that the walk returns, with few labels, for
    // a span far beyond any calendar.
    EXPECT_LT(Span(1, 1e300).Texts(kXColor).size(), 10u);
    EXPECT_LT(Span(1, 2e9).Texts(kXColor).size(), 5001u);
    Span(kNewYear2000, kNewYear2000 + 100).Set(QGP_nDATETIMEMODE, 9);
    EXPECT_TRUE(scientific.Texts(kXColor).empty());
}

TEST_F(DateAxis, TheGraphLabelsThePointsThatBeginAUnit) {
    // The points are 30 January to 2 February. The one that begins a month shows the month's name
    // in place of its day, as 1 January shows the year in the next series.
    EXPECT_EQ(Series(4, QGDI_DAY, kNewYear2000 + 29).Texts(kXColor),
              (Strings{"30 Sun", "31 Mon", "Feb", "2 Wed"}));
    EXPECT_EQ(Series(150, QGDI_DAY, kNewYear2000 - 40).Texts(kXColor),
              (Strings{"Dec", "2000", "Feb", "Mar", "Apr"}));
    EXPECT_EQ(Series(18, QGDI_MONTH, kNewYear2000).Texts(kXColor),
              (Strings{"2000", "Apr", "Jul", "Oct", "2001", "Apr"}));
    // 150 months reach into 2012, and only every second year is labelled.
    EXPECT_EQ(Series(150, QGDI_MONTH, kNewYear2000).Texts(kXColor),
              (Strings{"2000", "2002", "2004", "2006", "2008", "2010", "2012"}));
}

TEST_F(DateAxis, ASecondRowTakesTheDatesOfTradingHours) {
    // Two days of 78 points at 5 minutes each: a day runs from 9:30 to 15:55, so its full hours
    // are 10 to 3, and point 79 starts the next day at 9:30.
    Series(156, 5, kNewYear2000 + 30 + 9.5 * kHour)
        .Set({{QGP_nDATEPOINTSPERDAY, 78}, {QGP_nHOURLABELRULEA, 2}});
    EXPECT_EQ(graph.Texts(kXColor),
              (Strings{"10", "11", "12", "1", "2", "3", "10", "11", "12", "1", "2", "3"}));
    EXPECT_EQ(graph.Texts(kGridColor), (Strings{"31 Mon", "1 Tue Feb 2000"}));
}

TEST_F(DateAxis, TheHostRenamesDatesByTheirSerials) {
    Series(3, QGDI_DAY, kNewYear2000 + 10)
        .Set({{QGP_nCUSTOMGRIDNUMBERSX, 1}, {QGP_nPOINTLABELORIENTATION, QGLO_VERTICAL}});
    const std::string answer(45, 'i');
    host.onNotification = [&](const Notification&) {
        auto label = graph.GetValue<CustomAxisLabel>(QGP_naCUSTOMAXISLABEL);
        // Whole day serials are exact in a double, so == is enough to pick out the 12th.
        if (label.axisKind == QGAK_X && label.value == kNewYear2000 + 11)
            std::strcpy(label.text, answer.c_str());
        // Written back for each notification; a label that was not picked goes back as it came.
        QGvset(graph, QGP_naCUSTOMAXISLABEL, &label, 1);
    };
    EXPECT_EQ(graph.Texts(kXColor), (Strings{"11 Tue", answer, "13 Thu"}));
    EXPECT_LT(graph.Graph().bottom, 4200) << "turned labels take the room they need";
    // The handler refers to the local answer, which ends with this body, while the host and the
    // chart live on until the fixture is destroyed.
    host.onNotification = nullptr;
}

}  // namespace
}  // namespace qg::test
