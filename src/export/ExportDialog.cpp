// The dialog in which the end user chooses the format, destination and size of an export.
#include <charconv>
#include <cmath>

#include "chart/base/ChartDialogBase.h"
#include "core/Text.h"
#include "export/Delivery.h"
#include "export/ExportChoice.h"
#include "export/ExportDialogs.h"
#include "export/SaveFileDialog.h"
#include "resources/ExportIds.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Shows the export dialog, keeps its controls consistent with each other, and turns them into a
// checked ExportChoice. The radio buttons themselves hold the current state: handlers read them
// afresh through CheckedRadios, and a change of format or destination ends in UpdateControls.
// Typed sizes also pass through a pair of inch values, so that they survive a change of unit. OnOk
// validates and stores the choice; a modal dialog then exports from Conclude, a modeless one at
// once.
constexpr WORD kHelpContext = 300;
constexpr int kDefaultWidth = 1000;
constexpr int kSizeDigits = 7;
constexpr std::size_t kMaxTypedLength = 9;  // of a size that is carried over into another unit

// The captions of the first unit button end in blanks, which hosts that look for the button expect.
constexpr std::size_t kPixelsPadding = 23;
constexpr std::size_t kUnitPadding = 20;

// The positions in these groups of radio buttons are public constants.
constexpr ControlRun kFormats{IDC_FORMAT_METAFILE, QGEF_TEXT + 1};
constexpr ControlRun kDestinations{IDC_TO_CLIPBOARD, QGED_PRINTER + 1};
constexpr ControlRun kUnits{IDC_UNIT_NONE, QGEU_POINTS + 1};
// A button's position in its run serves as its public code, so the ids must be consecutive and in
// the order of the constants.
static_assert(kFormats.Last() == IDC_FORMAT_TEXT && kDestinations.Last() == IDC_TO_PRINTER &&
              kUnits.Last() == IDC_UNIT_POINTS);
// Lies outside the positions, which count from 0. As a unit it falls back on the first row of the
// unit table.
constexpr int kNoneChecked = -1;

// The whole text must be the number, but for blanks round it.
std::optional<float> ParseSize(const std::string& text) {
    // An empty text gives no word and "1 2" gives two; both are refused.
    const std::vector<std::string_view> words = Tokens(text, " \t");
    if (words.size() != 1) {
        return std::nullopt;
    }
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    const std::string_view word = words[0].substr(words[0].starts_with('+') ? 1 : 0);
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end must be reached, which refuses "5cm". The last test refuses "inf" and "nan", which
    // from_chars reads as numbers.
    const bool valid = error == std::errc() && end == word.data() + word.size() && std::isfinite(value);
    return valid ? std::optional(value) : std::nullopt;
}

class CExportDlg : public ChartDialogBase {
public:
    explicit CExportDlg(RBaseEnt& chart) : ChartDialogBase(IDD_EXPORT, chart) {}

    int Conclude(int result) override;

private:
    bool OnInit() override;
    void OnCommand(int id, int code) override;
    void OnOk() override;

    void ShowPresets();
    void ShowDefaultSize();
    int Checked(ControlRun radios) const { return Items().Choice(radios).value_or(kNoneChecked); }
    ExportChoice CheckedRadios() const;
    void EnableFileName(bool enabled);
    void FitDestinationsToFormat();
    void UpdateControls();
    void RememberTypedSize();
    void ShowSizeInCheckedUnit();
    void Browse();
    std::optional<ExportChoice> ValidChoice();
    void Complain(int textId, int controlToFocus);
    void Export();

    // The size in inches, through which a change of unit converts it.
    float m_inchesX = 1;
    float m_inchesY = 1;
    // Filled by OnOk before the dialog closes, so that Export needs nothing from the controls.
    ExportChoice m_choice;
};

