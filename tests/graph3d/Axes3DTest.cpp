// The walls, ticks, numbers, titles and annotations of the 3-D graph's axes.
#include <cstring>

#include "graph3d/Cube3D.h"
#include "support/Picture.h"

namespace qg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Axes3D : public Cube3DTest {
protected:
    // Numbers at -8, 0 and 8, and a tick at every fourth unit.
    Axes3D() {
        // Tests that set no view of their own rely on this one: the back walls stand at x = 10 and
        // z = -10, and the floor's texts at the opposite edges.
        View(30, 20);
        chart.Set({{QGP_nMANUALXAXISGRID, 1}, {QGP_nMANUALYAXISGRID, 1}, {QGP_nMANUALZAXISGRID, 1}});
        for (const UINT major : {QGP_dMANUALXAXISTICK, QGP_dMANUALYAXISTICK, QGP_dMANUALZSPACING})
            chart.SetDouble(major, 8);
        for (const UINT minor : {QGP_dMANUALXAXISLINE, QGP_dMANUALYAXISLINE, QGP_dMANUALZAXISLINE})
            chart.SetDouble(minor, 4);
    }
};

TEST_F(Axes3D, TheStyleChoosesNumbersAndTitle) {
    using Texts = std::vector<std::string>;
    // The strings come in drawing order, the numbers before the title. QGAS_GRID writes nothing,
    // and a style of -1 writes the title without numbers.
    const std::pair<int, Texts> cases[] = {{QGAS_ALL, {"-8", "0", "8", "X Axis"}},
                                           {QGAS_TITLE, {"X Axis"}},
                                           {QGAS_NUMBERS, {"-8", "0", "8"}},
                                           {QGAS_GRID, {}},
                                           {QGAS_TITLEONLY, {"X Axis"}},
                                           {QGAS_NONE, {}},
                                           {-1, {"X Axis"}}};
    for (const auto& [style, texts] : cases) {
        chart.Set(QGP_nSHOWXAXIS, style);
        EXPECT_EQ(Drawn().Strings(), texts) << style;
    }
    chart.Set({{QGP_nSHOWXAXIS, QGAS_NUMBERS}, {QGP_nINVERTEDXAXIS, 1}});
    EXPECT_THAT(Drawn().Strings(), ElementsAre("8", "0", "-8"));

    // Seen from below, the titles of the floor's axes are gone and only the upright axis keeps its
    // own.
    ShowAxes(QGAS_TITLE);
    View(30, -11);
    EXPECT_THAT(Drawn().Strings(), ElementsAre("Y Axis"));
}

TEST_F(Axes3D, TicksAndGridLinesCrossTheFloor) {
    ShowAxes(QGAS_ALL);
    Drawing drawing = Drawn();
    // A numbered line sticks out of the cube by 0.25 at both ends. The tick between two numbers is
    // 0.2 long, from 9.8 to the edge at 10.
    EXPECT_TRUE(HasLine(drawing, Place(8, -10, -10.25), Place(8, -10, 10.25)));
    EXPECT_TRUE(HasLine(drawing, Place(-10.25, -10, 8), Place(10.25, -10, 8)));
    EXPECT_TRUE(HasLine(drawing, Place(4, -10, 9.8), Place(4, -10, 10)));

    chart.Set({{QGP_nEXTENDXTICKS, 1}, {QGP_nSHOWZAXIS, QGAS_GRID}});
    drawing = Drawn();
    // Extended, the same tick crosses the whole floor. The z axis, now without numbers, has lines
    // that end at the wall, at 10 instead of 10.25.
    EXPECT_TRUE(HasLine(drawing, Place(4, -10, -10), Place(4, -10, 10)));
    EXPECT_TRUE(HasLine(drawing, Place(-10.25, -10, 8), Place(10, -10, 8)));

    chart.Set(QGP_nGRIDLINECONTROL, QGGL_YAXIS);
    drawing = Drawn();
    // With the grid limited to the y axis the floor keeps only ticks; the numbered one runs from
    // 0.2 inside the front edge to 0.25 outside it.
    EXPECT_FALSE(HasLine(drawing, Place(4, -10, -10), Place(4, -10, 10)));
    EXPECT_TRUE(HasLine(drawing, Place(8, -10, 9.8), Place(8, -10, 10.25)));
}

