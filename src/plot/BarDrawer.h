// Draws single bars: their fill, shadow or depth, symbol and hot spot.
#pragma once

#include "plot/PlotJob.h"

namespace qg {

struct Bar {
    Rect rect;            // a negative stack segment keeps its edges in reverse
    bool hangs = false;   // it is a negative stack segment
    bool isBare = false;  // nothing covers its end on the zero line
};

class BarDrawer {
public:
    BarDrawer(const PlotJob& job, double barWidth);

    void Draw(const PlottedSubset& subset, int point, const Bar& bar);

private:
    void SelectTools(const PlottedSubset& subset, int point, COLORREF color);
    Rect ShadowOf(const Rect& bar) const;
    void DrawSolid(const Bar& bar, COLORREF color);
    void RecordPlace(const PlottedSubset& subset, int point, const Rect& rect);
    void DrawSubsetSymbol(const PlottedSubset& subset, const Rect& rect, COLORREF barColor);

    const PlotJob& m_job;
    PlotTools m_tools;
    Size m_dot;
    bool m_histogram;
    bool m_hasDepth;
    bool m_hasShadow;
    bool m_hatched;
    Point m_offset;  // to the back or to the shadow
};

}  // namespace qg
