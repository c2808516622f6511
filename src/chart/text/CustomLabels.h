// Lets the host replace the numbers of an axis by texts of its own.
#pragma once

#include <qggraphs.h>

#include <string>

namespace qg {

// How an axis is named to the host, and whether the host wants to be asked about it.
struct LabelRequest {
    bool wanted = false;
    int axisKind = QGAK_X;
    int axis = 0;  // the number of a Y axis
};

class CustomLabels {
public:
    // `window` is the chart's own; a chart without one asks nobody. The host reads and writes `record`.
    CustomLabels(HWND window, CustomAxisLabel& record) : m_window(window), m_record(record) {}

    // The text to show for `value`: the host's answer, or else `text`. The host has control in between.
    [[nodiscard]] std::string Ask(const LabelRequest& request, double value, std::string text) const;

private:
    HWND m_window;
    CustomAxisLabel& m_record;
};

}  // namespace qg
