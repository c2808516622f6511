// Hands out the subset colours of the viewing style, one after another.
#pragma once

#include <windows.h>

namespace qg {

struct ChartState;

class ColorCycle {
public:
    void Restart() { m_next = 0; }

    // In colour the list is not repeated: black follows its end. The monochrome list goes round, and
    // leaves out the graph's background colour.
    COLORREF NextSubsetColor(const ChartState& state);

private:
    int m_next = 0;
};

// Entry `index` of the viewing style's colour list; black past its end.
COLORREF SubsetColorAt(const ChartState& state, int index);

// Black, or white on a black graph: the ink of lines and symbols in the monochrome styles.
COLORREF MonochromeInk(const ChartState& state);

}  // namespace qg
