// What the steps that fit and draw one pie share, and the shapes that they work with.
#pragma once

#include <cmath>
#include <string>

#include "chart/image/Canvas.h"
#include "chart/text/Fonts.h"
#include "pie/Slices.h"

namespace qg {

// From the pie's edge to a label.
inline constexpr double kLeaderLength = 0.0766667 * kImageExtent;
// A slice of at least this sweep is drawn as the whole ellipse.
inline constexpr double kWholeSweep = 6.282;
// The thickness of a 3-D pie.
inline constexpr int kPieDepth = 200;

inline constexpr Pen kSliceOutline = Pen::Solid(RGB(0, 0, 0));

// The ellipse of the whole pie. Its angles count from 3 o'clock.
struct Disc {
    Rect box;

    // `beyond` lengthens the two radii.
    struct Reach {
        double x = 0.0;
        double y = 0.0;
    };
    Reach Beyond(double angle, Reach beyond) const {
        const Point center = box.Center();
        return {center.x + std::cos(angle) * (box.Width() / 2.0 + beyond.x),
                center.y + std::sin(angle) * (box.Height() / 2.0 + beyond.y)};
    }
    Point Edge(double angle) const {
        const Reach edge = Beyond(angle, {});
        return {ToInt(edge.x), ToInt(edge.y)};
    }
    Disc Moved(Point by) const { return {box.Offset(by.x, by.y)}; }
};

struct PieScene {
    const ChartState& chart;
    const PieState& pie;
    const SliceList& row;
    Canvas& canvas;

    Recorder& Out() const { return canvas.Layer(Layer::Plot); }
    FontSize LabelSize() const { return chart.layout.pointLabelFont; }
    bool ShowsValues() const { return pie.options.working.dataLabelType == QGDLT_VALUE; }
    // Shortens vertical distances on a tall image. A wide one stretches the pie instead.
    double Flattening() const { return std::min(chart.layout.image.aspect, 1.0F); }

    // In the chart's precision, with the local decimal point.
    std::string NumberText(double number) const;

    // How far a slice lies from the centre.
    Point Displacement(const Slice& slice) const;
    // Selects what fills and outlines a slice's face.
    void SelectFaceTools(const Slice& slice) const;
    // Draws a slice of the disc, displaced if it is exploded, with the tools selected.
    void DrawSector(const Disc& disc, const Slice& slice) const;
};

}  // namespace qg
