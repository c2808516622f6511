// The pie chart's rows of the property table.
#include "chart/properties/PropertyTable.h"
#include "pie/PieChart.h"

namespace qg {

// Grouping and data label type are held once for the host and once for the user, each under its
// own id. The slices are cut by a third set, options.working, which no id here reaches.
Property PieChart::FindProperty(UINT id) {
    switch (id) {
        case QGP_nGROUPING: return m_pie.options.host.grouping;
        case QGP_nUSERGROUPING: return m_pie.options.user.grouping;
        case QGP_nDATALABELTYPE: return m_pie.options.host.dataLabelType;
        case QGP_nUSERDATALABELTYPE: return m_pie.options.user.dataLabelType;
        case QGP_nEXPLODEONDBLCLK: return m_pie.explodeOnDblClk;
        case QGP_nSLICELABELS: return m_pie.sliceLabels;
        case QGP_nSHOWPIELEGEND: return m_pie.showLegend;
        case QGP_nHATCHSLICES: return m_pie.hatchSlices;
        case QGP_nPIESTARTANGLE: return m_pie.startAngle;
        case QGP_nPIESIDEPASS: return m_pie.hide3DShadow;
        // Ids that are not the pie's own are left to the base class.
        default: return RBaseEnt::FindProperty(id);
    }
}

}  // namespace qg
