// An end user at an x/y chart whose axes have round ranges, so that places can be worked out by hand.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "support/Chart.h"
#include "support/Picture.h"

namespace qg::test {

using Codes = std::vector<int>;

// Values that are read from a pixel, on axes of 0..100.
inline constexpr double kPixelError = 0.6;

class User {
public:
    // Three subsets. Point p has X = 10 (p + 1) and Y = 10 s + p + 20; both axes run from 0 to 100.
    explicit User(int type, int points = 9) : chart(host, type) {
        std::vector<std::vector<float>> xs(3), ys(3);
        for (int subset = 0; subset < 3; ++subset) {
            for (int point = 0; point < points; ++point) {
                xs[subset].push_back(10.0F * static_cast<float>(point + 1));
                ys[subset].push_back(static_cast<float>(10 * subset + point % 50 + 20));
            }
        }
        chart.SetData(ys).Set(QGP_nALLOWCUSTOMIZATION, 0);
        Range(QGP_nMANUALSCALECONTROLY, QGP_dMANUALMINY, QGP_dMANUALMAXY, 0, 100);
        if (type != QGO_GRAPH) {
            chart.SetData(xs, QGP_faXDATA);
        }
        if (type == QGO_SGRAPH) {
            Range(QGP_nMANUALSCALECONTROLX, QGP_dMANUALMINX, QGP_dMANUALMAXX, 0, 100);
        }
    }

    void Range(UINT control, UINT minId, UINT maxId, double min, double max) {
        chart.Set(control, QGSC_MINMAX).SetDouble(minId, min).SetDouble(maxId, max);
    }

    // One axis for each subset, all from 0 to 100.
    void StackAxes() {
        chart.SetInts(QGP_naMULTIAXESSUBSETS, {1, 1, 1});
        for (const int axis : {2, 1, 0}) {
            chart.Set(QGP_nWORKINGAXIS, axis);
            Range(QGP_nMANUALSCALECONTROLY, QGP_dMANUALMINY, QGP_dMANUALMAXY, 0, 100);
        }
    }

    // Sets the properties, and has the chart painted with the focus.
    void Show(std::initializer_list<std::pair<UINT, int>> properties = {}) {
        EXPECT_TRUE(chart.Set(properties).Build());
        SetFocus(chart);
        Repaint();
    }

    Picture Repaint() {
        RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return Capture(chart);
    }

    RECT AxisRect(int axis = 0) {
        const RECT rect = chart.Set(QGP_nWORKINGAXIS, axis).GetValue<RECT>(QGP_naAXISRECTPIXELS);
        chart.Set(QGP_nWORKINGAXIS, 0);
        return rect;
    }

    // The pixel at these percentages of an axis's region, from its bottom left corner.
    POINT At(double x, double y, int axis = 0) {
        const RECT r = AxisRect(axis);
        return {std::lround(r.left + x / 100 * (r.right - r.left)),
                std::lround(r.bottom - y / 100 * (r.bottom - r.top))};
    }

    // These give the notifications that the action caused.
    Codes Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        host.TakeCodes();
        SendMessageA(chart, message, wParam, lParam);
        return host.TakeCodes();
    }
    Codes Mouse(UINT message, POINT at, WPARAM keys = 0) {
        return Send(message, keys, MAKELPARAM(at.x, at.y));
    }
    Codes Key(int key) { return Send(WM_KEYDOWN, key); }
    Codes Scroll(UINT message, int code, int position = 0) {
        return Send(message, MAKEWPARAM(code, position));
    }

    void Pull(POINT from, POINT to, WPARAM keys = 0) {
        Mouse(WM_MOUSEMOVE, from);
        Mouse(WM_LBUTTONDOWN, from, keys);
        Mouse(WM_MOUSEMOVE, {(from.x + to.x) / 2, from.y - 9});
        Mouse(WM_MOUSEMOVE, to);
    }
    // Those of the release only.
    Codes Drag(POINT from, POINT to, WPARAM keys = 0) {
        Pull(from, to, keys);
        return Mouse(WM_LBUTTONUP, to);
    }

    Host host;
    Chart chart;
};

// The smallest rectangle round the pixels in which two pictures differ; empty when they are equal.
inline RECT Difference(const Picture& a, Picture b) {
    for (std::size_t i = 0; i < b.pixels.size(); ++i) {
        b.pixels[i] = a.pixels.at(i) != b.pixels[i];
    }
    return b.Bounds(1);
}

inline void ExpectWindow(const Chart& chart, UINT minId, UINT maxId, double min, double max,
                         double error = kPixelError) {
    EXPECT_NEAR(chart.GetDouble(minId), min, error);
    EXPECT_NEAR(chart.GetDouble(maxId), max, error);
}

}  // namespace qg::test
