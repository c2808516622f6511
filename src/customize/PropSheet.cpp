// The customisation sheet: a tab control over child dialogs, and a row of seven buttons.
#include "customize/PropSheet.h"

#include <windows.h>

#include <commctrl.h>

#include "chart/base/ChartDialogBase.h"
#include "core/Text.h"
#include "customize/Pages.h"
#include "customize/SheetLayout.h"
#include "resources/StringIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// Runs the customisation dialog, modal or modeless, over the pages that the chart offers. OnInit
// adds the tabs, sizes the sheet round the largest page and opens the first one; m_active then
// points to the page in view. Turning goes through TurnTo, which applies the old page before
// ShowPage swaps it for the new. Buttons meet in OnButton, which applies the page where that is
// wanted, then either closes the modal run or hands over to FinishModeless. Applying may notify
// the host, who may destroy the sheet or the chart, so window handles are tested again afterwards.
static_assert(IDC_ORIGINAL == kSheetOriginal && IDC_SHEET_EXPORT == kSheetExport &&
              IDC_SHEET_MAXIMIZE == kSheetMaximize);

constexpr std::size_t kMaxCaptionEnding = 40;

// One above the pages' own message, so that OnMessage can tell the two apart.
constexpr UINT kTurnPageMessage = kPageModifiedMessage + 1;

constexpr WORD kExportTopic = 300;
constexpr WORD kButtonsTopic = 310;
constexpr WORD kMaximizeTopic = 350;

bool IsDown(int key) {
    return GetKeyState(key) < 0;
}

// Leaving a page applies it, so Cancel drops only what was edited on the page in view.
class CPropSheet final : public ChartDialogBase {
public:
    // The tab control's window class has to be registered before the dialog template that uses it
    // is created. The pages are kept in the order of CustomizePages, so an index into m_pages is
    // also the index of a tab.
    CPropSheet(RBaseEnt& chart, int firstPage) : ChartDialogBase(IDD_SHEET, chart), m_firstPage(firstPage) {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
        InitCommonControlsEx(&classes);
        for (const int page : chart.CustomizePages()) {
            m_pages.push_back(MakePage(chart, page));
        }
    }

    // The windows go first, while every page is still whole.
    ~CPropSheet() override {
        // While this body runs, virtual calls still reach this class and its members still exist;
        // a base destructor could rely on neither.
        if (Handle()) {
            DestroyWindow(Handle());
        }
    }

private:
    bool OnInit() override {
        if (IsModal()) {
            m_modalKeyboard.emplace(Handle());  // for the keys that turn the pages
        } else {
            SetWindowLongA(Handle(), GWL_STYLE, GetWindowLongA(Handle(), GWL_STYLE) | WS_MAXIMIZEBOX);
        }
        // The two parts are cut separately, so a long chart title cannot crowd out the ending.
        SetCaption(Cut(State().titles.main, kMaxTitleInCaption) +
                   Cut(ResourceString(IDS_CUSTOMIZATION_CAPTION), kMaxCaptionEnding));
        // The order matters: the layout asks the tab control how much room its tabs take, so they
        // go in first; centring needs the final size; and ShowPage opens the page in m_pageArea.
        m_pageArea = LayOutSheet(Handle(), AddTabs());
        SetUpButtons();
        Center();
        ShowPage(m_firstPage);
        return true;
    }

