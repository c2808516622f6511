// The dialog in which the end user chooses what data to export as text, and the delivery of that text.
#include "chart/base/ChartDialogBase.h"
#include "export/Delivery.h"
#include "export/ExportDialogs.h"
#include "resources/ExportIds.h"
#include "resources/StringIds.h"
#include "win/Storage.h"

namespace qg {
namespace {

// Lets the end user pick which chart data to export as text and in what layout, then sends the
// text to a file or the clipboard. The dialog starts from preset choices, and each click enables
// or disables the controls that depend on it. OK copies the controls into m_options, and Conclude
// exports from there, so the options must be stored before it runs. OnOk calls Conclude itself
// only when the dialog is not modal.
constexpr WORD kHelpContext = 320;
constexpr int kMaxLockedPoints = 15;           // listed, as a sample, while none can be selected
constexpr std::size_t kClipboardPadding = 10;  // zeros after the text

bool WriteTextExport(const RBaseEnt& chart, const TextExportOptions& options,
                     const TextDestination& destination) {
    std::string text;
    {
        // The inner block ends the wait cursor before delivery, which may put a question to the
        // user.
        const WaitCursor busy;
        text = chart.ExportText(options);
    }
    if (destination.toFile) {
        return WriteFileOrAsk(chart.Handle(), destination.fileName.c_str(), AsBytes(text));
    }
    // CF_TEXT data must end with a zero, so the padding goes only to the clipboard; a file gets
    // the bare text.
    return CopyBytesToClipboard(chart.Handle(), CF_TEXT, AsBytes(text.append(kClipboardPadding, '\0')));
}

class CTextExportDlg : public ChartDialogBase {
public:
    CTextExportDlg(RBaseEnt& chart, TextDestination destination)
        : ChartDialogBase(IDD_TEXT_EXPORT, chart),
          m_destination(std::move(destination)),
          m_types(chart.ExportTypes()) {}

    // The bool becomes 1 after a delivered export and 0 after Cancel, counts that are not credible
    // or a failed delivery.
    int Conclude(int result) override {
        return result == IDOK && Chart().HasCredibleCounts() &&
               WriteTextExport(Chart(), m_options, m_destination);
    }

private:
    bool OnInit() override;
    void OnCommand(int id, int code) override;
    void OnOk() override;

    void ShowTypes();
    void FillLists();
    TextExportOptions ChosenOptions() const;

