// What the layout of an x/y graph works out and everything that draws or hit-tests reads: the regions of
// the axes, their scales and steps, and the rooms around the graph. All lengths are image units.
#pragma once

#include <vector>

#include "chart/ChartLayout.h"
#include "core/Geometry.h"
#include "core/GridSpacing.h"
#include "core/NumberText.h"
#include "xygraph/Sides.h"

namespace qg {

// How one axis is ruled and numbered.
struct AxisScale {
    double unitsPerValue = 0.0;  // image units per data unit, or per decade on a logarithmic axis
    GridSteps steps;
    NumberFormat format;
    int fractionChars = 0;  // what the step adds to a whole number: the point and its decimals
};

// The left or right Y axis of a slot.
struct YAxisLayout : AxisScale {
    int numberWidth = 0;  // the band that its numbers need
};

// One graphed axis. A slot is a position in the list of graphed axes, not the host's axis number.
struct SlotLayout : LeftRight<YAxisLayout> {
    Rect region = {};      // where its data are plotted
    Rect band = {};        // what is framed: the region plus the legend and tables inside the frame
    int height = 0;        // of the region before it was aligned to pixels; negative when nothing fits
    int legendBottom = 0;  // where the legend block ends; kept by overlap group when there are groups
};

// What is reserved beside one edge of the graph, from the edge outwards.
struct AxisRooms {
    int ticks = 0;
    int numbers = 0;
    int title = 0;
};

// Which points of a point-number X axis are labelled, and how. The step between them is that of the X axis.
struct PointLabelPlan {
    int phase = 0;  // points from the first graphed point to the first labelled one
    int count = 0;  // 0: no limit
    bool turned = false;
    bool slanted = false;  // slanted labels count as turned too
};

// The stretch between two stacked regions.
struct AxisGap {
    int top = 0;
    int bottom = 0;
};

// What a polar graph keeps free round its circle.
struct PolarRooms {
    FontSize labelFont;
    int degreeLabel = 0;  // to the left and to the right
    int keyLabel = 0;     // the widest label in the key of a stacked chart
};

struct XyLayout {
    int graphWidth = 0;  // before the graph rectangle was aligned to pixels
    BySlot<SlotLayout> slots;
    std::vector<AxisGap> gaps;  // from the top down

    // With horizontal bars `x` runs down the graph and the Y scales of slot 0 run across it.
    AxisScale x;
    AxisScale topX;
    AxisScale contourZ;  // steps and format only
    BottomTop<ByExtraAxis<AxisScale>> extraX;

    // Measuring found numbers that are long enough for the separators that the template asks for.
    ByAxis<LeftRight<bool>> groupsThousands;

    // Named for the unswapped axes that they serve: left Y, right Y, bottom X, top X.
    AxisRooms left;
    AxisRooms right;
    AxisRooms bottom;
    AxisRooms top;
    PolarRooms polar;

    PointLabelPlan pointLabels;
    bool longXTitle = false;      // too long for the corner of the data table
    bool numbersOverlap = false;  // numbers of stacked Y axes collide, and move into their own regions

    int tableRows = 0;               // subset rows of the data table
    int tableHeight = 0;             // of those rows and the annotation rows
    int tableHeadHeight = 0;         // of the annotation rows above the subset rows
    std::vector<int> tabledSubsets;  // the subset of each row that was drawn

    AxisScale& X(XSide side) { return side == XSide::Bottom ? x : topX; }
    const AxisScale& X(XSide side) const { return side == XSide::Bottom ? x : topX; }
    AxisRooms& Rooms(XSide side) { return side == XSide::Bottom ? bottom : top; }
    const AxisRooms& Rooms(XSide side) const { return side == XSide::Bottom ? bottom : top; }
    AxisRooms& Rooms(YSide side) { return side == YSide::Left ? left : right; }
    const AxisRooms& Rooms(YSide side) const { return side == YSide::Left ? left : right; }
};

}  // namespace qg