    // Returns the size that holds every page, in dialog units.
    Size AddTabs() {
        Size largest;
        for (std::size_t i = 0; i < m_pages.size(); ++i) {
            // Kept in a local because pszText needs a writable buffer that lives until the message
            // returns.
            DialogOutline outline = m_pages[i]->Outline();
            TCITEMW tab{.mask = TCIF_TEXT, .pszText = outline.caption.data()};
            Items().Send(IDC_TABS, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&tab));
            // Width and height grow independently: pages of 200 by 100 and 150 by 120 give 200 by
            // 120.
            largest = {std::max(largest.width, outline.size.width),
                       std::max(largest.height, outline.size.height)};
        }
        return largest;
    }

    void SetUpButtons() {
        const Controls items = Items();
        items.SetText(IDC_ORIGINAL, ResourceString(IDS_BUTTON_ORIGINAL));
        items.SetText(IDC_SHEET_EXPORT, ResourceString(IDS_BUTTON_EXPORT_MORE));
        items.SetText(IDC_SHEET_MAXIMIZE, ResourceString(IDS_BUTTON_MAXIMIZE));
        items.Show({IDC_ORIGINAL}, !State().tiers.customizeHostSettings);
        items.Show({IDC_SHEET_EXPORT}, State().allow.exporting);
        items.Show({IDC_SHEET_MAXIMIZE}, State().allow.maximization);
        items.Show({IDC_SHEET_HELP}, !State().dialogs.noHelp);

        for (const int id : {IDOK, IDCANCEL, IDC_ORIGINAL}) {
            SetControlHelp(kButtonsTopic, {id});
        }
        SetControlHelp(kExportTopic, {IDC_SHEET_EXPORT});
        SetControlHelp(kMaximizeTopic, {IDC_SHEET_MAXIMIZE});
        SetHelpContexts(ChartHelpContext(Chart().ObjectType()), {IDC_SHEET_HELP});
    }

    int PageCount() const { return Saturate(m_pages.size()); }
    int CurrentTab() const { return Saturate(Items().Send(IDC_TABS, TCM_GETCURSEL)); }

    void ShowPage(int index) {
        // An index out of range changes nothing, so a bad first page leaves the sheet open with no
        // page active.
        if (index < 0 || index >= PageCount()) {
            return;
        }
        if (m_active) {
            // The focus leaves the page before it is hidden, or keys would go on reaching a
            // control that nobody can see.
            if (IsChild(m_active->Handle(), GetFocus())) {
                Items().Focus(IDC_TABS);
            }
            ShowWindow(m_active->Handle(), SW_HIDE);
        }
        m_shownTab = index;
        // Setting the selection by message raises no TCN_SELCHANGE, so this does not lead back
        // into OnTabNotification.
        Items().Send(IDC_TABS, TCM_SETCURSEL, index);
        m_active = m_pages[static_cast<std::size_t>(index)].get();
        m_active->Open(Handle(), m_pageArea);
    }

    // False if the page refuses.
    bool ApplyPage() { return !m_active || m_active->Apply(); }

    void TurnTo(int index) {
        // Handle() is tested last because applying the page may have cost the sheet its window. If
        // the page refuses, it simply stays in view.
        if (!PageIsAsking() && ApplyPage() && Handle()) {
            ShowPage(index);
        }
    }

    // While this holds, the sheet neither turns the page, refreshes it on activation nor closes on
    // losing activation.
    bool PageIsAsking() const { return m_active && m_active->InChildDialog(); }

    void EnableApply(bool enabled) {
        // A disabled control that keeps the focus would leave the keyboard dead, so OK takes it
        // first.
        if (!enabled && GetFocus() == Items().Item(IDC_APPLY_NOW)) {
            Items().Focus(IDOK);
        }
        Items().Enable({IDC_APPLY_NOW}, enabled);
    }

    // Ctrl with Tab, Shift+Tab, Page Down or Page Up turns the pages.
    bool OnKeyDown(int key) override {
        if (!m_active || !IsDown(VK_CONTROL) || (key != VK_TAB && key != VK_PRIOR && key != VK_NEXT)) {
            return false;
        }
        const bool back = key == VK_PRIOR || (key == VK_TAB && IsDown(VK_SHIFT));
        // Going back adds PageCount() - 1 to avoid a negative index: with 5 pages, back from 0
        // gives 4 % 5 = 4, and forward from 4 gives 5 % 5 = 0. The test of m_active above means
        // there is at least one page, so the divisor is not zero.
        TurnTo((CurrentTab() + (back ? PageCount() - 1 : 1)) % PageCount());
        return true;
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_NOTIFY:
                return OnTabNotification(*reinterpret_cast<const NMHDR*>(lParam));
            case kTurnPageMessage:
                TurnTo(Saturate(wParam));
                return 0;
            case kPageModifiedMessage:
                EnableApply(wParam != 0);
                return 0;
            case WM_ACTIVATE:
                // The popup menu or the host may have changed the chart meanwhile.
                if (LOWORD(wParam) != WA_INACTIVE && !IsModal() && m_active && !PageIsAsking()) {
                    m_active->Refresh();
                }
                return std::nullopt;
            case WM_SYSCOMMAND:
                // Windows uses the low four bits of the command itself, so closing may arrive as
                // 0xF063 instead of 0xF060. Masked, both take the same path as the Cancel button.
                if (constexpr WPARAM kCommandBits = 0xFFF0; (wParam & kCommandBits) == SC_CLOSE) {
                    OnCancel();
                    return 0;
                }
                return std::nullopt;
            case WM_CLOSE:
                Close(IDCANCEL);
                return 0;
            default:
                return std::nullopt;
        }
    }

    // The page is turned later: applying one notifies the host, who may destroy the sheet, and the tab
    // control does not survive that in the middle of its own notification.
    std::optional<LRESULT> OnTabNotification(const NMHDR& header) {
        if (header.idFrom == IDC_TABS && header.code == static_cast<UINT>(TCN_SELCHANGE)) {
            // The clicked tab is read and posted before the selection is put back, so tab and page
            // agree until the turn really happens, or for good if the page refuses.
            PostMessageA(Handle(), kTurnPageMessage, CurrentTab(), 0);
            Items().Send(IDC_TABS, TCM_SETCURSEL, m_shownTab);
        }
        return std::nullopt;
    }

    bool ClosesOnDeactivate() const override {
        return ChartDialogBase::ClosesOnDeactivate() && !PageIsAsking();
    }

    void OnDestroy() override {
        // From here on ApplyPage and TurnTo find no page to apply, even if they are reached during
        // a button's work.
        m_active = nullptr;
        m_modalKeyboard.reset();
    }

    void OnOk() override { OnButton(IDOK); }
    void OnCancel() override { OnButton(IDCANCEL); }

    void OnCommand(int id, int /*code*/) override {
        if (id == IDC_SHEET_HELP) {
            // The focused control's topic wins; 0 means that it has none, and the sheet's own is
            // used.
            const WORD topic = HelpContextOf(GetFocus());
            ShowHelp(State().dialogs.helpFile, topic != 0 ? topic : HelpContextOf(Handle()));
        } else if (id == IDC_APPLY_NOW || id == IDC_ORIGINAL || id == IDC_SHEET_EXPORT ||
                   id == IDC_SHEET_MAXIMIZE) {
            OnButton(id);
        }
    }

    // A button does its work even if the page refuses. After a modal run the chart does it.
    void OnButton(int id) {
        // Read before ApplyPage, which may notify the host, so that FinishModeless can tell
        // whether the chart still has the window it began with.
        const HWND chartWindow = Chart().Handle();
        if (id != IDCANCEL && id != IDC_ORIGINAL) {
            ApplyPage();
        }
        if (!IsModal()) {
            FinishModeless(id, chartWindow);
        } else if (id != IDC_APPLY_NOW) {
            // Apply is the one button that leaves a modal sheet open.
            Close(id);
        }
    }

    void FinishModeless(int id, HWND chartWindow) {
        RBaseEnt& chart = Chart();
        if (id == IDC_SHEET_EXPORT) {
            UpdateWindow(chart.Handle());
        }
        if (id == IDC_SHEET_EXPORT || id == IDC_SHEET_MAXIMIZE) {
            chart.Messenger().UpdateViewer();
        }
        if (id != IDC_APPLY_NOW) {
            PostClose();
        }
        if (id == IDC_ORIGINAL) {
            chart.RestoreHostSettings();
        }
        // Stored before Notify, so the host can read in its handler which button was pressed.
        // Cancel returns before that notification.
        State().dialogs.customizationResult = id;
        if (id == IDCANCEL) {
            chart.RepaintAfterCancel();
            return;
        }
        chart.Notify(QGWN_CUSTOMIZATION);
        if (chart.Handle() != chartWindow) {
            return;  // the host has destroyed the chart
        }
        if (id == IDC_SHEET_EXPORT) {
            chart.LaunchExportDialog();
        } else if (id == IDC_SHEET_MAXIMIZE) {
            chart.LaunchMaximize();
        }
    }

    int m_firstPage;
    int m_shownTab = 0;
    std::vector<std::shared_ptr<CPropPage>> m_pages;
    CPropPage* m_active = nullptr;  // null if the host allows no page
    Rect m_pageArea;
    // Holds a value only in a modal run, from OnInit to OnDestroy.
    std::optional<KeyboardInterface> m_modalKeyboard;
};

}  // namespace

ChartDialogs::Made MakeCustomizeSheet(RBaseEnt& chart, int firstPage) {
    return std::make_shared<CPropSheet>(chart, firstPage);
}

}  // namespace qg
