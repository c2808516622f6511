// What each plotting method is: the one table behind painting, draw order, margins, legends and menus.
#pragma once

#include <qggraphs.h>

#include "xygraph/XyState.h"

namespace qg {

// A per-subset method code, taken apart.
struct MethodCode {
    int method = QGPM_LINE;
    YSide ySide = YSide::Left;
    XSide xSide = XSide::Bottom;
};

constexpr MethodCode DecodeMethod(int code) {
    if (code >= QGPM_TOPAXIS) {
        return {code - QGPM_TOPAXIS, YSide::Left, XSide::Top};
    }
    if (code >= QGPM_RIGHTTOPAXES) {
        return {code - QGPM_RIGHTTOPAXES, YSide::Right, XSide::Top};
    }
    if (code >= QGPM_RIGHTAXIS) {
        return {code - QGPM_RIGHTAXIS, YSide::Right, XSide::Bottom};
    }
    return {code, YSide::Left, XSide::Bottom};
}

enum class Painter : unsigned char {
    None,
    Line,
    Stick,
    Step,
    Area,
    Ribbon,
    StackedArea,
    Bar,
    Points,
    HighLow,
    Histogram,  // bars for one graphed subset, lines for several
    ContourLines,
    ContourColors,
};

// What the point painter draws through its symbols. "II" fits the graphed points instead of all.
enum class PointCurve : unsigned char {
    None,
    BestFitLine,
    BestFitLineII,
    BestFitCurve,
    BestFitCurveII,
    Spline,
    SplineOnly,  // without the symbols
    Line,
};

enum class Stacking : unsigned char { None, Sums, Percent };

// Which of the host's point margins a method asks for. Of two, the later one here wins.
enum class MarginClass : unsigned char { Area, Line, Bar };

enum class SampleFamily : unsigned char { Box, Line, Symbol };

struct PlotMethod {
    Painter painter = Painter::None;
    int priority = 2;  // higher is painted first, and so lies behind
    MarginClass margin = MarginClass::Line;
    SampleFamily sample = SampleFamily::Box;
    PointCurve curve = PointCurve::None;
    Stacking stacking = Stacking::None;
    int highLowStyle = QGHL_NONE;  // of the per-subset high/low codes
    bool horizontal = false;
    bool hatched = false;     // its legend box shows the subset's hatch
    bool comparison = false;  // comparison subsets can be painted with it
    bool extendable = false;  // a partial update can add points to it

    // A partial update must start at the point before the new ones.
    constexpr bool Connected() const {
        return painter != Painter::Bar && painter != Painter::HighLow &&
               (painter != Painter::Points || curve != PointCurve::None);
    }

    // The stacked methods that stand on the X axis; only they can be mixed with others.
    constexpr bool StackedUpright() const { return stacking != Stacking::None && !horizontal; }
};

// How many subsets one high/low figure of a QGHL_ style takes; 0 for any other value.
constexpr int HighLowSubsets(int style) {
    switch (style) {
        case QGHL_BAR:
        case QGHL_LINE:
            return 2;
        case QGHL_CLOSE:
            return 3;
        case QGHL_OPENCLOSE:
        case QGHL_CANDLESTICK:
            return 4;
        default:
            return 0;
    }
}

// The row of a QGPM_ code on a kind of chart. What the kind cannot paint has Painter::None.
PlotMethod MethodOf(int objectType, int method);

// The row as the graph has it, for what does not depend on the kind.
inline PlotMethod MethodOf(int method) {
    return MethodOf(QGO_GRAPH, method);
}

// Takes a per-subset code as well as a plain one.
inline int GetMethodDrawPriority(int code) {
    return MethodOf(DecodeMethod(code).method).priority;
}

// Whether the host lets the end user choose a plain QGPM_ code, as the graph reads it, in the menu or on the
// Plot page: its own allow setting, and for the stacked methods what the stacked data admit. Which methods a
// kind lists is its own, and so are the sticks, which take codes of the graph's methods.
bool IsOffered(const XyState& xy, int method);

inline bool HasSubsetMethods(const XyState& xy) {
    return !xy.plot.subsetMethods.IsEmpty();
}

// A subset past the end of the host's list is a line on the left and bottom axes.
inline MethodCode SubsetCode(const XyState& xy, int subset) {
    return DecodeMethod(xy.plot.subsetMethods.GetAt(subset));
}

// The QGPM_ code that a subset is painted with: its own, or the comparison or plain method of its axis.
int MethodOfSubset(const XyState& xy, int subset);

// Orders the subsets of every graphed axis from back to front, if they have methods of their own and the
// host has not asked to keep their order.
void SortByDrawPriority(XyState& xy);

}  // namespace qg