bool CExportDlg::OnInit() {
    Introduce(IDS_EXPORTING, TitleOf(State()));
    ShowPresets();
    ShowDefaultSize();
    // Comes after the presets, because the captions and the visible controls follow from the
    // checked buttons.
    UpdateControls();
    OfferHelp(IDHELP, kHelpContext,
              {IDC_FORMAT_METAFILE, IDC_FORMAT_BMP, IDC_FORMAT_JPG, IDC_FORMAT_PNG, IDC_FORMAT_OLE,
               IDC_FORMAT_TEXT, IDC_TO_CLIPBOARD, IDC_TO_FILE, IDC_TO_PRINTER, IDC_BROWSE, IDC_UNIT_NONE,
               IDC_UNIT_MILLIMETERS, IDC_UNIT_INCHES, IDC_UNIT_POINTS, IDC_WIDTH, IDC_HEIGHT});
    // Left to the dialog manager, the focus could land on an unchecked radio button and so click it.
    const int format = Items().CheckedRadio(kFormats.first, kFormats.Last());
    // The checked button may be a hidden one, such as the OLE format or a text format that isn't
    // offered. The focus then goes to OK.
    const bool shown = format != 0 && (GetWindowLongA(Items().Item(format), GWL_STYLE) & WS_VISIBLE);
    Items().Focus(shown ? format : IDOK);
    return false;
}

void CExportDlg::ShowPresets() {
    const ExportSettings& presets = State().exports;
    Items().Choose(kFormats, presets.format);
    Items().Choose(kDestinations, presets.destination);
    Items().Choose(kUnits, presets.units);
    Items().SetText(IDC_FILE_NAME, presets.fileName);
    // The button is hidden, but a preset can still check it.
    Items().Show({IDC_FORMAT_OLE}, false);
    Items().Show({IDC_FORMAT_TEXT}, Chart().ExportTypes().offered);

    if (CheckedRadios().IsRaster() || presets.format == QGEF_TEXT) {
        FitDestinationsToFormat();
    }
    // A host that presets the file destination keeps the end user from browsing until File is clicked.
    EnableFileName(presets.destination == QGED_PRINTER && CheckedRadios().destination == QGED_FILE);
}

void CExportDlg::ShowDefaultSize() {
    const ImageSize& image = State().layout.image;
    const ClientDC screen(Chart().Handle());
    // An image 960 pixels wide on a screen of 96 dots per inch gives 10 inches. The lower bound of
    // 1 avoids a division by zero.
    m_inchesX = static_cast<float>(1.0 * image.width / std::max(GetDeviceCaps(screen.Get(), LOGPIXELSX), 1));
    m_inchesY = static_cast<float>(1.0 * image.height / std::max(GetDeviceCaps(screen.Get(), LOGPIXELSY), 1));

    const Size client = ClientRect(Chart().Handle()).Extent();
    // A window without a client width, such as a minimized one, would give no shape, so the
    // image's size stands in.
    const Size shape = client.width > 0 ? client : Size{image.width, image.height};
    // Keeps the window's proportions at the default width: a client area of 800 x 600 gives a
    // height of 750.
    const float height =
        static_cast<float>(shape.height) * (1.0f / static_cast<float>(shape.width)) * kDefaultWidth;

    const ExportSettings& presets = State().exports;
    // Each side falls back by itself, so a host may preset just one of them.
    Items().SetText(IDC_WIDTH, presets.width.empty() ? std::to_string(kDefaultWidth) : presets.width);
    Items().SetText(IDC_HEIGHT, presets.height.empty() ? std::to_string(ToInt(height)) : presets.height);
}

// Fills in the three codes only; the size and file name keep their defaults until ValidChoice
// reads them.
ExportChoice CExportDlg::CheckedRadios() const {
    return {Checked(kFormats), Checked(kDestinations), Checked(kUnits)};
}

void CExportDlg::EnableFileName(bool enabled) {
    Items().Enable({IDC_BROWSE, IDC_FILE_NAME}, enabled);
}

