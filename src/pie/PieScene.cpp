// The number texts, displacements and sectors of a pie.
#include "pie/PieScene.h"

#include "core/Text.h"

namespace qg {
namespace {

// Formats numbers and draws slices on the plot layer. DrawSector shifts the disc by Displacement,
// then picks an ellipse, a triangle or a pie figure. It selects no tools, so pen and brush must be
// set before, as SelectFaceTools does for a face.
constexpr double kExplodeDistance = 0.05 * kImageExtent;

// Where a sector's two radials end in one pixel GDI fills the whole ellipse, so a sliver becomes a triangle.
constexpr double kLeastRadialGap = 2.0;  // pixels

bool AreTooClose(const ImageSize& image, Point a, Point b) {
    const Point gap = a - b;
    // Both sides are pixels times kImageExtent: on an image 500 pixels wide, a gap.x of
    // kImageExtent / 500 is one pixel, so too close if gap.y is 0.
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
    const Point start = place.Edge(slice.start + row.startOffset);
    const Point end = place.Edge(slice.end + row.startOffset);
    // Tested first, as the ends of a whole turn meet too. The half-turn test below keeps a slice
    // that sweeps nearly a full turn, say 6.27, from shrinking to a triangle.
    if (slice.sweep >= kWholeSweep)
        Out().Ellipse(place.box);
    else if (slice.start - slice.end < kFullTurn / 2 && AreTooClose(chart.layout.image, start, end))
        Out().Polygon({place.box.Center(), start, end});
    else
        Out().Pie(place.box, start, end);
}

}  // namespace qg
