// Places the numbers, annotation texts and titles along the edges of the cube.
#include "graph3d/AxisTexts3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/text/Fonts.h"
#include "graph3d/Cube.h"

namespace qg {
namespace {

// Text angles are in tenths of a degree, counterclockwise.
constexpr int kHalfCircle = 1800;
constexpr int kFullCircle = 3600;
constexpr double kTenthsPerRadian = kHalfCircle / std::numbers::pi;

constexpr int kImageMiddle = kImageExtent / 2;
constexpr int kLabelGapInLetters = 2;
constexpr int kTitlePadLetters = 2;

// How a floor axis lies toward the eye. The Z axis lies as the X axis will a quarter turn later.
struct FloorView {
    FloorView(WorldAxis axis, int rotation)
        : degrees(axis == WorldAxis::X ? rotation : (rotation + kQuarterTurn) % kTurnDegrees) {}

    int degrees;

    bool Within(int first, int last) const { return degrees >= first && degrees <= last; }
    // The sign, across the axis, of the edge that faces the eye and carries the texts.
    float Side() const { return Within(90, 269) ? -1 : 1; }
    // Labels would stand on their heads, and are turned round.
    bool Flipped() const { return !Within(1, 179); }
    // Labels lie to the left of the edge, so they must end at it.
    bool EndsAtEdge() const { return Within(1, 89) || Within(180, 269); }
};

struct Direction {
    explicit Direction(int angle)
        : cos(std::cos(angle / kTenthsPerRadian)), sin(std::sin(angle / kTenthsPerRadian)) {}

