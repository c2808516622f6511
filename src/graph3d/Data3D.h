// The 3-D graph's three data arrays, read as a grid of subsets by points.
#pragma once

#include "chart/ChartState.h"
#include "core/DataGrid.h"
#include "graph3d/Graph3DState.h"

namespace qg {

template <typename ChartDataType>
auto& FloatArrayOf(ChartDataType& data, WorldAxis axis) {
    return axis == WorldAxis::X ? data.x : axis == WorldAxis::Y ? data.y : data.z;
}

// The size of the longest data array.
inline int HeldCells(const ChartData& data, const Graph3DState& graph) {
    int held = 0;
    for (const WorldAxis axis : kWorldAxes) {
        held = std::max({held, graph.axes[axis].doubles.GetSize(), FloatArrayOf(data, axis).GetSize()});
    }
    return held;
}

// A view: it must not be kept across a notification.
struct Data3D : PerAxis<DataGrid> {
    int subsets = 0;
    int points = 0;

    // Surfaces and bars take the cells subset by subset, whatever QGP_nDATAORIENTATION says.
    static Data3D BySubset(const ChartData& data, const Graph3DState& graph) { return {data, graph, true}; }
    static Data3D Oriented(const ChartData& data, const Graph3DState& graph) {
        return {data, graph, data.orientation != 0};
    }

    DataPoint3D At(int subset, int point) const {
        return {x.At(subset, point), y.At(subset, point), z.At(subset, point)};
    }
    bool IsNull(const DataPoint3D& value) const {
        return x.IsNull(value.x) || y.IsNull(value.y) || z.IsNull(value.z);
    }
    std::int64_t Cell(int subset, int point) const { return y.Shape().Cell(subset, point); }

private:
    // Reinitialize makes one array hold every cell. Counts that a host has raised since then are followed
    // only as far as there are data.
    Data3D(const ChartData& data, const Graph3DState& graph, bool subsetMajor) {
        const GridShape shape = GridShape::Of(data.subsets, data.points, subsetMajor);
        for (const WorldAxis axis : kWorldAxes) {
            const Axis3D& source = graph.axes[axis];
            (*this)[axis] = source.useDoubles
                                ? DataGrid(source.doubles.Span(), shape, source.nullValue)
                                : DataGrid(FloatArrayOf(data, axis).Span(), shape, source.nullValue);
        }
        const int held = HeldCells(data, graph);
        points = std::min(shape.points, held);
        subsets = points == 0 ? 0 : std::clamp(data.subsets, 0, (held - 1) / points + 1);
    }
};

}  // namespace qg
