// The job behind the print dialog: its pages, its progress window and its temporary viewing style.
#pragma once

#include <optional>
#include <string>

#include "chart/dialogs/ChartDialogs.h"
#include "export/Printer.h"

namespace qg {

// A viewing style that a chart shows only until it has been printed.
class PrintingStyle {
public:
    explicit PrintingStyle(RBaseEnt& chart) : m_chart(chart) {}

    // Notes the style to return to, unless one has been noted.
    void Remember();
    // Shows a QGVS_ style at once.
    void Show(int style);
    // Returns to the noted style, if there is one, and shows it.
    void Restore();
    // The same for a caller that is going to rebuild the image.
    void RestoreSettings();

private:
    RBaseEnt& m_chart;
    std::optional<int> m_saved;
};

// How many further pages of subsets follow the one on show.
int RevolveLimit(const RBaseEnt& chart);

std::string DocumentName(const RBaseEnt& chart);

// Prints the chart and `furtherPages` more pages of its subsets, and ends the printing style. A job that the
// end user cancels has succeeded.
bool PrintImage(RBaseEnt& chart, const Printer& printer, const PrintRequest& request, int furtherPages,
                PrintingStyle& style);

}  // namespace qg
