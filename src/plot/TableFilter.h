// Decides which table annotations an x/y chart draws.
#pragma once

namespace qg {

struct ChartState;
struct XyState;

// False for a table attached to an axis, or a group of overlapping axes, that is not on the image.
bool IsTableOnImage(const ChartState& chart, const XyState& xy, int table);

}  // namespace qg
