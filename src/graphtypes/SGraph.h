// The scientific graph: subsets of X and Y values, on linear, logarithmic and date axes, and contours.
#pragma once

#include "graphtypes/CartesianChart.h"

namespace qg {

class SGraph final : public CartesianChart {
public:
    SGraph() : CartesianChart(QGO_SGRAPH) {}

    TextExportTypes ExportTypes() const override;

private:
    MenuRows MenuBody() const override;
    std::vector<MethodItem> MethodItems() const override;
    CommandResult OnMenuCommand(int command) override;

    TextCells ExportCells(const TextExportOptions& options) const override;
};

}  // namespace qg