    TextDestination m_destination;
    TextExportTypes m_types;
    // Holds default values until OnOk fills it.
    TextExportOptions m_options;
};

bool CTextExportDlg::OnInit() {
    Introduce(IDS_TEXT_EXPORT_CAPTION, TitleOf(State()));
    for (const int id : {IDC_ALL_DATA, IDC_DATA_AND_LABELS, IDC_TYPE_1, IDC_AS_LIST, IDC_TAB, IDC_SUBSET_ROWS,
                         IDC_CURRENT_PRECISION}) {
        Items().Check(id, true);
    }
    ShowTypes();
    FillLists();
    OfferHelp(
        IDC_TEXT_EXPORT_HELP, kHelpContext,
        {IDC_ALL_DATA, IDC_SELECTED_DATA, IDC_SUBSETS_TO_EXPORT, IDC_POINTS_TO_EXPORT, IDC_DATA_ONLY,
         IDC_DATA_AND_LABELS, IDC_TYPE_1, IDC_TYPE_2, IDC_TYPE_3, IDC_AS_TABLE, IDC_AS_LIST, IDC_SUBSET_ROWS,
         IDC_POINT_ROWS, IDC_TAB, IDC_COMMA, IDC_CURRENT_PRECISION, IDC_MAXIMUM_PRECISION});
    return true;
}

void CTextExportDlg::ShowTypes() {
    // The three ids must be consecutive, as the offset from IDC_TYPE_1 is the caption index. With
    // two captions, the third button is hidden and disabled.
    for (int id = IDC_TYPE_1; id <= IDC_TYPE_3; ++id) {
        const std::size_t type = id - IDC_TYPE_1;
        const bool exists = type < m_types.captions.size();
        if (exists) {
            Items().SetText(id, m_types.captions[type]);
        }
        Items().Show({id}, exists);
        Items().Enable({id}, exists && m_types.selectable);
    }
}

void CTextExportDlg::FillLists() {
    if (!Chart().HasCredibleCounts()) {
        return;
    }
    const ChartData& data = State().data;
    // A locked selection of 40 points lists 15 of them, and one of 8 lists all 8.
    const int points = m_types.pointSelectionLocked ? std::min(data.points, kMaxLockedPoints) : data.points;
    FillList(IDC_SUBSETS_TO_EXPORT, data.subsets, [&data](int i) { return data.subsetLabels.GetLabel(i); });
    FillList(IDC_POINTS_TO_EXPORT, points, [&data](int i) { return data.pointLabels.GetLabel(i); });
}

void CTextExportDlg::OnCommand(int id, int code) {
    if (code != BN_CLICKED) {
        return;
    }
    if (id == IDC_ALL_DATA || id == IDC_SELECTED_DATA) {
        Items().Enable({IDC_SUBSETS_TO_EXPORT}, id == IDC_SELECTED_DATA);
        // A locked point list stays disabled even for selected data, so the user can then choose
        // subsets only.
        Items().Enable({IDC_POINTS_TO_EXPORT}, id == IDC_SELECTED_DATA && !m_types.pointSelectionLocked);
    } else if (id == IDC_AS_LIST || id == IDC_AS_TABLE) {
        Items().Enable({IDC_TAB, IDC_COMMA}, id == IDC_AS_LIST);
        Items().Enable({IDC_SUBSET_ROWS, IDC_POINT_ROWS}, id == IDC_AS_TABLE);
    } else if (id == IDC_TEXT_EXPORT_HELP) {
        OnHelp();
    }
}

TextExportOptions CTextExportDlg::ChosenOptions() const {
    const Controls items = Items();
    TextExportOptions options;
    // With all data chosen, both selections keep their defaults, whatever is marked in the
    // disabled lists.
    if (items.IsChecked(IDC_SELECTED_DATA)) {
        options.subsets = items.Selection(IDC_SUBSETS_TO_EXPORT);
        options.points = items.Selection(IDC_POINTS_TO_EXPORT);
    }
    options.withLabels = items.IsChecked(IDC_DATA_AND_LABELS);
    options.list = items.IsChecked(IDC_AS_LIST);
    // The separator and row choices each belong to one layout. A comma counts only for a list, and
    // a list sets subsetRows whatever the disabled row buttons say.
    options.commaDelimited = options.list && items.IsChecked(IDC_COMMA);
    options.subsetRows = options.list || items.IsChecked(IDC_SUBSET_ROWS);
    // The second button gives 1. If the result lies below IDC_TYPE_1, as when no button is
    // checked, max turns the negative difference into type 0.
    options.type = std::max(items.CheckedRadio(IDC_TYPE_1, IDC_TYPE_3) - IDC_TYPE_1, 0);
    options.maxPrecision = items.IsChecked(IDC_MAXIMUM_PRECISION);
    return options;
}

void CTextExportDlg::OnOk() {
    if (InChildDialog()) {
        return;
    }
    m_options = ChosenOptions();
    // Held until the method returns, so it spans both the export and Close.
    const auto child = ChildDialogScope();
    if (!IsModal()) {
        // The result of Conclude is dropped here, so the dialog closes even if the export did not
        // succeed.
        Guarded([&] { Conclude(IDOK); });
    }
    Close(IDOK);
}

}  // namespace

ChartDialogs::Made MakeTextExportDialog(RBaseEnt& chart, const TextDestination& destination) {
    return std::make_shared<CTextExportDlg>(chart, destination);
}

}  // namespace qg
