// Cuts the plotting rectangle out of the area that the layout was given, once the rooms around it are known.
#pragma once

#include "axes/AxisKit.h"

namespace qg {

// What the layout has found out besides the rooms in XyLayout.
struct PlotSurroundings {
    int legendAbove = 0;
    int legendBelow = 0;
    int rowHeaderWidth = 0;             // of the data table
    LeftRight<bool> hasAnnotationRoom;  // a text for axis annotations widened that side
};

// The steps, in their order. Each works on `chart.layout.graph`.
class PlotPlacement {
public:
    PlotPlacement(const AxisScene& scene, const AxisMetrics& metrics, const PlotSurroundings& around);

    void TakeVerticalRooms();
    // True when the data table's row headers, not the axis, decided the room.
    bool TakeLeftRoom();
    void TakeRightRoom();
    void TakeEdgeRooms();
    // On a point-number axis, makes room for first and last points that stand on the very edge.
    void TakePointMargins();

private:
    int RoomOf(const AxisRooms& rooms) const;
    int ExtraAxesRoom(XSide side) const;
    int HalfLabel(double slantFactor) const;
    void MakeRoomForEndNumbers();
    void MakeRoomForLastLabel();
    void FitGraphAspect();

    const AxisScene& m_scene;
    const AxisMetrics& m_metrics;
    const PlotSurroundings& m_around;
    const XyLayout& m_layout;
    Rect& m_graph;
    bool m_withTable;
    bool m_swapped;
    const AxisRooms& m_atLeft;
    const AxisRooms& m_atRight;
};

}  // namespace qg
