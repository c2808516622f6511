// What the polar grid and the R/X grid share: the outer circle, and the look of the labels on it.
#include "graphtypes/polar/Dial.h"

namespace qg {

void DrawDial(const ChartState& chart, Recorder& out, const Rect& square, const Pen& pen) {
    const COLORREF back = chart.work.colors.graphBack;
    out.SetBkMode(TRANSPARENT);
    out.SelectPen(pen);
    out.SelectBrush(back == kMarkerColor ? Brush::Hollow() : Brush::Solid(back));
    out.Ellipse(square);
}

COLORREF DialTextColor(const ChartState& chart, COLORREF axisColor) {
    return axisColor == kMarkerColor ? chart.work.colors.graphFore : axisColor;
}

void SelectOpaqueLabels(const ChartState& chart, Recorder& out) {
    const COLORREF back = chart.work.colors.graphBack;
    out.SetBkColor(back);
    out.SetBkMode(back == kMarkerColor ? TRANSPARENT : OPAQUE);
}

FontSize SmallerLabelSize(const ChartState& chart, FontSize size) {
    return Scaled(size, chart.fonts.fixedFonts ? 0.95 : 0.85);
}

}  // namespace qg
