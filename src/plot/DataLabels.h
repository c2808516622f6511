// Writes the labels of data points.
#pragma once

#include <string>
#include <string_view>

#include "plot/Series.h"

namespace qg {

class DataLabels {
public:
    static constexpr std::size_t kMaxLength = 63;

    // Selects the label font. Every text begins with `lead` and is cut to `maxLength` characters.
    explicit DataLabels(const PlotJob& job, std::size_t maxLength = kMaxLength, std::string_view lead = {});

    // Beside the point, `gap` away from it, in a free place if there is one.
    void Write(const PlottedSubset& subset, const PlotPoint& point, Size gap = {});

private:
    std::string TextOf(const PlottedSubset& subset, const PlotPoint& point) const;
    std::string NumberText(double value, const AxisSettings& axis, const AxisRange& range) const;

    const PlotJob& m_job;
    std::size_t m_maxLength;
    std::string m_lead;
    Font m_measuringFont;
};

}  // namespace qg
