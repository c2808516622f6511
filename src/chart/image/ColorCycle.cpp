// The subset colours of the viewing style.
#include "chart/image/ColorCycle.h"

#include "chart/ChartState.h"

namespace qg {

// Deals out colours from the list that the viewing style selects, with m_next as the position
// carried from one call to the next. SubsetColorAt reads the same lists by index and leaves that
// position alone.
COLORREF ColorCycle::NextSubsetColor(const ChartState& state) {
    if (state.look.working.viewingStyle == QGVS_COLOR) {
        const COLORREF color = state.subsetStyles.colors.GetAt(m_next);
        m_next = SatAdd(m_next, 1);
        return color;
    }
    // One round at most: every entry may equal the background.
    const NCDWordArray& colors = state.subsetStyles.monoColors;
    // Stays 0, which is black, when the monochrome list is empty and the loop makes no pass.
    COLORREF color = 0;
    for (int tried = 0; tried < colors.GetSize(); ++tried) {
        color = colors.GetAt(m_next);
        m_next = m_next < colors.GetUpperBound() ? m_next + 1 : 0;
        if (color != state.work.colors.graphBack) {
            break;
        }
    }
    return color;
}

COLORREF SubsetColorAt(const ChartState& state, int index) {
    const SubsetStyles& styles = state.subsetStyles;
    return (state.look.working.viewingStyle == QGVS_COLOR ? styles.colors : styles.monoColors).GetAt(index);
}

COLORREF MonochromeInk(const ChartState& state) {
    return state.work.colors.graphBack == RGB(0, 0, 0) ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

}  // namespace qg