TEST_F(Axes3D, TheWallsStayBehindAndTheTextsInFront) {
    ShowAxes(QGAS_ALL);
    chart.Set(QGP_dwYAXISPLANECOLOR, kLime);
    // The walls change sides at once, not gradually: from 89 to 90 degrees the z wall goes from
    // -10 to 10 while the x wall stays.
    const struct {
        int rotation, wallX, wallZ;
    } cases[] = {{20, 10, -10},  {89, 10, -10},   {90, 10, 10},   {160, 10, 10},
                 {200, -10, 10}, {270, -10, -10}, {330, -10, -10}};
    for (const auto& [rotation, x, z] : cases) {
        SCOPED_TRACE(rotation);
        View(rotation, 20);
        const Drawing drawing = Drawn();
        EXPECT_THAT(drawing.Filled(ShapeKind::Polygon, kLime), SizeIs(2));
        EXPECT_TRUE(HasLine(drawing, Place(x, 8, -10), Place(x, 8, 10)));
        EXPECT_TRUE(HasLine(drawing, Place(10, 8, z), Place(-9.8, 8, z)));

        // Each axis writes -8, 0, 8 and its title.
        ASSERT_THAT(drawing.texts, SizeIs(12));
        // The axes are written in the order x, y, z with four texts each, so 1, 5 and 9 are the
        // zeros and 7 is the y title. The floor's numbers stand opposite the wall and a little
        // outside the cube: a wall at z = -10 puts them at z = 11.
        EXPECT_TRUE(IsNear(drawing.texts[1].position, Place(0, -10, -1.1 * z), 200));
        EXPECT_TRUE(IsNear(drawing.texts[9].position, Place(-1.1 * x, -10, 0), 200));
        const DrawnText& number = drawing.texts[5];
        const DrawnText& title = drawing.texts[7];
        const bool left = number.position.x < 2500;
        // TA_CENTER contains the bit of TA_RIGHT, and TA_LEFT is 0, so it serves as the mask for
        // all three. Numbers on the left end at the axis, and the title lies beyond them.
        EXPECT_EQ(number.alignment & TA_CENTER, static_cast<UINT>(left ? TA_RIGHT : TA_LEFT));
        EXPECT_EQ(title.position.x < number.position.x, left);
        EXPECT_EQ(title.font.lfEscapement, 900);
    }
}

TEST_F(Axes3D, AFloorTitleStandsUprightWhenItsEdgePointsAtTheEye) {
    ShowAxes(QGAS_TITLE);
    // The angles are in tenths of a degree. A title whose edge points at the eye reads upwards or
    // downwards, 900 or 2700; the x title flips from 2700 to 900 between 89 and 90 degrees of
    // rotation.
    const struct {
        int rotation, x, z;
    } cases[] = {{0, 0, 900}, {89, 2700, 0}, {90, 900, 0}, {179, 0, 2700}, {270, 900, 0}, {359, 0, 2700}};
    for (const auto& [rotation, x, z] : cases) {
        View(rotation, 20);
        const Drawing drawing = Drawn();
        const auto offBy = [&](const char* title, int angle) {
            // remainder takes the shorter way round the circle, so 3590 is 10 away from 0.
            return std::abs(std::remainder(drawing.Find(title)->font.lfEscapement - angle, 3600));
        };
        EXPECT_LT(offBy("X Axis", x), 40) << rotation;
        EXPECT_LT(offBy("Z Axis", z), 40) << rotation;
    }
}

TEST(Axes3DNumbers, AtTheFrontCornerStayInsideTheBorder) {
    constexpr COLORREF kNumbers = RGB(0, 0, 200);  // also the border's colour
    constexpr int kSide = 10;
    std::vector<std::vector<float>> x(kSide), y(kSide), z(kSide);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            x[row].push_back(1.0F + column);
            y[row].push_back(100.0F * ((row + column) % 9));
            z[row].push_back(1.0F + row);
        }
    }
    Chart chart(QGO_SGRAPH3D);
    chart.SetData(y).SetData(x, QGP_faXDATA).SetData(z, QGP_faZDATA);
    chart.SetText(QGP_szMAINTITLE, "Terrain").SetText(QGP_szSUBTITLE, "A shaded surface");
    chart.Set({{QGP_nPOLYMODE, QGPLY_SURFACE},
               {QGP_nBORDERSTYLE, QGBS_LINE},
               {QGP_nDEGREEOFROTATION, 325},
               {QGP_nVIEWINGHEIGHT, 8}});
    chart.Set(QGP_dwGRAPHFORECOLOR, kNumbers);
    for (const auto& [width, height] : {std::pair{400, 300}, {900, 600}, {1200, 800}}) {
        ASSERT_TRUE(chart.Build(width, height));
        const Picture picture = Render(chart, width, height);
        int touching = 0;
        // Searches the two rows above the last, 297 and 298 for a height of 300, without the outer
        // two columns on each side. The border has the same colour as the numbers, so its own
        // lines must stay out of the count.
        for (int row = height - 3; row < height - 1; ++row) {
            for (int column = 2; column < width - 2; ++column) {
                touching += picture.At(column, row) == kNumbers;
            }
        }
        EXPECT_EQ(touching, 0) << width;
    }
}

TEST_F(Axes3D, BarsAreLabelledByPointAndSubset) {
    chart.Set({{QGP_nPOLYMODE, QGPLY_3DBAR}, {QGP_nSHOWXAXIS, QGAS_NUMBERS}, {QGP_nSHOWZAXIS, QGAS_NUMBERS}});
    chart.Set({{QGP_nMANUALSCALECONTROLX, QGSC_NONE}, {QGP_nMANUALSCALECONTROLZ, QGSC_NONE}});
    chart.SetLabels(QGP_szaPOINTLABELS, {"May", "June"}).SetLabels(QGP_szaSUBSETLABELS, {"North"});
    const Drawing drawing = Drawn();
    EXPECT_THAT(drawing.Strings(), ElementsAre("May", "June", "North", "Subset 2"));
    // Two points share the 20 units of the axis, so the first stands in the middle of its half, at
    // -5. The second subset has no label of its own and is written with its number.
    EXPECT_TRUE(HasLine(drawing, Place(-5, -10, -10.25), Place(-5, -10, 10.25)));
}

