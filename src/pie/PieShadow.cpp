// Draws the pie's shadow and keeps its offset up to date.
#include "pie/PieShadow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chart/GdiCache.h"

namespace qg {
namespace {

// Each step darkens by at least one of 255 levels, so far fewer than these reach black.
constexpr int kMostSteps = 1000;

bool HasShadow(const ChartState& chart, const PieState& pie) {
    const int style = chart.look.working.dataShadows;
    return style == QGDS_3D ? !pie.hide3DShadow : style != QGDS_NONE;
}

// Steps that start in the background's colour cannot blend into a gradient or a bitmap.
int ShadowSteps(const ChartState& chart) {
    return chart.style.bitmapGradientMode ? 1 : std::clamp(chart.pieShading.divisor, 1, kMostSteps);
}

COLORREF Darker(COLORREF color, int step, int steps) {
    constexpr double kFirstFactor = 0.999;
    constexpr double kFactorRange = 0.00032 * 40 / 2;
    const double factor = kFirstFactor - step * kFactorRange / steps;
    const auto darken = [&](int level) { return Scale(level, factor); };
    return RGB(darken(GetRValue(color)), darken(GetGValue(color)), darken(GetBValue(color)));
}

void DrawSectors(const PieScene& scene, const Disc& disc) {
    for (const Slice& slice : scene.row.slices)
        scene.DrawSector(disc, slice);
}

// An outline drawn with a pen this wide covers the whole image, as no two points of the image and the disc's
// box lie further apart than their farthest corners.
std::int64_t CoveringWidth(const Disc& disc) {
    double farthest = 0;
    for (const int x : {0, kImageExtent}) {
        for (const int y : {0, kImageExtent}) {
            for (const Point corner :
                 {Point{disc.box.left, disc.box.top}, Point{disc.box.right, disc.box.bottom},
                  Point{disc.box.left, disc.box.bottom}, Point{disc.box.right, disc.box.top}})
                farthest = std::max(farthest, std::hypot(static_cast<double>(corner.x) - x,
                                                         static_cast<double>(corner.y) - y));
        }
    }
    return static_cast<std::int64_t>(std::ceil(2 * farthest)) + 2;
}

// The same shapes again and again, each time darker and with a thinner outline.
void DrawSteppedShadow(const PieScene& scene, const Disc& disc, int steps) {
    const ColorSet& colors = scene.chart.work.colors;
    const int fullWidth = std::max(scene.chart.pieShading.steps, 0);
    const int narrowing = fullWidth / steps;
    const std::int64_t covering = CoveringWidth(disc);
    const auto width = [&](int step) { return fullWidth - step * narrowing; };
    COLORREF color = colors.graphBack == kMarkerColor ? colors.deskFill : colors.graphBack;
    GdiCache tools;
    for (int step = 0; step <= steps; ++step) {
        // A step shows only if the next one leaves some of it: a wide pen takes long to play.
        const bool covered = step < steps && (narrowing == 0 || width(step + 1) >= covering);
        if (!covered) {
            tools.SelectCachedBrush(scene.Out(), color);
            tools.SelectCachedPen(scene.Out(), Pen::Solid(color, width(step)));
            DrawSectors(scene, disc);
        }
        color = Darker(color, step + 1, steps);
    }
}

}  // namespace

void DrawPieShadow(const PieScene& scene, const Disc& disc) {
    const ChartState& chart = scene.chart;
    if (!HasShadow(chart, scene.pie))
        return;
    const int drop = chart.look.working.dataShadows == QGDS_3D ? kPieDepth : 0;
    const Disc shadow = disc.Moved({chart.pieShading.depthX, SatAdd(chart.pieShading.depthY, drop)});

    if (const int steps = ShadowSteps(chart); steps > 1) {
        DrawSteppedShadow(scene, shadow, steps);
    } else {
        scene.Out().SelectPen(kSliceOutline);
        scene.Out().SelectBrush(Brush::Solid(kSliceOutline.color));
        DrawSectors(scene, shadow);
    }
}

void UpdateShadowOffset(ChartState& chart, const PieState& pie) {
    if (!HasShadow(chart, pie) || ShadowSteps(chart) > 1)
        return;
    // The offset derives from a character of the medium font, unless that comes out absurd.
    constexpr double kCellArea = 0.0003333333 * kImageExtent * kImageExtent;
    constexpr FontSize kTooSmall{5, 5};
    constexpr FontSize kTooLarge{400, 100};
    constexpr double kWidthShare = 0.8;

    const double ratio = double{kCharacterAspect} / chart.layout.image.aspect;
    const double scale = chart.fonts.fontScale;
    const FontSize cell =
        ToFontSize(std::sqrt(kCellArea / ratio) * scale, std::sqrt(kCellArea * ratio) * scale);
    const bool usable = cell.width > kTooSmall.width && cell.width < kTooLarge.width &&
                        cell.height > kTooSmall.height && cell.height < kTooLarge.height;
    chart.pieShading.depthX = usable ? Scale(cell.width, kWidthShare) : PieShading{}.depthX;
    chart.pieShading.depthY = usable ? cell.height / 2 : PieShading{}.depthY;
}

}  // namespace qg
