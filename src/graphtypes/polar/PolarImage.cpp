// Composes the image of a polar graph: what is drawn, and in which order.
#include "graphtypes/polar/PolarImage.h"

namespace qg {

bool DrawPolarImage(const AxisScene& /*scene*/) {
    return false;
}

}  // namespace qg