    double cos;
    double sin;
};

// The angle on the device of the line between two world points, counted from `start` for straight down.
int AngleOfLine(const Scene3D& scene, Vec3 from, Vec3 to, int start) {
    const ImagePoint a = scene.project.Of(from);
    const ImagePoint b = scene.project.Of(to);
    const double radians = std::atan2((b.x - a.x) * scene.chart.layout.image.aspect, b.y - a.y);
    const int angle = ToInt(radians * kTenthsPerRadian + start);
    return angle >= kFullCircle ? angle - kFullCircle : angle;
}

void Write(const Scene3D& scene, Point at, const Font& font, UINT alignment, std::string_view text) {
    scene.out.SelectFont(font);
    scene.out.SetTextAlign(alignment | TA_TOP);
    scene.out.Text(at, text);
}

void DrawFloorLabel(const Scene3D& scene, WorldAxis axis, float position, const Font& font,
                    std::string_view text) {
    constexpr float kBeyondEdge = kCubeEdge + 0.5F;
    const FloorView view(axis, scene.project.Rotation());
    const double aspect = scene.chart.layout.image.aspect;

    int angle = AngleOfLine(scene, FloorPoint(axis, position, kBeyondEdge),
                            FloorPoint(axis, position, -kBeyondEdge), kReadingDown);
    if (view.Flipped())
        angle -= kHalfCircle;

    // A steep label moves along the axis, to be centred on its tick.
    constexpr int kSteepFrom = 650;
    constexpr int kSteepFlippedTo = 1250;
    constexpr float kFontWidthPerWorldUnit = 150;
    if (view.Flipped() ? angle <= kSteepFlippedTo : angle >= kSteepFrom) {
        const float shift = static_cast<float>(font.width) / kFontWidthPerWorldUnit;
        position += view.Flipped() == (axis == WorldAxis::X) ? -shift : shift;
    }

    constexpr double kFontHeightPerWorldUnit = 100;
    const auto gap = static_cast<float>(font.height / kFontHeightPerWorldUnit * std::min(aspect, 1 / aspect));
    const Direction reading(angle);
    Point at = scene.project(FloorPoint(axis, position, view.Side() * (kCubeEdge + gap)));
    at = at - Point{0, Scale(font.height, reading.cos / 2)};
    const int width = scene.canvas.MeasureTextWidth(font, text);
    if (view.EndsAtEdge()) {
        at = at + Point{Scale(width, -reading.cos), Scale(width, reading.sin * aspect)};
    }
    // The label at the front corner can reach below the graph, where the image ends: it rises to show whole.
    const int drop =
        std::max(Scale(width, -reading.sin * aspect), 0) + std::max(Scale(font.height, reading.cos), 0);
    const int overflow = SatSub(SatAdd(at.y, drop), SatSub(scene.chart.layout.graph.bottom, font.height / 8));
    at.y = SatSub(at.y, std::max(overflow, 0));
    Write(scene, at, font.Turned(angle), TA_LEFT, text);
}

// The end of the back walls that lies furthest from the middle of the image.
Point OutermostWallEnd(const Scene3D& scene, float y) {
    const Vec3 back = BackEdgeAt(scene.project.Rotation(), y);
    const Projection& project = scene.project;
    return std::ranges::max(
               {project.Of({back.x, y, -kCubeEdge}), project.Of({back.x, y, kCubeEdge}),
                project.Of({kCubeEdge, y, back.z}), project.Of({kTickLength - kCubeEdge, y, back.z})},
               {}, [](ImagePoint end) { return std::abs(end.x - kImageMiddle); })
        .Truncated();
}

Point Outward(Point at, int distance) {
    return at.x >= kImageMiddle ? at + Point{distance, 0} : at - Point{distance, 0};
}

int WallLabelGap(const Scene3D& scene) {
    return SatMul(kLabelGapInLetters, scene.chart.layout.baseFont.width);
}

struct TitlePlace {
    Point at;
    int angle = 0;
};

// `room` is the depth of the labels and `length` that of the title, both as level text.
TitlePlace PlaceWallTitle(const Scene3D& scene, int room, int length) {
    const Point beside = Outward(OutermostWallEnd(scene, 0), SatAdd(WallLabelGap(scene), room));
    return {beside + Point{0, Scale(length, scene.chart.layout.image.aspect) / 2}, kReadingUp};
}

// A title runs along its edge until that points at the eye; then it stands upright.
std::optional<int> UprightAngle(const FloorView& view, int angle) {
    if ((view.Within(46, 89) || view.Within(226, 269)) &&
        (angle < 0 ? angle + kFullCircle : angle) < kReadingDown)
        return kReadingDown;
    if ((view.Within(90, 134) || view.Within(270, 314)) && angle > kReadingUp)
        return kReadingUp;
    return std::nullopt;
}

TitlePlace PlaceFloorTitle(const Scene3D& scene, WorldAxis axis, int room, int length) {
    constexpr double kForwardShift = 2;
    const FloorView view(axis, scene.project.Rotation());
    const double aspect = scene.chart.layout.image.aspect;
    const float edge = view.Side() * kCubeEdge;
    const bool shifted = axis == WorldAxis::X && view.Side() > 0;
    const auto line =
        static_cast<float>(edge + (shifted ? kForwardShift * scene.project.Turning().Cos() : 0));
    const Vec3 high = FloorPoint(axis, kCubeEdge, line);
    const Vec3 low = FloorPoint(axis, -kCubeEdge, line);

    int angle = AngleOfLine(scene, high, low, axis == WorldAxis::X ? kReadingDown : kReadingUp);
    if (view.Side() < 0)
        angle += angle > kHalfCircle ? -kHalfCircle : kHalfCircle;
    const std::optional<int> upright = UprightAngle(view, angle);
    angle = upright.value_or(angle);

    const Direction reading(angle);
    Point at = scene.project(FloorPoint(axis, 0, edge)) +
               Point{Scale(room, reading.sin), Scale(room, reading.cos * aspect)};
    if (upright) {
        const auto [left, right] = std::minmax({scene.project(high).x, scene.project(low).x});
        at.x = at.x > kImageMiddle ? std::max(at.x, SatAdd(right, room)) : std::min(at.x, SatSub(left, room));
    }
    return {at + Point{Scale(length, -reading.cos / 2), Scale(length, reading.sin / 2 * aspect)}, angle};
}

}  // namespace

Font TickLabelFont(const ChartState& chart) {
    return LabelFont(chart, Scaled(chart.layout.baseFont, chart.fonts.axisLabelScale));
}

void DrawAxisLabel(const Scene3D& scene, WorldAxis axis, float position, const Font& font,
                   std::string_view text, int line) {
    if (axis != WorldAxis::Y) {
        DrawFloorLabel(scene, axis, position, font, text);
        return;
    }
    const Point end = OutermostWallEnd(scene, position);
    const Point at =
        Outward(end, WallLabelGap(scene)) + Point{0, SatSub(SatMul(line, font.height), font.height / 2)};
    Write(scene, at, font, end.x >= kImageMiddle ? TA_LEFT : TA_RIGHT, text);
}

void DrawAxisTitle(const Scene3D& scene, WorldAxis axis, int longestLabel) {
    const ChartState& chart = scene.chart;
    const std::string& title = scene.graph.axes[axis].settings.title;
    const Font font = LabelFont(chart, Scaled(chart.layout.baseFont, chart.fonts.axisTitleScale));
    const int room = scene.canvas.MeasureTextWidth(TickLabelFont(chart), "XXX", longestLabel);
    const int length = scene.canvas.MeasureTextWidth(font, title, kTitlePadLetters);
    const TitlePlace place = axis == WorldAxis::Y ? PlaceWallTitle(scene, room, length)
                                                  : PlaceFloorTitle(scene, axis, room, length);
    Write(scene, place.at, font.Turned(place.angle), TA_LEFT, title);
}

}  // namespace qg
