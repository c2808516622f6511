// A chart whose axes have colours of their own, so that a test can tell their texts apart.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {

using Strings = std::vector<std::string>;

inline constexpr COLORREF kYColor = 0x0000F1;
inline constexpr COLORREF kRightYColor = 0x0000F2;
inline constexpr COLORREF kXColor = 0x0000F3;
inline constexpr COLORREF kTopXColor = 0x0000F4;
inline constexpr COLORREF kGridColor = 0x0000F5;

// In a window of 1000 x 1000 pixels, without axis titles.
class AxisChart : public Chart {
public:
    static constexpr int kPixels = 1000;
    static constexpr int kUnitsPerPixel = 5;

    AxisChart(const Host& host, int type) : Chart(host, type, kPixels, kPixels) {
        SetData({{10, 40, 90}});
        Set({{QGP_dwYAXISCOLOR, kYColor}, {QGP_dwRYAXISCOLOR, kRightYColor}, {QGP_dwXAXISCOLOR, kXColor}});
        Set(QGP_dwGRAPHFORECOLOR, kGridColor);
        for (const UINT title : {QGP_szYAXISLABEL, QGP_szRYAXISLABEL, QGP_szXAXISLABEL})
            SetText(title, "");
        if (type == QGO_SGRAPH)
            SetFloats(QGP_faXDATA, {1, 2, 3})
                .Set(QGP_dwTXAXISCOLOR, kTopXColor)
                .SetText(QGP_szTXAXISLABEL, "");
    }

    AxisChart& RangeY(double min, double max) {
        Set(QGP_nMANUALSCALECONTROLY, QGSC_MINMAX)
            .SetDouble(QGP_dMANUALMINY, min)
            .SetDouble(QGP_dMANUALMAXY, max);
        return *this;
    }
    AxisChart& RangeX(double min, double max) {
        Set(QGP_nMANUALSCALECONTROLX, QGSC_MINMAX)
            .SetDouble(QGP_dMANUALMINX, min)
            .SetDouble(QGP_dMANUALMAXX, max);
        return *this;
    }
    AxisChart& StepsY(double major, double minor) {
        Set(QGP_nMANUALYAXISGRID, 1)
            .SetDouble(QGP_dMANUALYAXISTICK, major)
            .SetDouble(QGP_dMANUALYAXISLINE, minor);
        return *this;
    }
    AxisChart& StepsX(double major, double minor) {
        Set(QGP_nMANUALXAXISGRID, 1)
            .SetDouble(QGP_dMANUALXAXISTICK, major)
            .SetDouble(QGP_dMANUALXAXISLINE, minor);
        return *this;
    }
    // Subsets of `points` values that rise from 1.
    AxisChart& Ramps(int subsets, int points) {
        std::vector<float> ramp(points);
        std::ranges::generate(ramp, [value = 0.0f]() mutable { return ++value; });
        SetData(std::vector(subsets, ramp));
        if (Get(QGP_nOBJECTTYPE) == QGO_SGRAPH)
            SetData(std::vector(subsets, ramp), QGP_faXDATA);
        return *this;
    }

    Drawing Drawn() {
        EXPECT_TRUE(Build());
        return ReadDrawing(*this);
    }
    // Builds the image, and gives the texts of one colour in the order of drawing.
    Strings Texts(COLORREF color) {
        Strings texts;
        for (const DrawnText& drawn : Drawn().texts) {
            if (drawn.color == color && !drawn.text.empty())
                texts.push_back(drawn.text);
        }
        return texts;
    }

    // In image units, to within a pixel.
    RECT Graph() const { return InUnits(GetValue<RECT>(QGP_naGRAPHRECTPIXELS)); }
    RECT Region(int axis) {
        const RECT pixels = Set(QGP_nWORKINGAXIS, axis).GetValue<RECT>(QGP_naAXISRECTPIXELS);
        Set(QGP_nWORKINGAXIS, 0);
        return InUnits(pixels);
    }

private:
    static RECT InUnits(RECT pixels) {
        return {pixels.left * kUnitsPerPixel, pixels.top * kUnitsPerPixel, pixels.right * kUnitsPerPixel,
                pixels.bottom * kUnitsPerPixel};
    }
};

class AxisTest : public testing::Test {
protected:
    Host host{AxisChart::kPixels, AxisChart::kPixels};
    AxisChart graph{host, QGO_GRAPH};
    AxisChart scientific{host, QGO_SGRAPH};
};

// Two pixels, in image units.
inline constexpr int kNear = 2 * AxisChart::kUnitsPerPixel;

// Throws when the image lacks the text, which fails the test.
inline DrawnText TextOf(const Drawing& drawing, const std::string& text) {
    const DrawnText* found = drawing.Find(text);
    return found ? *found : throw std::runtime_error("not drawn: " + text);
}

}  // namespace qg::test
