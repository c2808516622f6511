// The sections of the property table over the records of the x/y graphs.
#pragma once

#include "chart/properties/PropertyTable.h"
#include "xygraph/XyState.h"

namespace qg {

Property XyAxisProperty(XyState& xy, UINT id);
Property XyPlotProperty(XyState& xy, UINT id);

// What an unknown polar mode is taken for.
constexpr int ValidPolarMode(int mode) {
    return mode >= QGPOLAR_DEGREES && mode <= QGPOLAR_RXTURNED ? mode : QGPOLAR_RX;
}

}  // namespace qg
