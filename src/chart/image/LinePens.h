// The pens of the line types and of the grid styles.
#pragma once

#include "chart/ChartState.h"
#include "chart/image/Canvas.h"

namespace qg {

// Takes its widths from the layout as it is at construction.
class LinePens {
public:
    LinePens(const ChartState& state, const Canvas& canvas);

    // A subset's or graph annotation's line. Follows QGP_nEVENPENWIDTHS; an unknown type is QGLT_THIN.
    Pen Data(int lineType, COLORREF color) const;
    // The line of a legend or table sample: as Data, but QGLT_EXTRATHIN has the thin width, not three times
    // that.
    Pen LegendSample(int lineType, COLORREF color) const;
    // The line of an axis annotation or of the 3-D graph. The two grid types take the grid's pen; an unknown
    // type draws nothing.
    Pen CreateLineTypePen(int lineType, COLORREF color, int gridStyle) const;

    // Major grid lines, and the solid pen of the same width for axes and major ticks.
    Pen Grid(int gridStyle, COLORREF color) const;
    Pen Axis(int gridStyle, COLORREF color) const;
    // Minor ticks drawn across the graph, and short ones. Both follow QGP_nGRIDPENSTYLE and
    // QGP_dwGRIDPENCOLOR.
    Pen MinorGrid(int gridStyle) const;
    Pen MinorTick(int gridStyle) const;

private:
    Pen Typed(int lineType, COLORREF color, int extraThinWidth, bool evenWidths) const;

    int m_thin;
    int m_thick;
    ImageSize m_image;
    bool m_evenWidths;
    int m_minorStyle;
    bool m_minorHasOwnColor;
    COLORREF m_minorColor;
};

}  // namespace qg
