// The five kinds of chart: how each is made, and the class of its window.
#include "api/ChartKinds.h"

#include <qggraphs.h>

#include <algorithm>

#include "api/Application.h"
#include "graph3d/SGraph3D.h"
#include "graphtypes/Graph.h"
#include "graphtypes/PGraph.h"
#include "graphtypes/SGraph.h"
#include "pie/PieChart.h"

namespace qg {
namespace {

template <typename Kind>
ChartPtr Construct() {
    return std::make_shared<Kind>();
}

constexpr ChartKind kKinds[] = {
    {QGO_GRAPH, "QGGraphClass", Construct<Graph>},        {QGO_PIECHART, "QGPieClass", Construct<PieChart>},
    {QGO_SGRAPH, "QGSGraphClass", Construct<SGraph>},     {QGO_PGRAPH, "QGPGraphClass", Construct<PGraph>},
    {QGO_SGRAPH3D, "QGPGraphClass", Construct<SGraph3D>},
};

}  // namespace

std::span<const ChartKind> ChartKinds() {
    return kKinds;
}

const ChartKind* FindKind(UINT_PTR objectType) {
    const auto* found = std::ranges::find(kKinds, objectType, &ChartKind::objectType);
    return found == std::end(kKinds) ? nullptr : found;
}

ChartPtr MakeChart(const ChartKind& kind) {
    ChartPtr chart = kind.construct();
    chart->InitDefaults();
    ApplyLocale(chart->State());
    return chart;
}

}  // namespace qg
