// The dialog in which the end user chooses the printer, the printing style and the number of pages.
#include "chart/base/ChartDialogBase.h"
#include "export/ExportDialogs.h"
#include "export/PrintJob.h"
#include "resources/ExportIds.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Lets the end user choose a printer, a style and a page count, then prints through Conclude.
// OnInit fills the controls in a fixed order: styles, revolving, the printer list, and last the
// selected printer, whose paper and orientation it shows. A style choice changes the chart at once
// through m_style, so cancelling, closing and printing each have to end it. A modeless dialog runs
// Conclude from OnOk and closes afterwards, while a modal one only closes with IDOK there. While a
// setup dialog or a job runs, InChildDialog makes the handlers ignore commands.
constexpr WORD kHelpContext = 340;

// The values of ExportSettings::printStyleMode.
constexpr int kNoStyleChoice = 0;
constexpr int kStartWithShownStyle = 1;
constexpr int kStartMonochrome = 2;

// A device whose port repeats its name is listed by that name alone. FindPrinter compares this
// same text, so the driver plays no part in a match.
std::string ListEntry(const PrinterName& name) {
    return name.device == name.port ? name.device : name.device + ResourceString(IDS_PRINTER_ON) + name.port;
}

// The same device on the same port, or failing that on any; -1 if there is neither.
int FindPrinter(const std::vector<PrinterName>& printers, const PrinterName& wanted) {
    auto found = std::ranges::find(printers, ListEntry(wanted), ListEntry);
    if (found == printers.end()) {
        // The second pass ignores the port, so a default printer that has moved to another port is
        // still found by its device name.
        found = std::ranges::find(printers, wanted.device, &PrinterName::device);
    }
    return found != printers.end() ? Saturate(found - printers.begin()) : -1;
}

class CPrintDlg : public ChartDialogBase {
public:
    CPrintDlg(RBaseEnt& chart, const PrintRequest& request)
        : ChartDialogBase(IDD_PRINT, chart),
          m_request(request),
          m_revolveLimit(RevolveLimit(chart)),
          m_style(chart) {}

    int Conclude(int result) override;

private:
    bool OnInit() override;
    void OnCommand(int id, int code) override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOk() override;
    void OnCancel() override;
    void OnDestroy() override;

    void OfferStyles();
    void OfferRevolving();
    void ListPrinters();
    void SelectPrinter();
    void ShowDeviceSettings();
    void ShowOrientation(HICON icon, int textId);
    void RunSetup();
    ScrollBar CountBar() const { return {Items().Item(IDC_REVOLVE_BAR), SB_CTL}; }
    void ShowCount(int count);
    void ScrollCount(ScrollRequest request);

    PrintRequest m_request;
    // Taken once, at construction. 0 means that there is nothing further to print, and hides the
    // revolving controls.
    int m_revolveLimit;
    // Read from the controls in OnOk, while the window still exists, for Conclude to use.
    int m_furtherPages = 0;
    PrintingStyle m_style;
    // In the order in which the combo box was filled. SelectPrinter uses the selected position as
    // an index here, so the combo box must not sort its entries.
    std::vector<PrinterName> m_printers;
    std::optional<Printer> m_printer;  // empty while the chosen one is unusable
};

bool CPrintDlg::OnInit() {
    Introduce(IDS_PRINTING, DocumentName(Chart()));
    OfferStyles();
    OfferRevolving();
    ListPrinters();
    SelectPrinter();
    OfferHelp(IDHELP, kHelpContext,
              {IDC_PRINTER, IDC_PRINT_CURRENT, IDC_PRINT_REVOLVE, IDC_REVOLVE_BAR, IDC_SETUP});
    return true;
}

