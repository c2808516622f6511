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
#include "chart/image/ShownPixels.h"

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
template <typename Draw>
void ForEachShadowSector(const PieScene& scene, Draw draw) {
    const std::vector<Slice>& slices = scene.row.slices;
    for (auto first = slices.begin(); first != slices.end();) {
        if (first->exploded) {
            draw(*first++);
            continue;
        }
        const auto end = std::find_if(first, slices.end(), [](const Slice& slice) { return slice.exploded; });
        Slice run = *first;
        run.end = std::prev(end)->end;
        run.sweep = run.start - run.end;
        draw(run);
        first = end;
    }
}

void DrawShadowShape(const PieScene& scene, const Disc& disc) {
    ForEachShadowSector(scene, [&](const Slice& sector) { scene.DrawSector(disc, sector); });
}

// Wine strokes a pen wider than a pixel as a widened path, one round join after the other, which takes it
// many milliseconds for each outline of a disc; filling the same pixels as one polygon takes a fraction of a
// millisecond. So a step outlined with any pen wider than this is drawn as the area that its outline and fill
// cover together.
constexpr int kWidestPlayedPen = 1;
// Corners and arcs of the widened shapes turn by no more than this between two vertices; a pixel or less
// off at the radii of a whole image.
constexpr double kLeastTurn = kFullTurn / 128;
constexpr double kHalfTurn = kFullTurn / 2;
// Enough vertices for a whole turn.
constexpr int kMostTurnSteps = 128;

// In the plane where a pen's round ends are circles: the image's y is divided by its aspect.
struct Round {
    double x = 0.0;
    double y = 0.0;
};

// The points of a sector, or of a whole ellipse, in that plane; convex when it sweeps at most half a turn.
std::vector<Round> SectorOutline(const Rect& box, double from, double to, bool whole, double aspect) {
    // A shadow's box may reach far beyond the image, so its sums are taken in double.
    const double cx = (static_cast<double>(box.left) + box.right) / 2.0;
    const double cy = (static_cast<double>(box.top) + box.bottom) / 2.0;
    const double rx = (static_cast<double>(box.right) - box.left) / 2.0;
    const double ry = (static_cast<double>(box.bottom) - box.top) / 2.0;
    std::vector<Round> points;
    if (!whole) {
        points.push_back({cx, cy / aspect});
    }
    const int steps = std::clamp(ToInt(std::ceil(std::abs(from - to) / kLeastTurn)), 1, kMostTurnSteps);
    for (int step = 0; step <= steps - (whole ? 1 : 0); ++step) {
        const double angle = from + (to - from) * step / steps;
        points.push_back({cx + rx * std::cos(angle), (cy + ry * std::sin(angle)) / aspect});
    }
    return points;
}

// A convex polygon grown by `radius`: its edges move out, and round arcs join them at the corners. Each arc
// is drawn by the polygon around it, so that the grown edge of an arc that was already cut into short edges
// takes one vertex for each of its corners.
std::vector<Round> Grown(const std::vector<Round>& polygon, double radius) {
    double area = 0.0;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Round& a = polygon[i];
        const Round& b = polygon[(i + 1) % count];
        area += a.x * b.y - b.x * a.y;
    }
    const double turn = area < 0 ? -1.0 : 1.0;
    const auto outward = [&](const Round& a, const Round& b) {
        return std::atan2(-(b.x - a.x) * turn, (b.y - a.y) * turn);
    };
    std::vector<Round> grown;
    for (std::size_t i = 0; i < count; ++i) {
        const Round& corner = polygon[i];
        const double in = outward(polygon[(i + count - 1) % count], corner);
        double sweep = outward(corner, polygon[(i + 1) % count]) - in;
        sweep = std::remainder(sweep, kFullTurn);  // the short way, which a convex corner turns
        const int steps = std::clamp(ToInt(std::ceil(std::abs(sweep) / kLeastTurn)), 1, kMostTurnSteps);
        const double reach = radius / std::cos(sweep / steps / 2);
        for (int step = 0; step < steps; ++step) {
            const double angle = in + sweep * (step + 0.5) / steps;
            grown.push_back({corner.x + reach * std::cos(angle), corner.y + reach * std::sin(angle)});
        }
    }
    return grown;
}

// Fills, without an outline, what a sector filled and outlined with a pen `width` wide would cover: the
// sector grown by half the pen. A sector is grown in convex parts, which together cover what it would.
void DrawWidened(const PieScene& scene, const Rect& box, const Slice& slice, int width) {
    const double aspect = scene.chart.layout.image.aspect > 0 ? scene.chart.layout.image.aspect : 1.0;
    const double from = slice.start + scene.row.startOffset;
    const double to = slice.end + scene.row.startOffset;
    const bool whole = slice.sweep >= kWholeSweep;
    // A slice sweeps at most a whole turn, whatever its stored angles claim.
    const int parts = whole ? 1 : std::clamp(ToInt(std::ceil(std::abs(from - to) / kHalfTurn)), 1, 2);
    for (int part = 0; part < parts; ++part) {
        const double first = from + (to - from) * part / parts;
        const double last = from + (to - from) * (part + 1) / parts;
        std::vector<Point> figure;
        for (const Round& point : Grown(SectorOutline(box, first, last, whole, aspect), width / 2.0)) {
            figure.push_back({ToInt(std::round(point.x)), ToInt(std::round(point.y * aspect))});
        }
        scene.Out().Polygon(figure);
    }
}

