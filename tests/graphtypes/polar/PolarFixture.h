// A polar graph under test, and its image in terms of the circle.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <tuple>

#include "support/Chart.h"
#include "support/Drawing.h"

namespace qg::test {

using Strings = std::vector<std::string>;
using Shapes = std::vector<DrawnShape>;

// Sets up a polar graph with known data, scale and colours, and turns its drawing into positions
// relative to the circle. A test changes the chart if it needs to, calls Build, and then asks for
// lines, rings, texts or positions. Build fills the drawing and the square around the circle, and
// the other measurements rest on these two, so they mean nothing before it has run. Parts of the
// image are told apart by colour alone, which is why each has its own.
class PolarTest : public testing::Test {
protected:
    static constexpr COLORREF kGrid = RGB(1, 1, 1);
    static constexpr COLORREF kMinor = RGB(2, 2, 2);
    static constexpr COLORREF kXText = RGB(3, 3, 3);
    static constexpr COLORREF kYText = RGB(4, 4, 4);
    static constexpr COLORREF kSubset[] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};

    // The radius runs to 10, with a ring at every 2 and a tick between them.
    PolarTest() {
        // Three points: the first array holds the radii, the second the angles in degrees.
        chart.SetData({{2, 5, 9}}).SetData({{30, 120, 200}}, QGP_faXDATA);
        chart.SetColors(QGP_dwaSUBSETCOLORS, {std::begin(kSubset), std::end(kSubset)});
        chart.SetInts(QGP_naSUBSETLINESTYLES, {0, 0, 0});
        chart.Set({{QGP_dwGRAPHFORECOLOR, kGrid},
                   {QGP_dwGRIDPENCOLOR, kMinor},
                   {QGP_dwXAXISCOLOR, kXText},
                   {QGP_dwYAXISCOLOR, kYText},
                   {QGP_nSHOWLEGEND, 0},
                   {QGP_nMANUALSCALECONTROLY, QGSC_MAX},
                   {QGP_nMANUALYAXISGRID, 1}});
        chart.SetDouble(QGP_dMANUALMAXY, 10);
        chart.SetDouble(QGP_dMANUALYAXISTICK, 2).SetDouble(QGP_dMANUALYAXISLINE, 1);
    }

    void Build(int width = 0, int height = 0) {
        // A failed assertion leaves only this method; the calling test goes on.
        ASSERT_TRUE(chart.Build(width, height));
        drawing = ReadDrawing(chart);
        const Shapes circles = drawing.Stroked(ShapeKind::Ellipse, kGrid);
        ASSERT_FALSE(circles.empty());
        // The first ellipse in the grid colour is the outer circle, given by two opposite corners
        // of its box.
        const std::vector<POINT>& box = circles.front().points;
        square = {box[0].x, box[0].y, box[1].x, box[1].y};
    }

    // In radii of the circle from its centre, to the right and upwards.
    double Right(POINT at) const { return (2.0 * at.x - square.left - square.right) / Width(); }
    // Y grows downwards in the drawing, hence the reversed sign. With top 1000 and bottom 3000, y
    // 1000 gives (4000 - 2000) / 2000 = 1.
    double Up(POINT at) const { return (square.top + square.bottom - 2.0 * at.y) / Height(); }
    double Radius(POINT at) const { return std::hypot(Right(at), Up(at)); }
    // Returning double keeps the divisions above from cutting off fractions. Width and height
    // scale separately, so an uneven drawing still measures as a circle of radius 1.
    double Width() const { return square.right - square.left; }
    double Height() const { return square.bottom - square.top; }

    testing::AssertionResult IsAt(POINT at, double right, double up) const {
        // The tolerance is 0.004 of the radius, measured as a distance in any direction.
        if (std::hypot(Right(at) - right, Up(at) - up) < 0.004) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "it is at " << Right(at) << ", " << Up(at);
    }
    // Angles run counterclockwise from the right: 90 degrees at radius 1 is right 0, up 1.
    testing::AssertionResult IsAtAngle(POINT at, double degrees, double radius) const {
        const double angle = degrees * std::numbers::pi / 180;
        return IsAt(at, radius * std::cos(angle), radius * std::sin(angle));
    }

    // Single strokes, also where the metafile joins them into one polyline.
    std::vector<std::pair<POINT, POINT>> Lines(COLORREF color) const {
        std::vector<std::pair<POINT, POINT>> lines;
        for (const DrawnShape& shape : drawing.Stroked(ShapeKind::Polyline, color)) {
            // Starts at the second point, so four points give three strokes and a single point
            // gives none.
            for (std::size_t i = 1; i < shape.points.size(); ++i) {
                lines.emplace_back(shape.points[i - 1], shape.points[i]);
            }
        }
        return lines;
    }

    // In percent of the radius. A ring is two arcs.
    std::vector<long> Rings(COLORREF color) const {
        const Shapes arcs = drawing.Stroked(ShapeKind::Arc, color);
        std::vector<long> radii;
        // Takes the first arc of each pair; its box gives the radius, so a right edge at 0.2 is
        // noted as 20.
        for (std::size_t i = 0; i < arcs.size(); i += 2) {
            EXPECT_NEAR(Right(arcs[i].points[1]), Up(arcs[i].points[0]), 0.004) << "a ring is round";
            radii.push_back(std::lround(100 * Right(arcs[i].points[1])));
        }
        return radii;
    }

    // Keeps the order in which the texts were drawn.
    Strings Texts(COLORREF color) const {
        Strings texts;
        for (const DrawnText& text : drawing.texts) {
            if (text.color == color) {
                texts.push_back(text.text);
            }
        }
        return texts;
    }

    // The reference points into the drawing and is good only until the next Build. A missing text
    // throws, which ends the test with its name.
    const DrawnText& Text(std::string_view text) const {
        const DrawnText* found = drawing.Find(text);
        return found ? *found : throw std::runtime_error("not drawn: " + std::string(text));
    }

    // Notes every label on offer in `offers`, and replaces the one that reads `from`.
    void AnswerLabels(std::string from, std::string to) {
        chart.Set({{QGP_nCUSTOMGRIDNUMBERS, 1}, {QGP_nCUSTOMGRIDNUMBERSX, 1}});
        // Copies both strings, because the handler runs during later builds, after this call has
        // returned.
        host.onNotification = [=, this](const Notification& note) {
            if (note.code == QGWN_CUSTOMAXISLABEL) {
                auto label = chart.GetValue<CustomAxisLabel>(QGP_naCUSTOMAXISLABEL);
                // Noted before the replacement, so the list holds the chart's own text.
                offers.emplace_back(label.axisKind, label.value, label.text);
                if (label.text == from) {
                    std::strcpy(label.text, to.c_str());
                    // The label is a copy; without this call the chart would keep its own text.
                    QGvset(chart, QGP_naCUSTOMAXISLABEL, &label, 1);
                }
            }
        };
    }

    using Offer = std::tuple<int, double, std::string>;
    // Build does not empty this list, so a second build adds to it. It stands before the host and
    // the chart and thus outlives both, whose notifications write to it.
    std::vector<Offer> offers;
    // Must stand before the chart, which is constructed with it and destroyed first.
    Host host;
    Chart chart{host, QGO_PGRAPH};
    Drawing drawing;
    RECT square{};
};

}  // namespace qg::test
