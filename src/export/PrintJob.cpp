// Spools the pages of a chart while the end user watches, and may cancel.
#include "export/PrintJob.h"

#include "chart/base/ChartDialogBase.h"
#include "core/Text.h"
#include "export/Delivery.h"
#include "export/ExportImage.h"
#include "export/PrintPage.h"
#include "resources/ExportIds.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Prints a chart as one document, a page of subsets at a time, and puts the chart back afterwards.
// PrintImage checks the device and reports a failed start, PrintJob::Run brackets the document,
// and PrintPages builds, prints and scrolls in turn. Meanwhile GDI calls PrintAbortProc, which
// dispatches messages so that the progress window can react. Its cancel button sets
// g_printAborted, which both the abort procedure and the page loop read. PrintingStyle holds the
// style to return to, and Run ends it before the session finishes.
constexpr std::size_t kMaxDocumentName = 30;

// The abort procedure has no argument through which it could find its job. The library runs on its host's
// one thread, so there is one job at a time.
bool g_printAborted = false;

// Returning FALSE tells GDI to give up the job. The loop takes only messages that are already
// waiting, so printing is not held up when there are none.
BOOL CALLBACK PrintAbortProc(HDC, int) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessageA has removed the message, so it is posted again. The loop must stop here, or
        // it would fetch and repost the same message forever.
        if (message.message == WM_QUIT) {  // the host's own loop has to see it
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return !g_printAborted;
}

// Hidden until the document has started.
class CPrintingDlg : public Dialog {
public:
    explicit CPrintingDlg(std::string documentName)
        : Dialog(IDD_PRINTING), m_documentName(std::move(documentName)) {}

private:
    bool OnInit() override {
        Center();
        Items().SetText(IDC_DOCUMENT_NAME, m_documentName);
        return false;
    }
    void OnOk() override {}
    void OnCancel() override {
        // Only the flag ends the job. The window is hidden and not destroyed, because the page
        // loop may still send to its handle.
        g_printAborted = true;
        ShowWindow(Handle(), SW_HIDE);
    }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
        if (message != QGWM_PAGEPRINTED) {
            return std::nullopt;
        }
        // Sent after a page that has a successor, so the number is that of the page about to be
        // built: the first message shows 2.
        Items().SetText(IDC_PAGE_NUMBER, std::to_string(++m_page));
        return 0;
    }

    std::string m_documentName;
    int m_page = 1;
};

// Keeps the end user from changing the chart while it is being printed.
class DisabledChart : Pinned {
public:
    explicit DisabledChart(const RBaseEnt& chart)
        : m_window(chart.Handle()), m_host(chart.State().window.host) {
        Enable(false);
    }
    ~DisabledChart() { Enable(true); }

private:
    void Enable(bool enabled) const {
        EnableWindow(m_host, enabled);
        EnableWindow(m_window, enabled);
    }

    HWND m_window;
    HWND m_host;
};

class PrintJob {
public:
    PrintJob(RBaseEnt& chart, HDC printer, const PrintRequest& request)
        : m_chart(chart), m_printer(printer), m_area(PrintedArea(printer, request)) {}

    // Nothing if the document could not be started.
    std::optional<bool> Run(int furtherPages, PrintingStyle& style);

private:
    bool PrintPages(ExportSession& session, int furtherPages, HWND progress);
    UniqueMetafile BuildPage(ExportSession& session);
    void ScrollTo(int row, bool redraw);

    RBaseEnt& m_chart;
    HDC m_printer;
    Rect m_area;
};

std::optional<bool> PrintJob::Run(int furtherPages, PrintingStyle& style) {
    // Each job has to start with a clear flag, or an earlier cancellation would stop it before its
    // first page.
    const ScopedValue aborted(g_printAborted, false);
    const std::string name = DocumentName(m_chart);
    CPrintingDlg progress(name);
    // Declared after progress and so destroyed before it. The host and the chart can take input
    // again by the time the progress window goes, also on the early return.
    const DisabledChart disabled(m_chart);
    progress.CreateModeless(m_chart.Handle());
    // GDI needs the abort procedure before the document starts.
    SetAbortProc(m_printer, PrintAbortProc);
    if (!StartDocument(m_printer, name)) {
        return std::nullopt;
    }
    progress.BringForward();
    UpdateWindow(progress.Handle());

    ExportSession session(m_chart);
    // PrintPages moves this row from page to page, so it is noted before the first one.
    const int firstRow = m_chart.State().work.currentScrollRow;
    const bool printed = Guarded(false, [&] { return PrintPages(session, furtherPages, progress.Handle()); });
    // Called whatever PrintPages returned, since a started document must be ended. Joining the two
    // calls with && would skip it after a failed page.
    const bool ended = EndDoc(m_printer) > 0;

    if (m_chart.State().work.scrollSubsets) {
        ScrollTo(firstRow, true);
    }
    // The settings go back before the session finishes, so that the image left behind is not built
    // in the printing style.
    style.RestoreSettings();
    session.Finish();
    // PrintPages returns false when cancelled, so the flag turns that back into success. It is
    // read before the scoped value above ends.
    return (printed && ended) || g_printAborted;
}

