// A flat pie without a shadow, whose slices can be told apart by their colours and names.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {

// The faces of the slices, and whatever else is drawn as a sector.
inline std::vector<DrawnShape> Sectors(HWND chart) {
    std::vector<DrawnShape> shapes = ReadDrawing(chart).shapes;
    std::erase_if(shapes, [](const DrawnShape& shape) {
        // A slice too thin for a pie sector is drawn as a triangle, and a slice that fills the
        // turn as an ellipse; both count as sectors.
        const bool sliver = shape.kind == ShapeKind::Polygon && shape.points.size() == 3;
        return !sliver && shape.kind != ShapeKind::Pie && shape.kind != ShapeKind::Ellipse;
    });
    return shapes;
}

class PieFixture : public testing::Test {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    // Counted from 1; the same in every viewing style.
    static constexpr COLORREF Color(int number) { return RGB(40 * number, 100, 200); }

    PieFixture() {
        // Six is the limit for Color: 40 * 6 = 240 still fits into the red byte, which
        // ColorNumbers divides by 40 to get the number back.
        const std::vector colors{Color(1), Color(2), Color(3), Color(4), Color(5), Color(6)};
        chart.Set({{QGP_nDATASHADOWS, QGDS_NONE}, {QGP_nDATAPRECISION, 0}, {QGP_nALLOWCUSTOMIZATION, 0}})
            .SetColors(QGP_dwaSUBSETCOLORS, colors)
            .SetColors(QGP_dwaSUBSETMONOCOLORS, colors);
    }

    // Each inner vector is one row, and there must be at least one. The first five points get the
    // names A to E.
    Drawing Show(const std::vector<std::vector<float>>& rows) {
        const std::vector<std::string> names{"A", "B", "C", "D", "E"};
        chart.SetData(rows, QGP_faXDATA)
            .SetLabels(QGP_szaPOINTLABELS,
                       {names.begin(), names.begin() + std::min(names.size(), rows.front().size())});
        return Rebuilt();
    }

    Drawing Rebuilt() {
        // A failed build is recorded, but the drawing is read all the same.
        EXPECT_TRUE(chart.Build());
        return ReadDrawing(chart);
    }

    std::vector<int> ColorNumbers() const {
        std::vector<int> numbers;
        for (const DrawnShape& sector : Sectors(chart)) {
            numbers.push_back(GetRValue(sector.brush.lbColor) / 40);
        }
        return numbers;
    }

    // A pixel just inside a text, at the corner that it hangs from.
    POINT PixelOn(std::string_view text) const {
        const Drawing drawing = ReadDrawing(chart);
        const DrawnText* found = drawing.Find(text);
        if (!found) {
            // The exception ends the test, since no pixel returned here would make sense.
            throw std::runtime_error("not drawn: " + std::string(text));
        }
        RECT client{};
        GetClientRect(chart, &client);
        // Right-aligned text extends to the left of its position, so the step goes that way. The
        // mask TA_CENTER covers the bits of the horizontal alignment, so centred text is not taken
        // for right-aligned.
        const int inward = (found->alignment & TA_CENTER) == TA_RIGHT ? -3 : 3;
        // Drawings measure 5000 units along either axis, whatever the size of the window. In a
        // window 800 wide, x = 2500 is pixel 400.
        return {found->position.x * client.right / 5000 + inward,
                found->position.y * client.bottom / 5000 + 4};
    }

    std::vector<int> HotSpotOn(std::string_view text) const {
        const POINT pixel = PixelOn(text);
        const HotSpotRecord hit = chart.HotSpotAt(pixel.x, pixel.y);
        // For a point, the first number after the kind is its index, counted from 0.
        return {hit.kind, hit.data1, hit.data2};
    }

    void Scroll(int code, int position = 0) {
        // Sent, not posted, so the chart has dealt with the scrolling when this returns.
        SendMessageA(chart, WM_VSCROLL, MAKEWPARAM(code, position), 0);
    }

    // Declared before the chart, which is created in it and must be destroyed first.
    Host host;
    Chart chart{host, QGO_PIECHART, kWidth, kHeight};
};

}  // namespace qg::test
