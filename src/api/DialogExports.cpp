// The exported functions that open a chart's dialogs and its menu.
#include "api/Frame.h"
#include "chart/menus/Commands.h"

using namespace qg;

namespace {

constexpr int kUnknownChart = -1;

// The colour and font pages edit the tiers; this makes a monochrome style take their result up.
void ReapplyViewingStyle(const RBaseEnt& chart) {
    if (chart.Handle()) {
        const int command = SatAdd(cmd::kViewingStyle, chart.State().look.working.viewingStyle);
        SendMessageA(chart.Handle(), WM_COMMAND, command, 0);
    }
}

}  // namespace

int WINAPI QGlaunchcustomize(HWND handle) {
    return WithChart(handle, kUnknownChart, [](RBaseEnt& chart) { return chart.LaunchCustomize(); });
}

int WINAPI QGlaunchcustomizeEx(HWND handle, int pageId) {
    return WithChart(handle, kUnknownChart, [&](RBaseEnt& chart) { return chart.LaunchCustomize(pageId); });
}

int WINAPI QGlaunchcolordialog(HWND handle) {
    return WithChart(handle, kUnknownChart, [](RBaseEnt& chart) {
        const int result = chart.LaunchCustomize(QGP_nALLOWCOLORPAGE);
        if (result == IDOK) {
            ReapplyViewingStyle(chart);
        }
        return result;
    });
}

int WINAPI QGlaunchfontdialog(HWND handle) {
    return WithChart(handle, kUnknownChart, [](RBaseEnt& chart) {
        const int result = chart.LaunchCustomize(QGP_nALLOWFONTPAGE);
        // After Cancel too: hosts count on the notification that follows.
        if (result != 0) {
            ReapplyViewingStyle(chart);
        }
        return result;
    });
}

int WINAPI QGlaunchexport(HWND handle) {
    return WithChart(handle, 0, [](RBaseEnt& chart) { return chart.LaunchExportDialog(); });
}

int WINAPI QGlaunchprintdialog(HWND handle, int fullPage, const SIZE* size) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        const Size extent = size ? FromWin32(*size) : Size{};
        return chart.LaunchPrintDialog({extent.width, extent.height, fullPage != 0});
    });
}

int WINAPI QGlaunchmaximize(HWND handle) {
    return WithChart(handle, 0, [](RBaseEnt& chart) { return chart.LaunchMaximize(); });
}

int WINAPI QGlaunchtextexport(HWND handle, int toFile, const char* fileName) {
    return WithChart(handle, 0,
                     [&](RBaseEnt& chart) { return chart.LaunchTextExport(toFile != 0, fileName); });
}

int WINAPI QGlaunchpopupmenu(HWND handle, const POINT* clientPoint) {
    return WithChart(handle, 0, [&](RBaseEnt& chart) {
        return clientPoint && chart.State().allow.popupMenu && chart.LaunchPopupMenu(FromWin32(*clientPoint));
    });
}
