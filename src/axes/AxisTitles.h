// Draws the titles of the axes.
#pragma once

#include "axes/AxisScene.h"

namespace qg {

// All of them, at one common size that fits every axis.
void DrawYAxisTitles(const AxisScene& scene);

// Bottom, top and extra axes; nothing when a data table takes the title into its corner.
void DrawXAxisTitles(const AxisScene& scene);

// The X title in the corner left of the data table's headings; nothing when it is too long for that.
void DrawTableCornerTitle(const AxisScene& scene);

}  // namespace qg
