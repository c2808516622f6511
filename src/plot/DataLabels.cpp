// Writes the labels of data points.
#include "plot/DataLabels.h"

#include "chart/text/Fonts.h"
#include "core/DateText.h"
#include "core/Text.h"

namespace qg {
namespace {

// Places one text at a time beside data points. The constructor sets the recorder's font, color
// and alignment once, and each Write relies on them, so a caller that changes them in between
// changes the labels that follow. Write composes the text, measures it, asks the canvas's label
// space for a place and records the text only if it gets one.
constexpr double kFontScale = 0.85F;
constexpr std::size_t kMaxNumberLength = 25;

}  // namespace

DataLabels::DataLabels(const PlotJob& job, std::size_t maxLength, std::string_view lead)
    : m_job(job), m_maxLength(maxLength), m_lead(lead) {
    const ChartState& chart = job.chart;
    const FontSize size = Scaled(chart.layout.baseFont, kFontScale);
    // Measured in the face of the table font, not its own: hosts rely on the places that this gives.
    m_measuringFont = PlainFont(chart, chart.look.working.tableFont.face, size);
    job.recorder.SelectFont(LabelFont(chart, size));
    job.recorder.SetTextColor(chart.work.colors.graphFore);
    job.recorder.SetBkMode(TRANSPARENT);
    job.recorder.SetTextAlign(TA_LEFT | TA_TOP);
}

void DataLabels::Write(const PlottedSubset& subset, const PlotPoint& point, Size gap) {
    // The lead counts towards the limit: with a limit of 63 and a lead of 3 characters, 60 are
    // left for the point's own text.
    const std::string text = Cut(m_lead + TextOf(subset, point), m_maxLength);
    const Size size{m_job.canvas.MeasureTextWidth(m_measuringFont, text), m_measuringFont.height};
    if (const auto place = m_job.canvas.Labels().PlaceLabelRect(point.at, size, gap)) {
        m_job.recorder.Text(place->TopLeft(), text);
    }
}

std::string DataLabels::TextOf(const PlottedSubset& subset, const PlotPoint& point) const {
    const ChartState& chart = m_job.chart;
    const XyState& xy = m_job.xy;
    switch (xy.allow.dataLabels) {
        case QGDL_VALUES: {
            const SubsetRole role = xy.Role(subset.number);
            // Settings go by the axis's number but ranges by its slot, so the two indexes must not
            // be exchanged.
            const AxisSettings& yAxis = xy.y[static_cast<std::size_t>(m_job.axis.number)][role.ySide];
            const AxisRange& yRange = xy.ranges.y[static_cast<std::size_t>(m_job.axis.slot)][role.ySide];
            const std::string x = xy.dates.mode != QGSD_NONE
                                      ? FormatDateTime(point.value.x, xy.dates, chart.intl)
                                      : NumberText(point.value.x, xy.x[role.xSide], xy.ranges.x[role.xSide]);
            return x + chart.intl.list + NumberText(point.value.y, yAxis, yRange);
        }
        case QGDL_POINTLABELS:
            return chart.data.pointLabels.GetLabel(point.index);
        case QGDL_DATAPOINTLABELS:
            return xy.data.pointLabels.GetLabel(chart.data.Index(subset.number, point.index));
        // An unknown setting gives no text of its own, yet Write still places the lead.
        default:
            return {};
    }
}

// In the units of the axis's numbers.
std::string DataLabels::NumberText(double value, const AxisSettings& axis, const AxisRange& range) const {
    const ChartState& chart = m_job.chart;
    // Brings the value to the axis's scale: with a power of ten of 3, 4500 becomes 4.5.
    // Logarithmic axes and data with a scaling of its own keep the full value.
    if (chart.text.scaleDataByPowerOfTen == 0 && !range.log) {
        value *= PowerOfTen(-static_cast<double>(axis.powerOfTen));
    }
    return LocalizeDecimalPoint(FormatFixed(value, chart.look.working.dataPrecision, kMaxNumberLength),
                                chart.intl);
}

}  // namespace qg
