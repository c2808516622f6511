// What every painter of the 3-D graph reads, and what it draws into.
#pragma once

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"
#include "graph3d/Graph3DState.h"
#include "graph3d/Projection.h"

namespace qg {

// Make it once the graph rectangle is laid out.
struct Scene3D {
    Scene3D(const ChartState& chartState, const Graph3DState& graphState, Canvas& target)
        : chart(chartState),
          graph(graphState),
          canvas(target),
          out(target.Layer(Layer::Plot)),
          project({graph.motion.appliedRotation, ValidViewingHeight(graph.view.viewingHeight),
                   graph.view.perspectiveDepth},
                  chart.layout.graph) {}

    const ChartState& chart;
    const Graph3DState& graph;
    Canvas& canvas;
    Recorder& out;
    const Projection project;

    Point PlaceOf(const DataPoint3D& value) const { return project(ToWorld(graph.scales, value)); }
    void Line(Vec3 from, Vec3 to) const { out.Line(project(from), project(to)); }

    bool Monochrome() const { return chart.look.working.viewingStyle != QGVS_COLOR; }
    bool Stopped() const { return chart.status.stopDrawing != 0; }
};

}  // namespace qg