TEST_F(Axes3D, TheHostMayRewriteTheNumbers) {
    chart.Set({{QGP_nSHOWZAXIS, QGAS_NUMBERS}, {QGP_nZAXISSWITCH, 1}, {QGP_nMANUALZPOWEROFTEN, -3}});
    std::vector<double> values;
    host.onNotification = [&](const Notification& notification) {
        if (notification.code != QGWN_CUSTOMAXISLABEL)
            return;
        // The label is read, changed and written back while the notification is being handled. The
        // host gets the plain value, -8, where the axis writes -8000m.
        auto label = chart.GetValue<CustomAxisLabel>(QGP_naCUSTOMAXISLABEL);
        EXPECT_EQ(label.axisKind, 2);
        values.push_back(std::round(label.value));
        if (label.value > 0)
            std::strcpy(label.text, "far");
        QGvset(chart, QGP_naCUSTOMAXISLABEL, &label, 1);
    };
    EXPECT_THAT(Drawn().Strings(), ElementsAre("-8000m", "0", "far"));
    EXPECT_THAT(values, ElementsAre(-8, 0, 8));
}

TEST_F(Axes3D, TheHostMayReplaceEverythingWhileItIsAsked) {
    ShowAxes(QGAS_ALL);
    chart.Set({{QGP_nCUSTOMGRIDNUMBERSX, 1}, {QGP_nPLOTTINGMETHOD, QGSPM_SURFACESHADING}});
    host.onNotification = [&](const Notification& notification) {
        if (notification.code != QGWN_CUSTOMAXISLABEL)
            return;
        // The data, the plotting mode and the initialized state all change under the axis being
        // written, and the build must still succeed.
        SetHeights({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
        chart.Set(QGP_nPOLYMODE, QGPLY_3DBAR);
        QGreinitialize(chart);
    };
    EXPECT_TRUE(chart.Build());
    host.onNotification = [&](const Notification& notification) {
        if (notification.code == QGWN_CUSTOMAXISLABEL)
            QGdestroy(chart);
    };
    // The host destroys the chart during this build, so what counts is that the call returns and
    // the window is gone.
    chart.Set(QGP_nPOLYMODE, QGPLY_SURFACE).Build();
    EXPECT_FALSE(IsWindow(chart));
}

TEST_F(Axes3D, AnnotationsLieOnTheWalls) {
    chart.SetDoubles(QGP_daXAXISANNOTATION, {3, 5})
        .SetInts(QGP_naXAXISANNOTATIONTYPE, {QGLT_DASH, QGLT_GRIDLINE});
    chart.SetColors(QGP_dwaXAXISANNOTATIONCOLOR, {kBlue, kBlue})
        .SetLabels(QGP_szaXAXISANNOTATIONTEXT, {"three", "five"});
    chart.SetDoubles(QGP_daYAXISANNOTATION, {6}).SetLabels(QGP_szaYAXISANNOTATIONTEXT, {"|lupper\nlimit"});
    EXPECT_THAT(Drawn().texts, IsEmpty());

    chart.Set({{QGP_nSHOWANNOTATIONS, 1}, {QGP_nINVERTEDXAXIS, 1}, {QGP_nSHOWXAXIS, QGAS_GRID}});
    chart.Set(QGP_dwXZAXISPLANECOLOR, kLime);
    const Drawing drawing = Drawn();
    // The code |l is cut off, and the line break makes two strings. The grid line's text is black
    // although its entry asks for blue.
    ASSERT_THAT(drawing.Strings(), ElementsAre("three", "five", "upper", "limit"));
    EXPECT_EQ(drawing.texts[0].color, kBlue);
    EXPECT_EQ(drawing.texts[1].color, RGB(0, 0, 0));
    EXPECT_EQ(drawing.texts[3].position.y - drawing.texts[2].position.y, drawing.texts[2].font.lfHeight);
    // The inverted axis puts 3 at -3 and 5 at -5. The line of type QGLT_GRIDLINE also sticks out
    // by 0.25, at one end.
    EXPECT_TRUE(HasLine(drawing, Place(-3, -10, -10), Place(-3, -10, 10)));
    EXPECT_TRUE(HasLine(drawing, Place(-5, -10, -10.25), Place(-5, -10, 10)));
    EXPECT_TRUE(HasLine(drawing, Place(10, 6, -10), Place(10, 6, 10)));

    // The positions in the drawing order are compared, since a floor painted later would cover the
    // lines. A floor that was not drawn at all is found at the end and fails as well.
    const auto floor =
        std::ranges::find(drawing.shapes, kLime, [](auto& shape) { return shape.brush.lbColor; });
    EXPECT_LT(floor,
              std::ranges::find(drawing.shapes, kBlue, [](auto& shape) { return shape.pen.lopnColor; }));
}

}  // namespace
}  // namespace qg::test
