// Starts the library when a process loads it, and cleans up when it is unloaded.
#include "api/Application.h"

#include <algorithm>

#include "api/ChartKinds.h"
#include "api/Frame.h"
#include "core/Text.h"
#include "customize/PropSheet.h"
#include "export/ExportDialogs.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

constexpr char kResourceModule[] = "qggrc32b.dll";
constexpr UINT kChartClassStyle = CS_DBLCLKS | CS_BYTEALIGNWINDOW;
constexpr std::size_t kMaxUnitPrefixes = 15;

IntlSettings g_Intl;

bool HasRasterScreen() {
    const ClientDC screen(nullptr);
    return !screen.Get() || (GetDeviceCaps(screen.Get(), TECHNOLOGY) & DT_RASDISPLAY) != 0;
}

ChartDialogs::Made MakeMaximizeDialogWithCopy(RBaseEnt& chart) {
    return MakeMaximizeDialog(chart,
                              {QGcreate, QGdestroy, QGload, QGnget, QGnset, QGreinitialize, QGresetimage});
}

bool InitInstance() {
    LoadResourceModule(kResourceModule);
    if (!HasRasterScreen()) {
        Diagnose(QGERR_NORASTER);
        return false;
    }
    g_Intl = ReadIntlSettings();
    InstallChartDialogs({.customize = MakeCustomizeSheet,
                         .exportImage = MakeExportDialog,
                         .print = MakePrintDialog,
                         .exportText = MakeTextExportDialog,
                         .maximize = MakeMaximizeDialogWithCopy});
    return std::ranges::all_of(ChartKinds(), [](const ChartKind& kind) {
        return Window::RegisterWindowClass(kind.windowClass, kChartClassStyle, nullptr, nullptr);
    });
}

// Also follows a failed InitInstance.
bool ExitInstance(bool processEnding) {
    if (!Charts().IsEmpty()) {
        Diagnose(QGERR_OBJECTSLEFT);
    }
    // Destroying a window now would call into a host that has already shut down.
    if (processEnding) {
        return true;
    }
    Charts().Clear();
    for (const ChartKind& kind : ChartKinds()) {
        Window::UnregisterWindowClass(kind.windowClass);
    }
    FreeResourceModule();
    return true;
}

}  // namespace

void ApplyLocale(ChartState& state) {
    state.intl = g_Intl;
    state.intl.list += ' ';
    state.text.unitPrefixes = Cut(ResourceString(IDS_UNIT_PREFIXES), kMaxUnitPrefixes);
}

}  // namespace qg

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, void* reserved) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            return qg::Guarded(false, qg::InitInstance);
        case DLL_PROCESS_DETACH:
            return qg::Guarded(false, [&] { return qg::ExitInstance(reserved != nullptr); });
        default:
            return TRUE;
    }
}