void CPrintDlg::OfferStyles() {
    const int mode = State().exports.printStyleMode;
    const int type = Chart().ObjectType();
    Items().Show({IDC_PRINT_STYLE_GROUP, IDC_PRINT_COLOR, IDC_PRINT_MONO}, mode != kNoStyleChoice);
    // Pie and QGO_SGRAPH3D charts are not offered the style with symbols.
    Items().Show({IDC_PRINT_MONO_SYMBOLS},
                 mode != kNoStyleChoice && type != QGO_PIECHART && type != QGO_SGRAPH3D);

    int style = State().look.working.viewingStyle;
    if (mode == kStartMonochrome) {
        // Noted before Show changes anything, and also when the chart is already monochrome.
        m_style.Remember();
        if (style == QGVS_COLOR) {
            style = State().style.monoWithSymbols ? QGVS_MONOWITHSYMBOLS : QGVS_MONO;
            m_style.Show(style);
        }
    }
    if (mode == kStartMonochrome || mode == kStartWithShownStyle) {
        // The style is the button's offset from IDC_PRINT_COLOR: style 1 checks IDC_PRINT_COLOR +
        // 1. The button ids must therefore stay consecutive and in the order of the QGVS_ values.
        // OnCommand does the reverse sum.
        Items().CheckRadio(IDC_PRINT_COLOR, IDC_PRINT_MONO_SYMBOLS, SatAdd(IDC_PRINT_COLOR, style));
    }
}

void CPrintDlg::OfferRevolving() {
    Items().Show({IDC_REVOLVE_GROUP, IDC_PRINT_CURRENT, IDC_PRINT_REVOLVE, IDC_REVOLVE_COUNT, IDC_REVOLVE_BAR,
                  IDC_REVOLVE_UNIT},
                 m_revolveLimit > 0);
    if (m_revolveLimit > 0) {
        Items().Check(IDC_PRINT_CURRENT, true);
        // The range has to be set before ShowCount moves the thumb, because a scroll bar keeps its
        // position within its range. The count starts at the limit, which covers all remaining
        // subsets.
        CountBar().SetRange(1, m_revolveLimit, false);
        ShowCount(m_revolveLimit);
        Items().Enable({IDC_REVOLVE_BAR}, false);  // setting a range enables a bar
    }
}

void CPrintDlg::ListPrinters() {
    m_printers = InstalledPrinters();
    for (const PrinterName& name : m_printers) {
        Items().AddToCombo(IDC_PRINTER, ListEntry(name));
    }
    // If FindPrinter gives -1, the combo box is left without a selection, and SelectPrinter then
    // finds no printer.
    Items().Send(IDC_PRINTER, CB_SETCURSEL, FindPrinter(m_printers, DefaultPrinter()));
}

void CPrintDlg::SelectPrinter() {
    // Without a selection the answer is CB_ERR, which is -1. The cast turns it into the largest
    // size_t, so the one comparison below rejects it too.
    const auto entry = static_cast<std::size_t>(Items().Send(IDC_PRINTER, CB_GETCURSEL));
    // A newly selected printer replaces the old one together with its settings, so changes made in
    // its setup dialog are lost on a switch.
    m_printer = entry < m_printers.size() ? Printer::Open(m_printers[entry], State().exports.printOrientation)
                                          : std::nullopt;
    ShowDeviceSettings();
}

void CPrintDlg::ShowDeviceSettings() {
    const std::string unknown = ResourceString(IDS_PRINTER_UNKNOWN);
    // Without an open printer there is nothing to set up or print on, so both buttons are disabled
    // until another one is selected.
    Items().Enable({IDOK, IDC_SETUP}, m_printer.has_value());
    Items().SetText(IDC_PAPER_SIZE, m_printer ? m_printer->PaperName().value_or(unknown) : unknown);
    Items().SetText(IDC_PAPER_SOURCE, m_printer ? m_printer->PaperSourceName().value_or(unknown) : unknown);
    if (!m_printer) {
        ShowOrientation(LoadIcon(nullptr, IDI_QUESTION), IDS_PRINTER_UNKNOWN);
    } else if (m_printer->IsLandscape()) {
        ShowOrientation(ResourceIcon(IDI_LANDSCAPE), IDS_LANDSCAPE);
    } else {
        ShowOrientation(ResourceIcon(IDI_PORTRAIT), IDS_PORTRAIT);
    }
}

void CPrintDlg::ShowOrientation(HICON icon, int textId) {
    Items().Send(IDC_ORIENTATION_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon));
    Items().SetText(IDC_ORIENTATION, ResourceString(textId));
}

