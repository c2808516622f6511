// The pens of the line types and of the grid styles.
#include "chart/image/LinePens.h"

#include <cmath>

namespace qg {
namespace {

// QGP_nGRIDPENSTYLE has the grid styles' codes, except that 0 follows the grid and this one is thin.
constexpr int kThinMinorStyle = 5;

// Data lines of the extra-thin type are this many thin widths; all other lines of that type are one.
constexpr int kDataExtraThinFactor = 3;

bool IsPatterned(int lineType) {
    return lineType >= QGLT_DASH && lineType <= QGLT_DASHDOTDOT;
}

// The width that comes closest to this many pixels in both directions at once.
int EvenWidth(const ImageSize& image, int pixels) {
    const auto units = [&](int extent) {
        return Scale(pixels, static_cast<float>(kImageExtent) / static_cast<float>(extent));
    };
    return ToInt(std::sqrt(units(image.width) * units(image.height)));
}

}  // namespace

LinePens::LinePens(const ChartState& state, const Canvas& canvas)
    : m_thin(state.layout.thinLineWidth),
      m_thick(state.layout.thickLineWidth),
      m_image(state.layout.image),
      m_evenWidths(state.style.evenPenWidths && canvas.HasWindow() && !canvas.IsExport()),
      m_minorStyle(state.style.gridPenStyle),
      m_minorHasOwnColor(state.style.gridPenColor != kMarkerColor),
      m_minorColor(m_minorHasOwnColor ? state.style.gridPenColor : state.work.colors.graphFore) {}

Pen LinePens::Typed(int lineType, COLORREF color, int extraThinWidth, bool evenWidths) const {
    const auto pen = [&](int width, int pixels, int style = PS_SOLID) {
        return Pen{style, evenWidths ? EvenWidth(m_image, pixels) : width, color};
    };
    switch (lineType) {
        case QGLT_HAIRLINE:
            return pen(m_thin / 2, 1);
        case QGLT_EXTRATHIN:
            return pen(extraThinWidth, 2);
        case QGLT_MEDIUM:
            return pen(m_thick, 3);
        case QGLT_MEDIUMTHIN:
            return pen(Scale(m_thick, 0.6F), 4);
        case QGLT_MEDIUMTHICK:
            return pen(Scale(m_thick, 1.2F), 5);
        case QGLT_THICK:
            return pen(2 * m_thick, 6);
        case QGLT_EXTRATHICK:
            return pen(3 * m_thick, 7);
        default:
            // The patterned types have the numbers of the Win32 pen styles.
            return pen(1, 0, IsPatterned(lineType) ? lineType : PS_SOLID);
    }
}

Pen LinePens::Data(int lineType, COLORREF color) const {
    return Typed(lineType, color, kDataExtraThinFactor * m_thin, m_evenWidths);
}

Pen LinePens::LegendSample(int lineType, COLORREF color) const {
    return Typed(lineType, color, m_thin, m_evenWidths && !IsPatterned(lineType));
}

Pen LinePens::CreateLineTypePen(int lineType, COLORREF color, int gridStyle) const {
    if (lineType == QGLT_GRIDTICK || lineType == QGLT_GRIDLINE) {
        return Grid(gridStyle, color);
    }
    const bool known = lineType >= QGLT_THIN && lineType <= QGLT_HAIRLINE;
    return known ? Typed(lineType, color, m_thin, false) : Pen::Null();
}

Pen LinePens::Grid(int gridStyle, COLORREF color) const {
    switch (gridStyle) {
        case QGGS_THICK:
            return Pen::Solid(color, m_thick);
        case QGGS_DOTTED:
            return {PS_DOT, 1, color};
        case QGGS_DASHED:
            return {PS_DASH, 1, color};
        case QGGS_ONEPIXEL:
            return Pen::Solid(color);
        default:
            return Pen::Solid(color, m_thin);
    }
}

Pen LinePens::Axis(int gridStyle, COLORREF color) const {
    return Pen::Solid(color, Grid(gridStyle, color).width);
}

Pen LinePens::MinorGrid(int gridStyle) const {
    const bool hasOwnStyle = m_minorStyle >= QGGS_THICK && m_minorStyle <= kThinMinorStyle;
    return Grid(hasOwnStyle ? m_minorStyle : gridStyle, m_minorColor);
}

// Short ticks take the minor style only together with a minor colour.
Pen LinePens::MinorTick(int gridStyle) const {
    return Axis(m_minorHasOwnColor ? m_minorStyle : gridStyle, m_minorColor);
}

}  // namespace qg