bool PrintJob::PrintPages(ExportSession& session, int furtherPages, HWND progress) {
    // The page on show is always the first, so furtherPages of 0 prints one page and 2 prints
    // three.
    for (int page = 0;; ++page) {
        if (g_printAborted || !PrintPage(m_chart, BuildPage(session).Get(), m_printer, m_area)) {
            return false;
        }
        if (page >= furtherPages) {
            return true;
        }
        const SubsetPages pages = m_chart.ScrolledSubsets();
        // Stopping at lastRow makes the final page overlap the one before it. From row 0, with 3
        // rows a page and a last row of 7, the pages start at 0, 3, 6 and 7.
        ScrollTo(std::min(SatAdd(m_chart.State().work.currentScrollRow, pages.perPage), pages.lastRow),
                 false);
        SendMessageA(progress, QGWM_PAGEPRINTED, 0, 0);
    }
}

UniqueMetafile PrintJob::BuildPage(ExportSession& session) {
    // Forces the layout to the printed area and the printer's resolution for this build alone.
    const ScopedValue forced(m_chart.State().layout.forced,
                             {m_area.left, m_area.top, m_area.Width(), m_area.Height(),
                              GetDeviceCaps(m_printer, LOGPIXELSX), GetDeviceCaps(m_printer, LOGPIXELSY)});
    return session.Build(m_area.Extent());
}

// A build takes its page of subsets from the scroll bar.
void PrintJob::ScrollTo(int row, bool redraw) {
    WorkingState& work = m_chart.State().work;
    // The row and the bar must move together: PrintPages computes the next step from the row,
    // while the build goes by the bar.
    work.currentScrollRow = row;
    ScrollBar(m_chart.Handle(), work.axesSwapped ? SB_HORZ : SB_VERT).SetPosition(row, redraw);
}

// Plotters and character streams cannot show a chart.
bool CanPrintImages(HDC printer) {
    return (GetDeviceCaps(printer, TECHNOLOGY) & (DT_RASDISPLAY | DT_RASPRINTER)) != 0;
}

}  // namespace

void PrintingStyle::Remember() {
    // Keeps the first noted style, so after several calls of Show the chart still returns to the
    // one it had before the first.
    m_saved = m_saved.value_or(m_chart.State().look.working.viewingStyle);
}

void PrintingStyle::Show(int style) {
    ChartState& state = m_chart.State();
    if (style != state.look.working.viewingStyle) {
        Remember();
        state.look.InForce(state.tiers).viewingStyle = style;
        m_chart.ApplySettings();
    }
}

void PrintingStyle::RestoreSettings() {
    // Takes the noted style out as it restores it, so a second call does nothing. That lets both
    // the job and the dialog end the style.
    if (const std::optional<int> style = std::exchange(m_saved, std::nullopt)) {
        m_chart.State().look.InForce(m_chart.State().tiers).viewingStyle = *style;
        m_chart.ReinitializeCustoms();
    }
}

void PrintingStyle::Restore() {
    // Has to be tested first, because RestoreSettings empties m_saved. With nothing noted, the
    // image is not rebuilt.
    if (m_saved) {
        RestoreSettings();
        m_chart.ResetImage();
        m_chart.Messenger().InvalidateViewer();
    }
}

int RevolveLimit(const RBaseEnt& chart) {
    const ChartState& state = chart.State();
    const SubsetPages pages = chart.ScrolledSubsets();
    // Nothing revolves if the fixed subsets and one page make up the whole chart, for example 1
    // fixed and 3 a page out of 4. The first test also keeps the division below from dividing by
    // zero.
    if (pages.perPage < 1 || SatAdd(pages.fixed, pages.perPage) == state.data.subsets) {
        return 0;
    }
    const int rowsLeft = SatSub(pages.lastRow, state.work.currentScrollRow);
    // Rounds up, so a partly filled step counts as a page. With 7 rows left and 3 a page it is 6 /
    // 3 + 1 = 3, which matches the steps that PrintPages takes.
    return rowsLeft > 0 ? (rowsLeft - 1) / pages.perPage + 1 : 0;
}

std::string DocumentName(const RBaseEnt& chart) {
    return Cut(TitleOf(chart.State()), kMaxDocumentName);
}

bool PrintImage(RBaseEnt& chart, const Printer& printer, const PrintRequest& request, int furtherPages,
                PrintingStyle& style) {
    const UniqueDC context = printer.CreateContext();
    const bool usable = context && CanPrintImages(context.Get());
    const std::optional<bool> result =
        usable ? PrintJob(chart, context.Get(), request).Run(furtherPages, style) : std::nullopt;
    chart.Messenger().InvalidateViewer();
    // Only a document that never started gets here. Run returned before ending the style, so it is
    // ended now. A job that fails later gives false without a message from here.
    if (!result) {
        style.Restore();
        // The text names the first step that failed: no context, then no raster output, then no
        // start of the document.
        const int textId = usable    ? IDS_PRINTER_START_ERROR
                           : context ? IDS_PRINTER_NO_RASTER
                                     : IDS_PRINTER_INIT_ERROR;
        MessageBoxA(chart.Handle(), ResourceString(textId).c_str(), kErrorCaption, MB_ICONHAND);
    }
    if (const HWND viewer = chart.Messenger().Viewer()) {
        SetFocus(viewer);
    }
    return result.value_or(false);
}

}  // namespace qg
