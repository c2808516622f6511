// Makes up the dates of a graph that has a date axis but no X data.
#include "xygraph/GeneratedDates.h"

#include <cmath>
#include <cstdint>

#include "core/SerialDate.h"

namespace qg {
namespace {

constexpr int kFriday = 5;
constexpr int kSaturday = 6;
constexpr int kDecember = 12;
constexpr double kDaysPerWeek = 7.0;
constexpr int kMinutesPerDay = 24 * 60;

// In days: what counts as after midnight, and what rounding may leave short of it.
constexpr double kAfterMidnight = 0.000001;
constexpr double kRoundingSlack = 0.0000005;

class DateSequence {
public:
    explicit DateSequence(const DateSettings& settings)
        : m_settings(settings),
          m_day(std::trunc(settings.sessionStart)),
          m_time(settings.interval < 0 ? 0.0 : settings.sessionStart - m_day),
          m_stopsAtMidnight(m_time > kAfterMidnight &&
                            std::int64_t{settings.interval} * settings.pointsPerDay == kMinutesPerDay) {}

    double TimeOfDay() const { return m_time; }

    double Next() {
        const double date = Current();
        ++m_step;
        if (m_settings.interval == QGDI_DAY) {
            m_day += DaysToNext(date, 2);
        } else if (m_settings.interval == QGDI_MONTH) {
            StepMonth(date);
        } else if (m_settings.interval > 0) {
            StepMinutes(date);
        }
        return date;
    }

private:
    double Current() const {
        if (m_settings.interval == QGDI_WEEK) {
            return m_day + kDaysPerWeek * m_step;
        }
        const double minutes =
            m_settings.interval > 0 ? static_cast<double>(m_settings.interval) * m_step : 0;
        return m_day + m_time + minutes / 60 / 24;
    }

    int DaysToNext(double date, int fromSaturday) const {
        if (!m_settings.skipWeekends) {
            return 1;
        }
        const int weekday = DecipherSerialDate(date, m_settings.mode).dayOfWeek;
        return weekday == kFriday ? 3 : weekday == kSaturday ? fromSaturday : 1;
    }

    // The day of the month is kept, so a 31st drifts into the month after a short one.
    void StepMonth(double date) {
        DateTimeRecord next = DecipherSerialDate(date, m_settings.mode);
        if (++next.month > kDecember) {
            next.month = 1;
            ++next.year;
        }
        m_day = std::trunc(CreateSerialDate(next, m_settings.mode).value_or(m_day));
    }

    // Days that are filled round the clock start at midnight, once the first, shorter one is over.
    void StepMinutes(double date) {
        if (m_step != m_settings.pointsPerDay) {
            if (!m_stopsAtMidnight || std::trunc(Current() + kRoundingSlack) == m_day) {
                return;
            }
            m_time = 0.0;
            m_stopsAtMidnight = false;
        }
        m_step = 0;
        m_day += DaysToNext(date, 1);
    }

    const DateSettings& m_settings;
    double m_day;
    double m_time;
    bool m_stopsAtMidnight;
    int m_step = 0;
};

}  // namespace

void GenerateDates(ChartState& chart, XyState& xy) {
    if (xy.dates.mode == QGSD_NONE || chart.objectType != QGO_GRAPH || !XValues(chart, xy).Empty()) {
        return;
    }
    DateSequence dates(xy.dates);
    const double timeOfDay = dates.TimeOfDay();
    VisitXArray(chart, xy, [&]<typename T>(NumericArray<T>& values) {
        values.SetSize(chart.data.points);
        for (T& value : values) {
            value = static_cast<T>(dates.Next());
        }
    });
    xy.dates.sessionStart = timeOfDay;
}

}  // namespace qg
