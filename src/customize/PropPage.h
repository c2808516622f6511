// The base of the sheet's pages, and the rows by which a page binds its controls to a chart's settings.
#pragma once

#include <map>
#include <vector>

#include "chart/base/RBaseEnt.h"
#include "resources/CustomizeIds.h"
#include "win/Dialog.h"
#include "win/Resources.h"

namespace qg {

// From a page to the sheet; wParam says whether it holds edits that have not been applied.
inline constexpr UINT kPageModifiedMessage = WM_APP;

// Where a control's value is read from and written to. Valid until the host next has control.
struct Setting {
    const int* shown;
    int* stored;
};

// A check box, or a group of radio buttons for the values from 0 on.
struct Binding {
    ControlRun controls;
    int groupBox;    // hidden with the controls; 0 for none
    int menuSwitch;  // the QGMC_ value of the matching popup item, which hides or grays the controls too
    WORD help;       // 0 for none
    Setting setting;
};
using Bindings = std::vector<Binding>;

// A help topic that depends on the kind of chart. The polar graph shares the scientific graph's.
struct KindTopics {
    WORD graph;
    WORD scientific;
    WORD pie;
    WORD graph3D;
};

// A page gets its window, and is filled, when it is first opened. It is loaded whenever it comes into view,
// and applied whenever it is left. Always owned by a std::shared_ptr.
class CPropPage : public Dialog {
public:
    DialogOutline Outline() const { return ResourceDialogOutline(TemplateId()); }

    void Open(HWND sheet, const Rect& area);
    // Shows the chart's present settings, and so drops any edits.
    void Refresh();
    // False if the page refuses; it has then written nothing.
    bool Apply();

protected:
    CPropPage(int templateId, RBaseEnt& chart) : Dialog(templateId), m_chart(chart) {}

    // The settings that need no code of the page's own. Asked for anew at each step.
    virtual Bindings Bind() { return {}; }
    // Sets up what does not change while the sheet is open.
    virtual void Fill() {}
    // Follows the loading of the bound controls.
    virtual void Load() {}
    virtual bool Validate() { return true; }
    // Follows the storing of the bound controls.
    virtual void Store() {}
    // Writes the page into the tier that the end user edits, puts that tier in force and rebuilds the image.
    virtual void Commit();
    // Starts the end user's copies from what the chart shows, before the page writes its own into them.
    virtual void SeedUserCopies() const { m_chart.SeedUserSettings(); }
    // A click, or a new selection in a list.
    virtual void OnChoice(int /*id*/) {}
    // False for a page whose edits reach the chart at once.
    virtual bool DefersEdits() const { return true; }

    RBaseEnt& Chart() const { return m_chart; }
    ChartState& State() const { return m_chart.State(); }

    // A setting that has one copy only.
    static Setting Single(int& value) { return {&value, &value}; }
    template <class T>
    Setting Tier(Tiered<T>& tiers, int T::*member) const {
        return {&(tiers.working.*member), &(tiers.Edited(State().tiers).*member)};
    }

    WORD Topic(const KindTopics& topics) const;
    void FollowMenuSwitch(int menuSwitch, ControlRun controls, int label = 0) const;
    // `labels` must last as long as the page, as the state's do.
    void ListLabels(int list, const CLabelArray& labels, int count);
    NCUIntArray SelectedIndexes(int list) const;
    int Ask(int textId, UINT buttons);
    // Shows a change that was written straight into the chart, whichever tier is in force.
    void ShowChange() const;

    // An edit control holds less than the setting may, so only text that the user changed is read back.
    void ShowText(int id, const std::string& text);
    std::optional<std::string> TakeEditedText(int id);

    void OnCommand(int id, int code) override;

private:
    bool OnInit() final;
    void OnOk() final {}
    void OnCancel() final {}
    bool WantsKeyboardInterface() const final { return false; }
    std::weak_ptr<const void> Subject() const final { return m_chart.weak_from_this(); }

    bool IsFocusedButUnticked(int id) const;
    void SetModified(bool modified) const;

    RBaseEnt& m_chart;
    std::map<int, std::string> m_shownTexts;  // by edit control
};

}  // namespace qg
