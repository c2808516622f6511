// Makes the export, text-export, print and maximize dialogs of a chart.
#pragma once

#include <qggraphs.h>

#include "chart/dialogs/ChartDialogs.h"

namespace qg {

// The maximize dialog is the host of a second chart, and drives it as any host would.
struct HostInterface {
    decltype(&QGcreate) create;
    decltype(&QGdestroy) destroy;
    decltype(&QGload) load;
    decltype(&QGnget) get;
    decltype(&QGnset) set;
    decltype(&QGreinitialize) reinitialize;
    decltype(&QGresetimage) resetImage;
};

ChartDialogs::Made MakeExportDialog(RBaseEnt& chart);
ChartDialogs::Made MakeTextExportDialog(RBaseEnt& chart, const TextDestination& destination);
ChartDialogs::Made MakePrintDialog(RBaseEnt& chart, const PrintRequest& request);
ChartDialogs::Made MakeMaximizeDialog(RBaseEnt& chart, const HostInterface& library);

}  // namespace qg
