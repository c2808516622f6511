// What the annotations along the axes of an x/y chart have in common.
#pragma once

#include <cstddef>

#include "chart/text/Fonts.h"
#include "xygraph/Mapping.h"
#include "xygraph/XyState.h"

namespace qg {

inline constexpr std::size_t kLongestAnnotationText = 127;

// The label font at a percentage of the base size.
inline Font AnnotationFont(const ChartState& chart, int percent) {
    const FontSize base = chart.layout.baseFont;
    Font font =
        LabelFont(chart, ToFontSize(1.0 * base.height * percent / 100, 1.0 * base.width * percent / 100));
    font.quality = DRAFT_QUALITY;
    return font;
}

// A graph counts its X axis from the first point shown, while annotations count from the first of all.
inline int FirstShownPoint(const ChartState& chart, const XyState& xy) {
    return chart.objectType == QGO_GRAPH ? xy.graphed.points.At(0) : 0;
}

// Both ends are on the axis.
inline bool IsOnAxis(const AxisMapping& axis, double value) {
    const double units = axis.ToUnits(value);
    return units >= axis.min && units <= axis.max;
}

}  // namespace qg
