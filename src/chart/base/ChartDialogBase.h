// What the template dialogs of a chart have in common.
#pragma once

#include <cstddef>
#include <string>

#include "chart/base/RBaseEnt.h"
#include "win/Dialog.h"

namespace qg {

// The chart owns its dialogs. It stays alive while one of them handles a message, even if the host destroys
// it.
class ChartDialogBase : public Dialog, public ChartDialog {
public:
    int RunModal(HWND owner) override { return Dialog::RunModal(owner); }
    bool CreateModeless(HWND owner) override { return Dialog::CreateModeless(owner); }
    HWND DialogWindow() const override { return Handle(); }

protected:
    static constexpr std::size_t kMaxTitleInCaption = 48;

    ChartDialogBase(int templateId, RBaseEnt& chart) : Dialog(templateId), m_chart(chart) {}

    RBaseEnt& Chart() const { return m_chart; }
    ChartState& State() const { return m_chart.State(); }

    // Centres the dialog, and ends its caption with the chart's title.
    void Introduce(int captionId, const std::string& title);
    // Records the help topic of the dialog and its controls, and hides the button if the host wants no help.
    void OfferHelp(int button, WORD context, Controls::Ids ids);
    void OnHelp();

    bool ClosesOnDeactivate() const override { return State().dialogs.closeOnDeactivate != 0; }
    std::weak_ptr<const void> Subject() const override { return m_chart.weak_from_this(); }

private:
    static_assert(kCannotRun == kDialogFailed);

    RBaseEnt& m_chart;
    WORD m_helpContext = 0;
};

// The main title, or the subtitle if there is none.
const std::string& TitleOf(const ChartState& state);

}  // namespace qg
