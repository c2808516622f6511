// The rows that need the chart itself, and not only its records.
#include "chart/RBaseEnt.h"
#include "chart/image/ClientArea.h"
#include "chart/properties/Access.h"
#include "chart/properties/Sections.h"

namespace qg {
namespace {

Property Count(RBaseEnt& chart, int& count) {
    return Clamped(count, 1).Then([&chart] { PresizeData(chart); });
}

Property QuickStyle(RBaseEnt& chart) {
    return Number{chart.State().style.quickStyle, [&chart](int style) {
                      chart.SetQuickStyle(style);
                      return true;
                  }};
}

}  // namespace

Property OwnerProperty(RBaseEnt& chart, UINT id) {
    ChartState& s = chart.State();
    switch (id) {
        case QGP_nSUBSETS: return Count(chart, s.data.subsets);
        case QGP_nPOINTS: return Count(chart, s.data.points);
        case QGP_nQUICKSTYLE: return QuickStyle(chart);
        case QGP_nMEMORYDC: return ReadOnly(HandleToInt(chart.Buffer().DC()));
        case QGP_nMEMORYBITMAP: return ReadOnly(HandleToInt(chart.Buffer().Bitmap()));
        case QGP_naGRAPHRECTPIXELS:
            return ReadOnlyRecord(ClientArea::Of(chart.Handle()).ToPixels(s.layout.graph));
        default: return {};
    }
}

Property RBaseEnt::FindProperty(UINT id) {
    if (Property found =
            FindIn(m_state, id, DataProperty, LookProperty, ContentProperty, InterfaceProperty)) {
        return found;
    }
    return OwnerProperty(*this, id);
}

}  // namespace qg
