// The graph: subsets over numbered or dated points, with a data table, stacks and horizontal bars.
#pragma once

#include "graphtypes/CartesianChart.h"

namespace qg {

class Graph final : public CartesianChart {
public:
    Graph() : CartesianChart(QGO_GRAPH) {}

    TextExportTypes ExportTypes() const override;

private:
    bool Compose(const AxisScene& scene) override;

    MenuRows MenuBody() const override;
    std::vector<MethodItem> MethodItems() const override;
    CommandResult OnMenuCommand(int command) override;
    void KeepHostSettings() override;

    TextCells ExportCells(const TextExportOptions& options) const override;
};

}  // namespace qg