// Only a metafile can be printed, and an embedded object exists only on the clipboard.
void CExportDlg::FitDestinationsToFormat() {
    const ExportChoice choice = CheckedRadios();
    Items().Enable({IDC_TO_FILE}, choice.format != QGEF_OLE);
    Items().Enable({IDC_TO_PRINTER}, choice.format == QGEF_METAFILE);
    // A metafile can go to all the destinations, so neither the checked one nor the file name
    // controls change.
    if (choice.format == QGEF_METAFILE) {
        return;
    }
    if (choice.format == QGEF_OLE) {
        Items().Choose(kDestinations, QGED_CLIPBOARD);
    } else if (choice.destination == QGED_PRINTER) {
        Items().Choose(kDestinations, QGED_FILE);
    }
    // Asks the button again, since `choice` was read before the destination may have moved.
    EnableFileName(Items().IsChecked(IDC_TO_FILE));
}

void CExportDlg::UpdateControls() {
    const Controls items = Items();
    const ExportChoice choice = CheckedRadios();
    const bool printing = choice.destination == QGED_PRINTER;
    const bool sized = choice.format != QGEF_TEXT;
    items.SetText(IDOK, ResourceString(printing ? IDS_BUTTON_PRINT
                                       : sized  ? IDS_BUTTON_EXPORT
                                                : IDS_BUTTON_EXPORT_MORE));

    const bool fullPage = printing && choice.unit == QGEU_NOSIZE;
    if (choice.IsRaster()) {
        // ExportSize multiplies by the unit's factor, so a length unit left checked would turn
        // pixels into something far larger.
        items.Choose(kUnits, QGEU_NOSIZE);
        items.SetText(IDC_UNIT_NONE, ResourceString(IDS_UNIT_PIXELS).append(kPixelsPadding, ' '));
        items.SetText(IDC_UNIT_LABEL, ResourceString(IDS_UNIT_PIXELS));
    } else if (sized) {
        items.SetText(
            IDC_UNIT_NONE,
            ResourceString(printing ? IDS_UNIT_FULL_PAGE : IDS_UNIT_NO_SIZE).append(kUnitPadding, ' '));
        items.SetText(IDC_UNIT_LABEL, fullPage ? " " : ResourceString(UnitNameId(choice.unit)));
    }
    items.Enable({IDC_UNIT_MILLIMETERS, IDC_UNIT_INCHES, IDC_UNIT_POINTS}, !choice.IsRaster());
    items.Show({IDC_SIZE_GROUP, IDC_UNIT_NONE, IDC_UNIT_MILLIMETERS, IDC_UNIT_INCHES, IDC_UNIT_POINTS},
               sized);
    // ValidChoice reads the width and height even while they are hidden, so their text has to
    // remain a valid number.
    items.Show({IDC_WIDTH_LABEL, IDC_WIDTH, IDC_HEIGHT_LABEL, IDC_HEIGHT, IDC_UNIT_LABEL},
               sized && !fullPage);
}

void CExportDlg::OnCommand(int id, int code) {
    // Clicking a unit button first takes the focus from the edit box. The typed size is thus
    // stored while the old unit is still checked, and the click that follows shows it in the new
    // one.
    if (code == EN_KILLFOCUS && (id == IDC_WIDTH || id == IDC_HEIGHT)) {
        RememberTypedSize();
    } else if (code == EN_SETFOCUS && id == IDC_FILE_NAME) {
        // The name is chosen in the file dialog, not typed. The focus moves away first, because a
        // box that got it back when that dialog closes would open the dialog again.
        Items().Focus(IDC_BROWSE);
        Browse();
    } else if (code != BN_CLICKED) {
        return;
    } else if (id == IDC_BROWSE) {
        Browse();
    } else if (id == IDHELP) {
        OnHelp();
    } else if (kFormats.Contains(id)) {
        // Has to precede UpdateControls, which reads the destination that this may change.
        FitDestinationsToFormat();
        UpdateControls();
    } else if (kDestinations.Contains(id)) {
        EnableFileName(id == IDC_TO_FILE);
        UpdateControls();
    } else if (kUnits.Contains(id)) {
        ShowSizeInCheckedUnit();
        UpdateControls();
    }
}

