// A 3-D graph whose data units are world units, and where such a point must appear on its image.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {

// Gives the 3-D tests a chart whose manual limits of -10 to 10 make a data unit equal a world
// unit, and predicts where a world point lands in the picture. The constructor fixes limits,
// colours and a flat 2 by 2 grid of heights. A test then changes heights, view or axes, calls
// Drawn() to build and read the picture, and compares its shapes with what Place() computes.
// Place() reads angle and height from the chart at the time of the call, so the chart must still
// hold the view that was drawn.
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kLime = RGB(0, 255, 0);

inline bool IsNear(POINT a, POINT b, int tolerance = 1) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Without titles, border or legend the graph fills the image, and its centre is the image's.
class Cube3DTest : public ::testing::Test {
protected:
    Cube3DTest() {
        chart.SetText(QGP_szMAINTITLE, "").SetText(QGP_szSUBTITLE, "");
        chart.Set({{QGP_nBORDERSTYLE, QGBS_NONE}, {QGP_nSHOWLEGEND, 0}, {QGP_nSHOWROTATIONANGLE, 0}});
        for (const UINT control :
             {QGP_nMANUALSCALECONTROLX, QGP_nMANUALSCALECONTROLY, QGP_nMANUALSCALECONTROLZ})
            chart.Set(control, QGSC_MINMAX);
        for (const UINT minimum : {QGP_dMANUALMINX, QGP_dMANUALMINY, QGP_dMANUALMINZ})
            chart.SetDouble(minimum, -10);
        for (const UINT maximum : {QGP_dMANUALMAXX, QGP_dMANUALMAXY, QGP_dMANUALMAXZ})
            chart.SetDouble(maximum, 10);
        chart.SetColors(QGP_dwaSUBSETCOLORS, {kRed, kBlue, kLime, RGB(9, 9, 9)});
        SetHeights({{1, 1}, {1, 1}});
        ShowAxes(QGAS_NONE);
    }

    // The points run from x = -5 to 5, the subsets from z = -5 to 5.
    void SetHeights(const std::vector<std::vector<float>>& heights) {
        // Three entries get -5, 0 and 5. A single entry would divide by zero, so it is put at -5.
        const auto spread = [](std::size_t index, std::size_t count) {
            return count > 1 ? static_cast<float>(index * 10.0 / (count - 1) - 5) : -5;
        };
        auto x = heights;
        auto z = heights;
        for (std::size_t subset = 0; subset < heights.size(); ++subset) {
            for (std::size_t point = 0; point < heights[subset].size(); ++point) {
                x[subset][point] = spread(point, heights[subset].size());
                z[subset][point] = spread(subset, heights.size());
            }
        }
        chart.SetData(heights).SetData(x, QGP_faXDATA).SetData(z, QGP_faZDATA);
        // The default null value of 0 is also the coordinate of the middle one of three points; 99
        // lies outside the limits and collides with none.
        chart.SetDouble(QGP_dNULLDATAVALUEX, 99).SetDouble(QGP_dNULLDATAVALUEZ, 99);
    }

    void ShowAxes(int style) {
        chart.Set({{QGP_nSHOWXAXIS, style}, {QGP_nSHOWYAXIS, style}, {QGP_nSHOWZAXIS, style}});
    }
    void View(int rotation, int height) {
        chart.Set({{QGP_nDEGREEOFROTATION, rotation}, {QGP_nVIEWINGHEIGHT, height}});
    }

    Drawing Drawn() {
        EXPECT_TRUE(chart.Build());
        return ReadDrawing(chart);
    }

    // Turns the point about the vertical axis, then divides by its distance from the eye. Inside
    // the cube z' is at most about 14.1, so the distance stays negative and never reaches zero. At
    // angle 0 and height 0 the point (5, 1, 5) has distance -20 and lands at (1875, 2400): a
    // positive x lies left of the centre.
    POINT Place(double x, double y, double z) const {
        const double angle = chart.Get(QGP_nDEGREEOFROTATION) * std::numbers::pi / 180;
        const double h = chart.Get(QGP_nVIEWINGHEIGHT);
        const double distance = std::cos(angle) * z - std::sin(angle) * x - 25;
        const double centerY = 2500 - h / 50 * (4000 + 4000 * (50 - std::abs(h)) / 50);
        return {static_cast<LONG>(2500 * (std::cos(angle) * x + std::sin(angle) * z) / distance + 2500),
                static_cast<LONG>((y - h / 50 * 55) * (2000 - std::abs(h) / 50 * 700) / distance + centerY)};
    }

    // The image measures 5000 units a side, the hot spot call wants client pixels: in a client 800
    // wide, x = 2500 becomes 400.
    HotSpotRecord HotSpotAt(POINT image) const {
        RECT client{};
        GetClientRect(chart, &client);
        return chart.HotSpotAt(MulDiv(image.x, client.right, 5000), MulDiv(image.y, client.bottom, 5000));
    }

    // A legend's room moves the centre of a scatter by a few units.
    static auto Through(std::vector<POINT> points, int tolerance = 1) {
        // Captures by copy, because the matcher runs after Through has returned. The points must
        // agree in number and order.
        return ::testing::Truly([=](const DrawnShape& shape) {
            return std::ranges::equal(shape.points, points,
                                      [=](POINT a, POINT b) { return IsNear(a, b, tolerance); });
        });
    }

    // Finds the segment in either direction and anywhere within a longer polyline, but not when a
    // further point divides it.
    static bool HasLine(const Drawing& drawing, POINT from, POINT to) {
        return std::ranges::any_of(drawing.shapes, [&](const DrawnShape& shape) {
            return shape.kind == ShapeKind::Polyline &&
                   std::ranges::adjacent_find(shape.points, [&](POINT a, POINT b) {
                       return (IsNear(a, from) && IsNear(b, to)) || (IsNear(a, to) && IsNear(b, from));
                   }) != shape.points.end();
        });
    }

    // Must stay above chart, which is constructed with it: members are initialised in the order of
    // their declaration and destroyed in reverse.
    Host host;
    Chart chart{host, QGO_SGRAPH3D};
};

}  // namespace qg::test
