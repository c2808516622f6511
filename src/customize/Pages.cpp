// Which page a page switch means on each kind of chart.
#include "customize/Pages.h"

#include "graph3d/SGraph3D.h"
#include "pie/PieChart.h"
#include "xygraph/BaseGrph.h"

namespace qg {
namespace {

// Picks the function that makes a page, from the page switch and the kind of chart. ForKindOf
// finds the kind by casting and passes the chart on under its own type, so that overloading
// selects the right maker. A chart that is neither 3-D nor a pie must be an x/y graph, or the
// reference cast throws std::bad_cast.
template <typename Maker>
PagePtr ForKindOf(RBaseEnt& chart, Maker make) {
    if (auto* graph = dynamic_cast<SGraph3D*>(&chart)) {
        return make(*graph);
    }
    if (auto* pie = dynamic_cast<PieChart*>(&chart)) {
        return make(*pie);
    }
    return make(dynamic_cast<BaseGrph&>(chart));
}

}  // namespace

PagePtr MakePage(RBaseEnt& chart, int pageSwitch) {
    switch (pageSwitch) {
        case QGP_nALLOWGENERALPAGE:
            return ForKindOf(chart, [](auto& kind) { return MakeGeneralPage(kind); });
        case QGP_nALLOWPLOTPAGE:
            return ForKindOf(chart, [](auto& kind) { return MakePlotPage(kind); });
        case QGP_nALLOWSUBSETSPAGE:
            // This page and the next two exist for x/y graphs only; the cast throws for other
            // charts.
            return MakeSubsetsPage(dynamic_cast<BaseGrph&>(chart));
        case QGP_nALLOWPOINTSPAGE:
            return MakePointsPage(dynamic_cast<BaseGrph&>(chart));
        case QGP_nALLOWAXISPAGE:
            return MakeAxisPage(dynamic_cast<BaseGrph&>(chart));
        case QGP_nALLOWFONTPAGE:
            return MakeFontPage(chart);
        case QGP_nALLOWCOLORPAGE:
            return MakeColorPage(chart);
        default:
            return MakeStylePage(chart);
    }
}

}  // namespace qg