// The shadow of the slices in one colour, as the tools selected would draw it with a pen `width` wide.
void DrawShadowShape(const PieScene& scene, const Disc& disc, const Pen& pen) {
    if (pen.width <= kWidestPlayedPen) {
        DrawShadowShape(scene, disc);
        return;
    }
    scene.Out().SelectPen(Pen::Null());
    scene.Out().SelectBrush(Brush::Solid(pen.color));
    ForEachShadowSector(scene, [&](const Slice& sector) {
        DrawWidened(scene, disc.Moved(scene.Displacement(sector)).box, sector, pen.width);
    });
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

// Whether a step drawn over the last one changes nothing: its area lies inside the last one's, in the colours
// that it already has there. Once the cache stands in its nearest tools, a step may repeat the last exactly;
// and the steps past black, or those that darken too little to change a level, have the same colours with
// a thinner outline.
bool RepaintsOnly(const std::pair<Brush, Pen>& last, const Brush& brush, const Pen& pen) {
    const auto& [lastBrush, lastPen] = last;
    if (brush != lastBrush || pen.style != lastPen.style || pen.color != lastPen.color) {
        return false;
    }
    return pen.width == lastPen.width || (pen.width < lastPen.width && pen.color == brush.color);
}

// Every step draws each sector of the shadow again. A pie of many exploded slices has as many sectors, and
// past this many figures in all its steps are spread further apart.
constexpr int kMostShadowFigures = 4096;

int CountShadowSectors(const PieScene& scene) {
    int count = 0;
    ForEachShadowSector(scene, [&](const Slice&) { ++count; });
    return count;
}

// The pens of the steps, each narrower than the last by the same width.
struct StepPens {
    int steps = 0;
    int fullWidth = 0;
    int narrowing = 0;
    std::int64_t covering = 0;

    int Width(int step) const { return fullWidth - step * narrowing; }
    // Pens past the image's reach all draw the same.
    double Reach(int step) const {
        return static_cast<double>(std::min<std::int64_t>(Width(step), covering));
    }
    // A step shows only if the next one leaves some of it: a wide pen takes long to play.
    bool IsCovered(int step) const { return step < steps && (narrowing == 0 || Width(step + 1) >= covering); }
};

// The steps drawn: the first that the next one does not cover, the last, and between them those whose pens
// reach at least a pixel less far than that of the step drawn before. Steps that the device shows less than
// a pixel apart look alike, while each costs a figure for every sector.
std::vector<int> ChooseSteps(const PieScene& scene, const StepPens& pens) {
    const int steps = pens.steps;
    int first = 0;
    while (pens.IsCovered(first)) {
        ++first;
    }
    const int affordable = kMostShadowFigures / std::max(CountShadowSectors(scene), 1);
    if (affordable < 2) {
        return {steps};  // a hard shadow in the darkest shade, which costs what the slices do
    }
    const double pixel =
        static_cast<double>(kImageExtent) / ShownSize(scene.canvas, scene.chart.layout.image).width;
    const double gap = std::max(pixel, (pens.Reach(first) - pens.Reach(steps)) / (affordable - 1));
    std::vector<int> chosen{first};
    for (int step = first + 1; step <= steps; ++step) {
        if (step == steps || pens.Reach(chosen.back()) - pens.Reach(step) >= gap) {
            chosen.push_back(step);
        }
    }
    return chosen;
}

// A step as drawn: with the pen of `step`, in `color`.
struct DrawnStep {
    int step = 0;
    COLORREF color = 0;
};

// Each step chosen takes the shade that the middle of its band would have shown with every step drawn.
std::vector<DrawnStep> ShadeSteps(const std::vector<int>& chosen, const StepPens& pens, COLORREF first) {
    std::vector<COLORREF> shades{first};
    for (int step = 0; step < pens.steps; ++step) {
        shades.push_back(Darker(shades.back(), step + 1, pens.steps));
    }
    std::vector<DrawnStep> drawn;
    for (std::size_t at = 0; at < chosen.size(); ++at) {
        int shade = chosen[at];
        if (at + 1 < chosen.size()) {
            const double middle = (pens.Reach(chosen[at]) + pens.Reach(chosen[at + 1])) / 2;
            while (shade + 1 < chosen[at + 1] && pens.Reach(shade + 1) >= middle) {
                ++shade;
            }
        }
        drawn.push_back({chosen[at], shades[shade]});
    }
    return drawn;
}

// The same shapes again and again, each time darker and with a thinner outline.
void DrawSteppedShadow(const PieScene& scene, const Disc& disc, int steps) {
    const ColorSet& colors = scene.chart.work.colors;
    const int fullWidth = std::max(scene.chart.pieShading.steps, 0);
    const StepPens pens{steps, fullWidth, fullWidth / steps, CoveringWidth(disc)};
    GdiCache tools;
    std::optional<std::pair<Brush, Pen>> drawnWith;
    const COLORREF background = colors.graphBack == kMarkerColor ? colors.deskFill : colors.graphBack;
    for (const auto& [step, color] : ShadeSteps(ChooseSteps(scene, pens), pens, background)) {
        const Brush brush = tools.SelectCachedBrush(scene.Out(), color);
        const Pen pen = tools.SelectCachedPen(scene.Out(), Pen::Solid(color, pens.Width(step)));
        if (!drawnWith || !RepaintsOnly(*drawnWith, brush, pen)) {
            DrawShadowShape(scene, disc, pen);
            drawnWith = std::pair(brush, pen);
        }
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
