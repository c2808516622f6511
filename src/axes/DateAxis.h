// The two X axes for serial dates, and what they share.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "axes/AxisKit.h"
#include "core/DateText.h"

namespace qg {

// The graph's: the points keep their even spacing, and those that begin a unit of time are labelled.
void DrawPointDateAxis(const AxisScene& scene, AxisPass pass);
int MeasurePointDateAxis(const AxisScene& scene);  // the height of turned labels

// The scientific graph's: ticks and labels fall on the boundaries of the calendar.
void DrawCalendarAxis(const AxisScene& scene, AxisPass pass);
int MeasureCalendarAxis(const AxisScene& scene);

// The labels of one call. An axis of trading hours (`tradingClock`) ignores a 24-hour locale, and turns the
// chart's morning and afternoon markers to lower case for good.
DateLabels DateLabelsOf(const AxisScene& scene, bool tradingClock);

// Offers the label to the host.
std::string AskForDateLabel(const AxisScene& scene, double serial, std::string text);

// Draws the lines and labels of a date axis.
class DateAxisPainter {
public:
    // Also selects pen and font, and records the axis's hot spot.
    DateAxisPainter(const AxisScene& scene, AxisPass pass, FontSize size, bool turned);

    bool HasLabels() const { return m_pass != AxisPass::Inside && HasNumberBand(m_style); }
    const Font& LabelsFont() const { return m_font; }
    Recorder& Out() const { return m_out; }

    // The line at a labelled position: a grid line that starts at `gridTop`, or else a tick.
    void DrawLine(int x, std::optional<int> gridTop) const;
    void WriteLabel(int x, const std::string& text, double serial, bool withHotSpot) const;

    // Under the labels goes what those of this unit leave out: the day, the month and the year of `date`.
    // `repeats` tells the parts that the first label makes needless.
    void WriteCaption(const DateLabels& labels, DateUnit unit, const DateTimeRecord& date, int x,
                      const std::function<bool(const std::string&)>& repeats) const;

private:
    const AxisScene& m_scene;
    AxisMetrics m_metrics;
    Recorder& m_out;
    Font m_font;
    AxisPass m_pass;
    int m_style;
    int m_bottom;
};

}  // namespace qg
