// Shows a copy of a chart over the whole screen.

#include "chart/base/ChartDialogBase.h"
#include "chart/stream/WholeStream.h"
#include "export/ExportDialogs.h"
#include "resources/ExportIds.h"
#include "win/Storage.h"

namespace qg {
namespace {

// Fills the screen with a live copy of a chart. MakeMaximizeDialog stores the chart in a memory
// block; OnInit creates a child chart through the host's function table, loads the block into it,
// adjusts its properties and builds its image. From then on OnMessage fits the copy to the dialog
// and passes the focus to it. The copy is destroyed with the dialog's window or, at the latest, by
// the destructor.
constexpr RECT kInitialRect{0, 0, 400, 400};
constexpr UINT kCopyControlId = 10000;

// Nobody listens to the copy's notifications, so its hot spots would only mislead.
std::vector<UINT> SwitchesToClear(int objectType) {
    std::vector<UINT> ids{QGP_nALLOWMAXIMIZATION, QGP_nALLOWSUBSETHOTSPOTS};
    // Appends the switches if the type is listed: a pie chart ends up with three ids, a QGO_GRAPH
    // with eleven.
    const auto add = [&](std::initializer_list<int> types, std::initializer_list<UINT> switches) {
        if (std::ranges::count(types, objectType) != 0) {
            ids.insert(ids.end(), switches);
        }
    };
    add({QGO_GRAPH, QGO_SGRAPH, QGO_PGRAPH},
        {QGP_nSEVERALAXES, QGP_nALLOWGRAPHHOTSPOT, QGP_nALLOWGRAPHANNOTATIONHOTSPOTS});
    add({QGO_GRAPH, QGO_SGRAPH},
        {QGP_nALLOWXAXISANNOTATIONHOTSPOTS, QGP_nALLOWYAXISANNOTATIONHOTSPOTS,
         QGP_nALLOWVERTLINEANNOTATIONHOTSPOTS, QGP_nALLOWHORZLINEANNOTATIONHOTSPOTS});
    add({QGO_GRAPH, QGO_PIECHART}, {QGP_nALLOWPOINTHOTSPOTS});
    add({QGO_GRAPH}, {QGP_nALLOWTABLEHOTSPOT});
    return ids;
}

class CMaximizeDlg : public ChartDialogBase {
public:
    CMaximizeDlg(RBaseEnt& chart, const HostInterface& library, UniqueGlobal storedChart)
        : ChartDialogBase(IDD_MAXIMIZE, chart), m_library(library), m_storedChart(std::move(storedChart)) {}
    ~CMaximizeDlg() override { DestroyCopy(); }

private:
    bool OnInit() override;
    void OnDestroy() override { DestroyCopy(); }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool ClosesOnDeactivate() const override { return false; }
    bool WantsKeyboardInterface() const override { return false; }

    bool CreateChartCopy();
    void AdjustCopy() const;
    void DestroyCopy();

    // Held by value, so the caller's table need not outlive the dialog.
    HostInterface m_library;
    UniqueGlobal m_storedChart;
    HWND m_copy = nullptr;
};

bool CMaximizeDlg::OnInit() {
    if (!CreateChartCopy()) {
        return true;
    }
    // The copy has to exist by now: the WM_SIZE that this move causes takes it from its initial
    // 400 x 400 to the client area.
    MoveWindow(Handle(), 0, 0, GetSystemMetrics(SM_CXSCREEN) + 2 * GetSystemMetrics(SM_CXBORDER),
               GetSystemMetrics(SM_CYSCREEN), FALSE);
    return false;
}

bool CMaximizeDlg::CreateChartCopy() {
    // Moved to a local, so that the dialog does not hold the stored chart after this function,
    // even if no copy is made.
    const UniqueGlobal stored = std::move(m_storedChart);
    m_copy = m_library.create(Chart().ObjectType(), WS_CHILD, &kInitialRect, Handle(), kCopyControlId);
    if (!m_copy) {
        return false;
    }
    HGLOBAL block = stored.Get();
    m_library.load(m_copy, &block);  // a copy that fails to load is still shown
    // Loading brings in the original's properties, so the changes come after it, and before the
    // rebuild that puts them to use.
    AdjustCopy();
    m_library.reinitialize(m_copy);
    m_library.resetImage(m_copy, 0, 0);
    ShowWindow(m_copy, SW_SHOW);
    SetFocus(m_copy);
    return true;
}

void CMaximizeDlg::AdjustCopy() const {
    const int type = Chart().ObjectType();
    m_library.set(m_copy, QGP_nESCAPECLOSESPARENT, TRUE);
    for (const UINT id : SwitchesToClear(type)) {
        m_library.set(m_copy, id, FALSE);
    }
    if (!m_library.get(m_copy, QGP_nFIXEDFONTS)) {
        m_library.set(m_copy, QGP_nFONTSIZE, QGFS_SMALL);
        m_library.set(m_copy, QGP_nUSERFONTSIZE, QGFS_SMALL);
    }
    // The copy can show a value by itself, which needs the data hot spots.
    if (type != QGO_PIECHART && type != QGO_SGRAPH3D && !m_library.get(m_copy, QGP_nDBLCLKSHOWVALUE)) {
        m_library.set(m_copy, QGP_nALLOWDATAHOTSPOTS, FALSE);
    }
}

void CMaximizeDlg::DestroyCopy() {
    // Cleared before the call, so that messages arriving during the destruction find no copy, and
    // a second call does nothing.
    if (const HWND copy = std::exchange(m_copy, nullptr)) {
        m_library.destroy(copy);
    }
}

std::optional<LRESULT> CMaximizeDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A press on the title bar closes the dialog instead of dragging it.
    if ((message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) ||
        (message == WM_KEYDOWN && wParam == VK_ESCAPE)) {
        OnCancel();
        return 0;
    }
    // The new client size is packed in lParam: 0x04380780 gives 1920 x 1080. The message still
    // goes on to the default handling, unlike WM_SETFOCUS.
    if (message == WM_SIZE && m_copy) {
        MoveWindow(m_copy, 0, 0, LOWORD(lParam), HIWORD(lParam), FALSE);
    } else if (message == WM_SETFOCUS && m_copy) {
        SetFocus(m_copy);
        return 0;
    }
    return std::nullopt;
}

}  // namespace

ChartDialogs::Made MakeMaximizeDialog(RBaseEnt& chart, const HostInterface& library) {
    // The chart is stored here, not when the dialog opens, so later changes to it do not reach the
    // copy.
    return std::make_shared<CMaximizeDlg>(chart, library, StreamInGlobal(chart, false).block);
}

}  // namespace qg
