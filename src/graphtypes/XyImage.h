// The steps that the images of the graph, the scientific graph and the polar graph have in common.
#pragma once

#include <functional>

#include "axes/AxisScene.h"
#include "axes/GraphLayout.h"
#include "chart/image/Canvas.h"
#include "xygraph/XyState.h"

namespace qg {

// Where the composers of the x/y images start: the scene, and its parts under names of their own.
class SceneComposer {
protected:
    explicit SceneComposer(const AxisScene& scene)
        : m_scene(scene), m_chart(scene.chart), m_xy(scene.xy), m_canvas(scene.canvas) {}

    const AxisScene& m_scene;
    ChartState& m_chart;
    XyState& m_xy;
    Canvas& m_canvas;
};

// Forgets the hot spots of everything that this build draws anew.
void ResetHotSpots(ChartState& chart, XyState& xy, const Canvas& canvas);

// Finds the sides of the graph that have subsets to show, or that the host wants shown.
void MarkAxisSides(const ChartState& chart, XyState& xy);

// Lays out fonts, titles and desk tables and then lets `attempt` lay out what is left, for as long as it
// asks for another try. False when nothing fits; nothing is drawn then.
bool FitLayout(ChartState& chart, Canvas& canvas, const std::function<LayoutResult()>& attempt);

}  // namespace qg
