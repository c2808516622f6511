// Draws the pie's shadow and keeps its offset up to date.
#include "pie/PieShadow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "chart/image/GdiCache.h"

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

// The shadow of the slices in one colour. The slices that stay in place lie edge to edge, so each run of them
// is drawn as one sector: it fills and outlines, with any pen, just what its slices would, and a wide pen
// takes long to play.
void DrawShadowShape(const PieScene& scene, const Disc& disc) {
    const std::vector<Slice>& slices = scene.row.slices;
    for (auto first = slices.begin(); first != slices.end();) {
        if (first->exploded) {
            scene.DrawSector(disc, *first++);
            continue;
        }
        const auto end = std::find_if(first, slices.end(), [](const Slice& slice) { return slice.exploded; });
        Slice run = *first;
        run.end = std::prev(end)->end;
        run.sweep = run.start - run.end;
        scene.DrawSector(disc, run);
        first = end;
    }
}

// How far apart a point of the image and one of [low, high] can lie along one axis.
double FarthestApart(int low, int high) {
    const double from = low;
    const double to = high;
    const double extent = kImageExtent;
    return std::max({std::abs(from), std::abs(to), std::abs(extent - from), std::abs(extent - to)});
}

// An outline drawn with a pen this wide covers the whole image: half of it reaches from any point of the
// disc's box to any point of the image.
std::int64_t CoveringWidth(const Disc& disc) {
    const Rect& box = disc.box;
    const double farthest =
        std::hypot(FarthestApart(box.left, box.right), FarthestApart(box.top, box.bottom));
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
    std::optional<std::pair<Brush, Pen>> drawnWith;
    for (int step = 0; step <= steps; ++step) {
        // A step shows only if the next one leaves some of it: a wide pen takes long to play.
        const bool covered = step < steps && (narrowing == 0 || width(step + 1) >= covering);
        if (!covered) {
            const Brush brush = tools.SelectCachedBrush(scene.Out(), color);
            const Pen pen = tools.SelectCachedPen(scene.Out(), Pen::Solid(color, width(step)));
            // Once the cache stands in its nearest tools, a step may repeat the last one exactly.
            if (drawnWith != std::pair(brush, pen)) {
                DrawShadowShape(scene, disc);
                drawnWith = std::pair(brush, pen);
            }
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
        DrawShadowShape(scene, shadow);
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
