// What the graph and the scientific graph share beyond the polar graph: stacked Y axes and their zoom.
#pragma once

#include "graphtypes/XyChart.h"

namespace qg {

class CartesianChart : public XyChart {
protected:
    using XyChart::XyChart;

    bool Compose(const AxisScene& scene) override;
    CommandResult OnMenuCommand(int command) override;
};

}  // namespace qg
