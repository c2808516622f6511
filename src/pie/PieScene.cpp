// The number texts, displacements and sectors of a pie.
#include "pie/PieScene.h"

#include "core/Text.h"

namespace qg {
namespace {

constexpr double kExplodeDistance = 0.05 * kImageExtent;
constexpr double kWholeSweep = 6.282;

// Where a sector's two radials meet in one pixel, GDI fills the whole ellipse.
constexpr double kLeastRadialGap = 2.0;  // pixels
constexpr double kFarRadial = 4.0 * kImageExtent;

bool AreTooClose(const ImageSize& image, Point a, Point b) {
    const Point gap = a - b;
    return std::hypot(1.0 * gap.x * image.width, 1.0 * gap.y * image.height) < kLeastRadialGap * kImageExtent;
}

}  // namespace

std::string PieScene::NumberText(double number) const {
    return LocalizeDecimalPoint(FormatFixed(number, chart.look.working.dataPrecision), chart.intl);
}

Point PieScene::Displacement(const Slice& slice) const {
    if (!slice.exploded)
        return {};
    return {ToInt(kExplodeDistance * std::cos(slice.direction)),
            ToInt(kExplodeDistance * std::sin(slice.direction) * Flattening())};
}

void PieScene::SelectFaceTools(const Slice& slice) const {
    Recorder& out = Out();
    out.SelectPen(kSliceOutline);
    if (HatchesSlices(chart, pie) && slice.hatchStyle >= HS_HORIZONTAL && slice.hatchStyle <= HS_DIAGCROSS) {
        const COLORREF back = chart.style.hatchBackColor;
        out.SelectBrush(Brush::Hatch(slice.color, slice.hatchStyle));
        out.SetBkColor(back == QGCOLOR_AUTO ? chart.work.colors.graphBack : back);
        out.SetBkMode(OPAQUE);
    } else {
        out.SelectBrush(Brush::Solid(slice.color));
    }
}

void PieScene::DrawSector(const Disc& disc, const Slice& slice) const {
    const Disc place = disc.Moved(Displacement(slice));
    if (slice.sweep >= kWholeSweep) {
        Out().Ellipse(place.box);
        return;
    }
    const double start = slice.start + row.startOffset;
    const double end = slice.end + row.startOffset;
    Disc radials = place;
    if (AreTooClose(chart.layout.image, place.Edge(start), place.Edge(end))) {
        const double growth = kFarRadial / std::max(place.box.Width(), 1);
        radials.box = place.box.Inflated(Scale(place.box.Width(), growth), Scale(place.box.Height(), growth));
    }
    Out().Pie(place.box, radials.Edge(start), radials.Edge(end));
}

}  // namespace qg
