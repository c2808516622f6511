// A chart with known axes and colours, whose drawn shapes are read back in data units.
#pragma once

#include <string>
#include <vector>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {

// The colours of the first subsets; nothing else in the image has them.
inline constexpr COLORREF kBrick = RGB(200, 8, 8);
inline constexpr COLORREF kLeaf = RGB(8, 160, 8);
inline constexpr COLORREF kNavy = RGB(8, 8, 200);
inline constexpr COLORREF kAmber = RGB(220, 160, 8);

// Not the default, so that 0 is a value.
inline constexpr float kNull = -999;

using Rows = std::vector<std::vector<float>>;

// 1000 pixels square, flat and without a legend, with every method allowed. Y runs from 0 to 10, and so does
// the X of a scientific graph.
class Plot : public Chart {
public:
    Plot(int type, int method, const Rows& y, const Rows& x = {});

    Plot& YRange(double min, double max);

    // Each builds the image. Shapes are written as "x,y x,y", to a tenth of a data unit, with " | " between.
    std::string Lines(COLORREF pen);
    std::string Polygons(COLORREF brush);
    // The lower left and upper right corners.
    std::string Boxes(COLORREF brush);
    // The centres of the circles with this outline.
    std::string Circles(COLORREF pen);
    // The texts in this colour, each as "text at x,y" of its anchor.
    std::string LabelsIn(COLORREF color);
    Drawing Shapes();

    // Where the last image shows a value, in pixels.
    POINT PixelOf(double x, double y) const;
    // "subset/point" of the data point there, or nothing.
    std::string HotSpotOn(double x, double y) const;

private:
    std::string Describe(const std::vector<DrawnShape>& shapes) const;
    std::string Place(POINT point) const;

    double m_xMin = 0;
    double m_xMax = 10;
    double m_yMin = 0;
    double m_yMax = 10;
    bool m_sideways;
};

}  // namespace qg::test
