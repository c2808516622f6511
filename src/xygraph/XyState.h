// The plain records that a graph, a scientific graph and a polar graph hold beside their ChartState.
#pragma once

#include <qggraphs.h>

#include <array>
#include <vector>

#include "chart/AxisSettings.h"
#include "chart/ChartState.h"
#include "chart/Tiered.h"
#include "core/DataGrid.h"
#include "xygraph/Sides.h"
#include "xygraph/XyLayout.h"
#include "xygraph/XyRanges.h"
#include "xygraph/XySettings.h"
#include "xygraph/XyView.h"

namespace qg {

inline constexpr int kAxisNumberValues = 200;
inline constexpr int kBestFitSubsets = 14;
inline constexpr int kBestFitTerms = 10;

// The values under a client point, byte for byte as the host reads them.
struct GraphLocation {
    int axis = 0;
    int unused = 0;
    double x = 0.0;
    double y = 0.0;
};
static_assert(sizeof(GraphLocation) == 24);

// What drawing and mouse handling leave for the host to read.
struct XyResults {
    std::array<double, kAxisNumberValues> axisNumbers{};  // QGP_daCUSTOMGRIDCELLS: behind number hot spots
    int axisNumberCount = 0;
    std::array<double, kBestFitSubsets * kBestFitTerms> bestFit{};  // QGP_daBESTFITCOEFFICIENTS
    GraphLocation location;                                         // QGP_naGRAPHLOCATION
};

struct XyState {
    // Set by the host.
    XyData data;
    Tiered<XyChoices> choices;
    BottomTop<AxisSettings> x;
    ByAxis<YAxis> y;
    AxisSettings z;                                  // of contours: only the manual range is used
    BottomTop<ByExtraAxis<ExtraAxisRecord>> extraX;  // QGP_naEXTRAXAXIS, QGP_naEXTRATXAXIS
    int workingAxis = 0;                             // QGP_nWORKINGAXIS; always an axis number
    MultiAxisSettings multi;
    AxisOptions axisOptions;
    RoomSettings rooms;
    PointAxisSettings pointAxis;
    DateSettings dates;
    LimitRegions limits;
    LimitRegions xLimits;  // in the stream only; "upper" is the first, left one
    PlotSettings plot;
    AllowedMethods allow;
    XyAnnotations annotations;
    PolarSettings polar;
    XyReserved reserved;
    int promptLocation = 0;  // QGP_nPROMPTLOCATION

    // Changed by host and end user alike.
    XyScroll scroll;
    XyZoom zoom;

    // Derived by reinitialisation.
    int axisCount = 1;              // 1..kMaxAxes, whatever the host has set since
    std::vector<SubsetRole> roles;  // by subset
    DataExtents extents;
    Graphed graphed;

    // Derived for each image.
    ImageMode mode;
    AxisRanges ranges;
    XyLayout layout;
    Rect polarSquare{};  // the polar graph's plot; its centre is the pole
    XyResults results;

    // An unknown subset is an ordinary one of the first axis.
    SubsetRole Role(int subset) const {
        return subset >= 0 && subset < std::ssize(roles) ? roles[static_cast<std::size_t>(subset)]
                                                         : SubsetRole{};
    }

    bool HasComparisons(int axis) const {
        return std::ranges::any_of(
            roles, [axis](const SubsetRole& role) { return role.axis == axis && role.comparison; });
    }

    // The axis number at a slot; 0 when nothing is graphed there.
    int AxisAt(int slot) const {
        return slot >= 0 && slot < graphed.Slots() ? graphed.axes[static_cast<std::size_t>(slot)].axis : 0;
    }

    // The group of overlapping axes that an axis belongs to, graphed or not; -1 for none.
    int GroupOf(int axis) const;
};

// The data in the precision and orientation that the host chose. A graph has one row of X values.
DataGrid XValues(const ChartState& chart, const XyState& xy);
DataGrid YValues(const ChartState& chart, const XyState& xy);
DataGrid ZValues(const ChartState& chart, const XyState& xy);

// Calls `visit` with the array that holds the X or Y data, to change them.
template <typename Visitor>
void VisitXArray(ChartState& chart, XyState& xy, Visitor&& visit) {
    xy.data.doubleX ? visit(xy.data.x) : visit(chart.data.x);
}
template <typename Visitor>
void VisitYArray(ChartState& chart, XyState& xy, Visitor&& visit) {
    xy.data.doubleY ? visit(xy.data.y) : visit(chart.data.y);
}

// The host fills these character fields, and need not end them.
std::string TitleOf(const ExtraAxisRecord& axis);
std::string NumberTemplateOf(const ExtraAxisRecord& axis);

// How many of the extra X axes on a side have a style that shows anything.
int ShownExtraAxes(const XyState& xy, XSide side);

}  // namespace qg
