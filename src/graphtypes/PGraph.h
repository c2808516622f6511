// The polar graph: data in a circle, by angle and radius, stacked outwards, or by resistance and reactance.
#pragma once

#include "graphtypes/XyChart.h"

namespace qg {

class PGraph final : public XyChart {
public:
    PGraph() : XyChart(QGO_PGRAPH) {}

    bool Reinitialize() override;
    TextExportTypes ExportTypes() const override;

private:
    bool Compose(const AxisScene& scene) override;

    MenuRows MenuBody() const override;
    std::vector<MethodItem> MethodItems() const override;
    CommandResult OnMenuCommand(int command) override;
    void KeepHostSettings() override;
    void KeepUserSettings() override;

    TextCells ExportCells(const TextExportOptions& options) const override;
};

}  // namespace qg
