// The steps that every page of the sheet goes through.
#include "customize/PropPage.h"

namespace qg {

// Takes a page through its life. Open creates the window on first use and loads it through
// Refresh; Apply validates the page and has Commit store it. The rows from Bind drive the graying,
// loading and storing of simple controls, while Fill, Load, Validate and Store let a page handle
// the rest. If the window cannot be created, Open does nothing.
void CPropPage::Open(HWND sheet, const Rect& area) {
    if (!Handle() && !CreateModeless(sheet)) {
        return;
    }
    Refresh();
    // On top, so that the page covers the tab control and comes first in the tab order.
    SetWindowPos(Handle(), HWND_TOP, area.left, area.top, area.Width(), area.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool CPropPage::OnInit() {
    // A resource module may hold templates for the system's sheet, which have a caption and are disabled.
    SetWindowLongA(Handle(), GWL_STYLE, GetWindowLongA(Handle(), GWL_STYLE) & ~(WS_CAPTION | WS_DISABLED));
    // Lets the Tab key move from the sheet into the page's controls. It replaces all the extended
    // styles of the template.
    SetWindowLongA(Handle(), GWL_EXSTYLE, WS_EX_CONTROLPARENT);

    SetHelpContexts(ChartHelpContext(m_chart.ObjectType()), {});
    for (const Binding& row : Bind()) {
        FollowMenuSwitch(row.menuSwitch, row.controls, row.groupBox);
        if (row.help != 0) {
            SetControlHelp(row.help, row.controls);
        }
    }
    Fill();
    return false;
}

void CPropPage::Refresh() {
    if (!Handle()) {
        return;
    }
    for (const Binding& row : Bind()) {
        if (row.controls.count == 1) {
            Items().Check(row.controls.first, *row.setting.shown != 0);
        } else {
            Items().Choose(row.controls, *row.setting.shown);
        }
    }
    Load();
    // Comes last, because setting the text of an edit control can send EN_CHANGE, which OnCommand
    // takes for an edit.
    SetModified(false);
}

bool CPropPage::Apply() {
    if (!Handle()) {
        // A page without a window holds no edits, so it counts as applied.
        return true;
    }
    // The window may be destroyed while the page asks its question.
    if (!Validate() || !Handle()) {
        return false;
    }
    Commit();
    SetModified(false);
    return true;
}

void CPropPage::Commit() {
    // Seeded first, so that the change of tiers shows nothing but the edits.
    if (!State().tiers.customizeHostSettings) {
        SeedUserCopies();
    }
    // A single control stores its tick. A group with no button ticked leaves its setting
    // unchanged.
    for (const Binding& row : Bind()) {
        if (row.controls.count == 1) {
            *row.setting.stored = Items().IsChecked(row.controls.first);
        } else if (const std::optional<int> choice = Items().Choice(row.controls)) {
            *row.setting.stored = *choice;
        }
    }
    Store();
    State().tiers.NoteUserChange();
    // Comes after the values and the tiers are settled, since the chart is to be rebuilt from
    // both.
    m_chart.ApplySettings();
}

void CPropPage::ShowChange() const {
    State().tiers.changedByUser = 1;
    m_chart.ApplySettings();
}

void CPropPage::OnCommand(int id, int code) {
    // One comparison below serves list boxes and combo boxes alike.
    static_assert(LBN_SELCHANGE == CBN_SELCHANGE);
    const bool choice = (code == BN_CLICKED && !IsFocusedButUnticked(id)) || code == LBN_SELCHANGE;
    if ((choice || code == EN_CHANGE) && DefersEdits()) {
        SetModified(true);
    }
    if (choice) {
        OnChoice(id);
    }
}

// A radio button reports a click when the Tab key merely lands on it.
bool CPropPage::IsFocusedButUnticked(int id) const {
    // A real click passes as a choice, because an automatic radio button is already ticked when it
    // reports BN_CLICKED.
    return GetFocus() == Items().Item(id) && (Items().Send(id, WM_GETDLGCODE) & DLGC_RADIOBUTTON) != 0 &&
           !Items().IsChecked(id);
}

void CPropPage::SetModified(bool modified) const {
    if (Handle()) {
        SendMessageA(GetParent(Handle()), kPageModifiedMessage, modified, 0);
    }
}

WORD CPropPage::Topic(const KindTopics& topics) const {
    switch (m_chart.ObjectType()) {
        case QGO_SGRAPH:
        case QGO_PGRAPH:
            return topics.scientific;
        case QGO_PIECHART:
            return topics.pie;
        case QGO_SGRAPH3D:
            return topics.graph3D;
        default:
            return topics.graph;
    }
}

void CPropPage::FollowMenuSwitch(int menuSwitch, ControlRun controls, int label) const {
    // Other values leave the controls as they are; nothing is enabled or shown again here.
    if (menuSwitch == QGMC_GRAYED) {
        Items().EnableRun(controls, false);
    } else if (menuSwitch == QGMC_HIDE) {
        Items().ShowRun(controls, false);
        Items().Show({label}, false);
    }
}

void CPropPage::ListLabels(int list, const CLabelArray& labels, int count) {
    // Counts that are not credible give an empty list, so no label is asked for by a bad index.
    FillList(list, m_chart.HasCredibleCounts() ? count : 0,
             [&labels](int index) { return labels.GetLabel(index); });
}

NCUIntArray CPropPage::SelectedIndexes(int list) const {
    const std::vector<int> selection = Items().Selection(list);
    NCUIntArray indexes;
    indexes.SetData(selection.data(), Saturate(selection.size()));
    return indexes;
}

int CPropPage::Ask(int textId, UINT buttons) {
    return ShowMessage(ResourceString(textId), WindowText(GetParent(Handle())).c_str(),
                       buttons | MB_ICONEXCLAMATION);
}

void CPropPage::ShowText(int id, const std::string& text) {
    Items().SetText(id, text);
    // Remembers what the control holds, not what it was given. If it cut a text of 100 characters
    // to 80, comparing with the full text would look like an edit.
    m_shownTexts[id] = Items().Text(id);
}

std::optional<std::string> CPropPage::TakeEditedText(int id) {
    const std::string text = Items().Text(id);
    // The exchange also remembers the new text, so a second call without further typing returns
    // nothing.
    return std::exchange(m_shownTexts[id], text) != text ? std::optional(text) : std::nullopt;
}

}  // namespace qg
