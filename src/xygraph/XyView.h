// Which part of its data an x/y chart shows: graphed subsets, points and axes, paging and zoom.
#pragma once

#include <qggraphs.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Arrays.h"
#include "core/IndexList.h"
#include "core/Interval.h"
#include "xygraph/Sides.h"

namespace qg {

// What one subset is to the chart. Reinitialize works it out, so nobody searches a list per subset.
struct SubsetRole {
    unsigned char axis = 0;
    bool comparison = false;   // among the comparison subsets of its axis, right-axis ones included
    bool listedRight = false;  // among the last subsets of its axis that the host counted to the right side
    bool listedTop = false;    // among the last subsets of all that the host counted to the top X axis
    bool constant = false;     // a comparison subset whose values are all the same

    // By the counts above or by the subset's own method code, whichever says so.
    YSide ySide = YSide::Left;
    XSide xSide = XSide::Bottom;
};

// An axis that has something to graph. Its position among them is its slot.
struct GraphedAxis {
    int axis = 0;
    std::vector<int> subsets;  // in drawing order

    // Set by the image builder.
    LeftRight<bool> has;  // the sides that are drawn
};

// A group of overlapping axes of which at least one is graphed.
struct GraphedGroup {
    int group = 0;
    std::vector<int> axes;  // the numbers of its graphed axes
};

// What ReinitializeCustoms chooses for the image builders to walk.
struct Graphed {
    std::vector<int> subsets;  // the page, the host's or end user's selection, or all
    std::vector<int> tabled;   // the subsets offered to the data table
    IndexList points;
    std::vector<GraphedAxis> axes;     // by slot; at most kMaxAxes
    std::vector<GraphedGroup> groups;  // empty when no axes overlap

    int Slots() const { return static_cast<int>(axes.size()); }

    // The subset at a position among `subsets`; `fallback` where there is none.
    int SubsetAt(int position, int fallback = 0) const {
        return position >= 0 && position < std::ssize(subsets) ? subsets[static_cast<std::size_t>(position)]
                                                               : fallback;
    }

    // The slot of an axis number, if that axis is graphed.
    std::optional<int> SlotOf(int axis) const {
        for (int slot = 0; slot < Slots(); ++slot) {
            if (axes[static_cast<std::size_t>(slot)].axis == axis) {
                return slot;
            }
        }
        return std::nullopt;
    }

    bool Any(YSide side) const {
        return std::ranges::any_of(axes, [side](const GraphedAxis& axis) { return axis.has[side]; });
    }
};

// What the image builder settles before it lays an image out.
struct ImageMode {
    BottomTop<bool> hasX{true, false};
    float pointMargin = 0.5F;  // points before the first and after the last one
    bool histogram = false;
    std::optional<YSide> stacked;         // the side of the stacked axis on which subsets are stacked
    std::optional<YSide> percentStacked;  // likewise, as percentages of the point's total
};

// The scroll bars that pan a zoom run from 1 to this.
inline constexpr int kPanPositions = 30000;

// The top of a percent-stacked axis: a little room stays above the full stack.
inline constexpr double kPercentAxisMax = 102.0;

struct XyScroll {
    int firstPoint = 1;        // QGP_nFIRSTPOINT, from 1; while a zoom is panned, the bar's position
    int startAtLastPoint = 0;  // QGP_nSTARTATLASTPOINT
    int partialRedraw = 0;     // QGP_nPARTIALSCROLLREDRAW
    int pointStep = 1;         // QGP_nPOINTSCROLLSTEP
    int pointPositions = 0;    // QGP_nPOINTSCROLLPOSITIONS
    int pointPosition = 0;     // of the bar while the step is above 1; 0: derive it from firstPoint

    int fixedSubsets = 0;         // selected subsets that stay on every page
    std::vector<int> rowSubsets;  // the first subset of each position of the subset bar
    NCUIntArray pageSubsets;      // the page last built, followed by the selected subsets; stored only
    bool panningY = false;        // the subset bar pans a zoom instead
    bool busy = false;            // a scrolled page is being built; the point labels keep their look

    int Rows() const { return static_cast<int>(rowSubsets.size()); }
};

// A zoom window, in the units of its axis.
struct ZoomWindow : Interval {
    constexpr ZoomWindow(double from = 0.0, double to = 100.0) : Interval{from, to} {}
    constexpr ZoomWindow(const Interval& interval) : Interval(interval) {}
};

struct XyZoom {
    int style = 0;          // QGP_nZOOMSTYLE
    int mode = QGZK_CHART;  // QGP_nZOOMKIND
    int zoomed = 0;         // QGP_nZOOMED
    int invert = 0;         // QGP_nZOOMINVERT
    int scrollsHorz = 0;    // QGP_nSCROLLINGHORZZOOM
    int scrollsVert = 0;    // QGP_nSCROLLINGVERTZOOM
    int topAxis = 0;        // QGP_nANNOTATIONDRAGX: the axis at the top of the last box
    int bottomAxis = 0;     // QGP_nANNOTATIONDRAGY: the one at its bottom

    BottomTop<ZoomWindow> x{{0.0, 100.0}, {1.0, 100.0}};  // QGP_dZOOMMINX ..., QGP_dZOOMMINTX ...
    BySlot<LeftRight<ZoomWindow>> y;                      // QGP_dZOOMMINY ..., QGP_dZOOMMINRY ...
    BottomTop<ByExtraAxis<ZoomWindow>> extraX;

    NCUIntArray axes;          // streamed: the axes that a zoom keeps on screen
    NCFloatArray proportions;  // streamed: their shares of the height

    // The paging before the first zoom, for undoing it.
    bool pagingSaved = false;
    int savedFirstPoint = 1;
    int savedPointsToGraph = 0;
    int savedUserPointsToGraph = 0;

    bool Applied() const { return zoomed != 0 && mode == QGZK_CHART; }
    bool CoversX() const { return style == QGZS_HORIZONTAL || style == QGZS_BOTH; }
};

}  // namespace qg