void CExportDlg::RememberTypedSize() {
    // Without a length unit the inches keep their last value, so a detour through that button
    // loses nothing. 254 typed as millimetres is stored as 10 inches.
    if (const std::optional<float> perInch = UnitsPerInch(Checked(kUnits))) {
        m_inchesX = static_cast<float>(ParseDouble(Cut(Items().Text(IDC_WIDTH), kMaxTypedLength)) / *perInch);
        m_inchesY =
            static_cast<float>(ParseDouble(Cut(Items().Text(IDC_HEIGHT), kMaxTypedLength)) / *perInch);
    }
}

void CExportDlg::ShowSizeInCheckedUnit() {
    // The stored 10 inches appear as 254 millimetres or 720 points. For a unit that is no length,
    // the text stays as it is.
    if (const std::optional<float> perInch = UnitsPerInch(Checked(kUnits))) {
        Items().SetText(IDC_WIDTH, FormatGeneral(m_inchesX * *perInch, kSizeDigits));
        Items().SetText(IDC_HEIGHT, FormatGeneral(m_inchesY * *perInch, kSizeDigits));
    }
}

void CExportDlg::Browse() {
    // While this scope lasts, OnOk ignores the OK button. Cancelling the file dialog keeps the
    // earlier name.
    const auto child = ChildDialogScope();
    if (const std::optional<std::string> path = AskForFileName(Handle(), Checked(kFormats))) {
        Items().SetText(IDC_FILE_NAME, *path);
    }
}

void CExportDlg::Complain(int textId, int controlToFocus) {
    ShowMessage(ResourceString(textId), kErrorCaption, MB_ICONEXCLAMATION);
    Items().Focus(controlToFocus);
}

std::optional<ExportChoice> CExportDlg::ValidChoice() {
    const std::optional<float> width = ParseSize(Items().Text(IDC_WIDTH));
    const std::optional<float> height = ParseSize(Items().Text(IDC_HEIGHT));
    if (!width || !height) {
        // If both sides are unreadable, the width gets the focus first.
        Complain(IDS_ENTER_NUMBER, width ? IDC_HEIGHT : IDC_WIDTH);
        return std::nullopt;
    }
    ExportChoice choice = CheckedRadios();
    choice.width = *width;
    choice.height = *height;
    choice.fileName = Items().Text(IDC_FILE_NAME);
    if (const std::optional<int> complaint = SizeComplaint(choice)) {
        Complain(*complaint, IDC_WIDTH);
        return std::nullopt;
    }
    if (choice.destination == QGED_FILE && choice.fileName.empty()) {
        // Moves no focus, unlike Complain: focusing the file name box would open the file dialog
        // at once.
        ShowMessage(ResourceString(IDS_FILENAME_REQUIRED), kErrorCaption, MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    return choice;
}

void CExportDlg::OnOk() {
    std::optional<ExportChoice> choice = InChildDialog() ? std::nullopt : ValidChoice();
    if (!choice) {
        return;
    }
    // Must be stored before Close, since Conclude exports from it.
    m_choice = std::move(*choice);
    if (IsModal()) {
        Close(IDOK);
        return;
    }
    // The scope also covers the export itself, so a second OK that arrives meanwhile does nothing.
    const auto child = ChildDialogScope();
    Export();
    PostClose();
}

// Only IDOK exports. Cancelling still returns 1, as 0 is kept for a dialog that failed; the exact
// result is left in the chart's state.
int CExportDlg::Conclude(int result) {
    State().dialogs.customizationResult = result;
    if (result == IDOK) {
        Export();
    }
    return result != kDialogFailed;
}

void CExportDlg::Export() {
    RunExport(Chart(), m_choice);
    // With a bitmap gradient, a JPG or PNG export is followed by a repaint of the viewer, whatever
    // the destination. A modeless dialog also resets the chart's image before that.
    if ((m_choice.format == QGEF_JPG || m_choice.format == QGEF_PNG) && State().style.bitmapGradientMode) {
        if (!IsModal()) {
            Chart().ResetImage();
        }
        Chart().Messenger().InvalidateViewer();
    }
}

}  // namespace

ChartDialogs::Made MakeExportDialog(RBaseEnt& chart) {
    return std::make_shared<CExportDlg>(chart);
}

}  // namespace qg
