// Opens a chart's dialogs, and acts on the result of a modal customisation sheet.
#include <algorithm>

#include "chart/Diagnostics.h"
#include "chart/base/RBaseEnt.h"

namespace qg {
namespace {

// The maker's parameters and the arguments are deduced separately, so an argument may convert to
// the parameter's type. A maker that is not installed yields null, which the launchers turn into
// 0.
template <typename... Parameters, typename... Arguments>
ChartDialogs::Made Make(ChartDialogs::Made (*maker)(Parameters...), Arguments&&... arguments) {
    return maker ? maker(std::forward<Arguments>(arguments)...) : nullptr;
}

}  // namespace

int RBaseEnt::RunModalDialog(ChartDialog& dialog) {
    // The owner is the parent of the viewer, so that the host's window is disabled while the
    // dialog runs; the chart's own window serves when there is no parent.
    const HWND parent = GetParent(Messenger().Viewer());
    int result = kDialogFailed;
    {
        // The inner block ends the modalRunning mark before the focus goes back to the viewer.
        const ScopedValue running(m_state.dialogs.modalRunning, 1);
        result = dialog.RunModal(parent ? parent : Handle());
    }
    Messenger().FocusViewer();
    return result;
}

bool RBaseEnt::ShowModeless(DialogSlot slot, const DialogMaker& make) {
    // An existing window is shown and focused again, so each slot has at most one dialog open. A
    // slot whose dialog has no window gets a new dialog.
    if (const HWND open = m_dialogs[slot] ? m_dialogs[slot]->DialogWindow() : nullptr) {
        ShowWindow(open, SW_SHOW);
        SetFocus(open);
        return true;
    }
    // The slot keeps a modeless dialog alive after this returns; the modal one in Launch lives
    // only in a local.
    const ChartDialogs::Made dialog = m_dialogs[slot] = make();
    if (!dialog || !dialog->CreateModeless(Handle())) {
        return false;
    }
    if (m_state.dialogs.topmost) {
        SetWindowPos(dialog->DialogWindow(), HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE);
    }
    return true;
}

// A modeless launch returns modelessResult as soon as the dialog is open, or 0 on failure. A modal
// one waits for the end, and Conclude translates the dialog's result.
int RBaseEnt::Launch(DialogSlot slot, const DialogMaker& make, int modelessResult) {
    if (!m_state.dialogs.useModal) {
        return ShowModeless(slot, make) ? modelessResult : 0;
    }
    const ChartDialogs::Made dialog = make();
    return dialog ? dialog->Conclude(RunModalDialog(*dialog)) : 0;
}

int RBaseEnt::LaunchExportDialog() {
    return Launch(
        kExportSlot, [&] { return Make(InstalledChartDialogs().exportImage, *this); }, 1);
}

int RBaseEnt::LaunchPrintDialog(const PrintRequest& request) {
    // A full page has no size of its own to check, so width and height are looked at only without
    // it.
    if (!m_state.allow.exporting || !(request.fullPage || CheckExportSize(request.width, request.height))) {
        return 0;
    }
    return Launch(
        kPrintSlot, [&] { return Make(InstalledChartDialogs().print, *this, request); }, 1);
}

int RBaseEnt::LaunchTextExport(bool toFile, const char* fileName) {
    if (toFile && !fileName) {
        const bool blamesData = ObjectType() == QGO_PGRAPH || ObjectType() == QGO_SGRAPH3D;
        Diagnose(blamesData ? QGERR_INVALIDDATA : QGERR_NULLFILENAME);
        return 0;
    }
    // The name is read only for a file; otherwise it may be null, and an empty text stands in.
    const TextDestination destination{toFile, toFile ? fileName : ""};
    // With 0 as the modeless result, the caller cannot tell an opened dialog from a failed one.
    return Launch(
        kTextSlot, [&] { return Make(InstalledChartDialogs().exportText, *this, destination); }, 0);
}

int RBaseEnt::LaunchMaximize() {
    if (!m_state.allow.maximization) {
        return 0;
    }
    return Launch(
        kMaximizeSlot, [&] { return Make(InstalledChartDialogs().maximize, *this); }, 1);
}

int RBaseEnt::GetCustomizePageIndex(int page) const {
    const std::vector<int> pages = CustomizePages();
    const auto found = std::ranges::find(pages, page);
    // A page that is not offered falls back to the first one, index 0, which is also the result
    // for an offered first page.
    return found == pages.end() ? 0 : Saturate(found - pages.begin());
}

int RBaseEnt::LaunchCustomize(int page) {
    // The page index is worked out only when a sheet is made, so a modeless sheet that is already
    // open stays on its current page.
    const auto make = [&] {
        return Make(InstalledChartDialogs().customize, *this, GetCustomizePageIndex(page));
    };
    if (!m_state.dialogs.useModal) {
        ShowModeless(kCustomizeSlot, make);
        return 0;
    }
    const ChartDialogs::Made sheet = make();
    if (!sheet) {
        return 0;
    }
    const int result = RunModalDialog(*sheet);
    // Stored before the result is acted on, so the host can already read it during the
    // QGWN_CUSTOMIZATION notification.
    m_state.dialogs.customizationResult = result;
    ConcludeCustomize(result);
    return result;
}

// Cancel returns without a notification; the other results go on to Notify at the end.
void RBaseEnt::ConcludeCustomize(int result) {
    switch (result) {
        case IDCANCEL:
            RepaintAfterCancel();
            return;
        case IDOK:
            // The page may have refused to apply, and then it has seeded nothing.
            if (!m_state.tiers.customizeHostSettings && !m_state.tiers.useUserSettings) {
                // Comes before NoteUserChange, because subset and point lists can be seeded only
                // while the host's tier is in force.
                SeedUserSettings();
            }
            m_state.tiers.NoteUserChange();
            ApplySettings();
            break;
        case kSheetOriginal:
            RestoreHostSettings();
            break;
        case kSheetExport:
            // Paints what the closed sheet had covered at once, before the next dialog opens on
            // top.
            UpdateWindow(Handle());
            Messenger().UpdateViewer();
            LaunchExportDialog();
            break;
        case kSheetMaximize:
            Messenger().UpdateViewer();
            LaunchMaximize();
            break;
    }
    Notify(QGWN_CUSTOMIZATION);
}

void RBaseEnt::RestoreHostSettings() {
    // Both fields must be set before ApplySettings, which selects the look by the tiers and then
    // rebuilds the image.
    m_state.tiers.changedByUser = 1;
    m_state.tiers.useUserSettings = 0;
    ApplySettings();
}

// The sheet has wiped out part of a cursor that is drawn by inversion.
void RBaseEnt::RepaintAfterCancel() const {
    const bool keptBitmap =
        m_buffer.DC() && m_state.window.memoryBuffering && m_state.window.keepMemoryBitmap;
    // A repaint is requested only when both hold: the bitmap is kept and the cursor follows the
    // mouse.
    if (keptBitmap && m_state.cursor.FollowsMouse()) {
        Messenger().InvalidateViewer();
    }
}

}  // namespace qg
