// Places the table annotations that belong to an axis or to the data table.
#pragma once

#include "axes/AxisKit.h"

namespace qg {

// Both take the tables' room off `region`: first those on the desk, then those within the axis's frame.
void PlaceTablesOutsideAxis(const AxisScene& scene, const AxisMetrics& metrics, int axis, Rect& region);
void PlaceTablesInsideAxis(const AxisScene& scene, const AxisMetrics& metrics, int axis, Rect& region);

// The rows that annotations add to the data table, above its subset rows and in all.
struct AnnotationRows {
    int above = 0;
    int all = 0;
};
AnnotationRows CountAnnotationRows(const ChartState& chart);

// Needs the data table's rectangle and font.
void PlaceTablesInDataTable(const AxisScene& scene);

// The room left of the graph that the heading columns of tables under the points ask for.
int HeadingColumnRoom(const AxisScene& scene, const AxisMetrics& metrics);

}  // namespace qg
