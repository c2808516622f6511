// Decides which points of a point-number X axis are labelled, which way round, and how large.
#pragma once

#include "axes/AxisKit.h"

namespace qg {

// Sets the steps of the X axis, and the phase and count of the labels.
void ChooseLabelStep(const ChartState& chart, XyState& xy);

// Starts from the orientation that is asked for, at full size.
void ChooseLabelOrientation(const AxisScene& scene, const AxisMetrics& metrics);

// Shrinks flat labels until they fit across the graph, or turns them.
void FitPointLabelFont(const AxisScene& scene, const AxisMetrics& metrics);

// Shrinks turned labels until neighbours do not touch. True if it had to.
bool LimitTurnedLabelFont(const AxisScene& scene, const AxisMetrics& metrics);

// The height that turned labels need below the axis.
int TurnedLabelRoom(const AxisScene& scene, const AxisMetrics& metrics);

// The layout measures point labels turned, as they would stand upright; a flat label drawn on a small
// picture may come out wider than that.
int WidestPointLabel(const AxisScene& scene);
int WidestFlatPointLabel(const AxisScene& scene);

// How many labels, or columns of the data table, stand side by side.
int LabelColumns(const XyState& xy);

// A point on the graph's frame, or beyond it, gets no tick.
constexpr bool IsOnFrame(int position, int from, int to) {
    constexpr int kFrameZone = 6;
    return position <= from + kFrameZone || position >= to - kFrameZone;
}

// Where the labelled points are. Labels count from 1.
class LabelPositions {
public:
    LabelPositions(const ChartState& chart, const XyState& xy);

    // No more than there are graphed points for.
    int Count() const { return m_count; }
    // The position of a label's point among the graphed points, from 0.
    int PositionOf(int label) const;
    int X(int label) const;
    double Distance() const { return m_distance; }
    // How far the phase moves all labels, and the ticks with them, towards the axis's start.
    double Shift() const { return m_shift; }

private:
    int m_stride;
    int m_pointsBack = 0;
    int m_count;
    int m_left = 0;
    double m_distance;
    double m_origin;
    double m_shift = 0.0;
};

}  // namespace qg