void CPrintDlg::RunSetup() {
    // The setup dialog dispatches messages. Without this scope a command could select another
    // printer and replace m_printer while its own RunSetup is still running.
    const auto child = ChildDialogScope();
    if (m_printer && m_printer->RunSetup(Handle())) {
        ShowDeviceSettings();
    }
}

void CPrintDlg::ShowCount(int count) {
    CountBar().SetPosition(count);
    Items().SetText(IDC_REVOLVE_COUNT, std::to_string(count));
}

void CPrintDlg::ScrollCount(ScrollRequest request) {
    // Only thumb messages carry a position in wParam. For the others, such as an arrow click, the
    // step has to start from where the bar stands.
    if (!request.MovesThumb()) {
        request.position = CountBar().Position();
    }
    // The upper end is at least 1, so the range stays valid even with a limit of 0. Without a new
    // position the shown count is left alone.
    if (const std::optional<int> count = ScrolledPosition(request, {1, std::max(m_revolveLimit, 1)})) {
        ShowCount(*count);
    }
}

std::optional<LRESULT> CPrintDlg::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_HSCROLL) {
        return std::nullopt;
    }
    ScrollCount({LOWORD(wParam), HIWORD(wParam)});
    return 0;
}

void CPrintDlg::OnCommand(int id, int code) {
    if (InChildDialog()) {
        return;
    }
    // These two notifications have codes of their own, so they must be tested before everything
    // but BN_CLICKED is turned away.
    if (id == IDC_PRINTER && code == CBN_SELCHANGE) {
        SelectPrinter();
    } else if (id == IDC_REVOLVE_COUNT && code == EN_SETFOCUS) {
        // The count field passes its focus on, so the number is changed through the bar and
        // ShowCount keeps the two equal.
        Items().Focus(IDC_REVOLVE_BAR);
    } else if (code != BN_CLICKED) {
        return;
    } else if (id >= IDC_PRINT_COLOR && id <= IDC_PRINT_MONO_SYMBOLS) {
        m_style.Show(id - IDC_PRINT_COLOR);
    } else if (id == IDC_PRINT_CURRENT || id == IDC_PRINT_REVOLVE) {
        Items().Enable({IDC_REVOLVE_COUNT, IDC_REVOLVE_BAR}, id == IDC_PRINT_REVOLVE);
    } else if (id == IDC_SETUP) {
        RunSetup();
    } else if (id == IDHELP) {
        OnHelp();
    }
}

// The job dispatches messages, so the dialog must neither start a second one nor close before it is over.
void CPrintDlg::OnOk() {
    if (!m_printer || InChildDialog()) {
        return;
    }
    m_furtherPages = Items().IsChecked(IDC_PRINT_REVOLVE) ? CountBar().Position() : 0;
    // A modal dialog prints nothing here. It leaves with IDOK, and m_furtherPages and m_style keep
    // the choices for Conclude.
    if (IsModal()) {
        Close(IDOK);
        return;
    }
    const auto child = ChildDialogScope();
    EnableWindow(Handle(), FALSE);
    Guarded([&] { Conclude(IDOK); });
    EnableWindow(Handle(), TRUE);
    PostClose();
}

void CPrintDlg::OnCancel() {
    if (!InChildDialog()) {
        m_style.Restore();
        Close(IDCANCEL);
    }
}

// The window can also go with its owner.
void CPrintDlg::OnDestroy() {
    // A modal dialog closes with IDOK before anything is printed, so restoring here would lose the
    // chosen style. During a modeless job the style is still in use, and Conclude restores it.
    if (!IsModal() && !InChildDialog()) {
        m_style.Restore();
    }
}

// Gives 1 if the job succeeded, which includes one that the end user cancelled, and 0 otherwise.
// The Restore after it covers the ways that never reach PrintImage; after a job the noted style is
// already gone and it does nothing.
int CPrintDlg::Conclude(int result) {
    const bool printed =
        result == IDOK && m_printer && PrintImage(Chart(), *m_printer, m_request, m_furtherPages, m_style);
    m_style.Restore();
    return printed;
}

}  // namespace

ChartDialogs::Made MakePrintDialog(RBaseEnt& chart, const PrintRequest& request) {
    return std::make_shared<CPrintDlg>(chart, request);
}

}  // namespace qg
