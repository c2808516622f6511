// The rows that need the chart itself, and not only its records.
#include <algorithm>
#include <utility>

#include "chart/Diagnostics.h"
#include "chart/base/RBaseEnt.h"
#include "chart/image/ClientArea.h"
#include "chart/properties/Access.h"
#include "chart/properties/Sections.h"

namespace qg {
namespace {

// Counts that the data cannot credibly meet, even once the arrays are sized to them, are refused, as a load
// refuses them: whatever a chart stores must load again.
Property Count(RBaseEnt& chart, int& count) {
    return Number{count, [&chart, &count](int value) {
                      const int old = std::exchange(count, std::max(value, 1));
                      PresizeData(chart);
                      if (!chart.HasCredibleCounts()) {
                          count = old;
                          Diagnose(QGERR_INVALIDDATA);
                          return false;
                      }
                      return true;
                  }};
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
